#!/usr/bin/env bash
# The airfoil import over a folder of ".dat" files (a copy of a public airfoil database, say): how many
# are accepted, each kind of refusal with its files, the remarks made, and the files whose copy listed
# the other way round gives other values. --list adds a line a file.
#   bash scripts/airfoil_survey.sh FOLDER [--list]
set -euo pipefail
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
    echo "usage: bash scripts/airfoil_survey.sh FOLDER [--list]" >&2
    exit 2
fi
folder=$(cd "$1" && pwd)
shift
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target airfoil_survey >/dev/null
exec build/release/tests/airfoil_survey "$folder" "$@"
