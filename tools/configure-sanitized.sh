#!/usr/bin/env bash
# Configures (once) ./build-asan: the programs, the tests and the fuzz targets, all built by
# clang with AddressSanitizer and UndefinedBehaviorSanitizer, so the sanitized sources compile
# once for the fuzz runs, the sanitized test run and clang-tidy. Line tables are all a report
# needs of the debug information, and -O1 keeps the sanitizers' checks while it compiles much
# faster than -O2.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-O1 -gline-tables-only -DNDEBUG"
# A folder configured before with other options is configured again.
if [ -f build-asan/CMakeCache.txt ] &&
    ! { grep -q '^PRESSFOLIO_FUZZ:BOOL=ON' build-asan/CMakeCache.txt &&
        grep -qx "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$flags" build-asan/CMakeCache.txt; }; then
    rm -f build-asan/build.ninja
fi
tools/configure.sh build-asan -DCMAKE_CXX_COMPILER=clang++ -DPRESSFOLIO_SANITIZE=ON \
    -DPRESSFOLIO_FUZZ=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$flags"
