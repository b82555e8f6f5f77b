// The page: a thin view of one session of the WebAssembly module. Each control forwards its event to
// the session, then everything is drawn again from the session's state; no rule is decided here.
import createTarvik from './tarvik.js';
import { texts } from './i18n.js';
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
let language = saved.language ?? tarvik.languageFor(navigator.language);
session.setLanguage(language);
let imperial = saved.imperial ?? false;
let imported = null;
let planSvg = '';

const t = () => texts[language];
const lengthUnit = () => (imperial ? Unit.Inch : Unit.Millimetre);
const massUnit = () => (imperial ? Unit.Ounce : Unit.Gram);
const shownLength = (text) => tarvik.forDisplay(text, lengthUnit());
const modelLength = (text) => tarvik.fromDisplay(text, lengthUnit());

// Messages ---------------------------------------------------------------------------------------

// The field the last event was about, as a function that names it in the page's language.
let lastField = null;

function showMessage(text, isError = true) {
    const box = $('message');
    box.hidden = !text;
    box.className = isError ? 'error' : 'note';
    box.textContent = text && lastField ? t().about(lastField(), text) : text;
}

// A fault of the page's own: said, and logged so that no test passes over it.
function failed(e) {
    console.error(e);
    lastField = null;
    showMessage(t().internalError(String(e?.message ?? e)));
}

// Runs one event of the user's and shows its message, or none; whatever fails is said on the page,
// and the page goes on.
let events = 0;
function act(event, field = null) {
    document.body.dataset.events = String(++events);
    try {
        event();
        lastField = field;
        showMessage(render().message);
    } catch (e) {
        failed(e);
    }
}

// Draws everything again without an event: the last event's message stays.
function refresh() {
    try {
        render();
    } catch (e) {
        failed(e);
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
                        () => t().cell(surface === Wing ? t().wing : t().stab, r, t().columns[c - 1], typed));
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

    for (const [id, text] of Object.entries(s.texts)) $(id).textContent = text;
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
        $('polar').innerHTML = polar.points ? polarSvg(polar, t()) : '';
        $('polar-notes').textContent = polar.points
            ? (polar.skipped ? t().polarSkipped(polar.skipped, polar.skipReasons) : '')
            : polar.message;
    }
    if ($('ballast-tool').open) {
        const b = session.ballast($('measured').value, $('place').value, lengthUnit(), massUnit());
        showLines($('ballast-lines'), b.lines);
        $('ballast-result').textContent = b.result;
        $('ballast-warning').textContent = b.warning;
        $('ballast-warning').hidden = !b.warning;
    }
    if ($('wing-tool').open) renderFlyingWing(s);
}

function showLines(list, lines, message = '') {
    list.innerHTML = '';
    for (const { label, value } of lines) {
        const dt = document.createElement('dt');
        dt.textContent = label;
        const dd = document.createElement('dd');
        dd.textContent = value;
        list.append(dt, dd);
    }
    if (message) {
        const dd = document.createElement('dd');
        dd.className = 'error';
        dd.textContent = message;
        list.append(dd);
    }
}

// The root and tip airfoils follow the current one until the user picks another, as in the window.
function followAirfoil(select, s) {
    if (select.options.length !== s.profiles.length) fillSelect(select, s.profiles, 0);
    if (!select.dataset.chosen) select.value = String(Math.max(0, s.profiles.indexOf(s.profile[0])));
}

function renderFlyingWing(s) {
    followAirfoil($('root-airfoil'), s);
    followAirfoil($('tip-airfoil'), s);
    if (!$('design-cl').dataset.typed) $('design-cl').value = tarvik.formatNumber(s.lift.position / 100, 3);
    const w = session.flyingWing($('margin').value, $('design-cl').value, Number($('root-airfoil').value),
                                 Number($('tip-airfoil').value), lengthUnit());
    showLines($('wing-values'), w.lines, w.message);
    $('wing-drawing').innerHTML = w.svg.replace(/^<\?xml[^>]*>\s*/, '');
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
    const bytes = session.keptBytes();
    if (bytes) store.keepCurrent({ file: fileName, ail: store.toBase64Url(bytes), cg: s.cg.position, lift: s.lift.position });
}

// `name` is what the messages call the file; a model from a link has none to save under.
function openBytes(bytes, name, savedAs = name) {
    act(() => {
        if (session.openModel(bytes, name)) fileName = savedAs;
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

const labelOf = (id) => () => $(id).previousElementSibling.textContent;
$('name').addEventListener('change', () => act(() => session.typeGliderName($('name').value), labelOf('name')));
$('mass').addEventListener('change', () => act(() => session.typeMass(tarvik.fromDisplay($('mass').value, massUnit())), labelOf('mass')));
$('distance').addEventListener('change', () => act(() => session.typeDistance(modelLength($('distance').value)), labelOf('distance')));
$('vangle').addEventListener('change', () => act(() => session.typeVAngle($('vangle').value), labelOf('vangle')));
for (const radio of document.querySelectorAll('input[name=tail]'))
    radio.addEventListener('change', () => act(() => session.clickTailType(Number(radio.value)), () => t().tail));
$('airfoil').addEventListener('change', () => act(() => session.pickProfile(Number($('airfoil').value)), labelOf('airfoil')));
$('cg').addEventListener('input', () => act(() => session.moveCgSlider(Number($('cg').value)), labelOf('cg')));
$('lift').addEventListener('input', () => act(() => session.moveLiftSlider(Number($('lift').value)), labelOf('lift')));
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
    const note = (text) => { lastField = null; showMessage(text, false); };
    navigator.clipboard?.writeText(link).then(() => note(t().linkCopied), () => note(link));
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
    session.setLanguage(language);
    renderTexts();
    refresh();
    // The last event's message, said again in the other language.
    if (!$('message').hidden && $('message').className === 'error') showMessage(stateOf().message);
});
$('units').addEventListener('click', () => {
    imperial = !imperial;
    store.saveSettings({ language, imperial });
    renderTexts();
    refresh();
});
for (const id of ['polar-tool', 'ballast-tool', 'wing-tool']) $(id).addEventListener('toggle', refresh);
for (const id of ['measured', 'place', 'margin']) $(id).addEventListener('input', refresh);
$('design-cl').addEventListener('input', () => { $('design-cl').dataset.typed = '1'; refresh(); });
for (const id of ['root-airfoil', 'tip-airfoil'])
    $(id).addEventListener('change', () => { $(id).dataset.chosen = '1'; refresh(); });

$('dat-file').addEventListener('change', async () => {
    const file = $('dat-file').files[0];
    $('dat-file').value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    act(() => {
        imported = session.readAirfoil(bytes, file.name);
        $('import-entry').hidden = !imported;
        if (!imported) return;
        showLines($('import-lines'), imported.lines);
        $('import-notes').textContent = imported.notes.join('\n');
        $('import-name').value = imported.name;
        $('import-alpha0').value = imported.alpha0Text;
        $('import-cm0').value = imported.cm0Text;
        $('import-czmax').value = '';
    }, () => file.name);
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
    if (bytes) openBytes(bytes, t().linkFile, '');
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
