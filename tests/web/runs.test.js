'use strict';
// The page without the run rule: #runs=any takes any sequence and draws the screen of the
// native --runs=any, its button opens the page afresh with it taken out or put in, and a value
// it does not know is said as the command line says it.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

test('#runs=any draws eight 0 bits as the native --runs=any, and keeps it in the address',
     s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=00000000&runs=any'});
    await s.screenShown(p.page);
    const native = s.pngOf(s.nativeFile('any.png', ['--bits=00000000', '--runs=any']));
    s.sameScreen(await s.canvasPixels(p.page), native.pixels, 'the screen without the rule');
    assert.match(await p.page.evaluate(() => location.hash), /runs=any/);
    assert.equal(await p.page.$eval('#runs', b => b.textContent), 'Cu regula sirurilor');
    await p.close();
});

test('the run rule button takes #runs=any out, and puts it in, the rest kept', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=0110&lang=en'});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#runs', b => b.textContent), 'Any runs');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#runs')]);
    await s.screenShown(p.page);
    assert.match(await p.page.evaluate(() => location.hash), /runs=any/);
    assert.match(await p.page.evaluate(() => location.hash), /lang=en/);
    s.sameScreen(await s.canvasPixels(p.page),
                 s.pngOf(s.nativeFile('r.png', ['--bits=0110', '--runs=any', '--lang=en'])).pixels,
                 'without the rule');
    assert.equal(await p.page.$eval('#runs', b => b.textContent), 'With the run rule');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#runs')]);
    await s.screenShown(p.page);
    assert.doesNotMatch(await p.page.evaluate(() => location.hash), /runs=/);
    await p.close();
});

test('a run rule the page does not know is said in one line, and the rule kept', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=0000&runs=all'});
    const said = [s.native(['--runs=all']).stderr.trimEnd().replace('--runs', '#runs'),
                  s.native(['--bits=0000']).stderr.trimEnd().replace('--bits', '#bits')];
    await s.until('both said', () => p.page.$$eval('#error > *', l => l.length === 2));
    assert.deepEqual(await p.page.$$eval('#error > *', l => l.map(e => e.textContent)), said);
    await p.close();
});
