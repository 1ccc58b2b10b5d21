#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (bugprone, performance, use after move) over the
# program's sources, compiled as ./build compiles them; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || tools/build.sh
# The build's flags are gcc's: clang-tidy is told to pass over those it does not know.
run-clang-tidy -p build -j"$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$PWD/src/" > build/clang-tidy.log 2>&1 || {
    grep -E "(warning|error): " build/clang-tidy.log | sort -u >&2
    echo "clang-tidy found faults (build/clang-tidy.log)." >&2
    exit 1
}
