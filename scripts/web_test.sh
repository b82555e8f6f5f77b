#!/usr/bin/env bash
# The web page's tests: the WebAssembly module against tarvik-report under Node, then the page in
# Debian's chromium, headless. Expects the normal build (build/release); builds the page itself.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
command -v npm >/dev/null || bash scripts/deps.sh npm
bash scripts/web.sh --build-only
# puppeteer-core as locked, and no browser download: the tests drive /usr/bin/chromium.
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund)
export TARVIK_WEB=build/web TARVIK_WEB_MODULE=build/web TARVIK_REPORT=build/release/src/cli/tarvik-report
node --test tests/web/module_test.mjs
node --test tests/web/browser_test.mjs tests/web/tools_test.mjs
