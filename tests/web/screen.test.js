'use strict';
// The page's screen: the canvas holds the native program's pixels for every sequence, the
// random one drawn from the browser's clock; a key ends the run, and #again runs it afresh.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

function nativePixels(args, input = '') {
    return s.pngOf(s.nativeFile('screen.png', args, input)).pixels;
}

test('the canvas holds the native screen of each sequence given in the address', s.bounded,
     async () => {
    const sequences = {
        'the worked example': '10110001',
        'one bit': '1',
        'seven bits': '0100110',
        'eight other bits': '01001101',
        'nineteen bits': '1001100110011001100',
        'twenty bits': '01101001100101101001',
    };
    for (const [what, bits] of Object.entries(sequences)) {
        const p = await s.openPage(shared.browser, {hash: `#bits=${bits}`});
        await s.screenShown(p.page);
        s.sameScreen(await s.canvasPixels(p.page), nativePixels([`--bits=${bits}`]), what);
        assert.deepEqual(await s.consoleRows(p.page), [], `${what}: no menu, no prompt`);
        await p.close();
    }
});

test('option 1 draws twenty bits that keep the run rule, seeded by the browser clock',
     s.bounded, async () => {
    const now = 1700000000123; // in milliseconds, as the page's clock gives it
    const seed = Math.floor(now / 1000) % 65536;
    const p = await s.openPage(shared.browser, {before: `Date.now = () => ${now};`});
    await s.typeOnPage(p.page, [['1']]);
    await s.screenShown(p.page);
    await p.page.click('#save-svg');
    const svg = (await s.downloaded(p.downloads, 'linecodes.svg')).toString('latin1');
    const bits = /<desc>[^<]*: ([01]*)<\/desc>/.exec(svg)[1];
    assert.equal(bits.length, 20);
    assert.ok(s.keepsTheRunRule(bits), bits);
    const native = s.nativeFile('seed.svg', [`--seed=${seed}`], '1\n').toString('latin1');
    assert.ok(native.includes(`: ${bits}</desc>`), `the native program's bits for seed ${seed}`);
    s.sameScreen(await s.canvasPixels(p.page), nativePixels([`--bits=${bits}`]), bits);
    await p.close();
});

test('a key ends the run; #again runs the program afresh from the menu', s.bounded,
     async () => {
    const first = '01010101010101010101', second = '0011';
    const p = await s.openPage(shared.browser, {hash: `#bits=${first}`});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#again', b => b.hidden), true);

    // A modifier alone is no key; a letter is.
    await p.page.keyboard.press('Shift');
    await new Promise(r => setTimeout(r, 100));
    assert.equal(await s.isScreenShown(p.page), true);
    await p.page.keyboard.press('x');
    await s.until('the console', async () => !(await s.isScreenShown(p.page)));
    assert.equal(await p.page.$eval('#console', e => e.checkVisibility()), true);
    assert.equal(await p.page.$eval('#again', b => b.checkVisibility()), true);

    // Keys after the end go nowhere; the run again starts with the menu, as the native
    // program writes it, and draws its own sequence: TB and DUO keep none of the first one's.
    const ended = await s.consoleRows(p.page);
    await p.page.keyboard.type('5');
    assert.deepEqual(await s.consoleRows(p.page), ended);
    await p.page.click('#again');
    await s.menuShown(p.page);
    assert.equal(await p.page.$eval('#again', b => b.hidden), true);
    await s.typeOnPage(p.page, [['2'], ['4'], ...[...second].map(bit => [bit])]);
    await s.screenShown(p.page);
    const own = nativePixels([`--bits=${second}`]);
    s.sameScreen(await s.canvasPixels(p.page), own, 'the second run');
    await p.close();
});
