#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ (built with clang in ./build-asan, beside the sanitized tests).
#
#   tools/fuzz.sh TARGET MINUTES   one target, for that long, growing its corpus in
#                                  build-asan/corpus/TARGET (seeded from fuzz/corpus/TARGET)
#   tools/fuzz.sh --smoke [SECONDS]  every target for a few seconds (default 5) from its seeds
#
# TARGET is form_file, format_template, import_records or print_run. A crash, hang, leak or
# sanitizer report fails the run; the input that caused it is left in build-asan/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(form_file format_template import_records print_run)

usage() {
    echo "usage: tools/fuzz.sh TARGET MINUTES | tools/fuzz.sh --smoke [SECONDS]" >&2
    echo "targets: ${targets[*]}" >&2
    exit 2
}

build() {
    tools/configure-sanitized.sh
    cmake --build build-asan -j"$(nproc)" --target fuzzers
}

# fuzz TARGET SECONDS CORPUS_FOLDER: new inputs go into the folder; the seeds are read as well.
fuzz() {
    local target=$1 seconds=$2 corpus=$3
    local artifacts=build-asan/artifacts/$target/
    mkdir -p "$corpus" "$artifacts"
    build-asan/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict=fuzz/"$target".dict -artifact_prefix="$artifacts" -print_final_stats=1 \
        "$corpus" fuzz/corpus/"$target"
}

known_target() {
    local t
    for t in "${targets[@]}"; do [ "$t" = "$1" ] && return 0; done
    return 1
}

[ $# -ge 1 ] || usage
source tools/sanitizer-options.sh
if [ "$1" = "--smoke" ]; then
    seconds=${2:-5}
    build
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for target in "${targets[@]}"; do
        log=build-asan/smoke-$target.log
        if fuzz "$target" "$seconds" "$scratch/$target" >"$log" 2>&1; then
            echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" |
                grep -o '[0-9]*$') runs in ${seconds} s, no fault"
        else
            tail -n 60 "$log" >&2
            echo "fuzz $target: FAILED (log: $log)" >&2
            exit 1
        fi
    done
    exit 0
fi

[ $# -eq 2 ] || usage
known_target "$1" || usage
[[ $2 =~ ^[0-9]+$ ]] || usage
build
fuzz "$1" $(($2 * 60)) build-asan/corpus/"$1"
