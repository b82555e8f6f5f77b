#!/usr/bin/env bash
# Builds the web page into build/web (the core as WebAssembly, the page, the catalogue and the example
# models) and serves it on http://127.0.0.1:8000. --build-only: builds only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Debian's emscripten finds its acorn in Debian's node folder; a node from elsewhere does not look there.
export NODE_PATH=/usr/share/nodejs

# No ccache around em++: the page builds on its own compiler wrapper.
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER emcmake cmake --preset web >/dev/null
cmake --build --preset web

out=build/web
rm -rf "$out"
mkdir -p "$out/Voilures"
cp web/*.html web/*.css web/*.js web/*.webmanifest web/*.svg web/*.png "$out/"
cp build/web-cmake/src/wasm/tarvik.js build/web-cmake/src/wasm/tarvik.wasm "$out/"
cp examples/Profils.cmo "$out/"
cp examples/Voilures/*.ail "$out/Voilures/"
python3 - "$out" <<'PY'
import hashlib, json, os, sys
out = sys.argv[1]
models = sorted(f for f in os.listdir(os.path.join(out, 'Voilures')) if f.endswith('.ail'))
with open(os.path.join(out, 'Voilures', 'index.json'), 'w') as f:
    json.dump(models, f, ensure_ascii=False)
# The service worker caches every file; its version is a digest of them all.
files = sorted(os.path.relpath(os.path.join(d, f), out) for d, _, fs in os.walk(out) for f in fs if f != 'sw.js')
digest = hashlib.sha256()
for name in files:
    with open(os.path.join(out, name), 'rb') as f:
        digest.update(name.encode() + b'\0' + f.read())
urls = ['./'] + [name.replace(os.sep, '/').replace(' ', '%20') for name in files]
path = os.path.join(out, 'sw.js')
text = open(path).read().replace("'__VERSION__'", json.dumps('tarvik-' + digest.hexdigest()[:16]))
open(path, 'w').write(text.replace('__FILES__', json.dumps(urls, ensure_ascii=False)))
PY
echo "Built $out ($(gzip -9c "$out/tarvik.wasm" | wc -c) + $(gzip -9c "$out/tarvik.js" | wc -c) bytes gzipped: module + glue)"

[ "${1:-}" = "--build-only" ] && exit 0
echo "Serving http://127.0.0.1:8000/ (Ctrl+C stops)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$out"
