#!/usr/bin/env bash
# Builds as a Debian packager would (build type Release, Debian's hardening flags, no preset, no
# tests), makes the .deb with CPack and checks it: control fields, contents, lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/package

CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# Linked dynamically, as Debian wants its binaries (a static tarvik-report only starts faster). The
# prefix the package installs to, so that the polar's private library goes to the multiarch folder.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_TESTS=OFF -DTARVIK_BENCH=OFF \
    -DTARVIK_STATIC_REPORT=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$dir"
rm -f "$dir"/tarvik_*.deb
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/tarvik_*.deb)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

echo "== control fields of $deb"
dpkg-deb -I "$deb" | tee "$dir/control.txt"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvik ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$(sed -n 's/^project(Tarvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
    fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
# From the binaries (dpkg-shlibdeps), and the two the program loads at run time.
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 fonts-liberation2 \
    qt6-translations-l10n; do
    field Depends | tr ',' '\n' | grep -q "^ *$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done

echo "== contents"
dpkg-deb -c "$deb" | tee "$dir/contents.txt"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for path in usr/bin/tarvik usr/bin/Tarvik1_3b usr/bin/tarvik-report usr/libexec/tarvik/tarvik-template \
    "usr/lib/$multiarch/tarvik/libtarvik-polar.so" usr/share/tarvik/Profils.cmo \
    usr/share/tarvik/Voilures/Exemple.ail usr/share/applications/org.tarvik.Tarvik.desktop \
    usr/share/metainfo/org.tarvik.Tarvik.metainfo.xml usr/share/icons/hicolor/scalable/apps/tarvik.svg \
    usr/share/icons/hicolor/48x48/apps/tarvik.png usr/share/man/man1/tarvik.1.gz \
    usr/share/man/man1/Tarvik1_3b.1.gz usr/share/man/man1/tarvik-report.1.gz usr/share/doc/tarvik/copyright \
    usr/share/doc/tarvik/changelog.gz; do
    grep -q " \./$path\$" "$dir/contents.txt" || fail "the package lacks /$path"
done
grep -q "^-rwxr-xr-x root/root .* \./usr/bin/tarvik\$" "$dir/contents.txt" || fail "/usr/bin/tarvik is not an executable of root"

echo "== lintian"
lintian --fail-on error,warning --info "$deb" || fail "lintian reports errors or warnings"

[ "$failures" = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "package: $deb checked"
