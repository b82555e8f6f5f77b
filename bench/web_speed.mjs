// The web page's speed in Debian's chromium, headless: a cold load to ready, and one slider step to
// updated results (the event, the session's run, every field, the drawing and the report redrawn),
// with the speed polar closed and open (its runs at every step), measured in the page with
// performance.now(). Run after `bash scripts/web.sh --build-only` and `npm ci` in tests/web:
//   node bench/web_speed.mjs [STEPS]
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const puppeteer = createRequire(path.join(root, 'tests/web/package.json'))('puppeteer-core');
const { serve } = await import(path.join(root, 'tests/web/server.mjs'));
const steps = Number(process.argv[2] ?? 200);
const site = path.join(root, 'build/web');

const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length;
console.log(`module + glue, gzip -9: ${gz('tarvik.wasm')} + ${gz('tarvik.js')} = ${((gz('tarvik.wasm') + gz('tarvik.js')) / 1024).toFixed(1)} KiB`);

const server = await serve(site);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-bench-'));
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const quantile = (v, q) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) * q)];

try {
    // Cold loads: a new context each, no cache, no service worker.
    const loads = [];
    for (let i = 0; i < 7; i++) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(server.url);
        await page.waitForSelector('body[data-ready="1"]');
        loads.push(await page.evaluate(() => window.tarvikReadyAt));
        await context.close();
    }
    console.log(`cold load to ready: median ${median(loads).toFixed(0)} ms (of ${loads.length}, ${Math.min(...loads).toFixed(0)} to ${Math.max(...loads).toFixed(0)})`);

    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready="1"]');
    await page.select('#models', 'example:Exemple.ail');
    await page.waitForFunction(() => document.getElementById('LcZ').textContent === '0.7');
    for (const polar of [false, true]) {
        await page.$eval('#polar-tool', (e, open) => { e.open = open; }, polar);
        const times = await page.evaluate((n) => {
            const lift = document.getElementById('lift');
            const out = [];
            for (let i = 0; i < n; i++) {
                lift.value = String(30 + (i % 60));
                const t0 = performance.now();
                lift.dispatchEvent(new Event('input'));
                out.push(performance.now() - t0);
            }
            return out;
        }, steps);
        const points = await page.$$eval('#polar path', (p) => p.length);
        console.log(`lift slider step, polar ${polar ? `open (${points} curves)` : 'closed'}: median ${median(times).toFixed(2)} ms, ` +
                    `90th percentile ${quantile(times, 0.9).toFixed(2)} ms (${steps} steps)`);
    }
} finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
}
