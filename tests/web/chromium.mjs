// How the tests and the speed bench start chromium: headless, without the background connections a
// closed network refuses, found on PATH or named by CHROMIUM. Its sandbox stays on, except for root,
// under whom chromium will not start with it.
import { execFileSync } from 'node:child_process';

export function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    try {
        return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
    } catch {
        return '/usr/bin/chromium';
    }
}

export function chromiumArgs(...extra) {
    return ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
            ...extra];
}
