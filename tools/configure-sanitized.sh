#!/usr/bin/env bash
# Configures (once) ./build-asan: the programs, the tests and the fuzz targets, all built by
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, so the sanitized sources compile
# once for the fuzz runs, the sanitized test run and clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
# A folder configured before the fuzz targets joined it is configured again.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^PRESSFOLIO_FUZZ:BOOL=ON' build-asan/CMakeCache.txt; then
    rm -f build-asan/build.ninja
fi
tools/configure.sh build-asan -DCMAKE_CXX_COMPILER=clang++ -DPRESSFOLIO_SANITIZE=ON -DPRESSFOLIO_FUZZ=ON
