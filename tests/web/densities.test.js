'use strict';
// The spectra on the page: the Spectrum button opens the page afresh on the native --spectrum
// screen of the seed in the address (#seed=N, as --seed), pixel for pixel, its numbers copied
// as --print writes them; a key leaves it, and the menu comes back.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

test('the spectrum button gives the native --spectrum screen of the seed', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#seed=7'});
    await s.menuShown(p.page);
    assert.equal(await p.page.$eval('#spectrum', b => b.textContent), 'Spectru');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#spectrum')]);
    await s.until('the spectrum in the address',
                  () => p.page.evaluate(() => /(^|&)spectrum(&|$)/.test(location.hash.slice(1))));
    await s.screenShown(p.page);
    const args = ['--spectrum', '--seed=7'];
    const native = s.pngOf(s.nativeFile('spectrum.png', args));
    s.sameScreen(await s.canvasPixels(p.page), native.pixels, 'the spectrum screen');
    assert.equal(await p.page.evaluate(() => location.hash), '#lang=ro&seed=7&spectrum');
    assert.equal(await p.page.$eval('#spectrum', b => b.hidden), true);
    assert.equal(await p.page.$eval('#explore', b => b.hidden), true, 'no exploring the spectra');
    assert.equal(await p.page.$eval('#stats', b => b.hidden), true, 'no table of a sequence');
    await p.page.click('#save-png');
    const png = s.pngOf(await s.downloaded(p.downloads, 'linecodes.png'));
    s.sameScreen(png.pixels, native.pixels, 'the downloaded PNG');
    assert.equal(png.texts.Description, native.texts.Description);
    assert.equal(await p.page.$eval('#screen', c => c.getAttribute('aria-label')),
                 'Spectrele celor opt coduri, estimate si teoretice');
    const printed = s.native([...args, '--print', '--display=none']).stdout;
    const rows = await p.page.$$eval('#codes-text tbody tr', trs => trs.length);
    assert.equal(rows, printed.trim().split('\n').length, 'the table beside it, a row a line');
    await p.page.keyboard.press('Enter');
    await s.until('the button to run again',
                  () => p.page.$eval('#again', b => !b.hidden));
    await p.page.click('#again');
    await s.menuShown(p.page);
    assert.equal(await p.page.$eval('#spectrum', b => b.hidden), false);
    assert.doesNotMatch(await p.page.evaluate(() => location.hash), /spectrum/);
    await p.close();
});

test('a seed out of range is said, and the clock gives the seed', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#lang=en&seed=70000&spectrum'});
    await s.screenShown(p.page);
    assert.match(await p.page.$eval('#error', e => e.textContent), /^linecodes: #seed needs .*"70000"$/);
    assert.match(await p.page.evaluate(() => location.hash), /^#lang=en&seed=\d+&spectrum$/);
    assert.equal(await p.page.$eval('#spectrum', b => b.textContent), 'Spectrum');
    await p.close();
});
