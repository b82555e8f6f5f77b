#!/usr/bin/env bash
# Builds the French locale into the folder given (LOCPATH), for the tests that run as on a French
# desktop, and checks that the C library then writes numbers with a decimal comma.
#   tests/support/french_locale.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
localedef -i fr_FR -f UTF-8 "$folder/fr_FR.UTF-8"
point=$(LOCPATH="$folder" LC_ALL=fr_FR.UTF-8 locale -k decimal_point)
[ "$point" = 'decimal_point=","' ] || { echo "the French locale is not taken: $point" >&2; exit 1; }
