#!/usr/bin/env bash
# Fails when a file under src/ includes a folder of a higher layer. The layers, lowest first:
# a file may include its own folder and the folders listed before it.
#   check-layers.sh [SRC_DIR]     checks the tree (default: the project's src/)
#   check-layers.sh --self-test   shows that an upward include is caught
set -uo pipefail

layers=(base formats document merge render print editor formatcontrol printcontrol mergeeditor app cli)

rank_of() {
    local i
    for i in "${!layers[@]}"; do
        [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

check() {
    local src=$1 failures=0 file folder rank line target target_rank
    while IFS= read -r file; do
        folder=${file#"$src"/}
        folder=${folder%%/*}
        rank=$(rank_of "$folder")
        if [ "$rank" -lt 0 ]; then
            echo "$file: folder '$folder' is not a known layer"
            failures=$((failures + 1))
            continue
        fi
        while IFS= read -r line; do
            target=$(sed -E 's/^[^"]*"([^/"]+)\/.*/\1/' <<<"${line#*:}")
            target_rank=$(rank_of "$target")
            [ "$target_rank" -lt 0 ] && continue
            if [ "$target_rank" -gt "$rank" ]; then
                echo "$file:${line%%:*}: $folder must not include $target (a higher layer)"
                failures=$((failures + 1))
            fi
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$file")
    done < <(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
    [ "$failures" -eq 0 ]
}

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree/base" "$tree/print"
    printf '#include "base/Low.h"\n' >"$tree/print/Ok.cpp"
    printf '// nothing\n' >"$tree/base/Low.h"
    if ! check "$tree" >/dev/null; then
        echo "self-test: a downward include was refused"
        return 1
    fi
    printf '#include "print/Ok.h"\n' >"$tree/base/Up.cpp"
    if check "$tree" >/dev/null; then
        echo "self-test: an upward include went unnoticed"
        return 1
    fi
    echo "self-test passed"
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
else
    check "${1:-$(dirname "$0")/../src}" && echo "layers: no upward include"
fi
