'use strict';
// The page's console and beep: a typed dialogue shows on the page what the native program
// shows on a terminal, and each refusal sounds the tone and waits as the native program does.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

// A refused length, a refused fourth equal bit, a refused 2, a line too long for a number and
// for the row, and a typing mistake taken back: the bits 1 1 1 0 1.
const lines = [['2'], ['25'], ['5'], ['1'], ['1'], ['1'], ['1'], ['2'], ['1'.repeat(85)],
               ['7', 'Backspace', '0'], ['1']];
const refusals = 4;

test('a typed dialogue shows on the page what the native program shows on a terminal, and ' +
     'each refusal beeps and waits', s.bounded, async () => {
    const onPage = (async () => {
        const p = await s.openPage(shared.browser);
        await s.typeOnPage(p.page, lines);
        await s.screenShown(p.page);
        const shown = await s.consoleRows(p.page);
        const recorded = await p.page.evaluate(() => window.recorded);
        await p.close();
        return {shown, recorded};
    })();
    const [native, page] = await Promise.all([s.nativeOnTerminal(lines), onPage]);

    assert.ok(native.some(row => row.includes('NU POT EXISTA')), native.join('\n'));
    assert.deepEqual(page.shown, native);

    const starts = page.recorded.tones.filter(t => t.what === 'start');
    const stops = page.recorded.tones.filter(t => t.what === 'stop');
    assert.equal(starts.length, refusals);
    assert.equal(stops.length, refusals);
    starts.forEach((start, k) => {
        assert.equal(start.type, 'square');
        assert.equal(start.hertz, 1000);
        assert.ok(Math.abs(stops[k].when - start.when - 0.5) < 1e-6,
                  `tone ${k} lasts ${stops[k].when - start.when} s on the audio clock`);
        // The next prompt comes only after the tone's half second, as the native program waits.
        const next = page.recorded.console.find(c => c.at > start.at && s.asking(s.rows(c.text)));
        const after = next ? next.at - start.at : NaN;
        assert.ok(after >= 499, `the prompt ${after} ms after the tone`);
    });
});

test('the console types printable ASCII alone: a letter of another alphabet, a superscript ' +
     'or a non-breaking space is not typed', s.bounded, async () => {
    const p = await s.openPage(shared.browser);
    await s.menuShown(p.page);
    const menu = await s.consoleRows(p.page);
    for (const key of ['\u00b2', '\u00b1', '\u021b', '\u00a0', '\u{1F600}'])
        await p.page.evaluate(key => document.body.dispatchEvent(new KeyboardEvent('keydown', {
            key, bubbles: true, cancelable: true,
        })), key);
    await new Promise(r => setTimeout(r, 100));
    assert.deepEqual(await s.consoleRows(p.page), menu);
    // A key typed after them is echoed alone, where they would have been.
    await p.page.keyboard.type('1');
    const rows = await s.consoleRows(p.page);
    assert.equal(rows[rows.length - 1], `${menu[menu.length - 1]} 1`);
    await p.close();
});
