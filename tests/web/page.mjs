// What the browser tests share: the site served, one headless chromium, and the user's gestures.
// Every page error and console error of any page opened here is collected; the suite fails on any.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import puppeteer from 'puppeteer-core';

import { chromiumArgs, chromiumPath } from './chromium.mjs';
import { serve } from './server.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.resolve(root, process.env.TARVIK_WEB ?? 'build/web');
const report = path.resolve(root, process.env.TARVIK_REPORT ?? 'build/release/src/cli/tarvik-report');
export const examples = path.join(root, 'examples/Voilures');
export const catalogue = path.join(root, 'examples/Profils.cmo');

// Filled by before(): the server (null once a test stopped it), the browser and a scratch folder.
export const the = { browser: null, server: null, downloads: null };
let profile;
const errors = [];

before(async () => {
    the.server = await serve(site);
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-chromium-'));
    the.downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-downloads-'));
    the.browser = await puppeteer.launch({
        executablePath: chromiumPath(),
        headless: true,
        userDataDir: profile,
        args: chromiumArgs('--lang=fr-FR'),
    });
});

after(async () => {
    await the.browser?.close();
    await the.server?.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(the.downloads, { recursive: true, force: true });
    assert.deepEqual(errors, [], 'no page error');
});

// A page of its own, its errors collected; French unless told.
export async function open(url = the.server.url, { width = 360, height = 740, language = 'fr-FR', context = the.browser } = {}) {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error' && !/Failed to load resource/.test(m.text())) errors.push(m.text()); });
    await page.setViewport({ width, height, isMobile: width < 600, hasTouch: width < 600 });
    await page.evaluateOnNewDocument((lang) => Object.defineProperty(navigator, 'language', { get: () => lang }), language);
    await page.goto(url);
    await page.waitForSelector('body[data-ready="1"]');
    return page;
}

// A page in a browser context of its own: nothing kept by other tests (settings, models, airfoils).
export async function openAlone(options = {}) {
    const context = await the.browser.createBrowserContext();
    const page = await open(the.server.url, { ...options, context });
    return { page, close: () => context.close() };
}

export const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
export const value = (page, id) => page.$eval('#' + id, (e) => e.value);
export const fields = (page) => page.evaluate(() => Object.fromEntries(
    ['LcZ', 'LCdGpc', 'EVe', 'ETas', 'EFinesse'].map((id) => [id, document.getElementById(id).textContent])));

// Selects what the field holds, types over it (an empty text empties it) and leaves the field.
export async function type(page, selector, typed) {
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.keyboard.type(typed);
    await page.keyboard.press('Tab');
}

// tarvik-report's output with these arguments.
export const reportCommand = (args, input = Buffer.alloc(0)) => execFileSync(report, args, { input, cwd: root }).toString('utf8');

// Its output for these model bytes: `args` before the model read from standard input.
export const reportOf = (bytes, args) => reportCommand([...args, '--catalogue', catalogue, '-'], bytes);

// What tarvik-report shows for these model bytes with the sliders at cg and cz.
export function native(bytes, cg, cz, language = 'fr') {
    const line = JSON.parse(reportOf(bytes, ['--json', '--lang', language, '--cg', String(cg), '--cz', String(cz)]));
    return { fields: { LcZ: line.LcZ, LCdGpc: line.LCdGpc, EVe: line.EVe, ETas: line.ETas, EFinesse: line.EFinesse },
             report: line.report };
}

export async function openFile(page, file) {
    const count = await page.evaluate(() => Number(document.body.dataset.events));
    const input = await page.$('#open-file');
    await input.uploadFile(file);
    await page.waitForFunction((n) => Number(document.body.dataset.events) > n, {}, count);
}

export async function sharedBytes(page) {
    await page.click('#share');
    const link = await page.$eval('#share', (e) => e.dataset.link);
    const b64 = link.split('#ail=')[1].replace(/-/g, '+').replace(/_/g, '/');
    return { link, bytes: Buffer.from(b64, 'base64') };
}
