'use strict';
// While a view runs on the screen, no button of a view that cannot go with it can be pressed:
// it is disabled, or not shown, as the table of views says; pressing one does nothing, and a
// disabled button looks disabled, dimmer and without the pointer.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();

// The views' buttons, by id, with what can be seen and pressed of each.
function buttons(page) {
    return page.$$eval('button[id]', all => Object.fromEntries(all.map(b => [b.id, {
        seen: b.checkVisibility(), disabled: b.disabled,
    }])));
}

// Each running view, the buttons that go with it and those of the views that do not. The
// exercises hide every other view's button, the others disable those that cannot go with them.
const cases = [
    ['#bits=10110001&step', ['stats', 'copy', 'save-png'],
     ['quiz', 'explore', 'step', 'worksheet', 'group', 'read']],
    ['#bits=10110001&explore', ['stats', 'group', 'copy'],
     ['quiz', 'explore', 'step', 'worksheet', 'read']],
    ['#bits=10110001&read', ['stats', 'group'], ['quiz', 'explore', 'step', 'worksheet', 'read']],
    ['#quiz=2&seed=3', ['quiz', 'save-png'],
     ['explore', 'step', 'worksheet', 'stats', 'group', 'read', 'spectrum', 'copy']],
];

test('while a view runs, the buttons of the views that cannot go with it cannot be pressed, ' +
     'and pressing one does nothing', s.bounded, async () => {
    for (const [hash, free, barred] of cases) {
        const p = await s.openPage(shared.browser, {hash});
        await s.screenShown(p.page);
        await s.until(`${hash}: the view running`,
                      () => p.page.evaluate(() => /view-/.test(document.body.className)));
        const shown = await buttons(p.page);
        for (const id of free)
            assert.ok(shown[id].seen && !shown[id].disabled, `${hash}: #${id} can be pressed`);
        for (const id of barred)
            assert.ok(!shown[id].seen || shown[id].disabled, `${hash}: #${id} cannot be pressed`);

        // Each disabled one pressed: the page is neither opened afresh nor changed.
        await p.page.evaluate(() => { window.kept = true; });
        const before = await p.page.evaluate(() => location.hash);
        const pixels = await s.canvasPixels(p.page);
        for (const id of barred.filter(id => shown[id].seen)) await p.page.click(`#${id}`);
        await new Promise(r => setTimeout(r, 300));
        assert.equal(await p.page.evaluate(() => window.kept), true, `${hash}: not opened afresh`);
        assert.equal(await p.page.evaluate(() => location.hash), before, hash);
        assert.ok((await s.canvasPixels(p.page)).equals(pixels), `${hash}: the screen unchanged`);
        assert.equal(await s.isScreenShown(p.page), true, `${hash}: the view still runs`);
        await p.close();
    }
});

// The contrast of two colours "rgb(r, g, b)" as WCAG computes it.
function contrast(a, b) {
    const luminance = colour => {
        const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map(c => {
            const v = Number(c) / 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

test('a disabled button is dimmer than an enabled one and shows no pointer, in both themes',
     s.bounded, async () => {
    for (const theme of ['dark', 'light']) {
        const p = await s.openPage(shared.browser, {hash: `#bits=10110001&step&theme=${theme}`});
        await s.until('stepping', () => p.page.$eval('#explore', b => b.disabled));
        const look = id => p.page.$eval(id, b => {
            const style = getComputedStyle(b);
            return {colour: style.color, background: style.backgroundColor, cursor: style.cursor};
        });
        const enabled = await look('#stats'), disabled = await look('#worksheet');
        assert.equal(enabled.cursor, 'pointer', theme);
        assert.notEqual(disabled.cursor, 'pointer', theme);
        const on = contrast(enabled.colour, enabled.background);
        const off = contrast(disabled.colour, disabled.background);
        assert.ok(on >= 4.5, `${theme}: an enabled button's text at ${on.toFixed(2)}:1`);
        assert.ok(off < on / 2,
                  `${theme}: a disabled one's at ${off.toFixed(2)}:1, against ${on.toFixed(2)}`);
        await p.close();
    }
});
