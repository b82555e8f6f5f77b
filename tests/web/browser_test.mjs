// The page in Debian's chromium, headless, driven as a user would: typed, dragged, tapped, opened,
// saved, switched, reloaded offline, on a phone-sized screen. Results are checked against
// tarvik-report, the native build of the same core; a page error of any kind fails the test.
//
//   TARVIK_WEB=build/web TARVIK_REPORT=build/release/src/cli/tarvik-report node --test tests/web/browser_test.mjs
//   TARVIK_WEB_SCREENSHOTS=docs also writes docs/web-phone.png and docs/web-desktop.png.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

import { serve } from './server.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.resolve(root, process.env.TARVIK_WEB ?? 'build/web');
const report = path.resolve(root, process.env.TARVIK_REPORT ?? 'build/release/src/cli/tarvik-report');
const examples = path.join(root, 'examples/Voilures');
const shots = process.env.TARVIK_WEB_SCREENSHOTS ? path.resolve(root, process.env.TARVIK_WEB_SCREENSHOTS) : null;

let browser, server, profile, downloads;
const errors = [];

before(async () => {
    server = await serve(site);
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-chromium-'));
    downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-downloads-'));
    browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--lang=fr-FR'],
    });
});

after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(downloads, { recursive: true, force: true });
    assert.deepEqual(errors, [], 'no page error');
});

// A page of its own, its errors collected; French unless told.
async function open(url = server.url, { width = 360, height = 740, language = 'fr-FR', context = browser } = {}) {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error' && !/Failed to load resource/.test(m.text())) errors.push(m.text()); });
    await page.setViewport({ width, height, isMobile: width < 600, hasTouch: width < 600 });
    await page.evaluateOnNewDocument((lang) => Object.defineProperty(navigator, 'language', { get: () => lang }), language);
    await page.goto(url);
    await page.waitForSelector('body[data-ready="1"]');
    return page;
}

const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const value = (page, id) => page.$eval('#' + id, (e) => e.value);
const fields = (page) => page.evaluate(() => Object.fromEntries(
    ['LcZ', 'LCdGpc', 'EVe', 'ETas', 'EFinesse'].map((id) => [id, document.getElementById(id).textContent])));

async function type(page, selector, typed) {
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.type(typed);
    await page.keyboard.press('Tab');
}

// What tarvik-report shows for these model bytes with the sliders at cg and cz.
function native(bytes, cg, cz) {
    const out = execFileSync(report, ['--json', '--catalogue', path.join(root, 'examples/Profils.cmo'),
                                      '--cg', String(cg), '--cz', String(cz), '-'], { input: bytes, cwd: root });
    const line = JSON.parse(out.toString('utf8'));
    return { fields: { LcZ: line.LcZ, LCdGpc: line.LCdGpc, EVe: line.EVe, ETas: line.ETas, EFinesse: line.EFinesse },
             report: line.report };
}

async function openFile(page, file) {
    const count = await page.evaluate(() => Number(document.body.dataset.events));
    const input = await page.$('#open-file');
    await input.uploadFile(file);
    await page.waitForFunction((n) => Number(document.body.dataset.events) > n, {}, count);
}

async function sharedBytes(page) {
    await page.click('#share');
    const link = await page.$eval('#share', (e) => e.dataset.link);
    const b64 = link.split('#ail=')[1].replace(/-/g, '+').replace(/_/g, '/');
    return { link, bytes: Buffer.from(b64, 'base64') };
}

test('the page is ready within a second of a cold load', async () => {
    // Each load in a context of its own: nothing cached, no service worker. The best of three, so
    // that a load slowed by another program on the machine does not decide.
    const times = [];
    for (let i = 0; i < 3; i++) {
        const context = await browser.createBrowserContext();
        const page = await open(server.url, { context });
        times.push(await page.evaluate(() => window.tarvikReadyAt));
        await context.close();
    }
    console.log(`# ready ${times.map((t) => t.toFixed(0)).join(', ')} ms after navigation`);
    assert.ok(Math.min(...times) < 1000, `ready after ${times.join(', ')} ms`);
});

test('the documented example typed gives the results of the same model opened natively', async () => {
    const page = await open();
    await type(page, '#name', 'Exemple');
    await type(page, '#mass', '1000');
    await type(page, '#distance', '900');
    const cell = (s, r, c) => `.grid[data-surface="${s}"] input[data-row="${r}"][data-column="${c}"]`;
    for (const [s, rows] of [[0, [['600', '220', '200', '10'], ['400', '200', '140', '40']]], [1, [['300', '120', '90', '20']]]]) {
        for (const [r, row] of rows.entries())
            for (const [c, v] of row.entries()) if (!(r > 0 && c === 1)) await type(page, cell(s, r + 1, c + 1), v);
        await page.click(`.grid[data-surface="${s}"] .ok`);
    }
    // The second panel's root chord followed the first one's tip chord.
    assert.equal(await page.$eval(cell(0, 2, 2), (e) => e.value), '200');
    const { bytes } = await sharedBytes(page);
    assert.match(bytes.toString('latin1'), /^Exemple\r\n.*\r\n1000\r\n600;220;200;10;\r\n400;200;140;40;\r\nStab\r\n180\r\n900\r\n300;120;90;20;\r\n$/s);
    const cg = Number(await value(page, 'cg')), cz = Number(await value(page, 'lift'));
    const expected = native(bytes, cg, cz);
    assert.deepEqual(await fields(page), expected.fields);
    assert.equal(await text(page, 'report'), expected.report.join('\n'));
    assert.match(await page.$eval('#plan', (e) => e.innerHTML), /^<svg[^>]*viewBox="0 0 489 433"/);
    await page.close();
});

test('both sliders dragged with a finger, then 1er Vol', async () => {
    const page = await open();
    await openFile(page, path.join(examples, 'Exemple.ail'));
    assert.deepEqual(await fields(page), { LcZ: '0.7', LCdGpc: '42 %', EVe: 'Vé longitudinal: 1.4 °',
                                           ETas: 'Vitesse [TAS]: 29.4 km/h', EFinesse: 'Finesse voilure: 15.7' });
    const bytes = fs.readFileSync(path.join(examples, 'Exemple.ail'));
    // From the thumb where it stands to where the finger lifts, in small steps.
    for (const [id, share] of [['cg', 0.9], ['lift', 0.2]]) {
        await page.$eval('#' + id, (e) => e.scrollIntoView({ block: 'center' }));
        const box = await (await page.$('#' + id)).boundingBox();
        const at = await page.$eval('#' + id, (e) => (e.value - e.min) / (e.max - e.min));
        const x = (f) => box.x + 16 + (box.width - 32) * f;
        const y = box.y + box.height / 2;
        await page.touchscreen.touchStart(x(at), y);
        for (let i = 1; i <= 10; i++) await page.touchscreen.touchMove(x(at + ((share - at) * i) / 10), y);
        await page.touchscreen.touchEnd();
    }
    const cg = Number(await value(page, 'cg')), cz = Number(await value(page, 'lift'));
    assert.ok(cg >= 16 && cz <= 40, `sliders at ${cg} and ${cz}`);
    const moved = native(bytes, cg, cz);
    assert.deepEqual(await fields(page), moved.fields);
    assert.equal(await text(page, 'report'), moved.report.join('\n'));

    await page.click('#first-flight');
    // CG back at 13; lift at 60 % of the airfoil's cz max (PassePartout: 1).
    assert.equal(await value(page, 'cg'), '13');
    assert.equal(await value(page, 'lift'), '60');
    assert.deepEqual(await fields(page), native(bytes, 13, 60).fields);
    await page.close();
});

test('a model opened from the device and saved back gives the desktop bytes', async () => {
    const page = await open();
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    for (const name of fs.readdirSync(examples)) {
        await openFile(page, path.join(examples, name));
        assert.equal(await page.$eval('#message', (e) => e.hidden), true, name);
        await page.click('#save');
        const file = path.join(downloads, name);
        for (let i = 0; i < 100 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
        assert.deepEqual(fs.readFileSync(file), fs.readFileSync(path.join(examples, name)), name);
    }
    await page.close();
});

test('a shared link opens the same model, as Fichier › Ouvrir does', async () => {
    const page = await open();
    await openFile(page, path.join(examples, 'Pente.ail'));
    await page.click('#cg');  // the slider moves; the link carries the file, which opens at 13
    const { link } = await sharedBytes(page);
    const other = await open(link, { language: 'fr-FR' });
    assert.equal(await value(other, 'cg'), '13');
    assert.equal(await value(other, 'name'), await value(page, 'name'));
    assert.deepEqual(await fields(other), native(fs.readFileSync(path.join(examples, 'Pente.ail')), 13, 70).fields);
    assert.equal(await other.evaluate(() => location.hash), '');
    await page.close();
    await other.close();
});

test('language and units switch, and are remembered', async () => {
    const page = await open(server.url, { language: 'en-GB' });
    assert.equal(await page.$eval('[data-t=wing]', (e) => e.textContent), 'WING');
    await openFile(page, path.join(examples, 'Exemple.ail'));
    assert.equal(await text(page, 'EVe'), 'Longitudinal dihedral: 1.4 °');
    await page.click('#units');
    assert.equal(await value(page, 'mass'), '35.274');  // 1000 g
    assert.equal(await value(page, 'distance'), '35.4331');  // 900 mm
    await type(page, '#mass', '10');
    await page.click('#units');
    assert.equal(await value(page, 'mass'), '283.5');
    await page.click('#language');
    assert.equal(await page.$eval('[data-t=wing]', (e) => e.textContent), 'VOILURE');
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(await page.$eval('[data-t=wing]', (e) => e.textContent), 'VOILURE');
    assert.equal(await value(page, 'mass'), '283.5');  // the model of the last visit
    await page.close();
});

test('a bad entry gives its message, names the field, and the page goes on', async () => {
    const page = await open();
    await openFile(page, path.join(examples, 'Exemple.ail'));
    const before = await fields(page);
    await type(page, '.grid[data-surface="0"] input[data-row="1"][data-column="3"]', '2OO');
    assert.match(await text(page, 'message'), /VOILURE, 1, Corde saum\. « 2OO » : Entrée incorrecte/);
    await type(page, '#mass', 'abc');
    assert.match(await text(page, 'message'), /Masse \[g\] : 'abc' n'est pas une valeur en virgule flottante correcte/);
    await page.click('#language');
    await type(page, '#mass', 'xyz');
    assert.match(await text(page, 'message'), /Mass \[g\] : 'xyz' is not a valid floating-point value/);
    await page.click('#language');
    // A file that is no model changes nothing.
    const bad = path.join(downloads, 'Court.ail');
    fs.writeFileSync(bad, 'Court\r\nE205\r\n');
    await type(page, '#mass', '1000');
    await type(page, '.grid[data-surface="0"] input[data-row="1"][data-column="3"]', '200');
    await page.click('.grid[data-surface="0"] .ok');
    assert.deepEqual(await fields(page), before);
    await openFile(page, bad);
    assert.match(await text(page, 'message'), /Court\.ail » se termine avant sa ligne « Stab »/);
    assert.deepEqual(await fields(page), before);
    await page.click('#first-flight');
    assert.equal(await value(page, 'lift'), '60');
    await page.close();
});

test('on a 360 × 740 phone nothing scrolls sideways and every target takes a thumb', async () => {
    const page = await open();
    await openFile(page, path.join(examples, 'Thermique 2m5 V.ail'));
    for (const id of ['details', 'polar-tool', 'ballast-tool', 'wing-tool', 'import-tool'])
        await page.$eval('#' + id, (e) => { e.open = true; });
    await page.evaluate(() => new Promise(requestAnimationFrame));
    assert.ok(await page.$eval('#polar', (e) => e.innerHTML.startsWith('<svg')));
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 360, `page ${width} px wide`);
    const small = await page.evaluate(() => [...document.querySelectorAll('button, select, input:not([type=radio]):not([type=file]), summary, .button')]
        .filter((e) => e.offsetParent !== null && e.getBoundingClientRect().height < 44)
        .map((e) => e.id || e.outerHTML.slice(0, 60)));
    assert.deepEqual(small, []);
    const keyboards = await page.$$eval('.grid input, #mass, #distance', (l) => l.map((e) => e.inputMode));
    assert.ok(keyboards.every((m) => m === 'decimal'));
    if (shots) {
        await page.$eval('#details', (e) => { e.open = false; });
        for (const id of ['polar-tool', 'ballast-tool', 'wing-tool', 'import-tool']) await page.$eval('#' + id, (e) => { e.open = false; });
        await page.screenshot({ path: path.join(shots, 'web-phone.png'), fullPage: true });
        const desk = await open(server.url, { width: 1280, height: 900 });
        await openFile(desk, path.join(examples, 'Thermique 2m5 V.ail'));
        await desk.$eval('#polar-tool', (e) => { e.open = true; });
        await desk.$eval('#lift', (e) => e.dispatchEvent(new Event('input')));
        await desk.screenshot({ path: path.join(shots, 'web-desktop.png'), fullPage: true });
        await desk.close();
    }
    await page.close();
});

test('with the server stopped, the page loads again from the service worker and computes', async () => {
    // A first visit of its own: nothing cached or kept by the tests before.
    const context = await browser.createBrowserContext();
    const page = await open(server.url, { context });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller));
    await server.close();
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    await page.select('#models', 'example:Exemple.ail');
    await page.waitForFunction(() => document.getElementById('LcZ').textContent === '0.7');
    assert.equal(await text(page, 'ETas'), 'Vitesse [TAS]: 29.4 km/h');
    await context.close();
    server = null;
});
