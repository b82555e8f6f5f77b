// The speed polar as an SVG chart: sink rate (and longitudinal dihedral, right axis) against speed,
// the slider's own position, the best glide and the minimum sink marked. Only drawing here.

const W = 480, H = 300, L = 46, R = 44, T = 32, B = 36;

function ticks(low, high, count) {
    const step0 = (high - low) / count;
    const mag = 10 ** Math.floor(Math.log10(step0 || 1));
    const step = [1, 2, 5, 10].map((k) => k * mag).find((s) => s >= step0) ?? mag * 10;
    const out = [];
    for (let v = Math.ceil(low / step) * step; v <= high + 1e-9; v += step) out.push(+v.toFixed(10));
    return out;
}

function range(values) {
    let lo = Math.min(...values), hi = Math.max(...values);
    if (lo === hi) { lo -= 1; hi += 1; }
    return [lo, hi];
}

// Where a label may go beside its point: offsets of the text's anchor, the preferred first.
const Beside = [-8, 17, -22, 31, -36, 45, 59].flatMap((dy) => [[8, dy, 'start'], [-8, dy, 'end']]);
const FontSize = 12, CharWidth = 7.2;  // a generous width per character of the chart's 12 px font

function box(x, y, anchor, text) {
    const w = text.length * CharWidth;
    const left = anchor === 'end' ? x - w : x;
    return { left, right: left + w, top: y - FontSize, bottom: y + 3 };
}
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Each label takes the first place beside its point that stays in the chart and covers neither the
// axis titles, a label placed before it nor a marked point, so that two points close together keep
// two readable labels; with no such place, the first that stays in the chart.
function placeLabels(items, points, titles) {
    const taken = [...titles, ...points.map((p) => ({ left: p.x - 6, right: p.x + 6, top: p.y - 6, bottom: p.y + 6 }))];
    const placed = [];
    for (const item of items) {
        const tries = Beside.map(([dx, dy, anchor]) => ({ x: item.x + dx, y: item.y + dy, anchor }))
            .map((p) => ({ ...p, box: box(p.x, p.y, p.anchor, item.text) }))
            .filter((p) => p.box.left >= 0 && p.box.right <= W && p.box.top >= 0 && p.box.bottom <= H);
        const free = tries.find((p) => !taken.some((b) => overlap(b, p.box))) ?? tries[0];
        if (!free) continue;
        taken.push(free.box);
        placed.push({ ...item, x: free.x, y: free.y, anchor: free.anchor });
    }
    return placed;
}

export function polarSvg(polar, t) {
    const pts = polar.points;
    if (pts.length === 0) return '';
    const [x0, x1] = range(pts.map((p) => p.speedKmh));
    const [s0, s1] = range(pts.map((p) => -p.sinkMs));
    const [d0, d1] = range(pts.map((p) => p.dihedralDeg));
    const x = (v) => L + ((v - x0) / (x1 - x0)) * (W - L - R);
    const ys = (v) => T + (1 - (v - s0) / (s1 - s0)) * (H - T - B);
    const yd = (v) => T + (1 - (v - d0) / (d1 - d0)) * (H - T - B);
    const line = (f, key, sign) => pts.map((p, i) => `${i ? 'L' : 'M'}${x(p.speedKmh).toFixed(1)},${f(sign * p[key]).toFixed(1)}`).join('');
    let out = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${W} ${H}" role="img" aria-label="${t.polar}">`;
    out += `<rect x="${L}" y="${T}" width="${W - L - R}" height="${H - T - B}" fill="#fff" stroke="#888"/>`;
    for (const v of ticks(x0, x1, 6)) out += `<text x="${x(v)}" y="${H - B + 14}" text-anchor="middle">${v}</text>`;
    for (const v of ticks(s0, s1, 5)) out += `<text x="${L - 4}" y="${ys(v) + 4}" text-anchor="end">${-v}</text>`;
    for (const v of ticks(d0, d1, 5)) out += `<text x="${W - R + 4}" y="${yd(v) + 4}" fill="#a33">${v}</text>`;
    out += `<text x="${(L + W - R) / 2}" y="${H - 4}" text-anchor="middle">${t.polarSpeed}</text>`;
    out += `<text x="4" y="14">${t.polarSink}</text><text x="${W - 4}" y="14" text-anchor="end" fill="#a33">${t.polarDihedral}</text>`;
    const titles = [box(4, 14, 'start', t.polarSink), box(W - 4, 14, 'end', t.polarDihedral)];
    out += `<path d="${line(ys, 'sinkMs', -1)}" fill="none" stroke="#1d4f7a" stroke-width="2"/>`;
    out += `<path d="${line(yd, 'dihedralDeg', 1)}" fill="none" stroke="#a33" stroke-width="1.5" stroke-dasharray="5 3"/>`;
    const at = (i) => ({ x: x(pts[i].speedKmh), y: ys(-pts[i].sinkMs) });
    const marks = [[polar.bestGlide, '#080', t.polarBest], [polar.minSink, '#c60', t.polarMinSink], [polar.current, '#000', '']]
        .filter(([i]) => i !== null && i !== undefined);
    for (const [i, colour] of marks) out += `<circle cx="${at(i).x}" cy="${at(i).y}" r="5" fill="${colour}"/>`;
    const labels = placeLabels(marks.filter(([, , text]) => text).map(([i, colour, text]) => ({ ...at(i), colour, text })),
                               marks.map(([i]) => at(i)), titles);
    for (const l of labels) out += `<text x="${l.x}" y="${l.y}" text-anchor="${l.anchor}" fill="${l.colour}">${l.text}</text>`;
    return out + '</svg>';
}
