// The page's tools in headless chromium, in French and English: the speed polar's marks, the
// ballast, the flying wing and the airfoil import, each checked against tarvik-report or the
// formula, and their texts in the page's language.
//
//   TARVIK_WEB=build/web TARVIK_REPORT=build/release/src/cli/tarvik-report node --test tests/web/tools_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { examples, openAlone, openFile, reportCommand, reportOf, text, the, type, value } from './page.mjs';
import { generator } from './random.mjs';

const exampleFiles = fs.readdirSync(examples).filter((f) => f.endsWith('.ail'));
const cgMm = (bytes) => JSON.parse(reportOf(bytes, ['--json'])).CgMm;

async function openTool(page, id) {
    await page.$eval('#' + id, (e) => { e.open = true; });
    await page.waitForFunction((i) => document.getElementById(i).open, {}, id);
    await page.evaluate(() => new Promise(requestAnimationFrame));
}

const lines = (page, id) => page.$$eval(`#${id} dt`, (l) => l.map((dt) => [dt.textContent, dt.nextElementSibling.textContent]));

test('the polar marks its points and no two labels cover each other', async () => {
    for (const language of ['fr-FR', 'en-GB']) {
        const { page, close } = await openAlone({ language });
        for (const file of exampleFiles) {
            await openFile(page, path.join(examples, file));
            await openTool(page, 'polar-tool');
            // The labels, the axis titles and the marks, in the chart's own units.
            const boxes = await page.$$eval('#polar svg text, #polar svg circle', (l) => l.map((e) => {
                const b = e.getBBox();
                return { what: e.textContent || e.getAttribute('fill'), left: b.x, right: b.x + b.width, top: b.y, bottom: b.y + b.height };
            }));
            const marks = boxes.filter((b) => b.what.startsWith('#'));
            assert.equal(marks.length, 3, `${file}: best glide, minimum sink, slider`);
            const named = new Set(language === 'fr-FR' ? ['finesse max', 'chute mini'] : ['best glide', 'min sink']);
            const labels = boxes.filter((b) => named.has(b.what));
            assert.equal(labels.length, 2, `${language} ${file}: ${boxes.map((b) => b.what)}`);
            const [width, height] = await page.$eval('#polar svg', (e) => [e.viewBox.baseVal.width, e.viewBox.baseVal.height]);
            const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            for (const l of labels) {
                assert.ok(l.left >= 0 && l.right <= width && l.top >= 0 && l.bottom <= height, `${l.what} in the chart`);
                // Neither the other label, an axis title nor a mark; a label may cross a curve.
                const others = boxes.filter((b) => b !== l && (named.has(b.what) || b.what.startsWith('#') || b.top < 16));
                for (const o of others) assert.ok(!overlap(l, o), `${language} ${file}: ${l.what} covers ${o.what}`);
            }
        }
        await close();
    }
});

test('the ballast brings the measured CG to the computed one, in grams or ounces', async () => {
    const bytes = fs.readFileSync(path.join(examples, 'Exemple.ail'));
    const target = cgMm(bytes);
    // 1000 g balancing at 100 mm, the lead 200 mm ahead of the leading edge.
    const grams = (1000 * (100 - target)) / (target + 200);
    const near = (shown, want, digits) => Math.abs(Number(shown) - want) <= 0.5 * 10 ** (Math.floor(Math.log10(want)) - digits + 1);

    const { page, close } = await openAlone();
    await openFile(page, path.join(examples, 'Exemple.ail'));
    await openTool(page, 'ballast-tool');
    const [mass, aimed] = await lines(page, 'ballast-lines');
    assert.deepEqual(mass, ['Masse du planeur :', '1000 g']);
    assert.equal(aimed[0], 'C.G. visé :');
    const aimedMm = aimed[1].match(/^([\d.]+) mm derrière le B\.A\.$/);
    assert.ok(aimedMm && near(aimedMm[1], target, 3), aimed[1]);
    await type(page, '#measured', '100');
    await type(page, '#place', '-200');
    let shown = (await text(page, 'ballast-result')).match(/^Lest : ([\d.]+) g {3}Masse totale : ([\d.]+) g$/);
    assert.ok(shown, await text(page, 'ballast-result'));
    assert.ok(near(shown[1], grams, 3) && near(shown[2], 1000 + grams, 4), shown[0]);
    assert.equal(await page.$eval('#ballast-warning', (e) => e.hidden), true);
    // Just ahead of the target: more lead than glider.
    await type(page, '#place', String(Math.floor(target)));
    assert.equal(await text(page, 'ballast-warning'), 'Ce lest pèse plus que le planeur lui-même : placez-le plus loin du C.G. visé');

    // In English and inches, a decimal comma taken as in the window: the same lead, in ounces.
    await page.click('#language');
    await page.click('#units');
    await type(page, '#measured', '3,937');
    await type(page, '#place', '-7,874');
    shown = (await text(page, 'ballast-result')).match(/^Ballast: ([\d.]+) oz {3}Total mass: ([\d.]+) oz$/);
    assert.ok(shown, await text(page, 'ballast-result'));
    assert.ok(near(shown[1], grams / 28.349523125, 3), shown[0]);
    assert.equal((await lines(page, 'ballast-lines'))[0][0], 'Glider mass:');
    await type(page, '#measured', '');
    assert.equal(await text(page, 'ballast-result'), 'Enter the CG measured on the glider, in mm behind the leading edge');
    await close();
});

// The flying-wing window's lines and tarvik-report --flying-wing's share their numbers.
function reportedWing(bytes) {
    const out = reportOf(bytes, ['--flying-wing']);
    return Object.fromEntries(out.trim().split('\n').map((l) => [l.slice(0, l.indexOf(' : ')), l.slice(l.indexOf(' : ') + 3)]));
}

test('the flying wing of a plank and of a swept wing', async () => {
    const plank = fs.readFileSync(path.join(examples, 'Thermique 2m5 V.ail'));
    const swept = Buffer.from('Delta\r\nPassePartout\r\n800\r\n600;260;140;250;\r\nStab\r\n180\r\n300\r\n10;10;10;0;\r\n', 'latin1');
    const file = path.join(the.downloads, 'Delta.ail');
    fs.writeFileSync(file, swept);
    const { page, close } = await openAlone();
    for (const [model, bytes] of [[path.join(examples, 'Thermique 2m5 V.ail'), plank], [file, swept]]) {
        await openFile(page, model);
        await openTool(page, 'wing-tool');
        const want = reportedWing(bytes);
        const got = Object.fromEntries((await lines(page, 'wing-values')).map(([l, v]) => [l.replace(/ :$/, ''), v]));
        for (const key of ['Envergure b', 'Surface S', 'Allongement A', 'Effilement λ', 'Flèche au quart de corde φ',
                           'Vrillage aérodynamique α'])
            assert.equal(got[key], want[key], `${model}: ${key}`);
        assert.equal(got['Foyer'], `${want['Foyer'].replace(' derrière le B.A.', '')} derrière le B.A. (25 % de la CMA)`);
        assert.equal(got['C.G.'], `${want['C.G.']} (${want['C.G. en % de la CMA'].replace(' %', '')} % de la CMA)`);
        assert.ok(await page.$eval('#wing-drawing', (e) => e.innerHTML.startsWith('<svg')));
    }
    // The swept wing: Panknin's washout, no moment needed from the airfoils.
    const got = Object.fromEntries((await lines(page, 'wing-values')).map(([l, v]) => [l, v]));
    assert.equal(got['Vrillage géométrique :'], reportedWing(swept)['Vrillage géométrique']);
    assert.equal(got['Cm0 requis σ × Cz :'], '-');

    // A margin that is no number: said in the tool, the shape still shown, in the page's language.
    await page.click('#language');
    await type(page, '#margin', 'abc');
    const english = await lines(page, 'wing-values');
    assert.equal(english[0][0], 'Span b:');
    assert.equal(english[7][1], '-');
    assert.match(await page.$eval('#wing-values dd.error', (e) => e.textContent), /^Flying wing: the static margin is not a number/);
    await close();
});

// NACA 2412 in Selig order, 81 points on a cosine spacing, under a name the catalogue does not hold.
function naca2412() {
    const [m, p, t] = [0.02, 0.4, 0.12];
    const thickness = (x) => 5 * t * (0.2969 * Math.sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x ** 3 - 0.1015 * x ** 4);
    const camber = (x) => (x < p ? (m / p ** 2) * (2 * p * x - x * x) : (m / (1 - p) ** 2) * (1 - 2 * p + 2 * p * x - x * x));
    const slope = (x) => (x < p ? ((2 * m) / p ** 2) * (p - x) : ((2 * m) / (1 - p) ** 2) * (p - x));
    const upper = [], lower = [];
    for (let i = 0; i <= 40; i++) {
        const x = (1 - Math.cos((Math.PI * i) / 40)) / 2;
        const th = Math.atan(slope(x)), y = thickness(x), c = camber(x);
        upper.push([x - y * Math.sin(th), c + y * Math.cos(th)]);
        lower.push([x + y * Math.sin(th), c - y * Math.cos(th)]);
    }
    const points = [...upper.reverse(), ...lower.slice(1)];
    return 'NACA 2412 test\n' + points.map(([x, y]) => `${x.toFixed(6)} ${y.toFixed(6)}\n`).join('');
}

test('an airfoil imported from a .dat file joins the list, kept in the browser', async () => {
    const dat = path.join(the.downloads, 'naca2412.dat');
    fs.writeFileSync(dat, naca2412());
    const line = JSON.parse(reportCommand(['--airfoil', dat, '--json'])).line.split(';');
    const { page, close } = await openAlone();
    await openFile(page, path.join(examples, 'Exemple.ail'));
    await openTool(page, 'import-tool');
    const count = await page.evaluate(() => Number(document.body.dataset.events));
    await (await page.$('#dat-file')).uploadFile(dat);
    await page.waitForFunction((n) => Number(document.body.dataset.events) > n, {}, count);
    assert.equal(await page.$eval('#import-entry', (e) => e.hidden), false);
    // The values the report command writes into the catalogue line.
    assert.deepEqual([await value(page, 'import-name'), await value(page, 'import-alpha0'), await value(page, 'import-cm0')],
                     line.slice(0, 3));
    const facts = await lines(page, 'import-lines');
    assert.deepEqual(facts.map(([l]) => l), ['Cambrure :', 'Épaisseur :']);
    // 12.0 % thick at 29.8 % of the chord, to three and two digits.
    assert.equal(facts[1][1], '12 % à 30 % de la corde');
    assert.match(await text(page, 'import-notes'), /^Corde /);
    // The entry's touch targets and keyboards, now that they show.
    const small = await page.$$eval('#import-entry input, #import-entry button', (l) => l.filter((e) => e.getBoundingClientRect().height < 44).map((e) => e.id));
    assert.deepEqual(small, []);

    await type(page, '#import-czmax', '1,2');
    await page.click('#import-add');
    assert.equal(await page.$eval('#message', (e) => e.hidden), true, await text(page, 'message'));
    assert.equal(await page.$eval('#airfoil', (e) => e.selectedOptions[0].textContent), 'NACA 2412 test');
    assert.match(await text(page, 'report'), new RegExp(`Profil: NACA 2412 test\n alpha0: ${line[1]}°  cM0: ${line[2]} cZ max: 1\\.2`));
    // Added twice: refused by name.
    await (await page.$('#dat-file')).uploadFile(dat);
    await page.waitForFunction(() => !document.getElementById('import-entry').hidden);
    await type(page, '#import-czmax', '1.2');
    await page.click('#import-add');
    assert.match(await text(page, 'message'), /« NACA 2412 test » est déjà dans le catalogue/);
    await page.reload();
    await page.waitForSelector('body[data-ready="1"]');
    assert.ok(await page.$$eval('#airfoil option', (l) => l.some((o) => o.textContent === 'NACA 2412 test')));

    // In English: the facts read and what a file that is no airfoil gives.
    await page.click('#language');
    await openTool(page, 'import-tool');
    await (await page.$('#dat-file')).uploadFile(dat);
    await page.waitForFunction(() => !document.getElementById('import-entry').hidden);
    assert.deepEqual((await lines(page, 'import-lines')).map(([l]) => l), ['Camber:', 'Thickness:']);
    assert.match(await text(page, 'import-notes'), /^Chord /);
    const empty = path.join(the.downloads, 'vide.dat');
    fs.writeFileSync(empty, '');
    await (await page.$('#dat-file')).uploadFile(empty);
    await page.waitForFunction(() => document.getElementById('import-entry').hidden);
    assert.equal(await text(page, 'message'), "vide.dat: Line 1: the file is empty; expected: the airfoil's name");
    await close();
});

test('three hundred random taps and entries leave no page error and a page that goes on', async () => {
    const seed = 20270101;
    const random = generator(seed);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const texts = ['', '0', '-5', '1e400', 'abc', '1,5', '12.5', '600', '200', '140', '1e-300', ' 7 ', '9'.repeat(30), 'é;', '-0', '.'];
    const { page, close } = await openAlone();
    await openFile(page, path.join(examples, 'Exemple.ail'));
    for (const id of ['polar-tool', 'ballast-tool', 'wing-tool']) await openTool(page, id);
    const fieldsToType = ['#name', '#mass', '#distance', '#vangle', '#measured', '#place', '#margin', '#design-cl',
                          ...[0, 1].flatMap((s) => [1, 2, 3].flatMap((r) => [1, 2, 3, 4].map((c) =>
                              `.grid[data-surface="${s}"] input[data-row="${r}"][data-column="${c}"]`)))];
    const buttons = ['.grid[data-surface="0"] .ok', '.grid[data-surface="1"] .ok', '#first-flight', '#new', '#language',
                     '#units', 'fieldset.tail > label:nth-of-type(1)', 'fieldset.tail > label:nth-of-type(2)',
                     'fieldset.tail > label:nth-of-type(3)'];
    const done = [];
    for (let i = 0; i < 300; i++) {
        const kind = random();
        if (kind < 0.55) {
            const selector = pick(fieldsToType), typed = pick(texts);
            done.push(`type ${selector} ${JSON.stringify(typed)}`);
            if (await page.$eval(selector, (e) => e.disabled || e.offsetParent === null)) continue;
            await type(page, selector, typed);
        } else if (kind < 0.8) {
            const selector = pick(buttons);
            done.push(`tap ${selector}`);
            if (await page.$eval(selector, (e) => e.disabled || e.hidden || e.offsetParent === null)) continue;
            await page.click(selector);
        } else if (kind < 0.9) {
            const id = pick(['cg', 'lift']), key = pick(['ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp']);
            done.push(`${key} on ${id}`);
            if (await page.$eval('#' + id, (e) => e.disabled)) continue;
            await page.focus('#' + id);
            await page.keyboard.press(key);
        } else {
            const index = String(Math.floor(random() * 4));
            done.push(`airfoil ${index}`);
            if (await page.$eval('#airfoil', (e) => e.disabled)) continue;
            await page.select('#airfoil', index);
        }
    }
    // The page still answers: a model opens and computes as it should.
    await page.$eval('#language', (e, french) => { if (!french) e.click(); }, await page.evaluate(() => document.documentElement.lang === 'fr'));
    await openFile(page, path.join(examples, 'Exemple.ail'));
    assert.equal(await value(page, 'cg'), '13', `seed ${seed}: ${done.slice(-20).join('; ')}`);
    assert.match(await text(page, 'ETas'), /^Vitesse \[TAS\]: [\d.]+ km\/h$/);
    await close();
});
