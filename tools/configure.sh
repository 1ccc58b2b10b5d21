#!/usr/bin/env bash
# Configures a build folder once: tools/configure.sh FOLDER [CMAKE_OPTION ...]. With ccache
# installed, compiles go through it, so a warm machine rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
[ -f "$folder/build.ninja" ] && exit 0
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
