// What the page keeps: models in the browser's storage, and a model's bytes in a link.

const modelsKey = 'tarvik.models';
const currentKey = 'tarvik.current';
const settingsKey = 'tarvik.settings';

function read(key, fallback) {
    try {
        return JSON.parse(localStorage.getItem(key)) ?? fallback;
    } catch {
        return fallback;
    }
}

function write(key, value) {
    try {
        localStorage.setItem(key, JSON.stringify(value));
    } catch {
        // Storage full or refused (a private window): the page works on without it.
    }
}

export function toBase64Url(bytes) {
    let binary = '';
    for (const b of bytes) binary += String.fromCharCode(b);
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export function fromBase64Url(text) {
    const b64 = text.replace(/-/g, '+').replace(/_/g, '/');
    const binary = atob(b64 + '='.repeat((4 - (b64.length % 4)) % 4));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

export const settings = () => read(settingsKey, {});
export const saveSettings = (value) => write(settingsKey, value);

// Kept models by name: the file's bytes, base64url.
export const keptModels = () => read(modelsKey, {});
export function keepModel(name, bytes) {
    const models = keptModels();
    models[name] = toBase64Url(bytes);
    write(modelsKey, models);
}

// The model on screen, its file name and slider positions, for the next visit.
export const currentModel = () => read(currentKey, null);
export const keepCurrent = (value) => write(currentKey, value);

// Airfoils the user added: the catalogue's bytes as they stand after the last addition.
export const keptCatalogue = () => {
    const text = read('tarvik.catalogue', null);
    return text ? fromBase64Url(text) : null;
};
export const keepCatalogue = (bytes) => write('tarvik.catalogue', toBase64Url(bytes));
