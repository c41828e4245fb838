'use strict';
// The group codes on the page: #group, under the screen, opens the page afresh on the native
// --group screen of the sequence shown, its downloads and codes the native ones, its paragraphs
// those of its codes; from there the same button opens the eight codes' screen again.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

test('the group button gives the native group screen, and back the eight codes', s.bounded,
     async () => {
    const bits = '1011001';
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}&lang=en`});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#views #group', b => b.textContent), 'Group codes');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#group')]);
    await s.until('the group screen in the address',
                  () => p.page.evaluate(() => /(^|&)group(&|$)/.test(location.hash.slice(1))));
    await s.screenShown(p.page);
    const args = [`--bits=${bits}`, '--lang=en', '--group'];
    const screen = s.pngOf(s.nativeFile('group.png', args));
    s.sameScreen(await s.canvasPixels(p.page), screen.pixels, 'the group screen');
    await p.page.click('#save-svg');
    assert.ok((await s.downloaded(p.downloads, 'linecodes.svg'))
                  .equals(s.nativeFile('group.svg', args)), 'the group SVG, byte for byte');
    const printed = s.native([...args, '--print', '--display=none']);
    assert.equal(printed.status, 0, printed.stderr);
    const rows = await p.page.$$eval('#codes-text tr', trs => trs.map(
        tr => `${tr.cells[0].textContent} ${tr.cells[1].textContent}`));
    assert.deepEqual(rows, printed.stdout.split('\n').filter(l => l !== '').map(
        l => l.replace(/ +/, ' ')));
    assert.deepEqual(await p.page.$$eval('[data-code]', els => els.map(e => e.dataset.code)),
                     ['NRZI', 'MFM', 'GCR', 'RLL27', 'RLL17']);
    assert.match(await p.page.$eval('#screen', c => c.getAttribute('aria-label')),
                 /1011001 in group codes/);
    assert.equal(await p.page.$eval('#worksheet', b => b.hidden), true, 'no group worksheet');
    assert.equal(await p.page.$eval('#group', b => b.textContent), 'The eight codes');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#group')]);
    await s.until('the eight codes', () => p.page.evaluate(() => !/group/.test(location.hash)));
    await s.screenShown(p.page);
    s.sameScreen(await s.canvasPixels(p.page),
                 s.pngOf(s.nativeFile('eight.png', [`--bits=${bits}`, '--lang=en'])).pixels,
                 'the eight codes');
    await p.close();
});

test('explored, the group screen follows the bits as the native one', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=101&group&explore'});
    await s.screenShown(p.page);
    await p.page.keyboard.press('+');
    await p.page.keyboard.press('Escape');
    await s.until('the address of 1001',
                  () => p.page.evaluate(() => /bits=1001(&|$)/.test(location.hash)));
    assert.match(await p.page.evaluate(() => location.hash), /(^#|&)group(&|$)/);
    s.sameScreen(await s.canvasPixels(p.page),
                 s.pngOf(s.nativeFile('explored.png', ['--bits=1001', '--group'])).pixels,
                 'the explored group screen');
    await p.close();
});
