'use strict';
// What the page's tests share: the built page opened from file:// in headless Chromium, alone
// in an empty folder, with everything it does that a test looks at recorded from before its
// script runs; and the native program run beside it, for what the page must show.
const assert = require('node:assert/strict');
const {execFileSync, spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {before, after} = require('node:test');
const {pathToFileURL} = require('node:url');
const puppeteer = require('puppeteer-core');
const {PNG} = require('pngjs');

const root = path.resolve(__dirname, '../..');
const pageFile = process.env.LINECODES_PAGE || path.join(root, 'build-web/linecodes.html');
const binary = process.env.LINECODES_BINARY || path.join(root, 'build/linecodes');

function scratch(what) {
    return fs.mkdtempSync(path.join(os.tmpdir(), `linecodes-${what}-`));
}

// The browser the setting names, else the first on PATH, else Debian's.
function browserPath() {
    if (process.env.LINECODES_BROWSER) return process.env.LINECODES_BROWSER;
    for (const name of ['chromium-headless-shell', 'chromium'])
        for (const dir of (process.env.PATH || '').split(path.delimiter)) {
            const candidate = path.join(dir || '.', name);
            try {
                fs.accessSync(candidate, fs.constants.X_OK);
                return candidate;
            } catch {
            }
        }
    return '/usr/lib/chromium/chromium-headless-shell';
}

// One browser for a test file: launched before its tests and closed after them; pass
// shared.browser to openPage.
function sharedBrowser() {
    const shared = {};
    before(async () => {
        shared.browser = await launch();
    });
    after(async () => {
        await shared.browser?.close();
    });
    return shared;
}

async function launch() {
    const executablePath = browserPath();
    // Chromium's sandbox cannot run as root; no one else gets it turned off.
    const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
    const shell = path.basename(executablePath).includes('headless-shell');
    return puppeteer.launch({executablePath, headless: shell ? 'shell' : true, args});
}

// Runs in the page before its own script: keeps every change of the console's text, every
// Enter and every tone started and stopped, each with the page's time, and the delay of every
// timer set (the program's pause for a beep is one).
function recorder() {
    window.recorded = {console: [], enters: [], tones: [], timers: []};
    const setTimer = window.setTimeout;
    window.setTimeout = function (f, ms) {
        window.recorded.timers.push(ms);
        return setTimer.apply(window, arguments);
    };
    window.addEventListener('keydown', e => {
        if (e.key === 'Enter') window.recorded.enters.push(e.timeStamp);
    }, true);
    new MutationObserver(() => {
        const el = document.getElementById('console');
        if (el) window.recorded.console.push({at: performance.now(), text: el.textContent});
    }).observe(document, {subtree: true, childList: true, characterData: true});
    const proto = window.OscillatorNode && OscillatorNode.prototype;
    if (!proto) return;
    for (const what of ['start', 'stop']) {
        const original = proto[what];
        proto[what] = function (when) {
            window.recorded.tones.push({
                what, when: when === undefined ? this.context.currentTime : when,
                type: this.type, hertz: this.frequency.value, at: performance.now(),
            });
            return original.apply(this, arguments);
        };
    }
}

// The page, opened fresh in its own folder; before, if given, runs in it ahead of everything,
// and viewport, if given, is the page's from the start (puppeteer's setViewport).
// close() checks that nothing went wrong on the way: no page error, no console error or
// warning, no request but for the page itself, its data and its downloads.
async function openPage(browser, {hash = '', before = null, viewport = null} = {}) {
    const dir = scratch('page');
    const file = path.join(dir, 'linecodes.html');
    fs.copyFileSync(pageFile, file);
    const downloads = scratch('downloads');
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const problems = [];
    const requests = [];
    page.on('pageerror', e => problems.push(`page error: ${e.message}`));
    page.on('console', m => {
        if (['error', 'warn'].includes(m.type())) problems.push(`console ${m.type()}: ${m.text()}`);
    });
    page.on('request', r => requests.push(r.url()));
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior',
                       {behavior: 'allow', downloadPath: downloads, browserContextId: context.id});
    await page.evaluateOnNewDocument(recorder);
    if (before) await page.evaluateOnNewDocument(before);
    if (viewport) await page.setViewport(viewport);
    await page.goto(pathToFileURL(file).href + hash);
    return {
        page, downloads,
        async close() {
            await context.close();
            fs.rmSync(dir, {recursive: true, force: true});
            fs.rmSync(downloads, {recursive: true, force: true});
            assert.deepEqual(problems, []);
            const own = ['file:', 'data:', 'blob:'];
            const foreign = requests.filter(u => !own.includes(new URL(u).protocol));
            assert.deepEqual(foreign, [], 'the page loads nothing from anywhere');
        },
    };
}

// The console as rows of text, as a terminal shows them: trailing blanks and empty rows dropped.
function rows(text) {
    const r = text.split('\n').map(row => row.replace(/\s+$/, ''));
    while (r.length && r[r.length - 1] === '') r.pop();
    return r;
}

// The console as the page shows it on its next frame.
async function consoleRows(page) {
    return rows(await page.$eval('#console', e => new Promise(shown => {
        requestAnimationFrame(() => shown(e.textContent));
    })));
}

// Whether the program asks: its text ends in a prompt's ":", "?" or "=".
function asking(r) {
    return r.length > 0 && /[:?=]$/.test(r[r.length - 1]);
}

async function until(what, check, ms = 10000) {
    const end = Date.now() + ms;
    for (;;) {
        let value;
        try {
            value = await check();
        } catch (e) {
            // A page opened afresh (a button that reloads it) takes its context away from a
            // check made meanwhile: the next one asks the new page.
            if (!/context was destroyed|Cannot find context/.test(String(e))) throw e;
        }
        if (value) return value;
        if (Date.now() > end) assert.fail(`waited ${ms} ms for ${what}`);
        await new Promise(r => setTimeout(r, 20));
    }
}

function isScreenShown(page) {
    return page.evaluate(() => document.body.classList.contains('screen-shown'));
}

async function screenShown(page) {
    await until('the screen', () => isScreenShown(page));
}

// The menu, as the native program writes it and a terminal shows it.
let nativeMenu;
async function menuShown(page) {
    nativeMenu ??= rows(native(['--display=none'], '').stdout.replace(/\r/g, '')).join('\n');
    await until('the menu', async () => (await consoleRows(page)).join('\n') === nativeMenu);
}

// Types the lines, each once the program asks for it: its text ends in a new prompt. A line is
// a list of texts and 'Backspace's; Enter ends it. shown() gives the rows on the screen.
async function dialogue(shown, type, lines) {
    let prompt = null;
    for (const line of lines) {
        prompt = await until('the prompt', async () => {
            const r = await shown();
            return r.join('\n') !== prompt && asking(r) ? r.join('\n') : false;
        });
        await type(line);
    }
}

async function typeOnPage(page, lines) {
    await dialogue(() => consoleRows(page), async line => {
        for (const part of line) {
            if (part === 'Backspace') await page.keyboard.press('Backspace');
            else await page.keyboard.type(part);
        }
        await page.keyboard.press('Enter');
    }, lines);
}

// The same lines typed to the native program on a terminal, 80 columns wide and tall enough
// that nothing scrolls away; what the terminal shows once the last line is in.
async function nativeOnTerminal(lines) {
    const dir = scratch('tmux');
    const tmux = (...args) => execFileSync('tmux', ['-S', path.join(dir, 'socket'), ...args],
                                           {encoding: 'utf8', timeout: 10000});
    const shown = () => rows(tmux('capture-pane', '-p', '-t', 't'));
    try {
        tmux('new-session', '-d', '-s', 't', '-x', '80', '-y', '100', '-e', 'SDL_AUDIODRIVER=dummy',
             // Its standard error, which says what the silent wait is for, is no part of the
             // console the page is compared with.
             `exec '${binary.replace(/'/g, `'\\''`)}' --display=none 2>/dev/null`);
        await dialogue(shown, line => {
            for (const part of line) {
                if (part === 'Backspace') tmux('send-keys', '-t', 't', 'BSpace');
                else tmux('send-keys', '-t', 't', '-l', part);
            }
            tmux('send-keys', '-t', 't', 'Enter');
        }, lines);
        // The last line echoed, and nothing more coming: the program waits on its screen.
        let last = null;
        return await until('the native screen', async () => {
            await new Promise(r => setTimeout(r, 150));
            const now = shown();
            const settled = last !== null && now.join('\n') === last && !asking(now);
            last = now.join('\n');
            return settled ? now : false;
        });
    } finally {
        try {
            tmux('kill-server');
        } catch {
        }
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

function native(args, input = '') {
    const r = spawnSync(binary, args, {input, encoding: 'latin1', timeout: 20000,
                                       env: {...process.env, SDL_AUDIODRIVER: 'dummy'}});
    assert.equal(r.error, undefined, `${binary}: ${r.error}`);
    return r;
}

// The file the native program saves for these options (--bits, --seed) and input.
function nativeFile(name, args, input = '') {
    const dir = scratch('native');
    try {
        const file = path.join(dir, name);
        const r = native([...args, '--display=none', `--save=${file}`], input);
        assert.equal(r.status, 0, r.stderr);
        return fs.readFileSync(file);
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

// The question the native output asks last: its kind and what a well-formed answer is made of.
function lastQuestion(out) {
    const lines = out.split('\n');
    let k = lines.length;
    while (k > 0 && !lines[k - 1].startsWith('Intrebarea ')) k--;
    assert.ok(k > 0, out);
    const band = lines[k], prompt = lines[k + 2]; // after the line saying what to type
    if (prompt.startsWith('Codul acestei benzi: ')) return {kind: 'name', guess: 'NRZI'};
    if (prompt.startsWith('Banda ')) {
        const impulses = /^Banda (TB|DUO|BIP) /.test(prompt);
        const n = band.length - 6;
        return {kind: 'encode', guess: (impulses ? '0' : '00').repeat(n)};
    }
    const symbols = band.slice(6), levels = /[01]/.test(symbols) && !/[+-]/.test(symbols) &&
        !/^(TB|DUO|BIP) /.test(band);
    return {kind: 'decode', guess: '0'.repeat(levels ? symbols.length / 2 : symbols.length)};
}

// The answers the native --quiz=count --seed=seed takes as right, learnt from it: each question
// answered with a well-formed guess (kept, with the question's kind), then the verdict says
// the right answer where the guess was wrong; and its transcript, every answer right.
function answerKey(count, seed) {
    const args = [`--quiz=${count}`, `--seed=${seed}`, '--display=none'];
    const guesses = [], kinds = [];
    for (let k = 0; k < count; k++) {
        const q = lastQuestion(native(args, guesses.map(g => g + '\n').join('')).stdout);
        guesses.push(q.guess);
        kinds.push(q.kind);
    }
    const out = native(args, guesses.map(g => g + '\n').join('')).stdout;
    const verdicts = out.split('\n').filter(l => l === 'Corect' || l.startsWith('Gresit: '));
    assert.equal(verdicts.length, count, out);
    const answers = verdicts.map((v, k) => v === 'Corect' ? guesses[k] : v.slice(8));
    const transcript = native(args, answers.map(a => a + '\n').join(''));
    assert.equal(transcript.status, 0, transcript.stdout);
    assert.ok(transcript.stdout.endsWith(`\nScor: ${count} din ${count}\n`), transcript.stdout);
    return {answers, guesses, kinds, transcript: rows(transcript.stdout).join('\n')};
}

// A PNG's pixels as RGBA bytes, and its texts.
function pngOf(bytes) {
    const image = PNG.sync.read(bytes);
    assert.equal(image.width, 640);
    assert.equal(image.height, 480);
    const texts = {};
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('latin1', at + 4, at + 8);
        if (type === 'tEXt') {
            const data = bytes.subarray(at + 8, at + 8 + length);
            const zero = data.indexOf(0);
            texts[data.toString('latin1', 0, zero)] = data.toString('latin1', zero + 1);
        }
        at += 12 + length;
    }
    return {pixels: Buffer.from(image.data), texts};
}

async function canvasPixels(page) {
    // Read from a copy, so that the page's canvas is never read back: reading it often makes
    // the browser warn.
    const base64 = await page.$eval('#screen', canvas => {
        const copy = document.createElement('canvas');
        copy.width = 640;
        copy.height = 480;
        const context = copy.getContext('2d', {willReadFrequently: true});
        context.drawImage(canvas, 0, 0);
        const data = context.getImageData(0, 0, 640, 480).data;
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000)
            text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        return btoa(text);
    });
    return Buffer.from(base64, 'base64');
}

// Where two RGBA pictures differ, for a message: how many pixels, and the first.
function sameScreen(actual, expected, what) {
    assert.equal(actual.length, expected.length, what);
    let count = 0, first = -1;
    for (let i = 0; i < actual.length; i += 4)
        if (actual.readUInt32BE(i) !== expected.readUInt32BE(i)) {
            if (first < 0) first = i / 4;
            count++;
        }
    const at = `(${first % 640}, ${Math.floor(first / 640)})`;
    assert.ok(count === 0, `${what}: ${count} pixels differ, the first at ${at}`);
}

// A file the page downloaded, once it is whole.
async function downloaded(downloads, name) {
    const file = path.join(downloads, name);
    const partial = () => fs.readdirSync(downloads).some(f => f.endsWith('.crdownload'));
    await until(`the download of ${name}`, () => fs.existsSync(file) && !partial());
    return fs.readFileSync(file);
}

// A bit may not equal the three before it.
function keepsTheRunRule(bits) {
    return !/0000|1111/.test(bits);
}

// No test waits for ever.
const bounded = {timeout: 60000};

module.exports = {
    bounded, launch, sharedBrowser, openPage, rows, asking, consoleRows, until, isScreenShown, screenShown,
    menuShown, dialogue, typeOnPage, nativeOnTerminal, native, nativeFile, answerKey, pngOf, canvasPixels,
    sameScreen, downloaded, keepsTheRunRule,
};
