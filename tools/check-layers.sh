#!/usr/bin/env bash
# Fails when a file under src/ includes a folder of a higher layer, or when the classes of one
# folder include each other in a loop (a class is its header and its source together). The
# layers, lowest first: a file may include its own folder and the folders listed before it.
#   check-layers.sh [SRC_DIR]     checks the tree (default: the project's src/)
#   check-layers.sh --self-test   shows that an upward include is caught
set -uo pipefail

layers="base formats document merge render print editor formatcontrol printcontrol mergeeditor app cli"

# One grep over the whole tree and one awk pass over its lines: "file:line:#include ...".
check() {
    local src=$1
    (cd "$src" && find . -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' /dev/null;
     find . -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%p:0:#folder\n') |
    awk -v layers="$layers" '
        function unit(path) { sub(/\.(h|cpp)$/, "", path); return path }
        # Depth-first over the includes of one folder; an include of a class still on the path
        # closes a loop.
        function visit(from,   count, targets, i, to, k, loop) {
            state[from] = 1; path[++depth] = from
            count = split(includes[from], targets, " ")
            for (i = 1; i <= count; i++) {
                to = targets[i]
                if (state[to] == 1) {
                    for (k = depth; path[k] != to; k--) {}
                    loop = to
                    for (k++; k <= depth; k++) loop = loop " -> " path[k]
                    print to ": include loop " loop " -> " to
                    failures++
                } else if (!state[to]) {
                    visit(to)
                }
            }
            depth--; state[from] = 2
        }
        BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
        {
            file = $0; sub(/:.*/, "", file)
            rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
            sub(/^\.\//, "", file)
            folder = file; sub(/\/.*/, "", folder)
            if (!(folder in rank)) {
                if (!(folder in reported)) { print file ": folder \x27" folder "\x27 is not a known layer"; reported[folder] = 1; failures++ }
                next
            }
            if (line == 0) next
            header = rest; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
            target = header; sub(/\/.*/, "", target)
            if ((target in rank) && rank[target] > rank[folder]) {
                print file ":" line ": " folder " must not include " target " (a higher layer)"
                failures++
            }
            from = unit(file); to = unit(header)
            if (target == folder && from != to && !((from, to) in seen)) {
                seen[from, to] = 1
                includes[from] = includes[from] " " to
            }
        }
        END {
            for (from in includes)
                if (!state[from]) visit(from)
            exit failures > 0
        }'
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
    mkdir -p "$tree/stray"
    rm "$tree/base/Up.cpp"
    printf '// nothing\n' >"$tree/stray/Lost.h"
    if check "$tree" >/dev/null; then
        echo "self-test: a folder outside the layers went unnoticed"
        return 1
    fi
    rm -r "$tree/stray"
    printf '#include "print/Ok.h"\n' >"$tree/print/Loop.h"
    printf '#include "print/Loop.h"\n' >"$tree/print/Ok.cpp"
    if check "$tree" >/dev/null; then
        echo "self-test: two classes of a folder including each other went unnoticed"
        return 1
    fi
    echo "self-test passed"
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
else
    check "${1:-$(dirname "$0")/../src}" && echo "layers: no upward include, no include loop"
fi
