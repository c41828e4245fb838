'use strict';
// The page around the program: the files it downloads are the native program's, a sequence in
// the address is taken with the rules of --bits, and a browser that lacks WebAssembly or
// WebAudio is told so in one line, with no error.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

async function errorLines(page) {
    return page.$$eval('#error > *', lines => lines.map(l => l.textContent));
}

test('the downloads are the native files: the PNG its pixels and texts, the SVG its bytes',
     s.bounded, async () => {
    const bits = '10110001';
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}`});
    await s.screenShown(p.page);
    await p.page.click('#save-png');
    const png = s.pngOf(await s.downloaded(p.downloads, 'linecodes.png'));
    await p.page.click('#save-svg');
    const svg = await s.downloaded(p.downloads, 'linecodes.svg');

    const native = s.pngOf(s.nativeFile('figura.png', [`--bits=${bits}`]));
    s.sameScreen(png.pixels, native.pixels, 'the PNG');
    assert.deepEqual(png.texts, native.texts);
    assert.ok(native.texts.Description.endsWith(bits));
    assert.ok(svg.equals(s.nativeFile('figura.svg', [`--bits=${bits}`])), 'the SVG, byte for byte');

    // The buttons took no focus: Enter ends the run and presses neither.
    assert.equal(await p.page.evaluate(() => document.activeElement === document.body), true);
    await p.page.keyboard.press('Enter');
    await s.until('the console', async () => !(await s.isScreenShown(p.page)));
    await new Promise(r => setTimeout(r, 200));
    assert.deepEqual(fs.readdirSync(p.downloads).sort(), ['linecodes.png', 'linecodes.svg']);
    await p.close();
});

test('a sequence in the address that breaks a rule is refused as --bits refuses it, and the ' +
     'menu comes as usual', s.bounded, async () => {
    // As written in the address, and as --bits is given it.
    const refused = [['', ''], ['10112', '10112'], ['01111', '01111'],
                     ['101010101010101010101', '101010101010101010101'],
                     ['1%200', '1 0'], ['1%000', '1\ufffd0']];
    for (const [address, bits] of refused) {
        const p = await s.openPage(shared.browser, {hash: `#bits=${address}`});
        await s.menuShown(p.page);
        const r = s.native([`--bits=${bits}`]);
        assert.equal(r.status, 2, address);
        const said = Buffer.from(r.stderr, 'latin1').toString('utf8').trimEnd();
        assert.deepEqual(await errorLines(p.page), [said.replace('--bits', '#bits')], address);
        await p.close();
    }
    // %-escapes are undone before the rules are applied.
    const p = await s.openPage(shared.browser, {hash: '#bits=%31%30'});
    await s.screenShown(p.page);
    assert.deepEqual(await errorLines(p.page), []);
    await p.close();
});

test('a sequence of 2 MB in the address is said in one short line, cut and escaped as --bits ' +
     'says one of 100 KB', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: `#bits=%E2%80%AE${'10'.repeat(1000000)}`});
    await s.menuShown(p.page);
    const r = s.native([`--bits=\u202e${'10'.repeat(50000)}`]);
    assert.equal(r.status, 2);
    const said = Buffer.from(r.stderr, 'latin1').toString('utf8').trimEnd();
    assert.ok(said.length < 200 && said.includes('"\\u202e1010'), said);
    assert.deepEqual(await errorLines(p.page), [said.replace('--bits', '#bits')]);
    await p.close();
});

test('a browser without WebAssembly gets one line and nothing runs', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {before: 'delete window.WebAssembly;'});
    await s.until('the line', async () => (await errorLines(p.page)).length > 0);
    await new Promise(r => setTimeout(r, 200));
    assert.deepEqual(await errorLines(p.page),
                     ['Acest browser nu are WebAssembly: programul nu poate rula in el.']);
    assert.deepEqual(await s.consoleRows(p.page), []);
    await p.close();
});

test('a browser without WebAudio gets one line, and the refusals still wait', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {
        before: 'delete window.AudioContext; delete window.webkitAudioContext;',
    });
    await s.typeOnPage(p.page, [['2'], ['0'], ['1'], ['1']]);
    await s.screenShown(p.page);
    assert.deepEqual(await errorLines(p.page),
                     ['Acest browser nu are WebAudio: programul merge, dar fara sunet.']);
    const recorded = await p.page.evaluate(() => window.recorded);
    assert.deepEqual(recorded.tones, []);
    // The length refused by the second Enter, the next prompt only half a second later.
    const refused = recorded.enters[1];
    const next = recorded.console.find(c => c.at > refused && s.asking(s.rows(c.text)));
    const after = next.at - refused;
    assert.ok(after >= 500, `the prompt ${after} ms after the refusal`);
    await p.close();
});

test('a browser whose WebAudio will not make the tone says why in one line, as the browser put ' +
     'it, and the refusals still wait', s.bounded, async () => {
    // The reason holds what a replacement pattern would take as its own: it comes as written.
    const p = await s.openPage(shared.browser, {
        before: 'AudioContext.prototype.createOscillator = function () { ' +
                'throw new Error("no oscillator $& here"); };',
    });
    await s.typeOnPage(p.page, [['2'], ['0'], ['1'], ['1']]);
    await s.screenShown(p.page);
    assert.deepEqual(await errorLines(p.page),
                     ['Sunetul nu a putut porni (no oscillator $& here); programul merge fara el.']);
    // The line comes while the console still shows the length asked for: the next prompt is
    // the one after the refusal is shown.
    const recorded = await p.page.evaluate(() => window.recorded);
    const refused = recorded.enters[1];
    const shown = recorded.console.find(c => c.at > refused && !s.asking(s.rows(c.text)));
    const next = recorded.console.find(c => c.at > shown.at && s.asking(s.rows(c.text)));
    assert.ok(next.at - refused >= 500, `the prompt ${next.at - refused} ms after the refusal`);
    await p.close();
});
