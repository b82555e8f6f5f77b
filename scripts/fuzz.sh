#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds (default 20), starting from
# the committed seed corpora. New inputs go to build/fuzz/corpus/, never into the committed seeds.
#   bash scripts/fuzz.sh 3600     # a long local run: an hour per target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
bash scripts/deps.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in build/fuzz/tests/fuzz/fuzz_*; do
    name="${target##*/fuzz_}"
    work="build/fuzz/corpus/$name"
    mkdir -p "$work"
    echo "== fuzz_$name for ${seconds}s"
    log="build/fuzz/fuzz_$name.log"
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$name failed; the input that failed is in the current directory (crash-*, timeout-*)"
        exit 1
    fi
    grep -E "^stat::number_of_executed_units" "$log"
done
