'use strict';
// The page in English: #lang=en gives its dialogue, its screen, its files and its own texts as
// the native program gives them with --lang=en; its language button opens it afresh in the other
// language; a language it does not know is said in one line.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

function menuOf(args) {
    return s.rows(s.native([...args, '--display=none'], '').stdout.replace(/\r/g, '')).join('\n');
}

async function menuIs(page, menu) {
    await s.until('the menu', async () => (await s.consoleRows(page)).join('\n') === menu);
}

async function pageTexts(page) {
    return page.evaluate(() => ({
        lang: document.documentElement.lang,
        title: document.title,
        buttons: ['again', 'save-png', 'save-svg', 'copy', 'explore', 'lang'].map(
            id => document.getElementById(id).textContent),
        help: document.getElementById('help').textContent,
        codes: [...document.querySelectorAll('#codes p')].map(p => p.textContent),
        errors: [...document.querySelectorAll('#error > *')].map(l => l.textContent),
    }));
}

test('#lang=en: the menu, the screen, the files and the page\'s texts in English', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {hash: '#lang=en'});
    await menuIs(p.page, menuOf(['--lang=en']));
    const texts = await pageTexts(p.page);
    assert.equal(texts.lang, 'en');
    assert.equal(texts.title, 'Methods of coding information on magnetic media');
    assert.deepEqual(texts.buttons, ['Again', 'Save PNG', 'Save SVG', 'Copy the codes', 'Explore',
                                     'Romana']);
    assert.ok(texts.help.startsWith('Type on the keyboard'), texts.help);
    const explained = s.native(['--lang=en', '--explain']).stdout;
    for (const paragraph of texts.codes)
        assert.ok(explained.replace(/\n/g, ' ').includes(paragraph), paragraph);
    assert.deepEqual(texts.errors, []);
    await p.close();

    const bits = '10110001';
    const q = await s.openPage(shared.browser, {hash: `#bits=${bits}&lang=en`});
    await s.screenShown(q.page);
    const native = s.pngOf(s.nativeFile('figure.png', [`--bits=${bits}`, '--lang=en']));
    s.sameScreen(await s.canvasPixels(q.page), native.pixels, 'the English screen');
    assert.equal(native.texts.Description, `Methods of coding information on magnetic media: ${bits}`);
    await q.page.click('#save-png');
    const png = s.pngOf(await s.downloaded(q.downloads, 'linecodes.png'));
    assert.deepEqual(png.texts, native.texts);
    await q.page.click('#save-svg');
    const svg = await s.downloaded(q.downloads, 'linecodes.svg');
    assert.ok(svg.equals(s.nativeFile('figure.svg', [`--bits=${bits}`, '--lang=en'])), 'the SVG');
    await q.close();
});

test('the language button opens the page afresh in the other language, the sequence kept',
     s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=0110'});
    await s.screenShown(p.page);
    assert.equal((await pageTexts(p.page)).buttons[5], 'English');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#lang')]);
    await s.until('the English page', async () => (await pageTexts(p.page)).lang === 'en');
    await s.screenShown(p.page);
    assert.equal(await p.page.evaluate(() => location.hash), '#bits=0110&lang=en');
    s.sameScreen(await s.canvasPixels(p.page),
                 s.pngOf(s.nativeFile('x.png', ['--bits=0110', '--lang=en'])).pixels, 'English');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#lang')]);
    await s.until('the Romanian page', async () => (await pageTexts(p.page)).lang === 'ro');
    assert.equal(await p.page.evaluate(() => location.hash), '#bits=0110&lang=ro');
    await p.close();
});

test('a language the page does not know is said in one line, and the page speaks Romanian',
     s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#lang=fr'});
    await menuIs(p.page, menuOf([]));
    const said = s.native(['--lang=fr']).stderr.trimEnd().replace('--lang', '#lang');
    assert.deepEqual((await pageTexts(p.page)).errors, [said]);
    await p.close();
});
