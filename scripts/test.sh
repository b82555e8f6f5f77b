#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang libclang-rt-14-dev ccache

# The three builds share most of their objects with the last run's: ccache keeps them, keyed on paths
# relative to the clone, so a clone in another folder finds them too.
export CCACHE_BASEDIR="$PWD" CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache

echo "== normal build"
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)"

echo "== the web page: its module under Node against tarvik-report, the page in headless chromium"
bash scripts/web_test.sh

echo "== packager's build (Release, no preset) and the Debian package"
bash scripts/package.sh

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

echo "== a real X server: paste without text, 3 minutes of random events on the sanitizer build"
# A fixed seed, so that a run is the same events every time (a long run explores others: docs/fuzzing.md).
bash scripts/xvfb_lane.sh --seconds 180 --seed 20261216 --no-build

echo "== short fuzz runs"
bash scripts/fuzz.sh 30
