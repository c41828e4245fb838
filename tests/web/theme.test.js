'use strict';
// The page in the light theme: #theme=light draws the screen and saves the files as the native
// program does with --theme=light, and its theme button opens it afresh in the other theme.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const {PNG} = require('pngjs');
const s = require('./support.js');

const shared = s.sharedBrowser();

test('#theme=light: the screen and the downloads are the native --theme=light ones', s.bounded,
     async () => {
    const bits = '10110001';
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}&theme=light`});
    await s.screenShown(p.page);
    const native = s.pngOf(s.nativeFile('light.png', [`--bits=${bits}`, '--theme=light']));
    s.sameScreen(await s.canvasPixels(p.page), native.pixels, 'the light screen');
    await p.page.click('#save-png');
    const png = s.pngOf(await s.downloaded(p.downloads, 'linecodes.png'));
    s.sameScreen(png.pixels, native.pixels, 'the light PNG');
    await p.page.click('#save-svg');
    const svg = await s.downloaded(p.downloads, 'linecodes.svg');
    assert.ok(svg.equals(s.nativeFile('light.svg', [`--bits=${bits}`, '--theme=light'])),
              'the light SVG, byte for byte');
    assert.equal(await p.page.evaluate(() => document.body.classList.contains('light')), true);
    await p.close();
});

test('the theme button opens the page afresh in the other theme, the rest kept', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=0110&lang=en'});
    await s.screenShown(p.page);
    assert.equal(await p.page.$eval('#theme', b => b.textContent), 'White background');
    await Promise.all([p.page.waitForNavigation(), p.page.click('#theme')]);
    await s.until('the light page',
                  () => p.page.evaluate(() => document.body.classList.contains('light')));
    await s.screenShown(p.page);
    assert.match(await p.page.evaluate(() => location.hash), /theme=light/);
    assert.match(await p.page.evaluate(() => location.hash), /lang=en/);
    s.sameScreen(await s.canvasPixels(p.page),
                 s.pngOf(s.nativeFile('x.png', ['--bits=0110', '--theme=light', '--lang=en'])).pixels,
                 'light');
    assert.equal(await p.page.$eval('#theme', b => b.textContent), 'Black background');
    await p.close();
});

test('a theme the page does not know is said in one line, and the screen is dark', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {hash: '#bits=01&theme=pink'});
    await s.screenShown(p.page);
    const said = s.native(['--theme=pink']).stderr.trimEnd().replace('--theme', '#theme');
    assert.deepEqual(await p.page.$$eval('#error > *', l => l.map(e => e.textContent)), [said]);
    s.sameScreen(await s.canvasPixels(p.page), s.pngOf(s.nativeFile('d.png', ['--bits=01'])).pixels,
                 'dark');
    await p.close();
});

test('the light page leaves no dark strip at its top on a phone or a tablet', s.bounded,
     async () => {
    for (const viewport of [{width: 390, height: 844, deviceScaleFactor: 3, isMobile: true},
                            {width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true}]) {
        const p = await s.openPage(shared.browser, {hash: '#bits=0110&theme=light', viewport});
        await s.screenShown(p.page);
        // The top rows, above the first button, all the page's white.
        const top = PNG.sync.read(await p.page.screenshot(
            {clip: {x: 0, y: 0, width: viewport.width, height: 6}}));
        const dark = [];
        for (let i = 0; i < top.data.length; i += 4)
            if (top.data[i] < 0xf0 || top.data[i + 1] < 0xf0 || top.data[i + 2] < 0xf0)
                dark.push(i / 4);
        assert.deepEqual(dark.slice(0, 5), [],
                         `${viewport.width}x${viewport.height}: dark pixels`);
        await p.close();
    }
});
