'use strict';
// The page for screen readers, keyboards and paper: the screen labelled, its codes as a table,
// refusals and redraws said in the live region, Tab among the buttons, a print on one A4 page,
// and an address that says what is shown and opens on the same.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

const copied = `navigator.clipboard.writeText = text => {
    window.copied = text;
    return Promise.resolve();
};`;

function printed(bits, lang = 'ro') {
    return s.native([`--bits=${bits}`, `--lang=${lang}`, '--display=none', '--print']).stdout;
}

// The --print lines as the table's rows should hold them: the label, then the symbols.
function cellsOf(text) {
    return text.split('\n').filter(line => line !== '').map(line => line.split(/ +/));
}

async function shownInWords(page) {
    return page.evaluate(() => ({
        role: document.getElementById('screen').getAttribute('role'),
        label: document.getElementById('screen').getAttribute('aria-label'),
        caption: document.querySelector('#codes-text caption').textContent,
        cells: [...document.querySelectorAll('#codes-text tr')].map(
            row => [...row.cells].map(cell => cell.textContent)),
        said: document.getElementById('said').textContent,
        live: document.getElementById('said').getAttribute('aria-live'),
    }));
}

async function saidIs(page, words) {
    await s.until(`"${words}" said`, () => page.$eval('#said', (e, w) => e.textContent === w, words));
}

test('the screen is labelled with its sequence and its codes are the --print table, both ' +
     'following exploring, each new sequence said', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10110001'});
    await s.screenShown(p.page);
    let shown = await shownInWords(p.page);
    assert.equal(shown.role, 'img');
    assert.equal(shown.label, 'Secventa 10110001 in opt coduri');
    assert.equal(shown.caption, shown.label);
    assert.deepEqual(shown.cells, cellsOf(printed('10110001')));
    assert.equal(shown.live, 'polite');
    assert.equal(shown.said, shown.label);

    await p.page.click('#explore');
    await s.until('exploring', () => p.page.$eval('#explore', b => b.disabled));
    await p.page.keyboard.press(' '); // the first bit flipped
    await saidIs(p.page, 'Secventa 00110001 in opt coduri');
    shown = await shownInWords(p.page);
    assert.equal(shown.label, 'Secventa 00110001 in opt coduri');
    assert.deepEqual(shown.cells, cellsOf(printed('00110001')));
    await p.page.keyboard.press('+');
    const explored = s.native(['--bits=10110001', '--explore', '--display=none', '--print'], ' +q');
    const bits = /^SECV\. ([01]+)\n/.exec(explored.stdout)[1];
    assert.equal(bits.length, 9);
    await saidIs(p.page, `Secventa ${bits} in opt coduri`);
    assert.deepEqual((await shownInWords(p.page)).cells, cellsOf(explored.stdout));
    await p.page.keyboard.press('Escape');
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));

    // A run again of the same sequence is said again.
    const line = await p.page.$('#said p');
    await p.page.click('#again');
    await s.typeOnPage(p.page, [['2'], [String(bits.length)], ...[...bits].map(bit => [bit])]);
    await s.screenShown(p.page);
    await s.until('said again', () => p.page.evaluate(l => !l.isConnected, line));
    assert.equal(await p.page.$eval('#said', e => e.textContent), `Secventa ${bits} in opt coduri`);
    await p.close();
});

test('a refusal is said in the run\'s language: on the screen, and in the dialogue as the ' +
     'console writes it', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10001&lang=en'});
    await s.screenShown(p.page);
    assert.equal((await shownInWords(p.page)).label, 'The sequence 10001 in eight codes');
    await p.page.click('#explore');
    await s.until('exploring', () => p.page.$eval('#explore', b => b.disabled));
    await p.page.keyboard.press('0'); // four 0s
    await saidIs(p.page, 'Not possible: it would make four equal bits in a row');
    // Refused again once its beep has ended (while it sounds a refusal is no new beep): said
    // again, as a new line of the region.
    const line = await p.page.$('#said p');
    await new Promise(r => setTimeout(r, 600));
    await p.page.keyboard.press('0');
    await s.until('said again', () => p.page.evaluate(l => !l.isConnected, line));
    assert.equal(await p.page.$eval('#said', e => e.textContent),
                 'Not possible: it would make four equal bits in a row');
    await p.close();

    const q = await s.openPage(shared.browser);
    await s.typeOnPage(q.page, [['2'], ['25']]);
    await saidIs(q.page, 'LUNGIMEA SECVENTEI TREBUIE SA FIE INTRE 1 SI 20 !!!');
    await s.typeOnPage(q.page, [['3'], ['7']]);
    await saidIs(q.page, 'UN BIT NU POATE LUA DECIT VALOAREA 1 SAU 0 !!!');
    await q.close();
});

test('Tab goes round the shown buttons in order, each with a focus ring; Enter presses the ' +
     'focused button, and with none ends the run', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10110001', before: copied});
    await s.screenShown(p.page);
    const focused = () => p.page.evaluate(() => {
        const el = document.activeElement;
        return {id: el.id, ring: getComputedStyle(el).outlineStyle,
                visible: el.matches(':focus-visible')};
    });
    const order = ['lang', 'theme', 'runs', 'save-png', 'save-svg', 'copy', 'quiz', 'explore',
                   'step', 'worksheet', 'stats', 'group', 'read', 'lang'];
    for (const id of order) {
        await p.page.keyboard.press('Tab');
        const now = await focused();
        assert.equal(now.id, id);
        assert.ok(now.visible && now.ring !== 'none', `${id}: the ring ${now.ring}`);
    }
    await p.page.keyboard.down('Shift');
    for (let k = 0; k < 5; k++) await p.page.keyboard.press('Tab');
    assert.equal((await focused()).id, 'step');
    await p.page.keyboard.press('Tab');
    await p.page.keyboard.up('Shift');
    assert.equal((await focused()).id, 'explore');
    assert.equal(await s.isScreenShown(p.page), true, 'Tab ends no run');

    await p.page.keyboard.press('Enter');
    await s.until('exploring', () => p.page.$eval('#explore', b => b.disabled));
    await p.page.focus('#copy');
    await p.page.keyboard.press('Enter');
    await s.until('the codes copied', () => p.page.evaluate(() => window.copied));
    assert.equal(await p.page.evaluate(() => window.copied), printed('10110001'));
    assert.equal(await s.isScreenShown(p.page), true, 'Enter on a button ends no run');

    await p.page.evaluate(() => document.activeElement.blur());
    await p.page.keyboard.press('Enter');
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));
    await p.close();
});

// The d of every path of an SVG, in order.
function paths(svg) {
    return [...svg.matchAll(/<path d="([^"]*)"/g)].map(m => m[1]);
}

test('printing gives one A4 page: the screen as its SVG, the sequence and the paragraphs, ' +
     'without the buttons and the console', s.bounded, async () => {
    for (const [bits, lang, sequence] of [
        ['10110001', 'ro', 'Secventa 10110001 in opt coduri'],
        ['01101001100101101001', 'en', 'The sequence 01101001100101101001 in eight codes'],
    ]) {
        const p = await s.openPage(shared.browser, {hash: `#bits=${bits}&lang=${lang}`});
        await s.screenShown(p.page);
        await s.until('the SVG on paper', () => p.page.$('#paper svg'));
        await p.page.emulateMediaType('print');
        const paper = await p.page.evaluate(() => {
            const seen = id => document.getElementById(id).checkVisibility();
            return {
                hidden: ['bar', 'console', 'lang', 'theme', 'screen', 'help', 'start'].filter(seen),
                svg: document.querySelector('#paper svg').getBoundingClientRect().width,
                paths: [...document.querySelectorAll('#paper path')].map(e => e.getAttribute('d')),
                sequence: document.querySelector('#paper p').textContent,
                paragraphs: [...document.querySelectorAll('#codes p')].filter(e => e.checkVisibility()).length,
            };
        });
        assert.deepEqual(paper.hidden, [], 'none of them shown');
        assert.ok(paper.svg > 300, `the SVG ${paper.svg} px wide`);
        assert.deepEqual(paper.paths, paths(s.nativeFile('x.svg', [`--bits=${bits}`, `--lang=${lang}`]).toString()));
        assert.equal(paper.sequence, sequence);
        assert.equal(paper.paragraphs, 8);
        const pdf = Buffer.from(await p.page.pdf({format: 'A4'})).toString('latin1');
        assert.equal(pdf.match(/\/Type\s*\/Page\b(?!s)/g).length, 1, `${lang}: one page`);
        assert.doesNotMatch(pdf, /\/Subtype\s*\/Image/, 'the screen as lines, not as pixels');
        await p.close();
    }
});

test('the address follows what is shown, without history; opened, it shows the same',
     s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10110001&lang=en&theme=light'});
    const hash = () => p.page.evaluate(() => location.hash);
    await s.screenShown(p.page);
    const entries = await p.page.evaluate(() => history.length);
    assert.equal(await hash(), '#bits=10110001&lang=en&theme=light');
    await p.page.click('#explore');
    await s.until('explore in the address', async () => (await hash()).endsWith('&explore'));
    await p.page.keyboard.press(' '); // the first bit flipped, the cursor left on it
    await s.until('the new sequence', async () =>
        await hash() === '#bits=00110001&lang=en&theme=light&explore');
    assert.equal(await p.page.evaluate(() => history.length), entries);
    const address = await hash();
    const canvas = await s.canvasPixels(p.page);

    // Opened elsewhere: the same screen, exploring, the cursor on its first bit.
    const q = await s.openPage(shared.browser, {hash: address});
    await s.screenShown(q.page);
    await s.until('exploring', () => q.page.$eval('#explore', b => b.disabled));
    await s.until('the same screen', async () => (await s.canvasPixels(q.page)).equals(canvas));
    assert.equal(await q.page.evaluate(() => location.hash), address);
    await q.close();

    await p.page.keyboard.press('Escape');
    await s.until('explore gone', async () => await hash() === '#bits=00110001&lang=en&theme=light');
    await p.page.click('#again');
    await s.until('the menu\'s address', async () => await hash() === '#lang=en&theme=light');
    await p.close();
});
