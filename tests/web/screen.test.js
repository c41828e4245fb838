'use strict';
// The page's screen: the canvas holds the native program's pixels for every sequence, the
// random one drawn from the browser's clock; a key ends the run, its figure left shown, and
// #again runs it afresh.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

// What the page copies goes here instead of to the clipboard, which a phone's page may lack.
const copied = `Object.defineProperty(navigator, 'clipboard', {value: {writeText: text => {
    window.copied = text;
    return Promise.resolve();
}}});`;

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

test('a tap, a click or a key ends the run and leaves its figure, which saves and copies; the ' +
     'console under it says the run ended', s.bounded, async () => {
    const bits = '10110001';
    const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
    // How the run ends, the page's language and window, and what the console says then.
    const ends = [
        ['a tap', 'ro', phone, page => page.tap('#screen'),
         'Rularea s-a incheiat; Din nou o porneste iar.'],
        ['a click', 'en', null, page => page.click('#screen'),
         'The run has ended; Again starts it anew.'],
        ['a key', 'ro', null, page => page.keyboard.press('x'),
         'Rularea s-a incheiat; Din nou o porneste iar.'],
    ];
    for (const [what, lang, viewport, end, said] of ends) {
        const args = [`--bits=${bits}`, `--lang=${lang}`];
        const native = s.pngOf(s.nativeFile('screen.png', args));
        const p = await s.openPage(shared.browser,
                                   {hash: `#bits=${bits}&lang=${lang}`, viewport, before: copied});
        await s.screenShown(p.page);
        await end(p.page);
        await s.until('the end of the run', async () => !(await s.isScreenShown(p.page)));

        assert.equal(await p.page.$eval('#screen', e => e.checkVisibility()), true, what);
        s.sameScreen(await s.canvasPixels(p.page), native.pixels, `${what}: the canvas`);
        const rows = await s.consoleRows(p.page);
        assert.equal(rows[rows.length - 1], said, what);
        const under = await p.page.evaluate(() => {
            const top = id => document.getElementById(id).getBoundingClientRect().top;
            const bottom = document.getElementById('screen').getBoundingClientRect().bottom;
            return top('console') >= bottom && top('again') >= bottom;
        });
        assert.equal(under, true, `${what}: the console and Again under the figure`);
        assert.equal(await p.page.$eval('#again', b => b.checkVisibility()), true, what);

        await p.page.click('#save-png');
        const png = s.pngOf(await s.downloaded(p.downloads, 'linecodes.png'));
        s.sameScreen(png.pixels, native.pixels, `${what}: the PNG`);
        assert.deepEqual(png.texts, native.texts, what);
        await p.page.click('#save-svg');
        assert.ok((await s.downloaded(p.downloads, 'linecodes.svg'))
                      .equals(s.nativeFile('screen.svg', args)), `${what}: the SVG`);
        await p.page.click('#copy');
        assert.equal(await p.page.evaluate(() => window.copied),
                     s.native([...args, '--display=none', '--print']).stdout, what);

        // Again takes the figure away: the menu alone, as the native program writes it.
        await p.page.click('#again');
        if (lang === 'ro') await s.menuShown(p.page);
        else await s.until('the menu', async () => s.asking(await s.consoleRows(p.page)));
        assert.equal(await p.page.$eval('#screen', e => e.checkVisibility()), false, what);
        assert.equal(await p.page.$eval('#bar', e => e.checkVisibility()), false, what);
        await p.close();
    }
});
