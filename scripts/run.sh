#!/usr/bin/env bash
# Builds the program, only the window (no tests, no benchmarks), and starts it from the examples
# folder, where it finds its airfoil catalogue and its "Voilures" models.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release
cmake --build --preset release --target Tarvik1_3b
cd examples
exec ../build/release/src/app/Tarvik1_3b "$@"
