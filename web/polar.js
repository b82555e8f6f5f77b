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
    out += `<path d="${line(ys, 'sinkMs', -1)}" fill="none" stroke="#1d4f7a" stroke-width="2"/>`;
    out += `<path d="${line(yd, 'dihedralDeg', 1)}" fill="none" stroke="#a33" stroke-width="1.5" stroke-dasharray="5 3"/>`;
    const mark = (i, colour, label) => {
        if (i === null || i === undefined) return '';
        const p = pts[i];
        return `<circle cx="${x(p.speedKmh)}" cy="${ys(-p.sinkMs)}" r="5" fill="${colour}"/>` +
            (label ? `<text x="${x(p.speedKmh) + 7}" y="${ys(-p.sinkMs) - 7}" fill="${colour}">${label}</text>` : '');
    };
    out += mark(polar.bestGlide, '#080', t.polarBest) + mark(polar.minSink, '#c60', t.polarMinSink) + mark(polar.current, '#000', '');
    return out + '</svg>';
}
