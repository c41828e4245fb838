'use strict';
// The page by touch and at every width: its on-screen keys act as the keys they stand for, a
// tap on the screen ends the run or, while exploring, changes the bit under it; from 320 to
// 2560 CSS pixels wide nothing scrolls sideways and no control covers another.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// The on-screen key for key, in the keys shown (the keypad or exploring's), tapped.
async function tapKey(page, key) {
    const buttons = await page.$$('[data-key]');
    for (const button of buttons) {
        const [own, shown] = await button.evaluate(b => [b.dataset.key, b.checkVisibility()]);
        if (own === key && shown) return button.tap();
    }
    assert.fail(`no on-screen key ${JSON.stringify(key)} shown`);
}

// Lines answered with the keypad alone, each once the program asks for it.
async function tapLines(page, lines) {
    await s.dialogue(() => s.consoleRows(page), async line => {
        for (const key of line) await tapKey(page, key);
        await tapKey(page, 'Enter');
    }, lines);
}

// The boxes of what is shown and can be tapped or read, each with what it is.
function shownBoxes(page) {
    return page.$$eval('button, #screen, #console, #help', els => els
        .filter(e => e.checkVisibility())
        .map(e => {
            const r = e.getBoundingClientRect();
            const name = e.id ? `#${e.id}` : `[data-key=${JSON.stringify(e.dataset.key)}]`;
            return {name, left: r.left, right: r.right, top: r.top + scrollY,
                    bottom: r.bottom + scrollY, width: r.width, height: r.height};
        }));
}

async function laidOut(page, what) {
    const view = await page.evaluate(() => {
        const console = document.getElementById('console');
        return {width: innerWidth, scrollWidth: document.documentElement.scrollWidth,
                consoleCut: console.scrollWidth > console.clientWidth};
    });
    assert.equal(view.scrollWidth, view.width, `${what}: no scrolling sideways`);
    assert.equal(view.consoleCut, false, `${what}: the console's rows wrapped, none cut`);
    const boxes = await shownBoxes(page);
    assert.ok(boxes.length > 1, what);
    for (const b of boxes) {
        assert.ok(b.left >= 0 && b.right <= view.width + 0.5 && b.top >= 0,
                  `${what}: ${b.name} leaves the page: ${JSON.stringify(b)}`);
        if (b.name.startsWith('[data-key'))
            assert.ok(b.width >= 44 && b.height >= 44, `${what}: ${b.name} too small for a finger`);
    }
    for (const [i, a] of boxes.entries())
        for (const b of boxes.slice(i + 1)) {
            const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
            const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
            assert.ok(across <= 0.5 || down <= 0.5, `${what}: ${a.name} overlaps ${b.name}`);
        }
    return boxes;
}

test('at 390x844 by touch, the dialogue tapped on the keypad draws the native screen; the help ' +
     'speaks of tapping, a tap on the screen ends the run and Again is a tap', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {viewport: phone});
    await s.menuShown(p.page);
    assert.match(await p.page.$eval('#help', e => e.textContent), /^Atingeti /);
    const size = await p.page.$eval('#console', e => parseFloat(getComputedStyle(e).fontSize));
    assert.ok(size >= 12, `the console in ${size} px`);

    await tapLines(p.page, [['2'], ['8'], ['9', 'Backspace', '1'], ...[...'0110001'].map(b => [b])]);
    await s.screenShown(p.page);
    const input = '2\n8\n1\n0\n1\n1\n0\n0\n0\n1\n';
    const native = s.pngOf(s.nativeFile('screen.png', [], input));
    s.sameScreen(await s.canvasPixels(p.page), native.pixels, 'the canvas');
    const width = await p.page.$eval('#screen', e => e.getBoundingClientRect().width);
    assert.ok(width > 389 && width <= 390, `the drawing ${width} CSS px wide, the page's width`);

    await p.page.tap('#screen');
    await s.until('the end of the run', async () => !(await s.isScreenShown(p.page)));
    await p.page.tap('#again');
    await s.menuShown(p.page);
    await p.close();
});

test('the keypad\'s keys are echoed and refused as the keyboard\'s, and the keypad shows only ' +
     'while the program takes keys', s.bounded, async () => {
    const p = await s.openPage(shared.browser, {viewport: phone});
    await s.menuShown(p.page);
    // A length and a fourth 1 refused: the console's rows the same as typed on the keyboard,
    // the second refusal longer than a row the phone has room for.
    const lines = [['2'], ['2', '5'], ['4'], ['1'], ['1'], ['1'], ['1', '2', 'Backspace']];
    await tapLines(p.page, lines);
    const tapped = await s.consoleRows(p.page);
    assert.ok(tapped.some(row => row.length > 60), 'a row longer than the phone is wide');
    await laidOut(p.page, 'a refusal at 390x844');
    const q = await s.openPage(shared.browser, {viewport: phone});
    await s.typeOnPage(q.page, lines);
    assert.deepEqual(tapped, await s.consoleRows(q.page));
    await q.close();
    await tapLines(p.page, [['0']]);
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#keypad', e => e.checkVisibility()), false, 'on the screen');
    await p.page.tap('#screen');
    await s.until('the end of the run', async () => !(await s.isScreenShown(p.page)));
    assert.equal(await p.page.$eval('#keypad', e => e.checkVisibility()), false, 'after the run');
    await p.close();
});

test('exploring by touch: the keys tapped and a tap on a bit\'s cell act as the native ' +
     '--explore given the keys, and Done ends it', s.bounded, async () => {
    const now = 1700000000123; // in milliseconds, as the page's clock gives it
    const seed = Math.floor(now / 1000) % 65536;
    const p = await s.openPage(shared.browser, {
        viewport: phone, hash: '#bits=10110001', before: `Date.now = () => ${now};`,
    });
    await s.screenShown(p.page);
    await p.page.tap('#explore');
    await s.until('the keys of exploring', () => p.page.$eval('#explore-keys', e => e.checkVisibility()));
    assert.match(await p.page.$eval('#explore-help', e => e.textContent), /^Atingeti /);
    await laidOut(p.page, 'exploring at 390x844');

    // R first, so that the cell tapped is one of twenty; then each key, and what the native
    // program is typed for it.
    const left = '\x1b[D', right = '\x1b[C';
    const steps = [
        ['r', 'r'], ['ArrowRight', right], [' ', ' '],
        [{cell: 5}, left.repeat(20) + right.repeat(5) + ' '],
        ['1', '1'], ['-', '-'], ['ArrowLeft', left], ['+', '+'], ['0', '0'],
    ];
    for (const [key] of steps) {
        if (key.cell === undefined) {
            await tapKey(p.page, key);
            continue;
        }
        const box = await p.page.$eval('#screen', e => {
            const r = e.getBoundingClientRect();
            return {left: r.left, top: r.top, width: r.width, height: r.height};
        });
        const cell = Math.floor((640 - 40) / 20);
        await p.page.touchscreen.tap(box.left + (40 + (key.cell + 0.5) * cell) * box.width / 640,
                                     box.top + 60 * box.height / 480);
    }
    await tapKey(p.page, 'Escape');
    await s.until('the end', async () => !(await s.isScreenShown(p.page)));

    const typed = steps.map(step => step[1]).join('') + 'q';
    const printed = s.native(['--bits=10110001', `--seed=${seed}`, '--explore', '--display=none',
                              '--print'], typed);
    assert.equal(printed.status, 0, printed.stderr);
    const bits = /^SECV\. ([01]+)\n/.exec(printed.stdout)[1];
    assert.equal(bits.length, 20);
    const native = s.pngOf(s.nativeFile('screen.png', [`--bits=${bits}`])).pixels;
    s.sameScreen(await s.canvasPixels(p.page), native, 'the canvas after Done');
    await p.close();
});

test('from 320 to 2560 CSS px wide, upright and lying, nothing scrolls sideways and no control ' +
     'covers another or leaves the page, in the dialogue, on the screen and exploring',
     s.bounded, async () => {
    for (const width of [320, 390, 768, 1366, 2560])
        for (const height of [Math.round(width * 16 / 9), Math.round(width * 9 / 16)]) {
            const what = `${width}x${height}`;
            const p = await s.openPage(shared.browser, {viewport: {width, height}});
            await s.menuShown(p.page);
            await laidOut(p.page, `${what}, the menu`);
            const size = await p.page.$eval('#console', e => parseFloat(getComputedStyle(e).fontSize));
            assert.ok(size >= 12, `${what}: the console in ${size} px`);
            await s.typeOnPage(p.page, [['1']]);
            await s.screenShown(p.page);
            const boxes = await laidOut(p.page, `${what}, the screen`);
            // The drawing as wide as the page, or as tall as the room under it allows.
            const screen = boxes.find(b => b.name === '#screen');
            assert.ok(screen.width >= Math.min(640, width - 1) ||
                      screen.height >= Math.min(480, height - screen.top - 1),
                      `${what}: the drawing ${screen.width}x${screen.height}`);
            await p.page.click('#explore');
            await s.until('the keys of exploring',
                          () => p.page.$eval('#explore-keys', e => e.checkVisibility()));
            await laidOut(p.page, `${what}, exploring`);
            await p.page.keyboard.press('Escape');
            await s.until('the end', async () => !(await s.isScreenShown(p.page)));
            await laidOut(p.page, `${what}, after the run`);
            await p.close();
        }
});
