'use strict';
// Reading back on the page: #read in the address, and the button Citire on the screen, run the
// native --read; its keys, and its on-screen keys, change it as they do there; the screen it
// ends on is the native one.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

function nativeRead(args) {
    return s.pngOf(s.nativeFile('read.png', [...args, '--read'])).pixels;
}

async function ended(page, args, what) {
    await s.until(`the end, ${what}`, async () => !(await s.isScreenShown(page)));
    s.sameScreen(await s.canvasPixels(page), nativeRead(args), `the canvas after ${what}`);
}

test('#read draws the native --read screen, + and N change it as --pw50 and --noise do, and ' +
     'with #group it reads the group codes', s.bounded, async () => {
    const cases = [
        ['#bits=10110001&read', [], ['--bits=10110001']],
        ['#bits=10110001&read&seed=4', ['+', '+', 'n'],
         ['--bits=10110001', '--seed=4', '--pw50=0.7', '--noise=0.05']],
        ['#bits=1011001&group&read', ['-'], ['--bits=1011001', '--group', '--pw50=0.4']],
    ];
    for (const [hash, keys, args] of cases) {
        const p = await s.openPage(shared.browser, {hash});
        await s.screenShown(p.page);
        await s.until('reading back', () => p.page.evaluate(
            () => document.body.classList.contains('view-read')));
        for (const key of keys) await p.page.keyboard.press(key);
        // Under the screen, the figures of merit as the native --read --stats writes them.
        const merit = s.native([...args, '--read', '--stats', '--display=none']).stdout
            .split('\n').filter(line => line !== '').map(line => line.split(/ +/).join(' '));
        assert.deepEqual(await p.page.$$eval('#merit-table tr', rows => rows.map(
            r => [...r.cells].map(c => c.textContent).join(' '))), merit, hash);
        assert.equal(await p.page.$eval('#merit-table', e => e.checkVisibility()), true, hash);
        await p.page.keyboard.press('Escape');
        await ended(p.page, args, hash);
        await p.close();
    }
});

test('the button Citire reads the screen shown back, its on-screen keys act as the keys do',
     s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=1100101'});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#read', b => b.textContent), 'Citire');
    assert.equal(await p.page.$eval('#read-keys', e => e.checkVisibility()), false);
    await p.page.click('#read');
    await s.until('reading back', () => p.page.evaluate(
        () => document.body.classList.contains('view-read')));
    for (const key of ['+', '+', '+'])
        await p.page.click(`#read-keys [data-key=${JSON.stringify(key)}]`);
    await p.page.click('#read-keys [data-key="Escape"]');
    await ended(p.page, ['--bits=1100101', '--pw50=0.8'], 'the on-screen keys');
    await p.close();
});
