#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libfontconfig-dev libqt6opengl6-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev libcli11-dev hyperfine fonts-liberation2)
# The installed-tree test and the Debian package: gzip'd manual pages, desktop entry, metainfo, .deb checks.
packages+=(desktop-file-utils appstream man-db file dpkg-dev lintian)
# The model files' type: the database, and xdg-mime with GIO to look a file's type up as a desktop does.
packages+=(shared-mime-info xdg-utils libglib2.0-bin)
# Qt's own French and English (file dialogs, message-box buttons); lrelease, which compiles the
# window's English translation, and lupdate (scripts/update_translations.sh); Xvfb for the start-up
# bench and the X server lane, which drives the window with xdotool.
packages+=(qt6-translations-l10n qt6-l10n-tools xvfb xdotool)
# The X clients of the lane (tests/xvfb/xprobe.cpp) and of the start-up bench (bench/startup_probe.cpp):
# Xlib, and XDamage to see a first frame drawn; xauth for xvfb-run; the bench's session bus.
packages+=(xauth libx11-dev libxdamage-dev dbus-daemon)
# The French locale's sources, built by the tests that run as on a French desktop.
packages+=(locales)
# The web page: the core compiled to WebAssembly, the Node tests of the module, a browser for the page's
# tests (driven through npm's puppeteer-core, which downloads no browser).
packages+=(emscripten nodejs chromium)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Without root nor sudo nothing can be installed here: say what to do, in one line.
ask() {
    echo "Missing Debian packages; as root run: apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
}
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || ask
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y --no-install-recommends "${missing[@]}" ||
    { $sudo apt-get update && $sudo apt-get install -y --no-install-recommends "${missing[@]}"; } || ask
