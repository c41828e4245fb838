'use strict';
// The codes chosen on the page: #codes=... draws the screen the native --codes draws, its
// codes' table and paragraphs only those chosen, the address keeps it, and a list the page
// cannot take is said and left out.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

test('#codes gives the native screen and codes of the list, in its order', s.bounded,
     async () => {
    const bits = '1011000', codes = 'tb,NRZI,gcr';
    const p = await s.openPage(shared.browser,
                               {hash: `#bits=${bits}&lang=en&theme=light&codes=${codes}`});
    await s.screenShown(p.page);
    const args = [`--bits=${bits}`, '--lang=en', '--theme=light', `--codes=${codes}`];
    s.sameScreen(await s.canvasPixels(p.page), s.pngOf(s.nativeFile('codes.png', args)).pixels,
                 'the screen of the codes chosen');
    const printed = s.native([...args, '--print', '--display=none']);
    assert.equal(printed.status, 0, printed.stderr);
    const rows = await p.page.$$eval('#codes-text tr', trs => trs.map(
        tr => `${tr.cells[0].textContent} ${tr.cells[1].textContent}`));
    // GCR's word of 1011 and of 0000 padded from 000.
    assert.deepEqual(rows, ['SEQ. 1011000', 'TB 0+-0+00', 'NRZI 01111001111111',
                            'GCR 0101111001']);
    assert.deepEqual(rows, printed.stdout.split('\n').filter(l => l !== '').map(
        l => l.replace(/ +/, ' ')));
    assert.deepEqual(await p.page.$$eval('[data-code]', l => l.map(e => e.dataset.code)),
                     ['TB', 'NRZI', 'GCR']);
    assert.equal(await p.page.$eval('#screen', e => e.getAttribute('aria-label')),
                 `The sequence ${bits} in the codes TB, NRZI, GCR`);
    assert.equal(await p.page.evaluate(() => location.hash),
                 `#bits=${bits}&lang=en&theme=light&codes=${codes}`);
    await p.close();
});

test('a list of codes the page cannot take is said and left out', s.bounded, async () => {
    const cases = [
        ['codes=NRZI,fm,nrzi', 'linecodes: the code "nrzi" is given twice in #codes (it can be ' +
                               'NRZI, FM, MFM, M2FM, PE, TB, DUO, BIP, GCR, RLL27 or RLL17)'],
        ['codes=FM,', 'linecodes: there is no code "" for #codes (it can be NRZI, FM, MFM, M2FM, ' +
                      'PE, TB, DUO, BIP, GCR, RLL27 or RLL17)'],
        ['codes=FM&group', 'linecodes: #codes left out: it does not go with #group'],
    ];
    for (const [address, note] of cases) {
        const p = await s.openPage(shared.browser, {hash: `#bits=1011&lang=en&${address}`});
        await s.screenShown(p.page);
        assert.deepEqual(await p.page.$$eval('#error > *', l => l.map(e => e.textContent)),
                         [note], address);
        // Left out, the screen is the one without the list.
        const native = s.pngOf(s.nativeFile('screen.png', [
            '--bits=1011', '--lang=en', ...(address.endsWith('group') ? ['--group'] : [])])).pixels;
        s.sameScreen(await s.canvasPixels(p.page), native, address);
        await p.close();
    }
});
