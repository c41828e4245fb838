'use strict';
// Stepping on the page: #step (and #step in the address) turns the waiting screen into the
// native --step, its keys and on-screen keys going from bit to bit, P playing on by itself;
// under the screen, what the bit shown does in each code, as the native --step --print says it;
// Done leaves the whole screen, the native one.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// The native lesson of the bits, a block of lines for each bit: its line, then one a code.
function lessonOf(bits, lang = 'ro') {
    const r = s.native([`--bits=${bits}`, '--step', '--print', '--display=none', `--lang=${lang}`]);
    assert.equal(r.status, 0, r.stderr);
    const lines = r.stdout.split('\n').filter(line => line !== '');
    assert.equal(lines.length, 9 * bits.length);
    const blocks = [];
    for (let k = 0; k < bits.length; k++)
        blocks.push(lines.slice(9 * k, 9 * k + 9).join('\n') + '\n');
    return blocks;
}

function shownLesson(page) {
    return page.$eval('#lesson', e => e.checkVisibility() ? e.textContent : null);
}

async function lessonIs(page, block, what) {
    await s.until(`the lesson of ${what}`, async () => (await shownLesson(page)) === block);
}

// The on-screen key for key among stepping's, tapped.
async function tapStepKey(page, key) {
    const button = await page.$(`#step-keys [data-key=${JSON.stringify(key)}]`);
    assert.ok(button && await button.evaluate(b => b.checkVisibility()), `the key ${key} shown`);
    await button.tap();
}

async function ended(page, bits, lang = 'ro') {
    await s.until('the end', async () => !(await s.isScreenShown(page)));
    const native = s.pngOf(s.nativeFile('screen.png', [`--bits=${bits}`, `--lang=${lang}`]));
    s.sameScreen(await s.canvasPixels(page), native.pixels, 'the canvas after Done');
    assert.equal(await page.$eval('#lesson', e => e.checkVisibility()), false, 'no lesson left');
    assert.equal(await page.$eval('#step-keys', e => e.checkVisibility()), false, 'no keys left');
}

test('#step: the keys go from bit to bit and code to code as the native --step, the lesson ' +
     'under the screen is --step --print\'s, and Esc leaves the whole screen', s.bounded,
     async () => {
    const bits = '10110001';
    const blocks = lessonOf(bits);
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}`});
    await p.page.setViewport({width: 1400, height: 1050});
    await s.screenShown(p.page);
    assert.equal(await shownLesson(p.page), null, 'no lesson before stepping');
    const whole = await s.canvasPixels(p.page);
    const screenWidth = await p.page.$eval('#screen', e => e.getBoundingClientRect().width);
    await p.page.click('#step');
    await lessonIs(p.page, blocks[0], 'bit 1');
    assert.ok(!(await s.canvasPixels(p.page)).equals(whole), 'the bands cut after bit 1');
    assert.match(await p.page.evaluate(() => location.hash), /^#bits=10110001&lang=ro&step$/);
    assert.equal(await p.page.$eval('#step', b => b.disabled), true, 'no second stepping');
    assert.equal(await p.page.$eval('#explore', b => b.disabled), true, 'no exploring meanwhile');
    // The screen keeps the size it has alone, twice its own, the keys and the lesson under it.
    const box = await p.page.$eval('#screen', e => e.getBoundingClientRect().width);
    assert.equal(screenWidth, 1280);
    assert.equal(box, screenWidth);

    const steps = [['ArrowRight', 1], [' ', 2], ['Enter', 3], ['ArrowLeft', 2], ['End', 7],
                   ['ArrowRight', 7], ['Home', 0], ['ArrowLeft', 0]];
    for (const [key, bit] of steps) {
        await p.page.keyboard.press(key);
        await lessonIs(p.page, blocks[bit], `bit ${bit + 1} after ${JSON.stringify(key)}`);
    }
    // Down marks the next code: the canvas changes, the lesson (of every code) does not.
    const before = await s.canvasPixels(p.page);
    await p.page.keyboard.press('ArrowDown');
    await s.until('the next code marked',
                  async () => !(await s.canvasPixels(p.page)).equals(before));
    assert.equal(await shownLesson(p.page), blocks[0]);

    await p.page.keyboard.press('Escape');
    await ended(p.page, bits);
    assert.doesNotMatch(await p.page.evaluate(() => location.hash), /step/);
    assert.equal(await p.page.$eval('#again', b => b.checkVisibility()), true);
    await p.close();
});

test('P plays a bit after another by itself, + faster, and P pauses; in English the lesson is ' +
     'the English --step --print', s.bounded, async () => {
    const bits = '1001';
    const blocks = lessonOf(bits, 'en');
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}&lang=en&step`});
    await lessonIs(p.page, blocks[0], 'bit 1, stepping at once');
    assert.equal(await p.page.$eval('#step', b => b.textContent), 'Step by step');
    await p.page.keyboard.press('+');
    await p.page.keyboard.press('+');
    await p.page.keyboard.press('p');
    // A bit each 250 ms, with no key: the last one reached, where the play stops.
    const start = Date.now();
    await lessonIs(p.page, blocks[3], 'the last bit, played to');
    const took = Date.now() - start;
    assert.ok(took >= 600, `three bits played in ${took} ms, not at once`);
    await new Promise(r => setTimeout(r, 400));
    assert.equal(await shownLesson(p.page), blocks[3], 'the play stops at the last bit');
    // P at the last bit plays again from the first; P pauses it there.
    await p.page.keyboard.press('P');
    await lessonIs(p.page, blocks[0], 'the first bit again');
    await p.page.keyboard.press('P');
    const paused = await shownLesson(p.page);
    await new Promise(r => setTimeout(r, 600));
    assert.equal(await shownLesson(p.page), paused, 'paused');
    await p.page.keyboard.press('q');
    await ended(p.page, bits, 'en');
    await p.close();
});

test('by touch alone: #step tapped, stepping\'s keys tapped step and play, each big enough ' +
     'for a finger, and Done leaves the whole screen', s.bounded, async () => {
    const bits = '0110';
    const blocks = lessonOf(bits);
    const p = await s.openPage(shared.browser, {viewport: phone, hash: `#bits=${bits}`});
    await s.screenShown(p.page);
    await p.page.tap('#step');
    await lessonIs(p.page, blocks[0], 'bit 1');
    assert.match(await p.page.$eval('#step-help', e => e.textContent), /^Tastele /);
    const keys = await p.page.$$eval('#step-keys button', els => els.map(e => {
        const r = e.getBoundingClientRect();
        return {key: e.dataset.key, text: e.textContent, width: r.width, height: r.height,
                right: r.right};
    }));
    assert.deepEqual(keys.map(k => k.key),
                     ['ArrowLeft', 'ArrowRight', 'p', '+', '-', 'ArrowUp', 'ArrowDown', 'Escape']);
    for (const k of keys) {
        assert.ok(k.width >= 44 && k.height >= 44, `${k.key}: ${k.width}x${k.height}`);
        assert.ok(k.right <= phone.width, `${k.key} inside the page`);
    }
    assert.equal(keys[7].text, 'Gata');
    await tapStepKey(p.page, 'ArrowRight');
    await lessonIs(p.page, blocks[1], 'bit 2, tapped');
    await tapStepKey(p.page, 'ArrowLeft');
    await lessonIs(p.page, blocks[0], 'bit 1, tapped back');
    await tapStepKey(p.page, '+');
    await tapStepKey(p.page, 'p');
    await lessonIs(p.page, blocks[3], 'the last bit, played to');
    const before = await s.canvasPixels(p.page);
    await tapStepKey(p.page, 'ArrowDown');
    await s.until('the next code marked',
                  async () => !(await s.canvasPixels(p.page)).equals(before));
    await tapStepKey(p.page, 'Escape');
    await ended(p.page, bits);
    await p.close();
});

test('from 320 to 2560 CSS px wide, stepping scrolls nothing sideways, and the keys and the ' +
     'lesson stand under the screen, or beside it where the page leaves room', s.bounded,
     async () => {
    for (const [viewport, beside] of [[{width: 320, height: 569}, false],
                                      [{width: 1400, height: 1050}, false],
                                      [{width: 768, height: 432}, true],
                                      [{width: 2560, height: 1440}, true]]) {
        const what = `${viewport.width}x${viewport.height}`;
        const hash = '#bits=10110001100110011001&step';
        const p = await s.openPage(shared.browser, {viewport, hash});
        await s.until(`the lesson, ${what}`, async () => (await shownLesson(p.page)) !== null);
        const view = await p.page.evaluate(() => {
            const box = id => {
                const r = document.getElementById(id).getBoundingClientRect();
                return {top: r.top, bottom: r.bottom, left: r.left, right: r.right};
            };
            return {width: innerWidth, scrollWidth: document.documentElement.scrollWidth,
                    screen: box('screen'), keys: box('step-keys'), lesson: box('lesson')};
        });
        assert.equal(view.scrollWidth, view.width, `${what}: no scrolling sideways`);
        if (beside)
            assert.ok(view.screen.right <= view.keys.left + 0.5 &&
                      view.keys.top < view.screen.bottom, `${what}: the keys beside the screen`);
        else
            assert.ok(view.screen.bottom <= view.keys.top + 0.5,
                      `${what}: the keys under the screen`);
        assert.ok(view.keys.bottom <= view.lesson.top + 0.5, `${what}: the lesson under the keys`);
        assert.ok(view.lesson.right <= view.width + 0.5, `${what}: the lesson inside the page`);
        await p.page.keyboard.press('Escape');
        await s.until('the end', async () => !(await s.isScreenShown(p.page)));
        await p.close();
    }
});
