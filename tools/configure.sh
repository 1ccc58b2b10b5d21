#!/usr/bin/env bash
# Configures a build folder once: tools/configure.sh FOLDER [CMAKE_OPTION ...]. With ccache
# installed, compiles go through it, so a warm machine rebuilds only what changed; it is told
# that the precompiled headers' defines and times may differ from the compile that reads them.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
[ -f "$folder/build.ninja" ] && exit 0
launcher=()
command -v ccache >/dev/null &&
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
