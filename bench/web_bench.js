'use strict';
// The web page's size and speed (bash scripts/web.sh bench): the file and what it is made of,
// then, in one headless Chromium, medians over fresh loads from file:// of the time from the
// navigation to the menu shown, and from the last Enter to the screen drawn, each split into
// its steps, each load beside a blank page's opened the same way, the floor of both; then a
// step's redraw while stepping (--step) and the spectra. Times are the page's own clock, whose
// zero is the navigation's start. It ends with the page's goals as ratios to their floors.
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const zlib = require('node:zlib');
const s = require('../tests/web/support.js');

const runs = Number(process.env.RUNS || 21);
const page = fs.readFileSync(process.env.LINECODES_PAGE);
// What the goals are held against, each filled in by the part that measures it.
const goals = {};

function kib(bytes) {
    return `${(bytes / 1024).toFixed(1)} KiB`;
}

// The sections of a wasm module and their sizes.
function sections(wasm) {
    const names = {1: 'types', 2: 'imports', 3: 'functions', 7: 'exports', 10: 'code', 11: 'data'};
    const sizes = {};
    for (let at = 8; at < wasm.length;) {
        const id = wasm[at++];
        let size = 0, shift = 0, byte;
        do {
            byte = wasm[at++];
            size |= (byte & 127) << shift;
            shift += 7;
        } while (byte & 128);
        const name = names[id] || 'other';
        sizes[name] = (sizes[name] || 0) + size;
        at += size;
    }
    return sizes;
}

function sizes() {
    const text = page.toString('latin1');
    // The program, gzipped in base64 in the page's last script, which unpacks it.
    const base64 = /base64,([A-Za-z0-9+/=]+)["']/.exec(text)[1];
    const packed = Buffer.from(base64, 'base64');
    const wasm = zlib.gunzipSync(packed);
    const script = /<script>([\s\S]*?)<\/script>/.exec(text)[1];
    console.log('== The file');
    // As gzip -9 has it, a little larger than zlib's best.
    const gzipped = execFileSync('gzip', ['-9', '-c'], {input: page}).length;
    console.log(`linecodes.html: ${kib(page.length)}, gzipped ${kib(gzipped)}`);
    goals.raw = page.length;
    goals.gzipped = gzipped;
    console.log(`  the program (wasm): ${kib(wasm.length)}, gzipped ${kib(packed.length)}, ` +
                `as base64 ${kib(base64.length)}`);
    const parts = sections(wasm);
    console.log(`    its code ${kib(parts.code)}, its data ${kib(parts.data || 0)}, the rest ` +
                `${kib(wasm.length - parts.code - (parts.data || 0))}`);
    console.log(`  Emscripten's script around it: ${kib(script.length)}`);
    console.log(`  the page around the two: ${kib(page.length - script.length - base64.length)}`);
}

// Runs in the page before its script: the time of each step, once.
function instrument() {
    const t = window.steps = {};
    const mark = what => {
        if (!(what in t)) t[what] = performance.now();
    };
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function () {
        mark('compile');
        return instantiate.apply(this, arguments).then(r => (mark('instantiated'), r));
    };
    // The console is drawn in the frame that shows it (in its animation frame callback).
    new MutationObserver(() => {
        const c = document.getElementById('console');
        if (c && c.textContent.includes('Optiune')) mark('menu');
    }).observe(document, {subtree: true, childList: true, characterData: true});
    document.addEventListener('keydown', e => {
        if (e.key === 'Enter') t.enter = e.timeStamp;
    }, true);
    const Image = window.ImageData;
    window.ImageData = function (...args) {
        mark('image');
        return new Image(...args);
    };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function () {
        mark('put');
        put.apply(this, arguments);
        mark('put done');
        requestAnimationFrame(() => mark('screen frame'));
    };
}

// The floor: a page with nothing but a line of text, which a key pressed writes again, each
// shown in a frame: from the navigation to the frame that shows the text, and from the Enter
// after a key typed to the frame that shows it. Whether a frame comes at once or at the next
// tick of the display depends on the frame before it: the keys come as the page's do.
const blankPage = `<!doctype html><meta charset="utf-8"><pre id="line"></pre><script>
var line = document.getElementById('line');
line.textContent = 'blank';
requestAnimationFrame(function () { window.shown = performance.now(); });
document.addEventListener('keydown', function (e) {
  window.pressed = e.timeStamp;
  line.textContent = e.key;
  requestAnimationFrame(function () { window.keyFrame = performance.now(); });
});
</script>`;

async function blankTimes(browser) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'linecodes-blank-'));
    const file = path.join(dir, 'blank.html');
    fs.writeFileSync(file, blankPage);
    const context = await browser.createBrowserContext();
    try {
        const p = await context.newPage();
        await p.goto(pathToFileURL(file).href);
        await s.until('the blank page', () => p.evaluate(() => window.shown !== undefined));
        // As on the page, a key typed and shown, then Enter; the first key, on the page idle
        // since its first frame, is kept too.
        const keys = {};
        for (const key of ['1', 'Enter']) {
            await p.evaluate(() => delete window.keyFrame);
            await p.keyboard.press(key);
            await s.until('its frame', () => p.evaluate(() => window.keyFrame !== undefined));
            keys[key] = await p.evaluate(() => window.keyFrame - window.pressed);
        }
        return {shown: await p.evaluate(() => window.shown), idle: keys['1'], key: keys.Enter};
    } finally {
        await context.close();
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

function median(values) {
    const v = [...values].sort((a, b) => a - b);
    return v[Math.floor(v.length / 2)];
}

async function times() {
    const browser = await s.launch();
    const all = [], blank = [];
    try {
        for (let k = 0; k < runs; k++) {
            blank.push(await blankTimes(browser));
            const p = await s.openPage(browser, {before: instrument});
            const nav = await p.page.evaluate(() => {
                const n = performance.getEntriesByType('navigation')[0];
                return {parsed: n.domInteractive};
            });
            await s.typeOnPage(p.page, [['1']]);
            await s.screenShown(p.page);
            await s.until('the frame', () => p.page.evaluate(() => 'screen frame' in window.steps));
            const first = await p.page.evaluate(() => window.steps);
            // The same again in the same page, its code compiled and warm.
            await p.page.keyboard.press('x');
            await p.page.click('#again');
            await p.page.evaluate(() => {
                for (const step of ['image', 'put', 'put done', 'screen frame'])
                    delete window.steps[step];
            });
            await s.typeOnPage(p.page, [['1']]);
            await s.until('the frame', () => p.page.evaluate(() => 'screen frame' in window.steps));
            const again = await p.page.evaluate(() => window.steps);
            all.push({...nav, ...first, again: again['screen frame'] - again.enter,
                      again_drawn: again.image - again.enter});
            await p.close();
        }
    } finally {
        await browser.close();
    }
    const m = f => median(all.map(f)).toFixed(2);
    console.log(`== From the navigation to the menu (medians of ${runs} loads, ms)`);
    console.log(`page parsed, its script run: ${m(t => t.parsed)}`);
    console.log(`the wasm decoded, compiling starts: ${m(t => t.compile)}`);
    console.log(`compiled and instantiated: ${m(t => t.instantiated)}`);
    console.log(`the menu shown (the frame that draws it): ${m(t => t.menu)}`);
    console.log(`== From the last Enter to the screen (medians, ms after the Enter)`);
    console.log(`the program drew it, in the canvas's colours: ${m(t => t.image - t.enter)}`);
    console.log(`put on the canvas: ${m(t => t['put done'] - t.put)}`);
    console.log(`the screen drawn (its frame): ${m(t => t['screen frame'] - t.enter)}`);
    console.log(`a run again in the same page, its code warm: drawn ${m(t => t.again_drawn)}, ` +
                `its frame ${m(t => t.again)}`);
    const b = f => median(blank.map(f)).toFixed(2);
    console.log(`== A blank page, opened the same way (medians of ${runs}, ms)`);
    console.log(`its text shown (its first frame): ${b(t => t.shown)}`);
    console.log(`from the Enter after a key typed to the frame that shows it: ${b(t => t.key)}`);
    console.log(`from a key on the page idle to the frame that shows it: ${b(t => t.idle)}`);
    goals.menu = [median(all.map(t => t.menu)), median(blank.map(t => t.shown))];
    goals.enter = [median(all.map(t => t['screen frame'] - t.enter)), median(blank.map(t => t.key))];
    goals.idle = median(blank.map(t => t.idle));
}

// Runs in the page before its script: for each Left or Right, the time from its keydown to the
// screen's new pixels put on the canvas, to the frame that shows them, and to the sharp view
// drawn again over it where the screen is shown at no whole scale.
function stepInstrument() {
    window.stepTimes = [];
    let pressed = null, step = null;
    // On the window, ahead of the page's own listener, which keeps the keys of the screen.
    window.addEventListener('keydown', e => {
        if (e.key !== 'ArrowRight' && e.key !== 'ArrowLeft') return;
        pressed = e.timeStamp;
        step = {};
        window.stepTimes.push(step);
    }, true);
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function () {
        put.apply(this, arguments);
        if (pressed === null || !step) return;
        const now = performance.now() - pressed, into = step;
        if (this.canvas.id === 'sharp') {
            into.sharp = now;
            requestAnimationFrame(() => into.sharp_frame = performance.now() - pressed);
        } else if (this.canvas.id === 'screen' && into.put === undefined) {
            into.put = now;
            requestAnimationFrame(() => into.frame = performance.now() - pressed);
        }
    };
}

// A step's redraw: the keys of --step on the page, each waited for, at a size where the screen
// is shown at a whole scale and at one where it is not.
async function stepTimes() {
    const browser = await s.launch();
    try {
        for (const viewport of [{width: 1400, height: 1050}, {width: 1366, height: 768}]) {
            const p = await s.openPage(browser, {before: stepInstrument, viewport,
                                                 hash: '#bits=10110001100110011001&step'});
            await s.until('stepping', () => p.page.$eval('#lesson', e => e.textContent !== ''));
            const keys = [...Array(19).fill('ArrowRight'), ...Array(19).fill('ArrowLeft')];
            for (const [k, key] of keys.concat(keys).entries()) {
                await p.page.keyboard.press(key);
                await s.until('the frame', () => p.page.evaluate(k => {
                    const t = window.stepTimes[k];
                    return t && t.frame !== undefined &&
                        (t.sharp === undefined || t.sharp_frame !== undefined);
                }, k));
                await new Promise(r => setTimeout(r, 20));
            }
            const all = await p.page.evaluate(() => window.stepTimes);
            const width = await p.page.$eval('#screen', e => e.getBoundingClientRect().width);
            await p.close();
            const m = f => median(all.map(f)).toFixed(2);
            const most = f => Math.max(...all.map(f)).toFixed(2);
            console.log(`== A step of --step on the page, ${viewport.width}x${viewport.height}, ` +
                        `the screen ${width} CSS px wide (${all.length} keys, ms after the key)`);
            console.log(`drawn and put on the canvas: median ${m(t => t.put)}, most ${most(t => t.put)}`);
            console.log(`its frame: median ${m(t => t.frame)}, most ${most(t => t.frame)}`);
            if (all.every(t => t.sharp !== undefined))
                console.log(`the sharp view's frame: median ${m(t => t.sharp_frame)}, ` +
                            `most ${most(t => t.sharp_frame)}`);
        }
    } finally {
        await browser.close();
    }
}

// The spectra's view: from the press of the Spectru button on the menu, through the page opened
// afresh on it, to the frame that shows the spectra drawn; both pages' clocks as the epoch's.
async function spectrumTimes() {
    const browser = await s.launch();
    const all = [];
    try {
        for (let k = 0; k < runs; k++) {
            const p = await s.openPage(browser, {hash: '#seed=7', before: instrument});
            await s.menuShown(p.page);
            await p.page.evaluate(() => document.getElementById('spectrum').addEventListener(
                'click', () => localStorage.setItem('pressed', performance.timeOrigin + performance.now()),
                true));
            await p.page.click('#spectrum');
            await s.until('the spectra', () => p.page.evaluate(
                () => location.hash.includes('spectrum') && 'screen frame' in window.steps));
            all.push(await p.page.evaluate(() => {
                const t = window.steps, zero = performance.timeOrigin;
                const pressed = Number(localStorage.getItem('pressed'));
                return {navigation: zero - pressed, drawn: zero + t.image - pressed,
                        frame: zero + t['screen frame'] - pressed};
            }));
            await p.close();
        }
    } finally {
        await browser.close();
    }
    const m = f => median(all.map(f)).toFixed(2);
    console.log(`== From the Spectru button to the spectra (medians of ${runs}, ms after the press)`);
    console.log(`the page opened afresh: ${m(t => t.navigation)}`);
    console.log(`the program estimated and drew them: ${m(t => t.drawn)}`);
    console.log(`the spectra shown (their frame): ${m(t => t.frame)}`);
    goals.spectra = median(all.map(t => t.frame));
}

// Each goal of the page beside its floor, all measured in this run.
function againstFloors() {
    console.log('== Against the floors');
    console.log('| what | now | floor | ratio | goal | |');
    console.log('|---|---|---|---|---|---|');
    const verdict = ok => ok ? 'holds' : 'does not hold';
    const ratio = (what, [now, floor], most) => console.log(
        `| ${what} | ${now.toFixed(2)} ms | ${floor.toFixed(2)} ms | ${(now / floor).toFixed(2)}x | ` +
        `${most}x | ${verdict(now <= most * floor)} |`);
    ratio('the menu shown / a blank page shown', goals.menu, 2);
    ratio('Enter to the screen\'s frame / a blank page\'s Enter to its frame', goals.enter, 3);
    // A frame asked for soon after another waits for the display's next tick, one asked for on
    // a page idle comes at once: the Enter, after the key before it, against both.
    console.log(`| the same / a blank page's key to its frame, the page idle | | ` +
                `${goals.idle.toFixed(2)} ms | ${(goals.enter[0] / goals.idle).toFixed(2)}x | | |`);
    console.log(`| Spectru to the spectra's frame | ${goals.spectra.toFixed(2)} ms | | | under 40 ms | ` +
                `${verdict(goals.spectra < 40)} |`);
    console.log(`| the file | ${goals.raw} bytes | | | 262,144 bytes | ${verdict(goals.raw <= 262144)} |`);
    console.log(`| the file gzipped | ${goals.gzipped} bytes | | | 102,400 bytes | ` +
                `${verdict(goals.gzipped <= 102400)} |`);
}

sizes();
times().then(stepTimes).then(spectrumTimes).then(againstFloors).catch(e => {
    console.error(e);
    process.exit(1);
});
