#!/usr/bin/env bash
# Builds the fuzz targets and runs each, one after the other, for the given number of seconds
# (default 20) and at most the given number of executions (default: no limit), starting from the
# committed seed corpora. New inputs go to build/fuzz/corpus/, never into the committed seeds.
#   bash scripts/fuzz.sh 3600              # a long local run: an hour per target
#   bash scripts/fuzz.sh 720 10000000      # 10 million executions, 12 minutes at most (docs/fuzzing.md)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
runs="${2:--1}"
bash scripts/deps.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in build/fuzz/tests/fuzz/fuzz_*; do
    name="${target##*/fuzz_}"
    work="build/fuzz/corpus/$name"
    mkdir -p "$work"
    echo "== fuzz_$name for ${seconds}s"
    log="build/fuzz/fuzz_$name.log"
    if ! "$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$name failed; the input that failed is in the current directory (crash-*, timeout-*)"
        exit 1
    fi
    grep -E "^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" "$log"
    grep -E "^#[0-9]+.*cov:" "$log" | tail -n 1
done
