'use strict';
// The page's notes on its address: each names the address's key (#seed, #quiz, #bits, #lang,
// #theme, #convention), with the program's name before it, in the page's language; a part the
// command line would refuse beside another is left out, and a note says which, and beside what.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

// The address (less its language), then its notes in Romanian and in English; null where the
// page cannot be in English (an unknown language leaves it in Romanian).
const cases = [
    ['seed=abc', ['linecodes: #seed cere un numar intre 0 si 65535, nu "abc"'],
     ['linecodes: #seed needs a number from 0 to 65535, not "abc"']],
    ['quiz=30', ['linecodes: #quiz cere un numar de intrebari intre 1 si 20, nu "30"'],
     ['linecodes: #quiz needs a number of questions from 1 to 20, not "30"']],
    ['quiz=', ['linecodes: #quiz cere un numar de intrebari intre 1 si 20, nu ""'],
     ['linecodes: #quiz needs a number of questions from 1 to 20, not ""']],
    ['bits=0000', ['linecodes: secventa din #bits "0000" are mai mult de 3 biti succesivi de ' +
                   'acelasi fel'],
     ['linecodes: the sequence in #bits "0000" has more than 3 equal bits in a row']],
    ['theme=pink',
     ['linecodes: valoare necunoscuta pentru #theme: "pink" (se poate dark sau light)'],
     ['linecodes: unknown value for #theme: "pink" (it can be dark or light)']],
    ['lang=xx', ['linecodes: valoare necunoscuta pentru #lang: "xx" (se poate ro sau en)'], null],
    // Of views the command line refuses together the page takes the one of the higher rank, and
    // each left out is said, beside the one it does not go with; so is a sequence left out.
    ['quiz&bits=1011', ['linecodes: #bits lasat deoparte: nu merge cu #quiz'],
     ['linecodes: #bits left out: it does not go with #quiz']],
    ['quiz&step', ['linecodes: #step lasat deoparte: nu merge cu #quiz'],
     ['linecodes: #step left out: it does not go with #quiz']],
    ['spectrum&quiz', ['linecodes: #quiz lasat deoparte: nu merge cu #spectrum'],
     ['linecodes: #quiz left out: it does not go with #spectrum']],
    ['step&explore&bits=0110', ['linecodes: #step lasat deoparte: nu merge cu #explore'],
     ['linecodes: #step left out: it does not go with #explore']],
    ['bits=0110&quiz&step&worksheet',
     ['linecodes: #bits lasat deoparte: nu merge cu #quiz',
      'linecodes: #step lasat deoparte: nu merge cu #quiz',
      'linecodes: #worksheet lasat deoparte: nu merge cu #quiz'],
     ['linecodes: #bits left out: it does not go with #quiz',
      'linecodes: #step left out: it does not go with #quiz',
      'linecodes: #worksheet left out: it does not go with #quiz']],
    // A count the exercises cannot have leaves them out, and the sequence beside them stays.
    ['quiz=0&bits=0110', ['linecodes: #quiz cere un numar de intrebari intre 1 si 20, nu "0"'],
     ['linecodes: #quiz needs a number of questions from 1 to 20, not "0"']],
    ['convention=pe-ieee,foo',
     ['linecodes: nu exista conventia "foo" pentru #convention (se poate pe-ieee, nrzi-space, ' +
      'tb-dicode, duo-precoded sau rll27-wd)'],
     ['linecodes: there is no convention "foo" for #convention (it can be pe-ieee, nrzi-space, ' +
      'tb-dicode, duo-precoded or rll27-wd)']],
    ['convention=tb-dicode,tb-dicode',
     ['linecodes: conventia "tb-dicode" este data de doua ori in #convention (se poate pe-ieee, ' +
      'nrzi-space, tb-dicode, duo-precoded sau rll27-wd)'],
     ['linecodes: the convention "tb-dicode" is given twice in #convention (it can be pe-ieee, ' +
      'nrzi-space, tb-dicode, duo-precoded or rll27-wd)']],
    // Views that go together, and a seed beside a sequence, are no note.
    ['bits=0110&group&explore&seed=7&theme=light&convention=rll27-wd', [], []],
];

// The program has started: it shows its screen, or its console asks.
async function started(page) {
    await s.until('the program', async () =>
        (await s.isScreenShown(page)) || s.asking(await s.consoleRows(page)));
}

test('each note of the address names its key, in the page\'s language', s.bounded, async () => {
    for (const [address, ro, en] of cases)
        for (const [lang, notes] of [['ro', ro], ['en', en]]) {
            if (!notes) continue;
            const hash = `#${address}${lang === 'en' ? '&lang=en' : ''}`;
            const p = await s.openPage(shared.browser, {hash});
            await started(p.page);
            assert.deepEqual(await p.page.$$eval('#error > *', l => l.map(e => e.textContent)),
                             notes, hash);
            await p.close();
        }
});

test('an address the user changes opens what it names; the page\'s own following of what is ' +
     'shown does not restart the run', s.bounded, async () => {
    const counted = `addEventListener('hashchange', () => { window.changes++; });
window.changes = 0;`;
    const p = await s.openPage(shared.browser, {hash: '#bits=1011&explore', before: counted});
    await s.screenShown(p.page);
    await p.page.evaluate(() => { window.same_page = true; });
    // Exploring, each bit set is followed in the address, in the same run.
    for (const [key, bits] of [['0', '0011'], ['1', '1011']]) {
        await p.page.keyboard.press(key);
        await s.until(`#bits=${bits} followed`,
                      () => p.page.evaluate(b => location.hash.startsWith(`#bits=${b}&`), bits));
    }
    assert.deepEqual(await p.page.evaluate(() => [window.same_page, window.changes]),
                     [true, 0]);
    assert.equal(await s.isScreenShown(p.page), true);

    // Another sequence put in the address: its screen, drawn afresh, without exploring.
    await p.page.evaluate(() => { location.hash = '#bits=1100'; });
    await s.until('the page opened afresh', () => p.page.evaluate(() =>
        !window.same_page && document.body.classList.contains('screen-shown') &&
        location.hash.startsWith('#bits=1100&')));
    const native = s.pngOf(s.nativeFile('screen.png', ['--bits=1100'])).pixels;
    s.sameScreen(await s.canvasPixels(p.page), native, 'the sequence the address names');
    assert.doesNotMatch(await p.page.evaluate(() => location.hash), /explore/);
    await p.close();
});
