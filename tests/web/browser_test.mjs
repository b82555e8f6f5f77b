// The page in Debian's chromium, headless, driven as a user would: typed, dragged, tapped, opened,
// saved, switched, reloaded offline, on a phone-sized screen. Results are checked against
// tarvik-report, the native build of the same core; a page error of any kind fails the test.
//
//   TARVIK_WEB=build/web TARVIK_REPORT=build/release/src/cli/tarvik-report node --test tests/web/browser_test.mjs
//   TARVIK_WEB_SCREENSHOTS=docs also writes docs/web-phone.png and docs/web-desktop.png.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { examples, fields, native, open, openFile, root, sharedBytes, text, the, type, value } from './page.mjs';

const shots = process.env.TARVIK_WEB_SCREENSHOTS ? path.resolve(root, process.env.TARVIK_WEB_SCREENSHOTS) : null;

test('the page is ready within a second of a cold load', async () => {
    // Each load in a context of its own: nothing cached, no service worker. The best of three, so
    // that a load slowed by another program on the machine does not decide.
    const times = [];
    for (let i = 0; i < 3; i++) {
        const context = await the.browser.createBrowserContext();
        const page = await open(the.server.url, { context });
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
    // From the thumb where it stands to where the finger lifts, in small steps; the thumb is as wide
    // as a fingertip, and the control as high as a touch target.
    for (const [id, share] of [['cg', 0.9], ['lift', 0.2]]) {
        await page.$eval('#' + id, (e) => e.scrollIntoView({ block: 'center' }));
        const box = await (await page.$('#' + id)).boundingBox();
        assert.ok(box.height >= 44, `${id} ${box.height} px high`);
        // The thumb's size as the page's style gives it (a pseudo-element has no box of its own).
        const thumb = await page.evaluate(() => parseFloat([...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
            .find((r) => /::-webkit-slider-thumb$/.test(r.selectorText ?? ''))?.style.width));
        assert.ok(thumb >= 32, `${id}'s thumb ${thumb} px wide`);
        const at = await page.$eval('#' + id, (e) => (e.value - e.min) / (e.max - e.min));
        const x = (f) => box.x + thumb / 2 + (box.width - thumb) * f;
        const y = box.y + box.height / 2;
        await page.touchscreen.touchStart(x(at), y);
        for (let i = 1; i <= 10; i++) await page.touchscreen.touchMove(x(at + ((share - at) * i) / 10), y);
        await page.touchscreen.touchEnd();
        const [v, min, max] = await page.$eval('#' + id, (e) => [e.value, e.min, e.max].map(Number));
        assert.ok(Math.abs((v - min) / (max - min) - share) < 0.03, `${id} at ${v} in ${min}..${max}, not ${share}`);
    }
    const cg = Number(await value(page, 'cg')), cz = Number(await value(page, 'lift'));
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
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: the.downloads });
    for (const name of fs.readdirSync(examples)) {
        await openFile(page, path.join(examples, name));
        assert.equal(await page.$eval('#message', (e) => e.hidden), true, name);
        await page.click('#save');
        const file = path.join(the.downloads, name);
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
    // Saved, it takes the glider's name: a link names no file.
    const client = await other.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: the.downloads });
    await other.click('#save');
    const saved = path.join(the.downloads, 'Épervier de pente.ail');
    for (let i = 0; i < 100 && !fs.existsSync(saved); i++) await new Promise((r) => setTimeout(r, 50));
    assert.deepEqual(fs.readFileSync(saved), fs.readFileSync(path.join(examples, 'Pente.ail')));
    // A link whose model ends early opens nothing and says so.
    const short = Buffer.from('Court\r\nE205\r\n', 'latin1').toString('base64url');
    const broken = await open(the.server.url + '#ail=' + short, { language: 'en-GB' });
    assert.equal(await text(broken, 'message'), 'The file “link.ail” ends before its “Stab” line: the model is incomplete');
    await page.close();
    await other.close();
    await broken.close();
});

test('language and units switch, and are remembered', async () => {
    const page = await open(the.server.url, { language: 'en-GB' });
    assert.equal(await page.$eval('[data-t=wing]', (e) => e.textContent), 'WING');
    await openFile(page, path.join(examples, 'Exemple.ail'));
    const bytes = fs.readFileSync(path.join(examples, 'Exemple.ail'));
    // Every text the program makes, in English as tarvik-report --lang en makes it.
    const english = native(bytes, 13, 70, 'en');
    assert.deepEqual(await fields(page), english.fields);
    assert.equal(await text(page, 'report'), english.report.join('\n'));
    assert.match(await text(page, 'legends'), /^ _+ CG \d+% ==> [\d.]+ mm _+\n +_ __ _ __Neutral point/);
    assert.equal(await text(page, 'first-flight'), 'First flight');

    // Inches: every length and the mass typed again as shown give back the same file.
    await page.click('#units');
    assert.equal(await value(page, 'mass'), '35.274');  // 1000 g
    assert.equal(await value(page, 'distance'), '35.4331');  // 900 mm
    for (const selector of ['#mass', '#distance', '.grid input']) {
        for (const input of await page.$$(selector)) {
            const shown = await input.evaluate((e) => e.value);
            if (!shown) continue;
            await input.click({ clickCount: 3 });
            await page.keyboard.type(shown);
            await page.keyboard.press('Tab');
        }
    }
    assert.deepEqual((await sharedBytes(page)).bytes, bytes);
    await type(page, '#mass', '10');
    await page.click('#units');
    assert.equal(await value(page, 'mass'), '283.5');

    // Back to French: the same results said in French.
    await page.click('#language');
    assert.equal(await page.$eval('[data-t=wing]', (e) => e.textContent), 'VOILURE');
    const french = native((await sharedBytes(page)).bytes, 13, 70, 'fr');
    assert.deepEqual(await fields(page), french.fields);
    assert.equal(await text(page, 'report'), french.report.join('\n'));
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.equal(await page.$eval('[data-t=wing]', (e) => e.textContent), 'VOILURE');
    assert.equal(await value(page, 'mass'), '283.5');  // the model of the last visit
    assert.deepEqual(await fields(page), french.fields);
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
    // The message on show follows the language, its field named in it.
    await page.click('#language');
    assert.equal(await text(page, 'message'), "Mass [g]: 'abc' is not a valid floating-point value");
    await type(page, '.grid[data-surface="1"] input[data-row="1"][data-column="2"]', '1x');
    assert.equal(await text(page, 'message'), 'TAILPLANE, 1, Root chord “1x”: Incorrect entry');
    await type(page, '#mass', 'xyz');
    assert.equal(await text(page, 'message'), "Mass [g]: 'xyz' is not a valid floating-point value");
    await page.click('#language');
    assert.equal(await text(page, 'message'), "Masse [g] : 'xyz' n'est pas une valeur en virgule flottante correcte");
    await type(page, '.grid[data-surface="1"] input[data-row="1"][data-column="2"]', '120');
    // A file that is no model changes nothing.
    const bad = path.join(the.downloads, 'Court.ail');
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
    for (const language of ['fr-FR', 'en-GB']) {
        const page = await open(the.server.url, { language });
        await openFile(page, path.join(examples, 'Thermique 2m5 V.ail'));
        for (const id of ['details', 'polar-tool', 'ballast-tool', 'wing-tool', 'import-tool'])
            await page.$eval('#' + id, (e) => { e.open = true; });
        await page.evaluate(() => new Promise(requestAnimationFrame));
        assert.ok(await page.$eval('#polar', (e) => e.innerHTML.startsWith('<svg')));
        assert.ok(await page.$eval('#wing-drawing', (e) => e.innerHTML.startsWith('<svg')));
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 360, `${language}: page ${width} px wide`);
        const small = await page.evaluate(() => [...document.querySelectorAll('button, select, input:not([type=radio]):not([type=file]), summary, .button')]
            .filter((e) => e.offsetParent !== null && e.getBoundingClientRect().height < 44)
            .map((e) => e.id || e.outerHTML.slice(0, 60)));
        assert.deepEqual(small, [], language);
        // The radio buttons' labels are the targets.
        const radios = await page.$$eval('fieldset.tail > label', (l) => l.map((e) => e.getBoundingClientRect().height));
        assert.ok(radios.every((h) => h >= 44), `${language}: tail type labels ${radios}`);
        const keyboards = await page.$$eval('.grid input, #mass, #distance, #vangle, #measured, #place, #margin, #design-cl',
                                            (l) => l.map((e) => e.inputMode));
        assert.ok(keyboards.every((m) => m === 'decimal'), keyboards.join());
        if (shots && language === 'fr-FR') {
            for (const id of ['details', 'polar-tool', 'ballast-tool', 'wing-tool', 'import-tool'])
                await page.$eval('#' + id, (e) => { e.open = false; });
            await page.screenshot({ path: path.join(shots, 'web-phone.png'), fullPage: true });
        }
        await page.close();
    }
});

test('on a desktop browser the page uses the width', async () => {
    const page = await open(the.server.url, { width: 1280, height: 900 });
    await openFile(page, path.join(examples, 'Thermique 2m5 V.ail'));
    await page.$eval('#polar-tool', (e) => { e.open = true; });
    await page.$eval('#lift', (e) => e.dispatchEvent(new Event('input')));
    const boxes = await page.$$eval('.inputs, .grids, .results', (l) => l.map((e) => e.getBoundingClientRect().toJSON()));
    // Three columns side by side, together as wide as the page.
    assert.ok(boxes[0].right <= boxes[1].left && boxes[1].right <= boxes[2].left, JSON.stringify(boxes));
    assert.ok(boxes.every((b) => Math.abs(b.top - boxes[0].top) < 1));
    assert.ok(boxes[2].right - boxes[0].left > 1200, `${boxes[2].right - boxes[0].left} px used`);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= 1280);
    if (shots) await page.screenshot({ path: path.join(shots, 'web-desktop.png'), fullPage: true });
    await page.close();
});

test('with the server stopped, the page loads again from the service worker and computes', async () => {
    // A first visit of its own: nothing cached or kept by the tests before.
    const context = await the.browser.createBrowserContext();
    const page = await open(the.server.url, { context });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller));
    // What the browser asks of a page before it offers to add it to the home screen (the test's own
    // context being a private one is no fault of the page).
    const { installabilityErrors } = await (await page.createCDPSession()).send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
    await the.server.close();
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    await page.select('#models', 'example:Exemple.ail');
    await page.waitForFunction(() => document.getElementById('LcZ').textContent === '0.7');
    assert.equal(await text(page, 'ETas'), 'Vitesse [TAS]: 29.4 km/h');
    // A link a club mate shares opens offline too, once the page was visited.
    await page.$eval('#cg', (e) => { e.value = '5'; e.dispatchEvent(new Event('input')); });
    const { link } = await sharedBytes(page);
    const other = await open(link, { context });
    assert.equal(await value(other, 'name'), 'Exemple');
    assert.equal(await value(other, 'cg'), '13');
    await context.close();
    the.server = null;
});
