'use strict';
// Exploring on the page: #explore turns the waiting screen into the native --explore, with its
// keys and clicks on the scaled canvas; the downloads and #copy take the sequence shown, and
// beside the screen each code's paragraph is the native --explain's.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

// What the page copies goes here instead of to the clipboard.
const copied = `navigator.clipboard.writeText = text => {
    window.copied = text;
    return Promise.resolve();
};`;

function nativePixels(bits) {
    return s.pngOf(s.nativeFile('screen.png', [`--bits=${bits}`])).pixels;
}

// The SECV. band's cell of bit i of n, in screen pixels, as the program lays it out.
function cell(n, i) {
    const width = Math.floor((640 - 40) / n);
    return {left: 40 + i * width, right: 40 + (i + 1) * width, top: 47, bottom: 74};
}

// The pixels where the canvas differs from the native screen: all inside the box of bit i
// (cell(n, i) less 3 pixels each side) or on the help line at the bottom, some in both.
function onlyCursorAndHelp(canvas, native, n, i) {
    const c = cell(n, i);
    let inBox = 0, inHelp = 0, elsewhere = [];
    for (let at = 0; at < canvas.length; at += 4) {
        if (canvas.readUInt32BE(at) === native.readUInt32BE(at)) continue;
        const x = (at / 4) % 640, y = Math.floor(at / 4 / 640);
        if (x >= c.left + 3 && x <= c.right - 3 && y >= c.top + 3 && y <= c.bottom - 3) inBox++;
        else if (y >= 455) inHelp++;
        else elsewhere.push(`(${x}, ${y})`);
    }
    assert.deepEqual(elsewhere.slice(0, 5), [], 'the canvas differs only by the cursor and help');
    assert.ok(inBox > 0 && inHelp > 0, `the cursor on bit ${i}: ${inBox} pixels, help ${inHelp}`);
}

// A click at the middle of bit i's cell, on the canvas as the page scaled it.
async function clickBit(page, n, i) {
    const c = cell(n, i);
    const box = await page.$eval('#screen', e => {
        const r = e.getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    await page.mouse.click(box.left + (c.left + c.right) / 2 * box.width / 640,
                           box.top + (c.top + c.bottom) / 2 * box.height / 480);
}

// The bits of the native program's --print output.
function printedBits(text) {
    return /^SECV\. ([01]+)\n/.exec(text)[1];
}

async function explored(page, bits) {
    await s.screenShown(page);
    const plain = nativePixels(bits);
    await page.click('#explore');
    await s.until('the cursor', async () => !(await s.canvasPixels(page)).equals(plain));
    onlyCursorAndHelp(await s.canvasPixels(page), plain, bits.length, 0);
}

test('#explore: keys and a click change the sequence as the native --explore does; the ' +
     'downloads and #copy take the sequence shown, and Esc ends the run', s.bounded, async () => {
    const start = '10110001';
    const p = await s.openPage(shared.browser, {hash: `#bits=${start}`, before: copied});
    await p.page.setViewport({width: 1400, height: 1050}); // the canvas at twice its size
    await explored(p.page, start);
    const width = await p.page.$eval('#screen', e => e.getBoundingClientRect().width);
    assert.equal(width, 1280, 'the canvas at twice its size');

    // Each step on the page, and the same typed to the native program, which has no clicks:
    // there the click on bit 6 is the cursor taken to it and its bit flipped.
    const left = '\x1b[D', right = '\x1b[C';
    const steps = [
        ['ArrowRight', right], ['ArrowRight', right], [' ', ' '], ['+', '+'],
        ['ArrowLeft', left], ['-', '-'], ['1', '1'], ['x', 'x'],
        [{click: 6}, left.repeat(20) + right.repeat(6) + ' '],
        ['ArrowRight', right], ['0', '0'], ['+', '+'], ['ArrowLeft', left],
    ];
    let n = start.length;
    for (const [key] of steps) {
        if (key.click === undefined) await p.page.keyboard.press(key);
        else await clickBit(p.page, n, key.click);
        // The sequence's length, which the click's cell depends on, from what #copy gives.
        await p.page.click('#copy');
        n = printedBits(await p.page.evaluate(() => window.copied)).length;
    }
    const typed = steps.map(step => step[1]).join('') + 'q';
    const printed = s.native([`--bits=${start}`, '--explore', '--display=none', '--print'], typed);
    assert.equal(printed.status, 0, printed.stderr);
    const bits = printedBits(printed.stdout);
    // 10010001, 100110001, 10110001, 10110011, 10110010, 101100101.
    assert.equal(bits, '101100101');
    const cursor = 7; // the last '+' put it on bit 8, the Left back on 7

    // Still exploring: the cursor where the native one is, and the rest its screen.
    assert.equal(await s.isScreenShown(p.page), true);
    onlyCursorAndHelp(await s.canvasPixels(p.page), nativePixels(bits), bits.length, cursor);
    await p.page.click('#copy');
    assert.equal(await p.page.evaluate(() => window.copied), printed.stdout);
    assert.equal(s.native([`--bits=${bits}`, '--display=none', '--print']).stdout, printed.stdout);
    await p.page.click('#save-svg');
    const svg = await s.downloaded(p.downloads, 'linecodes.svg');
    assert.ok(svg.equals(s.nativeFile('x.svg', [`--bits=${bits}`])), 'the SVG, byte for byte');
    assert.ok(svg.equals(s.nativeFile('x.svg', [`--bits=${start}`, '--explore'], typed)),
              'the SVG the native exploring saves');
    await p.page.click('#save-png');
    const png = s.pngOf(await s.downloaded(p.downloads, 'linecodes.png'));
    const native = s.pngOf(s.nativeFile('x.png', [`--bits=${bits}`]));
    s.sameScreen(png.pixels, native.pixels, 'the PNG');
    assert.deepEqual(png.texts, native.texts);

    // Esc ends the run, the last screen left on the canvas without the cursor.
    await p.page.keyboard.press('Escape');
    await s.until('the console', async () => !(await s.isScreenShown(p.page)));
    assert.equal(await p.page.$eval('#again', b => b.checkVisibility()), true);
    s.sameScreen(await s.canvasPixels(p.page), native.pixels, 'the canvas after Esc');
    await p.close();
});

test('a refused change beeps, is said in the footer and the live region, and leaves the ' +
     'bands; Enter and Q end the run too', s.bounded, async () => {
    const run = 'Nu se poate: ar face patru biti egali la rand';
    // The sequence, the steps before the refused one, the refused one, the key that ends, why.
    const refusals = [
        ['10001', [], '0', 'Enter', run],                                  // four 0s
        ['01000', ['ArrowRight'], ' ', 'q', run],                          // five 0s
        ['10001', [], {click: 0}, 'Q', run],                               // the click's flip
        ['1', [], '-', 'Escape', 'Nu se poate: secventa pastreaza cel putin un bit'],
        ['01101001100101101001', [], '+', 'Enter', 'Nu se poate: secventa are deja 20 de biti'],
        ['00100', ['ArrowRight', 'ArrowRight'], '-', 'q', run],            // 0000 left
        ['000111', ['ArrowRight', 'ArrowRight'], '+', 'q', run],           // four 0s or four 1s
    ];
    const above_footer = 450 * 640 * 4; // the bands and the grid, above the footer's line
    for (const [bits, steps, refused, end, why] of refusals) {
        const what = `${bits}, ${JSON.stringify(refused)}`;
        const p = await s.openPage(shared.browser, {hash: `#bits=${bits}`});
        await explored(p.page, bits);
        for (const key of steps) await p.page.keyboard.press(key);
        const tones = () => p.page.evaluate(() => window.recorded.tones);
        await new Promise(r => setTimeout(r, 100));
        const shown = await s.canvasPixels(p.page);
        const before = (await tones()).length;
        if (refused.click === undefined) await p.page.keyboard.press(refused);
        else await clickBit(p.page, bits.length, refused.click);
        const tone = await s.until(`the tone, ${what}`, async () => {
            const now = (await tones()).slice(before);
            return now.some(t => t.what === 'stop') && now;
        });
        assert.equal(tone[0].what, 'start', what);
        await new Promise(r => setTimeout(r, 600));
        const after = await s.canvasPixels(p.page);
        s.sameScreen(after.subarray(0, above_footer), shown.subarray(0, above_footer),
                     `the canvas after ${what}`);
        assert.equal(after.subarray(above_footer).equals(shown.subarray(above_footer)), false,
                     `the footer after ${what}`);
        assert.equal(await p.page.$eval('#said', e => e.textContent), why, what);
        assert.equal(await s.isScreenShown(p.page), true, what);
        await p.page.keyboard.press(end);
        await s.until(`the end, ${what}`, async () => !(await s.isScreenShown(p.page)));
        await p.close();
    }
});

test('a burst of refused keys beeps once and holds no key back, and none reaches the console',
     s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10001'});
    await explored(p.page, '10001');
    // Refused three times (00001), then at once, within the half second of its beep, bit 1 set:
    // 11001.
    for (const key of ['0', '0', '0', 'ArrowRight', ' ', 'Escape']) await p.page.keyboard.press(key);
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));
    s.sameScreen(await s.canvasPixels(p.page), nativePixels('11001'), 'the canvas after Esc');
    assert.deepEqual(await s.consoleRows(p.page), ['Rularea s-a incheiat; Din nou o porneste iar.']);
    const {tones, timers} = await p.page.evaluate(() => window.recorded);
    assert.deepEqual(tones.map(t => t.what), ['start', 'stop'], 'one tone for the three');
    assert.ok(Math.abs(tones[1].when - tones[0].when - 0.5) < 1e-6,
              `stopped ${tones[1].when - tones[0].when} s after it started, on the audio clock`);
    assert.ok(!timers.includes(500), 'the program never paused for the beep');
    await p.close();
});

test('R draws the twenty bits the native --explore draws from the same seed', s.bounded,
     async () => {
    const now = 1700000000123; // in milliseconds, as the page's clock gives it
    const seed = Math.floor(now / 1000) % 65536;
    const p = await s.openPage(shared.browser, {hash: '#bits=0110', before: `Date.now = () => ${now};` + copied});
    await explored(p.page, '0110');
    await p.page.keyboard.press('R');
    await p.page.click('#copy');
    const printed = s.native(['--bits=0110', `--seed=${seed}`, '--explore', '--display=none',
                              '--print'], 'R\r');
    assert.equal(printed.status, 0, printed.stderr);
    assert.equal(await p.page.evaluate(() => window.copied), printed.stdout);
    const bits = printedBits(printed.stdout);
    assert.equal(bits.length, 20);
    assert.ok(s.keepsTheRunRule(bits), bits);
    onlyCursorAndHelp(await s.canvasPixels(p.page), nativePixels(bits), 20, 0);
    await p.page.keyboard.press('Escape');
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));
    await p.close();
});

test('beside the screen, each code\'s paragraph is the native --explain one', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10110001'});
    await s.screenShown(p.page);
    const shown = await p.page.$$eval('[data-code]', els => els.map(e => ({
        code: e.dataset.code, text: e.textContent, elements: e.children.length,
        visible: e.checkVisibility(),
    })));
    const codes = ['NRZI', 'FM', 'MFM', 'M2FM', 'PE', 'TB', 'DUO', 'BIP'];
    assert.deepEqual(shown.map(e => e.code), codes);
    const words = text => text.split(/\s+/).filter(Boolean).join(' ');
    for (const e of shown) {
        const r = s.native([`--explain=${e.code}`]);
        assert.equal(r.status, 0, r.stderr);
        assert.ok(words(r.stdout).startsWith(e.code), e.code);
        assert.equal(words(e.text), words(r.stdout), e.code);
        assert.equal(e.elements, 0, `${e.code}: plain text`);
        assert.equal(e.visible, true, e.code);
    }
    await p.close();
});

// A keydown with this key, as a layout that types it gives one; whether the page took it.
function pressKey(page, key) {
    return page.evaluate(key => !document.body.dispatchEvent(new KeyboardEvent('keydown', {
        key, bubbles: true, cancelable: true,
    })), key);
}

test('a key is what it says or nothing: letters of other alphabets, symbols and keys of no ' +
     'use change nothing and do not end exploring', s.bounded, async () => {
    const start = '10110001';
    const p = await s.openPage(shared.browser, {hash: `#bits=${start}`, before: copied});
    await explored(p.page, start);
    const shown = await s.canvasPixels(p.page);
    const codes = s.native([`--bits=${start}`, '--display=none', '--print']).stdout;
    // Each with the key its code cut to 7 bits was taken for, every one of which acts on the
    // cursor's first bit or ends the run.
    const keys = [
        ['\u021b', 'Esc'], ['\u010d', 'Enter'], ['\u00f1', 'q'], ['\u00f2', 'r'],
        ['\u00b0', '0'], ['\u00ab', '+'], ['\u00ad', '-'], ['\u00a0', 'Space'],
        ['\u{1F600}', 'a character of two halves'], ['ArrowUp', 'a named key of no use yet'],
        ['ArrowDown', 'a named key of no use yet'], ['PageUp', 'a named key of no use'],
        ['Tab', 'a named key of no use'],
    ];
    for (const [key, folded] of keys) {
        const what = `${JSON.stringify(key)} (folded: ${folded})`;
        assert.equal(await pressKey(p.page, key), true, `${what} taken by the screen`);
        await new Promise(r => setTimeout(r, 50));
        assert.equal(await s.isScreenShown(p.page), true, `${what} ended exploring`);
        await p.page.click('#copy');
        assert.equal(await p.page.evaluate(() => window.copied), codes, what);
        s.sameScreen(await s.canvasPixels(p.page), shown, `the canvas after ${what}`);
    }
    assert.equal(await p.page.evaluate(() => window.recorded.tones.length), 0, 'no beep');
    await p.page.keyboard.press('q');
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));
    await p.close();
});

test('Home, End, Delete and Backspace act as on the native --explore', s.bounded, async () => {
    const start = '10110001';
    const p = await s.openPage(shared.browser, {hash: `#bits=${start}`, before: copied});
    await explored(p.page, start);
    // Each key, and what the native program is typed for it on a pipe, as a terminal sends it.
    const home = '\x1b[H', end = '\x1b[F';
    const steps = [
        ['End', end], ['Delete', '\x1b[3~'], ['Home', home], ['Delete', '\x1b[3~'], ['ArrowRight', '\x1b[C'],
        ['Backspace', '\x7f'], ['End', end], ['Backspace', '\x7f'], ['Home', home],
        ['Delete', '\x1b[3~'], ['End', end],
    ];
    for (const [key] of steps) await p.page.keyboard.press(key);
    const typed = steps.map(step => step[1]).join('') + 'q';
    const printed = s.native([`--bits=${start}`, '--explore', '--display=none', '--print'], typed);
    assert.equal(printed.status, 0, printed.stderr);
    // 1011000, 011000, 01000, 0100, 100; the cursor on the last bit.
    assert.equal(printedBits(printed.stdout), '100');
    await s.until('the codes', async () => {
        await p.page.click('#copy');
        return await p.page.evaluate(() => window.copied) === printed.stdout;
    });
    onlyCursorAndHelp(await s.canvasPixels(p.page), nativePixels('100'), 3, 2);
    await p.page.keyboard.press('Escape');
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));
    await p.close();
});
