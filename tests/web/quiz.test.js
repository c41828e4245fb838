'use strict';
// The exercises on the page: #quiz=N&seed=S asks the questions the native --quiz=N --seed=S
// asks, on the screen, answered by keys or by taps on the on-screen keys alone; the verdicts and
// the score said in the live region, and the console left with the native transcript. The
// buttons Exercitii open the page afresh on them, from the screen and from the menu.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

const {answerKey} = s;

function said(page) {
    return page.$eval('#said', e => e.textContent);
}

async function saidMatches(page, pattern, what) {
    await s.until(what, async () => pattern.test(await said(page)));
}

// The line under the transcript once the run has ended.
const ended = 'Rularea s-a incheiat; Din nou o porneste iar.';

async function consoleIs(page, transcript) {
    await s.until('the transcript on the console',
                  async () => (await s.consoleRows(page)).join('\n') === transcript);
}

test('#quiz=3&seed=: the native questions answered by keys, a blank answer refused with the ' +
     'beep, the verdicts and the score said, the native transcript left on the console',
     s.bounded, async () => {
    const key = answerKey(3, 5);
    const p = await s.openPage(shared.browser, {hash: '#quiz=3&seed=5'});
    await s.screenShown(p.page);
    await saidMatches(p.page, /^Intrebarea 1 din 3\. .* de scris[:,] /,
                      'the first question said, with what to type');
    assert.equal(await p.page.$eval('#quiz-keys', e => e.checkVisibility()), true);
    for (const id of ['copy', 'explore', 'step'])
        assert.equal(await p.page.$eval(`#${id}`, e => e.checkVisibility()), false, id);
    // Blank: refused, with the beep, said in the quiz's own words, and asked again.
    await p.page.keyboard.press('Enter');
    await s.until('the beep', () => p.page.evaluate(() => window.recorded.tones.length > 0));
    await saidMatches(p.page, /^RASPUNSUL TREBUIE SA AIBA \d+ NIVELURI, FIECARE 0 SAU 1 !!!$/,
                      'the refusal said as the screen says it');
    for (const [k, answer] of key.answers.entries()) {
        await p.page.keyboard.type(answer.slice(0, -1) + 'x');
        await p.page.keyboard.press('Backspace');
        await p.page.keyboard.type(answer.slice(-1));
        await p.page.keyboard.press('Enter');
        await saidMatches(p.page, new RegExp(`Corect\\. Scor: ${k + 1} din ${k + 1}$`),
                          `the verdict of question ${k + 1}`);
        if (k + 1 < key.answers.length) {
            await p.page.keyboard.press(' ');
            await saidMatches(p.page, new RegExp(`^Intrebarea ${k + 2} din 3\\. `),
                              `question ${k + 2} said`);
        }
    }
    assert.match(await p.page.evaluate(() => location.hash), /^#quiz=3&seed=5$/);
    await p.page.keyboard.press('q');
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));
    // The transcript is the native one, and the blank answer with its refusal before it.
    const rows = await s.consoleRows(p.page);
    assert.equal(rows.pop(), ended, 'the run\'s end said under the transcript');
    const refusal = rows.findIndex(row => row.endsWith('!!!'));
    assert.ok(refusal > 0, rows.join('\n'));
    assert.equal(rows[refusal - 1], rows[refusal + 1].slice(0, rows[refusal - 1].length));
    rows.splice(refusal - 1, 2);
    assert.equal(rows.join('\n'), key.transcript);
    assert.equal(rows[rows.length - 1], 'Scor: 3 din 3');
    assert.equal(await p.page.$eval('#quiz-keys', e => e.checkVisibility()), false);
    assert.equal(await p.page.$eval('#again', e => e.checkVisibility()), true);
    await p.close();
});

test('on a phone the exercises are answered by taps alone: the keys, the codes\' names and a ' +
     'tap on the screen to go on', s.bounded, async () => {
    // A seed whose questions ask each kind.
    let seed = 1, key;
    for (;; seed++) {
        key = answerKey(3, seed);
        if (new Set(key.kinds).size === 3) break;
        assert.ok(seed < 60, 'a seed asks every kind');
    }
    const p = await s.openPage(shared.browser, {hash: `#quiz=3&seed=${seed}`, viewport: phone});
    await s.screenShown(p.page);
    for (const [k, answer] of key.answers.entries()) {
        await saidMatches(p.page, new RegExp(`^Intrebarea ${k + 1} din 3\\. `), `question ${k + 1}`);
        if (key.kinds[k] === 'name') {
            await (await p.page.$(`#quiz-keys [data-type="${answer}"]`)).tap();
        } else {
            for (const c of answer) await (await p.page.$(`#quiz-keys [data-key="${c}"]`)).tap();
        }
        await (await p.page.$('#quiz-keys [data-key="Enter"]')).tap();
        await saidMatches(p.page, new RegExp(`Corect\\. Scor: ${k + 1} din ${k + 1}$`),
                          `the verdict of question ${k + 1}`);
        await (await p.page.$('#screen')).tap();
    }
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));
    await consoleIs(p.page, `${key.transcript}\n${ended}`);
    await p.close();
});

test('Exercitii opens the page afresh on five questions, from the screen shown and from the ' +
     'menu, the language and theme kept, the sequence left out', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=10110001&lang=en&theme=light'});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#quiz', b => b.textContent), 'Exercises');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#quiz')]);
    await s.screenShown(p.page);
    assert.equal(await p.page.evaluate(() => location.hash), '#lang=en&theme=light&quiz');
    await s.until('the first of five said', async () => /^Question 1 of 5\. /.test(await said(p.page)));
    await p.close();

    const q = await s.openPage(shared.browser);
    await s.menuShown(q.page);
    await Promise.all([q.page.waitForNavigation(), q.page.click('#quiz-menu')]);
    await s.screenShown(q.page);
    await saidMatches(q.page, /^Intrebarea 1 din 5\. /, 'the first of five said');
    await q.close();

    const r = await s.openPage(shared.browser, {hash: '#quiz=30'});
    await s.menuShown(r.page);
    assert.match(await r.page.$eval('#error', e => e.textContent), /#quiz cere .* nu "30"/);
    await r.close();
});
