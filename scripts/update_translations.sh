#!/usr/bin/env bash
# Runs lupdate over the window's sources: every new text of theirs enters the translation as
# unfinished, a text no longer there is marked vanished, and every translation already made is kept.
# Then translate the unfinished ones in translations/tarvik_en.ts (by hand or with Qt Linguist) and
# rebuild; lrelease compiles the file into the program.
#
#   bash scripts/update_translations.sh                 # translations/tarvik_en.ts
#   bash scripts/update_translations.sh --drop-vanished # and forgets the vanished texts
#   bash scripts/update_translations.sh --ts FILE       # another copy (the tests' check)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ts="$root/translations/tarvik_en.ts"
options=()
while [ $# -gt 0 ]; do
    case "$1" in
        --drop-vanished) options+=(-no-obsolete) ;;
        --ts) ts="$2"; shift ;;
        *) echo "usage: $0 [--drop-vanished] [--ts FILE]" >&2; exit 2 ;;
    esac
    shift
done
lupdate="$(command -v lupdate || true)"
[ -x /usr/lib/qt6/bin/lupdate ] && lupdate=/usr/lib/qt6/bin/lupdate
[ -n "$lupdate" ] || { echo "lupdate not found: install qt6-l10n-tools (scripts/deps.sh)" >&2; exit 1; }

# French is the program's own language: the sources hold the French texts.
cd "$root"
"$lupdate" -silent -locations none -extensions cpp,h -source-language fr -target-language en \
    -I src "${options[@]}" src/app -ts "$ts"
