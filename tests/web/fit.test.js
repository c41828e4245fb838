'use strict';
// Every view is drawn as large as the screen alone is in the same window, whatever its keys and
// texts: from a projector to a phone, at a whole number of device pixels a screen pixel where
// that fills the room, else at the room's size drawn again sharp on #sharp; the keys beside the
// screen where the window leaves room for them, else under it.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

// Each window, and whether the keys stand beside the screen there.
const windows = [
    [{width: 1920, height: 1080}, true],
    [{width: 1366, height: 768}, true],
    [{width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true}, false],
    [{width: 320, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, false],
];

// Each view, its address and the keys that stand with it.
const views = [
    ['the screen', '#bits=10110001', null],
    ['stepping', '#bits=10110001&step', '#step-keys'],
    ['the exercises', '#quiz&seed=3', '#quiz-keys'],
    ['the spectra', '#spectrum&seed=3', null],
    ['reading back', '#bits=10110001&read', '#read-keys'],
];

// The screen's size in CSS pixels and in device pixels, #sharp's, and where the keys stand.
async function drawn(viewport, hash, keys) {
    const p = await s.openPage(shared.browser, {hash, viewport});
    await s.screenShown(p.page);
    if (keys)
        await s.until(`${hash}: its keys`, () => p.page.$eval(keys, e => e.checkVisibility()));
    // The sharp screen is drawn a frame after the screen.
    await p.page.evaluate(() => new Promise(r => {
        requestAnimationFrame(() => requestAnimationFrame(r));
    }));
    const seen = await p.page.evaluate(keys => {
        const box = e => e.getBoundingClientRect();
        const screen = box(document.getElementById('screen'));
        const sharp = document.getElementById('sharp');
        const k = keys && box(document.querySelector(keys));
        return {
            width: screen.width, height: screen.height, right: screen.right, bottom: screen.bottom,
            device: Math.round(screen.width * devicePixelRatio),
            sharp: sharp.checkVisibility() ? [sharp.width, sharp.height] : null,
            keys: k && {left: k.left, top: k.top},
            pageWidth: document.documentElement.scrollWidth,
        };
    }, keys);
    await p.close();
    return seen;
}

test('in every window, stepping, the exercises, the spectra and reading back are as large as ' +
     'the screen, sharp, their keys beside it where there is room', s.bounded, async () => {
    for (const [viewport, beside] of windows) {
        const where = `${viewport.width}x${viewport.height}`;
        const sizes = [];
        for (const [what, hash, keys] of views) {
            const seen = await drawn(viewport, hash, keys);
            sizes.push([what, seen]);
            const at = `${where}, ${what}`;
            assert.ok(seen.pageWidth <= viewport.width, `${at}: the page ${seen.pageWidth} wide`);
            if (seen.device % 640 === 0) assert.equal(seen.sharp, null, `${at}: #sharp hidden`);
            else assert.deepEqual(seen.sharp, [seen.device, Math.round(seen.height *
                                  (viewport.deviceScaleFactor || 1))], `${at}: drawn sharp`);
            if (!keys) continue;
            if (beside)
                assert.ok(seen.keys.left >= seen.right - 0.5 && seen.keys.top < seen.bottom,
                          `${at}: the keys beside the screen`);
            else
                assert.ok(seen.keys.top >= seen.bottom - 0.5, `${at}: the keys under the screen`);
        }
        const [, screen] = sizes[0];
        for (const [what, seen] of sizes.slice(1))
            assert.deepEqual([seen.width, seen.height], [screen.width, screen.height],
                             `${where}: ${what} as large as the screen`);
        if (viewport.width === 1920) assert.deepEqual([screen.width, screen.height], [1280, 960]);
        if (viewport.width === 1366)
            assert.ok(screen.width > 640 && screen.height > 480,
                      `1366x768: the screen ${screen.width}x${screen.height}`);
        if (viewport.isMobile) assert.ok(Math.abs(screen.width - viewport.width) < 1, where);
    }
});
