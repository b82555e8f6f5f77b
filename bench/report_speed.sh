#!/usr/bin/env bash
# Times `tarvik-report --json` on each example model against /bin/true, the cost of starting any
# process, and prints the medians. Usage: bash bench/report_speed.sh [RUNS] (default 50, at least 20).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-50}
[ "$runs" -ge 20 ] || { echo "at least 20 runs" >&2; exit 2; }
report=$PWD/build/release/src/cli/tarvik-report
[ -x "$report" ] || { echo "build it first: cmake --build build/release --target tarvik-report" >&2; exit 2; }
command -v hyperfine >/dev/null || { echo "hyperfine is missing (bash scripts/deps.sh hyperfine)" >&2; exit 2; }

cd examples
results=$(mktemp)
trap 'rm -f "$results"' EXIT
commands=(/bin/true)
for model in Voilures/*.ail; do commands+=("$report --json '$model'"); done
hyperfine --shell=none --warmup 5 --runs "$runs" --export-json "$results" "${commands[@]}" >/dev/null

# Wall-clock medians, and the processor time (user + system, hyperfine gives its mean), which a busy
# machine inflates less.
python3 - "$results" <<'PY'
import json, sys
rows = json.load(open(sys.argv[1]))["results"]
floor = rows[0]["median"]
cpu_floor = rows[0]["user"] + rows[0]["system"]
print(f"{'command':<48} {'median':>9} {'above floor':>12} {'cpu':>9} {'cpu above':>10}")
for r in rows:
    cpu = r["user"] + r["system"]
    name = r["command"].replace(" --json ", " ").split("/")[-1].strip("'")
    print(f"{name:<48} {r['median'] * 1000:6.2f} ms {(r['median'] - floor) * 1000:9.2f} ms"
          f" {cpu * 1000:6.2f} ms {(cpu - cpu_floor) * 1000:7.2f} ms")
PY
