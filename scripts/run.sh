#!/usr/bin/env bash
# Builds the program and starts it from the examples folder, where it finds its airfoil catalogue
# and its "Voilures" models.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release
cmake --build --preset release
cd examples
exec ../build/release/src/app/Tarvik1_3b "$@"
