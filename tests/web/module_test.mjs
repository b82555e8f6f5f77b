// The WebAssembly module against tarvik-report --json, the native build of the same core: every
// example model and 1,000 random ones, opened as Fichier › Ouvrir does, must give the same values,
// field texts, gauge, sliders and report lines, or the same message, in French and in English.
//
//   TARVIK_WEB_MODULE=build/web TARVIK_REPORT=build/release/src/cli/tarvik-report node --test tests/web/
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { loadModule } from './load_module.mjs';
import { generator } from './random.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const moduleFolder = path.resolve(root, process.env.TARVIK_WEB_MODULE ?? 'build/web');
const report = path.resolve(root, process.env.TARVIK_REPORT ?? 'build/release/src/cli/tarvik-report');
const cataloguePath = path.join(root, 'examples/Profils.cmo');
const catalogue = fs.readFileSync(cataloguePath);
const tarvik = await loadModule(moduleFolder);

const profileNames = catalogue.toString('latin1').split(/\r\n/).filter(Boolean).map((l) => l.split(';')[0]);

// Mostly plausible gliders; now and then a text the program must refuse or survive.
function randomModel(random) {
    const pick = (list) => list[Math.floor(random() * list.length)];
    const number = (low, high) => {
        const v = low + random() * (high - low);
        return pick([0, 0, 1, 2, 3]) === 0 ? String(Math.round(v)) : v.toFixed(pick([1, 2, 3]));
    };
    const odd = () => pick(['', 'abc', '0', '-5', '1e400', '1,5', ' 7 ', '.', '1e', '-0']);
    const maybe = (text) => (random() < 0.04 ? odd() : text);
    const rows = (count, span, chord) => {
        const out = [];
        let root = number(chord * 0.8, chord * 1.2);
        for (let i = 0; i < count; i++) {
            const tip = number(chord * 0.3, chord);
            out.push(`${maybe(number(span * 0.2, span))};${maybe(root)};${maybe(tip)};${maybe(number(-20, 120))};`);
            root = tip;
        }
        return out;
    };
    const lines = [
        pick(['Planeur', 'Été 2m', 'Aile ' + Math.floor(random() * 100), '']),
        random() < 0.9 ? pick(profileNames) : 'Inconnu',
        maybe(number(150, 4000)),
        ...rows(1 + Math.floor(random() * 5), 800, 250),
    ];
    if (random() < 0.02) return Buffer.from(lines.join('\r\n') + '\r\n', 'latin1');  // ends before "Stab"
    lines.push('Stab', random() < 0.7 ? '180' : maybe(number(80, 140)), maybe(number(400, 1500)));
    lines.push(...rows(1 + Math.floor(random() * 3), 300, 120));
    return Buffer.from(lines.join('\r\n') + '\r\n', 'latin1');
}

const languages = ['fr', 'en'];

function reportLines(files, language) {
    let out;
    try {
        out = execFileSync(report, ['--json', '--lang', language, '--catalogue', cataloguePath, ...files],
                           { maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'ignore'] });
    } catch (e) {
        out = e.stdout;  // a model that fails makes the exit code non-zero; its line is there
    }
    return out.toString('utf8').trim().split('\n').map((l) => JSON.parse(l));
}

const inexact = { count: 0, worst: 0 };

function compare(expected, bytes, language) {
    const session = new tarvik.Session(catalogue);
    try {
        session.setLanguage(language);
        session.openModel(bytes, expected.file);
        const state = JSON.parse(session.state());
        if (expected.error !== undefined) {
            assert.equal(state.message, expected.error, `${expected.file}: the message`);
            return;
        }
        assert.equal(state.message, '', `${expected.file}: no message`);
        const values = session.values();
        // The two C libraries' exp, log, pow and atan2 may round the last bit differently (musl's are
        // not all correctly rounded): numbers agree to a few units in the last place, texts exactly.
        const same = (want, got, key) => {
            if (want === null) {
                assert.ok(!Number.isFinite(got), `${expected.file}: ${key} not finite`);
            } else if (got !== want) {
                inexact.count++;
                const ulps = Math.abs(got - want) / (Math.abs(want) * Number.EPSILON || Number.MIN_VALUE);
                inexact.worst = Math.max(inexact.worst, ulps);
                assert.ok(ulps <= 64, `${expected.file}: ${key} ${got} against ${want}`);
            }
        };
        for (const [key, want] of Object.entries(values)) {
            if (key === 'secondTrim') {
                for (const [k, w] of Object.entries(want)) same(expected.secondTrim[k], w, 'secondTrim.' + k);
            } else {
                same(expected[key], want, key);
            }
        }
        // Every key but those about the command's own input is compared: the values, five field
        // texts, the gauge, two sliders and the report.
        const about = ['format', 'file', 'catalogue', 'warnings'];
        assert.equal(Object.keys(expected).filter((k) => !about.includes(k)).length, Object.keys(values).length + 9,
                     `${expected.file}: every value compared`);
        for (const [key, text] of Object.entries(state.texts)) assert.equal(text, expected[key], `${expected.file}: ${key}`);
        assert.equal(state.gauge, expected.PBFinesse, `${expected.file}: PBFinesse`);
        for (const [name, bar] of [['SBCdG', state.cg], ['SBcZ', state.lift]])
            assert.deepEqual({ Min: bar.min, Max: bar.max, Position: bar.position }, expected[name], `${expected.file}: ${name}`);
        assert.deepEqual(state.report, expected.report, `${expected.file}: report`);
    } finally {
        session.delete();
    }
}

test('every example model gives what tarvik-report gives', () => {
    const folder = path.join(root, 'examples/Voilures');
    const files = fs.readdirSync(folder).filter((f) => f.endsWith('.ail')).map((f) => path.join(folder, f));
    assert.ok(files.length >= 3);
    for (const language of languages) {
        const expected = reportLines(files, language);
        assert.equal(expected.length, files.length);
        expected.forEach((line, i) => {
            assert.equal(line.error, undefined, `${files[i]} opens`);
            compare(line, fs.readFileSync(files[i]), language);
        });
    }
});

test('1,000 random models give what tarvik-report gives', () => {
    const random = generator(20261216);
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvik-web-'));
    try {
        const files = [];
        for (let i = 0; i < 1000; i++) {
            const file = path.join(dir, `m${i}.ail`);
            fs.writeFileSync(file, randomModel(random));
            files.push(file);
        }
        for (const language of languages) {
            const expected = reportLines(files, language);
            assert.equal(expected.length, files.length);
            Object.assign(inexact, { count: 0, worst: 0 });
            let failed = 0;
            expected.forEach((line, i) => {
                if (line.error !== undefined) failed++;
                compare(line, fs.readFileSync(files[i]), language);
            });
            // Both kinds are met: models that open and models refused or failing.
            assert.ok(failed > 20 && failed < 900, `${failed} of 1000 fail`);
            console.log(`# ${language}: ${1000 - failed} models computed, ${failed} refused or failing alike; ` +
                        `${inexact.count} values off in the last bits, at most ${inexact.worst.toFixed(1)} units`);
        }
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
});

test('a model saved gives back the bytes it was opened from', () => {
    const session = new tarvik.Session(catalogue);
    for (const name of fs.readdirSync(path.join(root, 'examples/Voilures'))) {
        const bytes = fs.readFileSync(path.join(root, 'examples/Voilures', name));
        session.openModel(bytes, name);
        assert.deepEqual(Buffer.from(session.saveModel()), bytes, name);
    }
    session.delete();
});

test('a file that cannot be read changes nothing', () => {
    const session = new tarvik.Session(catalogue);
    session.openModel(fs.readFileSync(path.join(root, 'examples/Voilures/Pente.ail')), 'Pente.ail');
    const before = JSON.parse(session.state());
    session.openModel(Buffer.from('Court\r\nE205\r\n1000\r\n', 'latin1'), 'Court.ail');
    const after = JSON.parse(session.state());
    assert.match(after.message, /Court\.ail.*se termine avant sa ligne « Stab »/);
    assert.deepEqual({ ...after, message: '', messageIsError: false }, { ...before, message: '', messageIsError: false });
    session.delete();
});

test('inches and ounces shown come back as the same millimetres and grams', () => {
    const [inch, ounce] = [1, 3];
    const cases = [['200', inch, '7.874'], ['25.4', inch, '1'], ['1000', ounce, '35.274'], ['0.1', inch, '0.0039'],
                   ['123.45', inch, '4.8602'], ['abc', inch, 'abc'], ['', ounce, '']];
    for (const [model, unit, shown] of cases) {
        assert.equal(tarvik.forDisplay(model, unit), shown, `${model} shown`);
        if (Number.isFinite(Number(model)) && model !== '')
            assert.equal(Number(tarvik.fromDisplay(tarvik.forDisplay(model, unit), unit)), Number(model), `${model} back`);
    }
    assert.equal(tarvik.fromDisplay('8', inch), '203.2');
    assert.equal(tarvik.fromDisplay('10', ounce), '283.5');
});

test('the module and its glue weigh at most 400 KB compressed, as a phone downloads them once', () => {
    const gzipped = ['tarvik.wasm', 'tarvik.js']
        .map((f) => zlib.gzipSync(fs.readFileSync(path.join(moduleFolder, f)), { level: 9 }).length);
    const total = gzipped.reduce((a, b) => a + b, 0);
    console.log(`# module ${gzipped[0]} + glue ${gzipped[1]} = ${total} bytes gzipped`);
    assert.ok(total <= 400 * 1000, `${total} bytes`);
});
