'use strict';
// The worksheet on the page: its button opens the page afresh on the worksheet of the sequence
// shown, the native --worksheet screen, downloaded as the native files; from there the same
// button opens its answer key.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

test('the worksheet button gives the native worksheet, and back the answer key', s.bounded,
     async () => {
    const bits = '0110100';
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}&theme=light`});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#worksheet', b => b.textContent), 'Fisa de lucru');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#worksheet')]);
    await s.until('the worksheet in the address',
                  () => p.page.evaluate(() => /(^|&)worksheet(&|$)/.test(location.hash.slice(1))));
    await s.screenShown(p.page);
    const args = [`--bits=${bits}`, '--theme=light', '--worksheet'];
    const sheet = s.pngOf(s.nativeFile('sheet.png', args));
    s.sameScreen(await s.canvasPixels(p.page), sheet.pixels, 'the worksheet');
    await p.page.click('#save-png');
    s.sameScreen(s.pngOf(await s.downloaded(p.downloads, 'linecodes.png')).pixels, sheet.pixels,
                 'the worksheet PNG');
    await p.page.click('#save-svg');
    assert.ok((await s.downloaded(p.downloads, 'linecodes.svg'))
                  .equals(s.nativeFile('sheet.svg', args)), 'the worksheet SVG, byte for byte');
    assert.equal(await p.page.$eval('#explore', b => b.hidden), true, 'no exploring a worksheet');
    assert.equal(await p.page.$eval('#worksheet', b => b.textContent), 'Raspunsurile');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#worksheet')]);
    await s.until('the answer key',
                  () => p.page.evaluate(() => !/worksheet/.test(location.hash)));
    await s.screenShown(p.page);
    s.sameScreen(await s.canvasPixels(p.page),
                 s.pngOf(s.nativeFile('key.png', [`--bits=${bits}`, '--theme=light'])).pixels,
                 'the answer key');
    assert.match(await p.page.evaluate(() => location.hash), /bits=0110100/);
    await p.close();
});

// On paper a worksheet's paragraphs, which say how each code draws the bits, would give its
// answers away: printed, it shows its screen (the guides and the name's line in its SVG) and
// not the paragraphs; its answer key prints all eight; on the screen both show them.
test('printing a worksheet leaves out the codes\' paragraphs, the answer key keeps them',
     s.bounded, async () => {
    for (const [hash, printed] of [
        ['#bits=10110001&worksheet', 0],
        ['#bits=10110001', 8],
        ['#bits=0110&lang=en&theme=light&worksheet', 0],
        ['#bits=0110&lang=en&theme=light', 8],
    ]) {
        const p = await s.openPage(shared.browser, {hash});
        await s.screenShown(p.page);
        await s.until('the SVG on paper', () => p.page.$('#paper svg'));
        const shown = () => p.page.evaluate(() => ({
            paragraphs: [...document.querySelectorAll('#codes p')].filter(e => e.checkVisibility()).length,
            guides: document.querySelectorAll('#paper line[stroke="#555555"]').length,
        }));
        assert.equal((await shown()).paragraphs, 8, `${hash}: on the screen`);
        await p.page.emulateMediaType('print');
        const paper = await shown();
        assert.equal(paper.paragraphs, printed, `${hash}: on paper`);
        assert.equal(paper.guides, printed ? 0 : 13, `${hash}: the guides on paper`);
        const args = hash.slice(1).split('&').map(key => `--${key}`);
        const svg = s.nativeFile('paper.svg', args).toString();
        assert.deepEqual(
            await p.page.$$eval('#paper path', e => e.map(path => path.getAttribute('d'))),
            [...svg.matchAll(/<path d="([^"]*)"/g)].map(m => m[1]), `${hash}: the native screen`);
        await p.close();
    }
});
