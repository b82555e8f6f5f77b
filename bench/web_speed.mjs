// The web page's speed in Debian's chromium, headless: a cold load to ready, and one slider step to
// updated results (the event, the session's run, every field, the drawing and the report redrawn),
// with the speed polar closed and open (its runs at every step), measured in the page with
// performance.now(); then where a step with the polar open spends its time. Run after
// `bash scripts/web.sh --build-only` and `npm ci` in tests/web:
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
const { chromiumArgs, chromiumPath } = await import(path.join(root, 'tests/web/chromium.mjs'));
const steps = Number(process.argv[2] ?? 200);
const site = path.join(root, 'build/web');

const load = () => os.loadavg().map((l) => l.toFixed(1)).join(' ');
console.log(`${new Date().toISOString()}, ${os.cpus().length} cores, load average ${load()}`);
const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length;
console.log(`module + glue, gzip -9: ${gz('tarvik.wasm')} + ${gz('tarvik.js')} = ${((gz('tarvik.wasm') + gz('tarvik.js')) / 1024).toFixed(1)} KiB`);

// The example glider on an airfoil whose cz max of 5 gives the lift slider 491 positions: its polar
// runs 400 of them, the most a polar runs.
const wideAirfoil = 'Large;-2;-0.05;5;\r\n';
const wideModel = fs.readFileSync(path.join(root, 'examples/Voilures/Exemple.ail'), 'latin1').replace('PassePartout', 'Large');
const catalogue = Buffer.concat([fs.readFileSync(path.join(site, 'Profils.cmo')), Buffer.from(wideAirfoil, 'latin1')]);
const base64url = (b) => b.toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');

const server = await serve(site);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-bench-'));
const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args: chromiumArgs(),
});
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const quantile = (v, q) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) * q)];
const mean = (v) => v.reduce((a, b) => a + b, 0) / v.length;
// performance.now() is coarsened to 0.1 ms in a page that is not cross-origin isolated: the mean
// of many steps is finer than any one of them.
const figures = (v) => `mean ${mean(v).toFixed(2)} ms, median ${median(v).toFixed(1)} ms, 90th percentile ${quantile(v, 0.9).toFixed(1)} ms`;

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
    await page.evaluateOnNewDocument((kept) => localStorage.setItem('tarvik.catalogue', JSON.stringify(kept)), base64url(catalogue));
    await page.goto(server.url);
    await page.waitForSelector('body[data-ready="1"]');
    for (const [name, model] of [['the example, 91 positions', null], ['its wide-range twin, 400 positions', wideModel]]) {
        if (model === null) {
            await page.select('#models', 'example:Exemple.ail');
            await page.waitForFunction(() => document.getElementById('LcZ').textContent === '0.7');
        } else {
            const file = path.join(profile, 'Large.ail');
            fs.writeFileSync(file, model, 'latin1');
            await (await page.$('#open-file')).uploadFile(file);
            await page.waitForFunction(() => document.getElementById('lift').max === '500');
        }
        for (const polar of [false, true]) {
            await page.$eval('#polar-tool', (e, open) => { e.open = open; }, polar);
            // The handler alone, then the handler and the style and layout the browser does before the
            // next frame, forced at once.
            const [script, laidOut] = await page.evaluate((n) => {
                const lift = document.getElementById('lift');
                const out = [[], []];
                for (const layout of [false, true]) {
                    for (let i = 0; i < n; i++) {
                        lift.value = String(30 + (i % 60));
                        const t0 = performance.now();
                        lift.dispatchEvent(new Event('input'));
                        if (layout) document.body.getBoundingClientRect();
                        out[layout ? 1 : 0].push(performance.now() - t0);
                    }
                }
                return out;
            }, steps);
            const points = polar ? await page.$$eval('#polar path', (p) => p.length) : 0;
            console.log(`${name}, lift slider step, polar ${polar ? `open (${points} curves)` : 'closed'}: ` +
                        `${figures(script)}; with style and layout ${figures(laidOut)} (${steps} steps)`);
        }
    }

    // Where a polar-open step goes: the module's 400 runs, the chart's SVG text, the browser's parse of it.
    const parts = await page.evaluate(async (n, kept, model) => {
        const tarvik = await (await import('./tarvik.js')).default();
        const { polarSvg } = await import('./polar.js');
        const { texts } = await import('./i18n.js');
        const bytes = (text) => Uint8Array.from(atob(text.replace(/-/g, '+').replace(/_/g, '/')), (c) => c.charCodeAt(0));
        const session = new tarvik.Session(bytes(kept));
        session.openModel(Uint8Array.from(model, (c) => c.charCodeAt(0)), 'Large.ail');
        // Each part timed over all n at once, for the clock's coarseness.
        const time = (f) => {
            const t0 = performance.now();
            for (let i = 0; i < n; i++) f(i);
            return (performance.now() - t0) / n;
        };
        const polar = session.polar();
        const svg = polarSvg(polar, texts.fr);
        const box = document.createElement('div');
        document.body.appendChild(box);
        const result = {
            points: polar.points.length,
            // Moving the slider back and forth: every step a run.
            run: time((i) => session.moveLiftSlider(30 + (i % 2))),
            polar: time(() => session.polar()),
            chart: time(() => polarSvg(polar, texts.fr)),
            parse: time(() => { box.innerHTML = svg; box.getBoundingClientRect(); }),
        };
        box.remove();
        session.delete();
        return result;
    }, steps, base64url(catalogue), wideModel);
    console.log(`polar-open step of the wide-range model, in parts (${parts.points} points): ` +
                `the session's step without the polar ${parts.run.toFixed(3)} ms, ` +
                `the polar's runs in the module ${parts.polar.toFixed(3)} ms, ` +
                `its SVG text ${parts.chart.toFixed(3)} ms, the browser's parse and layout ${parts.parse.toFixed(3)} ms (means)`);
} finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    console.log(`load average after: ${load()}`);
}
