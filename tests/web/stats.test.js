'use strict';
// What each code costs on the page: #stats shows, under the screen, the native --stats table as
// HTML text, in the run's language, following the sequence while it is explored.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

// The native table as rows of words.
function nativeTable(args) {
    const r = s.native([...args, '--stats', '--display=none']);
    assert.equal(r.status, 0, r.stderr);
    return r.stdout.split('\n').filter(l => l !== '').map(l => l.split(' ').filter(w => w !== ''));
}

function pageTable(page) {
    return page.$$eval('#stats-table tr', rows => rows.map(r =>
        Array.from(r.cells, c => c.textContent)));
}

test('the stats button shows the native table, and hides it again', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10110001&lang=en'});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#stats', b => b.textContent), 'Statistics');
    assert.equal(await p.page.$eval('#stats-table', t => t.hidden), true);
    await p.page.click('#stats');
    assert.equal(await p.page.$eval('#stats-table', t => t.hidden), false);
    assert.equal(await p.page.$eval('#stats', b => b.getAttribute('aria-pressed')), 'true');
    assert.deepEqual(await pageTable(p.page), nativeTable(['--bits=10110001', '--lang=en']));
    assert.equal(await p.page.$eval('#stats-table th', th => th.scope), 'col');
    assert.equal(await s.isScreenShown(p.page), true, 'the button ends no run');
    await p.page.click('#stats');
    assert.equal(await p.page.$eval('#stats-table', t => t.hidden), true);
    await p.close();
});

test('explored, the table follows the bits', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=0110&explore'});
    await s.screenShown(p.page);
    await p.page.click('#stats');
    assert.deepEqual(await pageTable(p.page), nativeTable(['--bits=0110']));
    await p.page.keyboard.press('1');
    const changed = JSON.stringify(nativeTable(['--bits=1110']));
    await s.until('the table of 1110',
                  async () => JSON.stringify(await pageTable(p.page)) === changed);
    await p.close();
});
