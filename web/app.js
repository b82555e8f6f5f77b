// The page: a thin view of one session of the WebAssembly module. Each control forwards its event to
// the session, then everything is drawn again from the session's state; no rule is decided here.
import createTarvik from './tarvik.js';
import { texts, translateField, translateMessage } from './i18n.js';
import { polarSvg } from './polar.js';
import * as store from './storage.js';

const $ = (id) => document.getElementById(id);
const Unit = { Millimetre: 0, Inch: 1, Gram: 2, Ounce: 3 };
const Wing = 0, Stab = 1;

// The module, the catalogue and the list of examples come in together.
const [tarvik, builtInCatalogue, examples] = await Promise.all([
    createTarvik(),
    fetch('Profils.cmo').then((r) => r.arrayBuffer()).then((b) => new Uint8Array(b)),
    fetch('Voilures/index.json').then((r) => r.json()),
]);
let catalogueBytes = store.keptCatalogue() ?? builtInCatalogue;
let session = new tarvik.Session(catalogueBytes);
const stateOf = () => JSON.parse(session.state());
let fileName = '';
const saved = store.settings();
let language = saved.language ?? (navigator.language.toLowerCase().startsWith('fr') ? 'fr' : 'en');
let imperial = saved.imperial ?? false;
let imported = null;
let planSvg = '';

const t = () => texts[language];
const lengthUnit = () => (imperial ? Unit.Inch : Unit.Millimetre);
const massUnit = () => (imperial ? Unit.Ounce : Unit.Gram);
const shownLength = (text) => tarvik.forDisplay(text, lengthUnit());
const modelLength = (text) => tarvik.fromDisplay(text, lengthUnit());

// Messages ---------------------------------------------------------------------------------------

function showMessage(text, field, isError = true) {
    const box = $('message');
    box.hidden = !text;
    box.className = isError ? 'error' : 'note';
    box.textContent = text ? (field ? `${field} : ` : '') + translateMessage(text, language) : '';
}

// Runs one event of the user's; whatever fails is said on the page, and the page goes on.
let events = 0;
function act(event, field) {
    document.body.dataset.events = String(++events);
    try {
        event();
        const state = render();
        if (state.message) showMessage(state.message, field);
        else showMessage('');
    } catch (e) {
        showMessage(String(e?.message ?? e), field);
    }
}

// Drawing the state --------------------------------------------------------------------------------

function setValue(input, value) {
    if (document.activeElement !== input || input.value !== value) input.value = value;
}

function buildGrids() {
    for (const grid of document.querySelectorAll('.grid')) {
        const surface = Number(grid.dataset.surface);
        const table = grid.querySelector('table');
        table.innerHTML = '';
        const head = table.insertRow();
        head.insertCell().textContent = '';
        t().columns.forEach((c) => {
            const th = document.createElement('th');
            th.textContent = c + (imperial ? ' [in]' : ' [mm]');
            head.appendChild(th);
        });
        for (let r = 1; r <= 5; r++) {
            const row = table.insertRow();
            row.insertCell().textContent = String(r);
            for (let c = 1; c <= 4; c++) {
                const input = document.createElement('input');
                input.inputMode = 'decimal';
                input.autocomplete = 'off';
                input.dataset.column = c;
                input.dataset.row = r;
                input.setAttribute('aria-label', `${surface === Wing ? t().wing : t().stab} ${r} ${t().columns[c - 1]}`);
                input.addEventListener('change', () => {
                    const typed = input.value;
                    act(() => session.typeCell(surface, c, r, modelLength(typed)),
                        `${surface === Wing ? t().wing : t().stab}, ${r}, ${t().columns[c - 1]} « ${typed} »`);
                });
                row.insertCell().appendChild(input);
            }
        }
        grid.querySelector('.ok').onclick = () => act(() => session.pressOk(surface));
    }
}

function fillSelect(select, names, chosen, placeholder) {
    select.innerHTML = '';
    if (placeholder !== undefined) {
        const o = new Option(placeholder, '-1');
        o.disabled = true;
        select.add(o);
    }
    names.forEach((n, i) => select.add(new Option(n, String(i))));
    select.value = String(chosen);
}

function renderTexts() {
    document.documentElement.lang = language;
    for (const el of document.querySelectorAll('[data-t]')) {
        const v = t()[el.dataset.t];
        if (typeof v === 'string') el.textContent = v;
    }
    $('language').textContent = t().language;
    $('units').textContent = imperial ? t().units : t().unitsOther;
    $('units').setAttribute('aria-label', imperial ? 'mm · g' : 'in · oz');
    $('mass').previousElementSibling.textContent = imperial ? t().massOz : t().mass;
    $('distance').previousElementSibling.textContent = imperial ? t().distanceIn : t().distance;
    $('measured').previousElementSibling.textContent = imperial ? t().measuredIn : t().measured;
    $('place').previousElementSibling.textContent = imperial ? t().placeIn : t().place;
    buildGrids();
    const models = $('models');
    models.innerHTML = '';
    models.add(new Option(t().models, ''));
    const group = (label, names, prefix) => {
        const g = document.createElement('optgroup');
        g.label = label;
        names.forEach((n) => g.appendChild(new Option(n, prefix + n)));
        if (names.length) models.appendChild(g);
    };
    group(t().examples, examples, 'example:');
    group(t().myModels, Object.keys(store.keptModels()), 'kept:');
}

function render() {
    const s = stateOf();
    setValue($('name'), s.gliderName);
    setValue($('mass'), tarvik.forDisplay(s.mass, massUnit()));
    setValue($('distance'), shownLength(s.distance));
    setValue($('vangle'), s.vAngle);
    $('vangle').disabled = !s.vAngleEnabled;
    for (const radio of document.querySelectorAll('input[name=tail]')) radio.checked = Number(radio.value) === s.tail;
    for (const grid of document.querySelectorAll('.grid')) {
        const surface = Number(grid.dataset.surface);
        const rows = surface === Wing ? s.wing : s.stab;
        for (const input of grid.querySelectorAll('input'))
            setValue(input, shownLength(rows[input.dataset.row - 1][input.dataset.column - 1]));
        grid.querySelector('.ok').disabled = !(surface === Wing ? s.wingOkEnabled : s.stabOkEnabled);
    }
    const airfoil = $('airfoil');
    const index = s.profiles.indexOf(s.profileComboText);
    const list = JSON.stringify([s.profiles, index < 0 ? s.profileComboText : '']);
    if (airfoil.dataset.list !== list) {
        fillSelect(airfoil, s.profiles, index, index < 0 ? s.profileComboText : undefined);
        airfoil.dataset.list = list;
    }
    airfoil.value = String(index);
    airfoil.disabled = !s.runControlsEnabled;

    for (const [id, text] of Object.entries(s.texts)) $(id).textContent = translateField(text, language);
    $('gauge').value = s.gauge;
    for (const [id, bar] of [['cg', s.cg], ['lift', s.lift]]) {
        const input = $(id);
        input.min = bar.min;
        input.max = bar.max;
        input.value = bar.position;
        input.disabled = !s.runControlsEnabled;
        input.setAttribute('aria-valuetext', String(bar.position));
    }
    $('first-flight').hidden = !s.runControlsEnabled;
    if (s.drawingShown) {
        const d = session.drawing();
        if (d.changed) planSvg = d.svg.replace(/^<\?xml[^>]*>\s*/, '');
        if (d.changed || $('plan').dataset.shown !== '1') {
            $('plan').innerHTML = planSvg;
            $('plan').dataset.shown = '1';
        }
        $('legends').textContent = [d.cgLegend, d.foyerLegend].filter(Boolean).join('\n');
    } else {
        $('plan').innerHTML = '';
        $('plan').dataset.shown = '0';
        $('legends').textContent = '';
    }
    $('report').textContent = s.report.join('\n');
    renderTools(s);
    clearTimeout(keepTimer);
    keepTimer = setTimeout(() => keepCurrent(stateOf()), 300);
    return s;
}

function renderTools(s) {
    if ($('polar-tool').open) {
        const polar = session.polar();
        if (polar) {
            $('polar').innerHTML = polarSvg(polar, t());
            $('polar-notes').textContent = polar.skipped
                ? t().polarSkipped(polar.skipped) + ' ; ' + polar.skipReasons.map((r) => translateMessage(r, language)).join(' ; ')
                : '';
        } else {
            $('polar').innerHTML = '';
            $('polar-notes').textContent = translateMessage(stateOf().message, language);
        }
    }
    if ($('ballast-tool').open) {
        const b = session.ballast(modelLength($('measured').value), modelLength($('place').value));
        const mass = (g) => (imperial ? `${tarvik.forDisplay(String(g.toFixed(2)), Unit.Ounce)} oz` : `${g.toFixed(1)} g`);
        $('ballast-result').textContent = b.grams === null ? translateMessage(b.message, language) : t().ballastIs(mass(b.grams), mass(b.totalMass));
    }
    if ($('wing-tool').open) renderFlyingWing(s);
}

function renderFlyingWing(s) {
    const root = $('root-airfoil'), tip = $('tip-airfoil');
    const current = Math.max(0, s.profiles.indexOf(s.profile[0]));
    if (root.options.length !== s.profiles.length) {
        fillSelect(root, s.profiles, current);
        fillSelect(tip, s.profiles, current);
    }
    if (!$('design-cl').dataset.typed) $('design-cl').value = String(+(s.lift.position / 100).toFixed(3));
    const w = session.flyingWing($('margin').value, $('design-cl').value, Number(root.value), Number(tip.value));
    const len = (mm) => (imperial ? `${tarvik.forDisplay(mm.toFixed(2), Unit.Inch)} in` : `${+mm.toFixed(1)} mm`);
    const n = (v) => String(+v.toFixed(3));
    const rows = [];
    if (w.shape) {
        const sh = w.shape;
        const area = imperial ? `${n(sh.area / 645.16)} in²` : `${n(sh.area / 10000)} dm²`;
        rows.push(len(sh.span), area, n(sh.aspectRatio), n(sh.taper), `${n(sh.sweepDeg)} °`, len(sh.mac),
                  `${len(sh.neutralPointMm)} ${t().behindLe}`);
    }
    if (w.result) {
        const r = w.result;
        rows.push(`${len(r.cgMm)} ${t().behindLe} (${n(r.cgPct)} %)`, `${n(r.k1)} / ${n(r.k2)}`, `${n(r.twistDeg)} °`,
                  `${n(r.washoutDeg)} ° ${t().washoutDown}`);
    }
    $('wing-values').innerHTML = '';
    rows.forEach((v, i) => {
        const dt = document.createElement('dt');
        dt.textContent = t().wingRows[i];
        const dd = document.createElement('dd');
        dd.textContent = v;
        $('wing-values').append(dt, dd);
    });
    if (w.message) {
        const dd = document.createElement('dd');
        dd.className = 'error';
        dd.textContent = translateMessage(w.message, language);
        $('wing-values').append(dd);
    }
    $('wing-drawing').innerHTML = w.svg.replace(/^<\?xml[^>]*>\s*/, '').replace(/width="489" height="433" viewBox="0 0 489 433"/, 'viewBox="0 0 360 240"');
}

// Keeping and opening models ------------------------------------------------------------------------

let keepTimer;
// A page closed or reloaded within the delay keeps its last state too.
addEventListener('pagehide', () => keepCurrent(stateOf()));
function keepCurrent(s) {
    // Nothing to keep before a model is opened or computed, nor after Nouveau.
    if (!s.runControlsEnabled) {
        store.keepCurrent(null);
        return;
    }
    const bytes = session.saveModel();
    if (bytes) store.keepCurrent({ file: fileName, ail: store.toBase64Url(bytes), cg: s.cg.position, lift: s.lift.position });
}

function openBytes(bytes, name) {
    act(() => {
        if (session.openModel(bytes, name)) fileName = name;
    });
}

function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function modelFileName(s) {
    if (fileName) return fileName;
    return (s.gliderName.trim() || 'modele').replace(/[\\/:*?"<>|]/g, '_') + '.ail';
}

// Events ---------------------------------------------------------------------------------------------

$('name').addEventListener('change', () => act(() => session.typeGliderName($('name').value)));
$('mass').addEventListener('change', () => act(() => session.typeMass(tarvik.fromDisplay($('mass').value, massUnit())), $('mass').previousElementSibling.textContent));
$('distance').addEventListener('change', () => act(() => session.typeDistance(modelLength($('distance').value)), $('distance').previousElementSibling.textContent));
$('vangle').addEventListener('change', () => act(() => session.typeVAngle($('vangle').value), t().vAngle));
for (const radio of document.querySelectorAll('input[name=tail]'))
    radio.addEventListener('change', () => act(() => session.clickTailType(Number(radio.value))));
$('airfoil').addEventListener('change', () => act(() => session.pickProfile(Number($('airfoil').value)), t().airfoil));
$('cg').addEventListener('input', () => act(() => session.moveCgSlider(Number($('cg').value)), t().cgSlider));
$('lift').addEventListener('input', () => act(() => session.moveLiftSlider(Number($('lift').value)), t().liftSlider));
$('first-flight').addEventListener('click', () => act(() => session.firstFlight()));
$('new').addEventListener('click', () => act(() => { session.newModel(); fileName = ''; }));
$('open-file').addEventListener('change', async () => {
    const file = $('open-file').files[0];
    $('open-file').value = '';
    if (file) openBytes(new Uint8Array(await file.arrayBuffer()), file.name);
});
$('save').addEventListener('click', () => act(() => {
    const bytes = session.saveModel();
    if (!bytes) return;
    const name = modelFileName(stateOf());
    store.keepModel(name, bytes);
    download(bytes, name);
    fileName = name;
}));
$('share').addEventListener('click', () => act(() => {
    const bytes = session.saveModel();
    if (!bytes) return;
    const link = location.href.replace(/#.*$/, '') + '#ail=' + store.toBase64Url(bytes);
    $('share').dataset.link = link;
    navigator.clipboard?.writeText(link).then(() => showMessage(t().linkCopied, '', false), () => showMessage(link, '', false));
}));
$('models').addEventListener('change', async () => {
    const v = $('models').value;
    $('models').value = '';
    if (v.startsWith('example:')) {
        const name = v.slice(8);
        openBytes(new Uint8Array(await (await fetch('Voilures/' + encodeURIComponent(name))).arrayBuffer()), name);
    } else if (v.startsWith('kept:')) {
        openBytes(store.fromBase64Url(store.keptModels()[v.slice(5)]), v.slice(5));
    }
});
$('language').addEventListener('click', () => {
    language = language === 'fr' ? 'en' : 'fr';
    store.saveSettings({ language, imperial });
    renderTexts();
    act(() => {});
});
$('units').addEventListener('click', () => {
    imperial = !imperial;
    store.saveSettings({ language, imperial });
    renderTexts();
    act(() => {});
});
for (const id of ['polar-tool', 'ballast-tool', 'wing-tool'])
    $(id).addEventListener('toggle', () => act(() => {}));
for (const id of ['measured', 'place', 'margin']) $(id).addEventListener('input', () => act(() => {}));
$('design-cl').addEventListener('input', () => { $('design-cl').dataset.typed = '1'; act(() => {}); });
$('root-airfoil').addEventListener('change', () => act(() => {}));
$('tip-airfoil').addEventListener('change', () => act(() => {}));

$('dat-file').addEventListener('change', async () => {
    const file = $('dat-file').files[0];
    $('dat-file').value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    act(() => {
        imported = session.readAirfoil(bytes);
        $('import-entry').hidden = !imported;
        if (!imported) return;
        $('import-facts').textContent = t().importFacts(imported.format, +(imported.thickness * 100).toFixed(2), +(imported.camber * 100).toFixed(2));
        $('import-name').value = imported.name;
        $('import-alpha0').value = imported.alpha0Text;
        $('import-cm0').value = imported.cm0Text;
        $('import-czmax').value = '';
    }, file.name);
});
$('import-add').addEventListener('click', () => act(() => {
    const bytes = session.addAirfoil($('import-name').value, $('import-alpha0').value, $('import-cm0').value,
                                     $('import-czmax').value, catalogueBytes);
    if (!bytes) return;
    catalogueBytes = bytes;
    store.keepCatalogue(bytes);
    $('import-entry').hidden = true;
}));

// Start: a shared link first, else the model of the last visit -------------------------------------

renderTexts();
const link = location.hash.match(/^#ail=([A-Za-z0-9_-]*)$/);
const last = store.currentModel();
if (link) {
    let bytes = null;
    try {
        bytes = store.fromBase64Url(link[1]);
    } catch {
        showMessage(t().badLink);
    }
    history.replaceState(null, '', location.pathname + location.search);
    if (bytes) openBytes(bytes, 'lien.ail');
} else if (last?.ail) {
    try {
        session.openModel(store.fromBase64Url(last.ail), last.file || 'modele.ail');
        fileName = last.file || '';
        session.moveCgSlider(last.cg);
        session.moveLiftSlider(last.lift);
    } catch {
        // A kept model that no longer opens is left out.
    }
    act(() => {});
} else {
    act(() => {});
}
window.tarvikReadyAt = performance.now();
document.body.dataset.ready = '1';

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
