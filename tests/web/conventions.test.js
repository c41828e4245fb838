'use strict';
// The conventions on the page: #convention=... draws the screen the native --convention draws,
// its codes and paragraphs those of the variants, and the address keeps it once shown.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

test('#convention gives the native screen, codes and paragraphs of the variants', s.bounded,
     async () => {
    const bits = '10110001', conventions = 'pe-ieee,nrzi-space';
    const p = await s.openPage(shared.browser,
                               {hash: `#bits=${bits}&lang=en&convention=${conventions}`});
    await s.screenShown(p.page);
    const args = [`--bits=${bits}`, '--lang=en', `--convention=${conventions}`];
    s.sameScreen(await s.canvasPixels(p.page), s.pngOf(s.nativeFile('with.png', args)).pixels,
                 'the screen with the conventions');
    const printed = s.native([...args, '--print', '--display=none']);
    assert.equal(printed.status, 0, printed.stderr);
    assert.match(printed.stdout, /^PE {4}0110010110101001$/m);
    const rows = await p.page.$$eval('#codes-text tr', trs => trs.map(
        tr => `${tr.cells[0].textContent} ${tr.cells[1].textContent}`));
    assert.deepEqual(rows, printed.stdout.split('\n').filter(l => l !== '').map(
        l => l.replace(/ +/, ' ')));
    const paragraph = code => p.page.$eval(`[data-code="${code}"]`, e => e.textContent);
    assert.match(await paragraph('PE'), /convention pe-ieee, that of IEEE 802\.3/);
    assert.match(await paragraph('NRZI'), /convention nrzi-space/);
    assert.doesNotMatch(await paragraph('TB'), /convention/);
    assert.equal(await p.page.evaluate(() => location.hash),
                 `#bits=${bits}&lang=en&convention=${conventions}`);
    await p.close();
});
