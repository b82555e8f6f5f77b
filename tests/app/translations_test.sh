#!/usr/bin/env bash
# The English translation: every text of the window's sources is in it and translated, and it holds
# nothing else. lupdate, run on a copy as a developer runs it, must change nothing.
set -euo pipefail
ts="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp "$ts" "$copy/tarvik_en.ts"
bash "$root/scripts/update_translations.sh" --ts "$copy/tarvik_en.ts"
if ! diff -u "$ts" "$copy/tarvik_en.ts"; then
    echo "translations: $ts is behind the sources; run scripts/update_translations.sh and translate" >&2
    exit 1
fi
fail=0
for type in unfinished vanished obsolete; do
    if grep -n "type=\"$type\"" "$ts"; then
        echo "translations: $type entries above" >&2
        fail=1
    fi
done
# A translation or a plural form left empty.
if grep -nE '<translation>\s*</translation>|<translation/>|<numerusform>\s*</numerusform>|<numerusform/>' "$ts"; then
    echo "translations: empty translations above" >&2
    fail=1
fi
messages=$(grep -c '<message' "$ts")
[ "$messages" -gt 100 ] || { echo "translations: only $messages messages" >&2; fail=1; }
exit $fail
