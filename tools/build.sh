#!/usr/bin/env bash
# Configures (once) and builds incrementally in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/configure.sh build
cmake --build build -j"$(nproc)"
