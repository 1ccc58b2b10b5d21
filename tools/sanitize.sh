#!/usr/bin/env bash
# Builds the programs and tests with AddressSanitizer and UndefinedBehaviorSanitizer (clang) in
# ./build-asan and runs the whole test suite there; any sanitizer report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/configure-sanitized.sh
cmake --build build-asan -j"$(nproc)"
source tools/sanitizer-options.sh
cd build-asan
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure --timeout 600
