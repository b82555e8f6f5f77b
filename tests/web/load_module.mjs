// Loads the WebAssembly module under Node. Its glue is an ES module written for both the browser and
// Node, whose Node branch still looks for CommonJS's `require` and `__dirname`; and Node 20's loader
// would fetch the .wasm by a file path, so it gets the bytes read from disk.
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

export async function loadModule(folder) {
    globalThis.require ??= createRequire(import.meta.url);
    globalThis.__dirname ??= folder;
    const { default: createTarvik } = await import(pathToFileURL(path.join(folder, 'tarvik.js')).href);
    return createTarvik({ wasmBinary: fs.readFileSync(path.join(folder, 'tarvik.wasm')) });
}
