#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (bugprone, performance, use after move) over the
# program's sources, compiled as the clang build in ./build-asan compiles them, with its
# precompiled Qt headers; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/configure-sanitized.sh
# The libraries' precompiled headers and generated sources are part of every compile command.
cmake --build build-asan -j"$(nproc)" --target pressfolio_core pressfolio_ui
run-clang-tidy -p build-asan -j"$(nproc)" -quiet "$PWD/src/" > build-asan/clang-tidy.log 2>&1 || {
    grep -E "(warning|error): " build-asan/clang-tidy.log | sort -u >&2
    echo "clang-tidy found faults (build-asan/clang-tidy.log)." >&2
    exit 1
}
