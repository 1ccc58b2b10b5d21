#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format, builds, and runs every test headless
# (the first writes the manual, `cmake --build build --target manual`, with the pictures the
# program draws of itself); then each fuzz target for a few seconds when clang is installed.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh
tools/check-format.sh
tools/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 300)
if command -v clang++ >/dev/null; then
    tools/fuzz.sh --smoke 5
fi
