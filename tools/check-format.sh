#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it (the .clang-format at
# the root). Run by ./test.sh; `clang-format -i FILE` mends a file it names.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "format: every C++ file is as clang-format makes it"
