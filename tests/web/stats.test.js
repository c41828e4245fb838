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

test('on a 320 px phone the table and the figures of merit scroll in their own boxes, never ' +
     'the page, and a line under the table says what its columns are', s.bounded, async () => {
    const phone = {width: 320, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
    for (const lang of ['ro', 'en']) {
        const p = await s.openPage(shared.browser, {hash: `#bits=10110001&lang=${lang}`,
                                                    viewport: phone});
        await s.screenShown(p.page);
        await p.page.tap('#stats');
        const laid = await p.page.evaluate(() => {
            const table = document.getElementById('stats-table');
            const note = document.getElementById('stats-note');
            return {pageWidth: document.documentElement.scrollWidth, box: table.clientWidth,
                    inside: table.scrollWidth, tableBottom: table.getBoundingClientRect().bottom,
                    noteTop: note.getBoundingClientRect().top, note: note.textContent,
                    noteSeen: note.checkVisibility()};
        });
        assert.equal(laid.pageWidth, 320, `${lang}: the page as wide as the phone`);
        assert.ok(laid.box <= 320 && laid.inside > laid.box, `${lang}: the table scrolls inside`);
        assert.ok(laid.noteSeen && laid.noteTop >= laid.tableBottom, `${lang}: the line under it`);
        // Every heading but the code's named in it, as the native table heads its columns.
        const [head] = nativeTable(['--bits=10110001', `--lang=${lang}`]);
        for (const word of head.slice(1))
            assert.match(laid.note, new RegExp(`(^|[ ,;])${word}[:,]`),
                         `${lang}: ${word} explained`);
        await p.page.tap('#stats');
        assert.equal(await p.page.$eval('#stats-note', e => e.checkVisibility()), false,
                     `${lang}: the line hidden with the table`);
        await p.close();
    }
    // Reading back: its figures of merit, and its own columns in the stats table, need no line.
    const p = await s.openPage(shared.browser, {hash: '#bits=10110001&read', viewport: phone});
    await s.until('the figures of merit',
                  () => p.page.$eval('#merit-table', e => e.checkVisibility()));
    await p.page.tap('#stats');
    assert.equal(await p.page.evaluate(() => document.documentElement.scrollWidth), 320);
    assert.equal(await p.page.$eval('#stats-note', e => e.checkVisibility()), false);
    await p.close();
});
