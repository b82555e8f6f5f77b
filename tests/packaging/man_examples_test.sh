#!/usr/bin/env bash
# Runs every example of tarvik-report's manual pages, English and French, as a user would: the build
# installed into a temporary prefix that stands for /usr, for each page a scratch home folder of the
# user's own, no catalogue in it but the working folder the launcher makes, the commands run in the
# home folder. Each must exit 0 with nothing on stderr and leave the files it says. README's example
# runs in the working folder.
# Usage: man_examples_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix=$tmp/usr
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
cat >"$tmp/dummy" <<'DUMMY'
#!/bin/sh
exit 0
DUMMY
chmod +x "$tmp/dummy"

# run_page PAGE SECTION: the examples of one page, in a home folder of their own.
run_page() {
local page=$1 section=$2
echo "== $page"
home=$tmp/home-$(basename "$(dirname "$page")")
mkdir -p "$home"
user_env=(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" LANG=C.UTF-8)

# The coordinates a user downloads, in Selig's layout: a cambered section (NACA 2412).
awk 'BEGIN {
    print "MH 32 (tenant lieu)"
    n = 40; pi = atan2(0, -1); m = 0.02; p = 0.4; t = 0.12
    for (s = -1; s <= 1; s += 2) for (k = 0; k <= n; k++) {
        i = s < 0 ? n - k : k; if (s > 0 && k == 0) continue
        x = (1 - cos(pi * i / n)) / 2
        yt = 5 * t * (0.2969 * sqrt(x) - 0.126 * x - 0.3516 * x^2 + 0.2843 * x^3 - 0.1015 * x^4)
        yc = x < p ? m / p^2 * (2 * p * x - x^2) : m / (1 - p)^2 * (1 - 2 * p + 2 * p * x - x^2)
        printf "%.6f %.6f\n", x, yc - s * yt
    }
}' >"$home/mh32.dat"

echo "== the working folder the launcher makes on first use"
"${user_env[@]}" TARVIK_PROGRAM="$tmp/dummy" "$prefix/bin/tarvik" || fail "the launcher failed"
# The examples as the page gives them, with /usr standing for the prefix.
examples=$(sed -n "/^\\.SH $section/,/^\\.SH/p" "$page" |
    sed -n '/^\.EX/,/^\.EE/p' | sed '/^\.E[XE]/d; s/\\-/-/g' | sed "s#/usr/#$prefix/#g")
[ "$(echo "$examples" | grep -c '^tarvik-report')" -ge 5 ] || fail "the page's examples were not found"

while IFS= read -r example; do
    [ -n "$example" ] || continue
    echo "== $example"
    if ! (cd "$home" && "${user_env[@]}" bash -c "set -o pipefail; $example" >"$tmp/out" 2>"$tmp/err"); then
        fail "'$example' failed: $(cat "$tmp/err")"
    elif [ -s "$tmp/err" ]; then
        fail "'$example' wrote to stderr: $(cat "$tmp/err")"
    fi
done <<<"$examples"

# What they leave in the user's folder, and nothing written elsewhere.
head -1 "$home/polar.csv" | grep -q '^cz,speed_kmh,sink_ms,glide_ratio,dihedral_deg$' || fail "polar.csv"
[ "$(wc -l <"$home/modeles.jsonl")" = "$(ls "$prefix/share/tarvik/Voilures/"*.ail | wc -l)" ] ||
    fail "modeles.jsonl has not one line a model"
grep -q '"catalogue":"'"$home/Tarvik/Profils.cmo"'"' "$home/modeles.jsonl" ||
    fail "the JSON does not name the catalogue of the working folder"
tr -d '\r' <"$home/Tarvik/Profils.cmo" | tail -1 | grep -q '^MH 32 (tenant lieu);.*;1.1;$' ||
    fail "the airfoil was not added to the working folder's catalogue"
cmp -s <(head -c "$(stat -c %s "$prefix/share/tarvik/Profils.cmo")" "$home/Tarvik/Profils.cmo") \
    "$prefix/share/tarvik/Profils.cmo" || fail "adding the airfoil changed the catalogue's earlier bytes"
head -c 5 "$home/plan.svg" | grep -q '<?xml' || fail "plan.svg"
head -c 5 "$home/gabarit.pdf" | grep -q '%PDF-' || fail "gabarit.pdf"
if [ -n "$(find "$prefix" -newer "$home/mh32.dat" -type f)" ]; then
    fail "an example wrote into the installed tree: $(find "$prefix" -newer "$home/mh32.dat" -type f)"
fi
}

run_page "$source/packaging/man/tarvik-report.1" EXAMPLES
run_page "$source/packaging/man/fr/tarvik-report.1" EXEMPLES

echo "== README: the models of the working folder"
if (cd "$home/Tarvik" && "${user_env[@]}" tarvik-report --json Voilures/*.ail >"$tmp/out" 2>"$tmp/err"); then
    [ -s "$tmp/err" ] && fail "README's example wrote to stderr: $(cat "$tmp/err")"
    grep -q '"catalogue":"Profils.cmo"' "$tmp/out" || fail "README's example did not read the folder's catalogue"
else
    fail "README's example failed: $(cat "$tmp/err")"
fi

[ "$failures" = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "all examples ran"
