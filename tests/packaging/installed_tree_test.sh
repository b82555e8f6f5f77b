#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree as a user or a package gets it:
# the report command with the installed data, the desktop entry, the metainfo, the manual pages,
# the icon, the launcher, and the polar's library where the window looks for it.
# Usage: installed_tree_test.sh BUILD_DIR SOURCE_DIR PROJECT_VERSION POLAR_FROM_BIN
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3
polar_from_bin=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix=$tmp/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
bin=$prefix/bin
share=$prefix/share
data=$share/tarvik

echo "== the report command on an installed model, from the installed data folder"
# Pente.ail names an airfoil of the catalogue: without the catalogue the report changes and a
# message goes to stderr.
airfoil=$(sed -n 2p "$data/Voilures/Pente.ail" | tr -d '\r')
catalogue_line=$(tr -d '\r' <"$data/Profils.cmo" | grep "^$airfoil;")
alpha0=$(echo "$catalogue_line" | cut -d';' -f2)
if (cd "$data" && "$bin/tarvik-report" Voilures/Pente.ail >"$tmp/report" 2>"$tmp/report.err"); then
    [ -s "$tmp/report.err" ] && fail "tarvik-report wrote to stderr: $(cat "$tmp/report.err")"
    grep -q "^Profil: $airfoil\$" "$tmp/report" || fail "the report does not name the airfoil $airfoil"
    grep -q "alpha0: $alpha0°" "$tmp/report" || fail "the report does not show the catalogue's alpha0 $alpha0"
    (cd "$source/examples" && "$build/src/cli/tarvik-report" Voilures/Pente.ail >"$tmp/report.build")
    cmp -s "$tmp/report" "$tmp/report.build" || fail "the installed report differs from the build tree's"
else
    fail "tarvik-report failed: $(cat "$tmp/report.err")"
fi

echo "== the polar's library, loaded on first use, not at start"
[ -f "$bin/$polar_from_bin/libtarvik-polar.so" ] || fail "no libtarvik-polar.so in $bin/$polar_from_bin"
readelf -d "$bin/Tarvik1_3b" | grep NEEDED | grep -q Charts && fail "Tarvik1_3b loads Qt Charts at start"
readelf -d "$bin/$polar_from_bin/libtarvik-polar.so" | grep NEEDED | grep -q Charts ||
    fail "libtarvik-polar.so does not need Qt Charts"

echo "== the desktop entry, its command and its icon"
desktop=$(ls "$share/applications/"*.desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
exec_word=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$bin/$exec_word" ] || fail "the entry's command $exec_word is not installed in bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$icon" ] || fail "the entry names no icon"
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$icon.png
    if [ -f "$png" ]; then
        file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size × $size: $(file "$png")"
    else
        fail "no icon $png"
    fi
done

echo "== the model files' type: a file manager opens a .ail with the program"
grep -q "^MimeType=.*application/x-tarvik-model;" "$desktop" || fail "the desktop entry does not name application/x-tarvik-model"
grep -q "^Exec=$exec_word %f\$" "$desktop" || fail "the desktop entry's command takes no file: $(grep ^Exec= "$desktop")"
[ -f "$share/mime/packages/tarvik-model.xml" ] || fail "no shared-mime-info type installed"
[ -f "$share/icons/hicolor/scalable/mimetypes/application-x-tarvik-model.svg" ] || fail "no icon for the model type"
# The install refreshed the prefix's databases; the desktop finds them through XDG_DATA_DIRS, as it
# finds ~/.local/share. GIO's lookup, the one the usual file managers make.
mkdir -p "$tmp/files" "$tmp/xdg-config" "$tmp/xdg-data"
cp "$data/Voilures/Pente.ail" "$tmp/files/x.ail"
printf 'no model\n' >"$tmp/files/x.txt"
mime() {
    env XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$tmp/xdg-data" XDG_CONFIG_HOME="$tmp/xdg-config" \
        XDG_CURRENT_DESKTOP=GNOME xdg-mime "$@" 2>/dev/null
}
if command -v xdg-mime >/dev/null && command -v gio >/dev/null; then
    [ "$(mime query filetype "$tmp/files/x.ail")" = application/x-tarvik-model ] ||
        fail "xdg-mime query filetype x.ail gives '$(mime query filetype "$tmp/files/x.ail")'"
    [ "$(mime query filetype "$tmp/files/x.txt")" = text/plain ] || fail "a .txt is no longer text/plain"
    [ "$(mime query default application/x-tarvik-model)" = "$(basename "$desktop")" ] ||
        fail "the default application of a model is '$(mime query default application/x-tarvik-model)'"
else
    fail "xdg-mime or gio missing (scripts/deps.sh installs them)"
fi

echo "== the desktop entry in English, and in French"
# Searching a desktop menu for "glider", "CG" or "centre of gravity" finds the program.
for key in GenericName Comment Keywords; do
    grep -q "^$key=" "$desktop" || fail "the entry has no English $key"
    grep -q "^$key\[fr\]=" "$desktop" || fail "the entry has no French $key[fr]"
done
for word in glider CG "centre of gravity"; do
    sed -n 's/^Keywords=//p' "$desktop" | tr ';' '\n' | grep -qx "$word" || fail "no English keyword $word"
done
sed -n 's/^Keywords\[fr\]=//p' "$desktop" | tr ';' '\n' | grep -qx "centre de gravité" ||
    fail "no French keyword centre de gravité"
grep -q "^Comment=.*centre of gravity" "$desktop" || fail "the English comment is not English"

echo "== the AppStream metainfo"
metainfo=$(ls "$share/metainfo/"*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $metainfo"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not name the desktop entry $(basename "$desktop")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "the metainfo's licence"

echo "== a manual page for every command"
for command in "$bin"/*; do
    name=$(basename "$command")
    page=$share/man/man1/$name.1.gz
    if [ -f "$page" ]; then
        MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" >"$tmp/page" 2>"$tmp/page.err" || fail "man -l $page"
        [ -s "$tmp/page.err" ] && fail "man -l $page warns: $(cat "$tmp/page.err")"
        grep -q "^NAME" "$tmp/page" || fail "$page has no NAME section"
        grep -q "$name" "$tmp/page" || fail "$page does not name $name"
    else
        fail "no manual page for $name"
    fi
done

echo "== every manual page in French too, found by man -L fr"
for command in "$bin"/*; do
    name=$(basename "$command")
    page=$share/man/fr/man1/$name.1.gz
    if [ -f "$page" ]; then
        MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" >"$tmp/page" 2>"$tmp/page.err" || fail "man -l $page"
        [ -s "$tmp/page.err" ] && fail "man -l $page warns: $(cat "$tmp/page.err")"
        grep -q "^NOM" "$tmp/page" || fail "$page has no NOM section"
    else
        fail "no French manual page for $name"
    fi
    # The same name through the manual's own search: French with -L fr, English with -L en.
    MANPATH=$share/man MANWIDTH=80 MANPAGER=cat man -L fr "$name" 2>/dev/null | grep -q "^NOM" ||
        fail "man -L fr $name does not show the French page"
    MANPATH=$share/man MANWIDTH=80 MANPAGER=cat man -L en "$name" 2>/dev/null | grep -q "^NAME" ||
        fail "man -L en $name does not show the English page"
done

echo "== the licence"
cmp -s "$share/doc/tarvik/LICENSE" "$source/LICENSE" || fail "the licence is not installed"
grep -q "GPL-3+" "$share/doc/tarvik/copyright" || fail "the copyright file does not name GPL-3+"

echo "== the launcher"
# A stand-in for the window: records where and how it was started.
cat >"$tmp/dummy" <<'DUMMY'
#!/bin/sh
pwd -P >"$TARVIK_TEST_LOG"
echo "$*" >>"$TARVIK_TEST_LOG"
exit 7
DUMMY
chmod +x "$tmp/dummy"
# Called from $caller: a relative file comes to the program from there, made absolute.
caller=$tmp/caller
mkdir -p "$caller"
caller=$(cd "$caller" && pwd)
launch() { # HOME [XDG_DOCUMENTS_DIR]
    (cd "$caller" && env -i PATH="$PATH" HOME="$1" ${2:+XDG_DOCUMENTS_DIR="$2"} TARVIK_PROGRAM="$tmp/dummy" \
        TARVIK_TEST_LOG="$tmp/log" "$bin/tarvik" --un "deux trois" -- -quatre /cinq) && status=0 || status=$?
    [ "$status" = 7 ] || fail "the launcher's status is $status, not the program's"
}
check_started_in() { # FOLDER
    [ "$(sed -n 1p "$tmp/log")" = "$(cd "$1" && pwd -P)" ] || fail "the program started in $(sed -n 1p "$tmp/log"), not $1"
    [ "$(sed -n 2p "$tmp/log")" = "--un $caller/deux trois -- $caller/-quatre /cinq" ] ||
        fail "the arguments came as: $(sed -n 2p "$tmp/log")"
    rm -f "$tmp/log"
}

home=$tmp/home
mkdir "$home"
folder=$home/Documents/Tarvik
launch "$home" "$home/Documents"
[ -d "$folder" ] || fail "the launcher did not create $folder"
cmp -s "$folder/Profils.cmo" "$data/Profils.cmo" || fail "no copy of the catalogue in $folder"
for model in "$data/Voilures/"*.ail; do
    cmp -s "$model" "$folder/Voilures/$(basename "$model")" || fail "no copy of $(basename "$model")"
done
check_started_in "$folder"

echo "E999;-1;-0.01;0.9;" >>"$folder/Profils.cmo"
cp "$folder/Profils.cmo" "$tmp/edited"
rm "$folder/Voilures/Exemple.ail"
launch "$home" "$home/Documents"
cmp -s "$folder/Profils.cmo" "$tmp/edited" || fail "the second start changed the edited catalogue"
[ -e "$folder/Voilures/Exemple.ail" ] && fail "the second start brought back a model the user deleted"
check_started_in "$folder"

rm "$folder/Profils.cmo"
launch "$home" "$home/Documents"
cmp -s "$folder/Profils.cmo" "$data/Profils.cmo" || fail "a missing catalogue was not copied again"
check_started_in "$folder"

home=$tmp/bare
mkdir "$home"
launch "$home"
[ -f "$home/Tarvik/Profils.cmo" ] || fail "without a documents folder the catalogue is not in ~/Tarvik"
check_started_in "$home/Tarvik"

if command -v xdg-user-dir >/dev/null; then
    home=$tmp/configured
    mkdir -p "$home/.config"
    # user-dirs.dirs is sourced by xdg-user-dir: $HOME stays as written.
    # shellcheck disable=SC2016
    echo 'XDG_DOCUMENTS_DIR="$HOME/Mes documents"' >"$home/.config/user-dirs.dirs"
    launch "$home"
    [ -f "$home/Mes documents/Tarvik/Voilures/Pente.ail" ] || fail "the documents folder of user-dirs.dirs is not used"
    check_started_in "$home/Mes documents/Tarvik"
fi

# The window itself, found beside the launcher, the launcher started by a relative path; the
# stand-in takes the window's place in a copy of the tree.
copy=$tmp/copy
mkdir -p "$copy/bin"
cp "$bin/tarvik" "$copy/bin/"
cp "$tmp/dummy" "$copy/bin/Tarvik1_3b"
ln -s "$share" "$copy/share"
home=$tmp/relative
mkdir "$home"
(cd "$copy/bin" && env -i PATH="$PATH" HOME="$home" TARVIK_TEST_LOG="$tmp/log" ./tarvik) ||
    [ $? = 7 ] || fail "the launcher started by a relative path failed"
if [ -f "$tmp/log" ]; then
    [ "$(sed -n 1p "$tmp/log")" = "$(cd "$home/Tarvik" && pwd -P)" ] || fail "started by a relative path, the program started in $(sed -n 1p "$tmp/log")"
    rm -f "$tmp/log"
else
    fail "the launcher did not start the Tarvik1_3b beside it"
fi

# Through a symbolic link elsewhere (/usr/local/bin/tarvik, say): the program and the data are
# found beside the launcher the link leads to.
mkdir -p "$tmp/links"
ln -s "$copy/bin/tarvik" "$tmp/links/tarvik"
home=$tmp/linked
mkdir "$home"
env -i PATH="$tmp/links:$PATH" HOME="$home" TARVIK_TEST_LOG="$tmp/log" tarvik || [ $? = 7 ] ||
    fail "the launcher called through a symbolic link failed"
[ -f "$tmp/log" ] || fail "the launcher called through a symbolic link did not start the program"
[ -f "$home/Tarvik/Profils.cmo" ] || fail "the launcher called through a symbolic link did not find the data"
rm -f "$tmp/log"

# Its own failures also come up in a box when there is a display: the program shows it.
touch "$tmp/not-a-folder"
env -i PATH="$PATH" HOME="$tmp/not-a-folder" DISPLAY=:99 TARVIK_PROGRAM="$tmp/dummy" TARVIK_TEST_LOG="$tmp/log" \
    "$bin/tarvik" 2>"$tmp/launcher.err" && status=0 || status=$?
[ "$status" = 1 ] || fail "the launcher's status after a failure is $status"
grep -q "^tarvik: cannot create" "$tmp/launcher.err" || fail "the launcher's failure is not on stderr: $(cat "$tmp/launcher.err")"
[ "$(sed -n 2p "$tmp/log" 2>/dev/null)" = "--launcher-error $(grep "^tarvik: " "$tmp/launcher.err")" ] ||
    fail "the launcher's failure was not shown in a box: $(cat "$tmp/log" 2>/dev/null)"
rm -f "$tmp/log"

[ "$failures" = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "installed tree: all checks passed"
