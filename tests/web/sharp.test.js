'use strict';
// The screen shown at a size that is no whole number of device pixels a screen pixel: drawn
// again on #sharp at that size, every line of a kind equally wide; at a whole multiple #sharp
// is hidden and #screen shows its own pixels, as before.
const assert = require('node:assert/strict');
const {test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();
const bits = '10110001';

// The level lines the native program draws for the sequence, from its SVG, where a line runs
// from the outer edge of its first pixel to that of its last: each as the screen pixels it
// covers, its thickness and whether it is dotted.
function levelLines() {
    const svg = s.nativeFile('lines.svg', [`--bits=${bits}`]).toString('latin1');
    const lines = [];
    for (const [line] of svg.matchAll(/<line [^>]*>/g)) {
        const at = name => Number(new RegExp(` ${name}="([^"]*)"`).exec(line)[1]);
        const [x1, y1, x2, y2] = ['x1', 'y1', 'x2', 'y2'].map(at);
        const horizontal = y1 === y2, vertical = x1 === x2;
        if (horizontal === vertical) continue;
        // The part of it on the screen, where the program's lines may run past its edge.
        const across = (horizontal ? y1 : x1) - 0.5, end = horizontal ? 639 : 479;
        const from = Math.max(Math.min(horizontal ? x1 : y1, horizontal ? x2 : y2), 0);
        const to = Math.min(Math.max(horizontal ? x1 : y1, horizontal ? x2 : y2) - 1, end);
        if (across < 0 || across > (horizontal ? 479 : 639) || to - from < 4) continue;
        lines.push({horizontal, across, from, to, thick: line.includes('stroke-width="3"'),
                    dotted: line.includes('stroke-dasharray')});
    }
    return lines;
}

// #sharp's pixels, read from a copy, and whether it and #screen show.
function sharpOf(page) {
    return page.evaluate(() => {
        const sharp = document.getElementById('sharp');
        const copy = document.createElement('canvas');
        copy.width = sharp.width;
        copy.height = sharp.height;
        const context = copy.getContext('2d', {willReadFrequently: true});
        context.drawImage(sharp, 0, 0);
        const box = e => {
            const r = e.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
        };
        return {
            width: sharp.width, height: sharp.height, ratio: devicePixelRatio,
            seen: sharp.checkVisibility(), screenSeen: document.getElementById('screen').checkVisibility(),
            box: box(sharp), screenBox: box(document.getElementById('screen')),
            pixels: btoa(Array.from(context.getImageData(0, 0, sharp.width, sharp.height).data,
                                    byte => String.fromCharCode(byte)).join('')),
        };
    }).then(picture => ({...picture, pixels: Buffer.from(picture.pixels, 'base64')}));
}

// Every width seen for each kind of line: the narrowest lit run across it (lines that cross it
// widen it) through the middle of its screen pixels, clear of its ends; as the native
// tests/support/line_widths.cpp finds them.
function seenWidths(picture, lines) {
    const scale = Math.min(picture.width / 640, picture.height / 480);
    const background = picture.pixels.readUInt32BE(0);
    const lit = (x, y) => x >= 0 && y >= 0 && x < picture.width && y < picture.height &&
        picture.pixels.readUInt32BE((y * picture.width + x) * 4) !== background;
    const seen = {thinVertical: new Set(), thinHorizontal: new Set(), thick: new Set()};
    for (const line of lines) {
        const at = (along, across) => line.horizontal ? lit(along, across) : lit(across, along);
        const widthAt = (along, middle) => {
            if (!at(along, middle)) return 0;
            let low = middle, high = middle;
            while (at(along, low - 1)) low--;
            while (at(along, high + 1)) high++;
            return high - low + 1;
        };
        const middle = Math.floor((line.across + 0.5) * scale);
        const margin = Math.ceil(2 * scale) + 1;
        const first = Math.floor(line.from * scale) + margin;
        const last = Math.floor((line.to + 1) * scale) - 1 - margin;
        if (first > last) continue;
        let narrowest = -1;
        for (let a = first; a <= last; a++) {
            const w = widthAt(a, middle);
            if (w > 0 || !line.dotted) narrowest = narrowest < 0 ? w : Math.min(narrowest, w);
        }
        const kind = line.thick ? 'thick' : line.horizontal ? 'thinHorizontal' : 'thinVertical';
        seen[kind].add(Math.max(narrowest, 0));
    }
    return Object.fromEntries(Object.entries(seen).map(([k, v]) => [k, [...v].sort()]));
}

async function sharpAt(viewport, what) {
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}`, viewport});
    await s.screenShown(p.page);
    const picture = await sharpOf(p.page);
    assert.ok(picture.seen, `${what}: #sharp shown`);
    assert.deepEqual(picture.box, picture.screenBox, `${what}: #sharp exactly over #screen`);
    assert.equal(picture.width, Math.round(picture.box[2] * picture.ratio), `${what}: device pixels`);
    assert.equal(picture.height, Math.round(picture.box[3] * picture.ratio), `${what}: device pixels`);
    assert.notEqual(picture.width % 640, 0, `${what}: no whole multiple`);
    return {p, picture};
}

function assertEqualWidths(picture, lines, what) {
    const seen = seenWidths(picture, lines);
    for (const [kind, widths] of Object.entries(seen)) {
        assert.equal(widths.length, 1, `${what}: ${kind} lines ${widths.join(' and ')} wide`);
        assert.ok(widths[0] > 0, `${what}: ${kind} lines drawn`);
    }
    return seen;
}

test('at a size that is no whole multiple, #sharp draws every line of a kind equally wide, ' +
     'again when the window changes size, and a click still reaches #screen', s.bounded,
     async () => {
    const lines = levelLines();
    assert.ok(lines.some(l => l.thick) && lines.some(l => l.dotted), 'impulses and the grid');
    const {p, picture} = await sharpAt({width: 600, height: 500}, '600x500');
    const seen = assertEqualWidths(picture, lines, '600x500');
    assert.ok(seen.thick[0] > seen.thinVertical[0], 'the impulses thicker than thin lines');
    s.sameScreen(await s.canvasPixels(p.page), s.pngOf(s.nativeFile('screen.png', [`--bits=${bits}`])).pixels,
                 '#screen keeps the screen\'s own pixels');

    await p.page.setViewport({width: 500, height: 450});
    await s.until('#sharp fitted again', async () => (await sharpOf(p.page)).width !== picture.width);
    const again = await sharpOf(p.page);
    assert.deepEqual(again.box, again.screenBox, '500x450: #sharp exactly over #screen');
    assertEqualWidths(again, lines, '500x450');

    // The click on the screen goes through #sharp and ends the run.
    await p.page.mouse.click(again.box[0] + again.box[2] / 2, again.box[1] + again.box[3] / 2);
    await s.until('the end of the run', async () => !(await s.isScreenShown(p.page)));
    assert.equal(await p.page.$eval('#sharp', e => e.checkVisibility()), false, 'after the run');
    await p.close();
});

test('on a phone at three device pixels a CSS pixel, #sharp draws every line of a kind ' +
     'equally wide', s.bounded, async () => {
    const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
    const {p, picture} = await sharpAt(phone, '390x844 at 3');
    assertEqualWidths(picture, levelLines(), '390x844 at 3');
    await p.close();
});

test('at a whole multiple #sharp is hidden and #screen shows its pixels as before', s.bounded,
     async () => {
    const p = await s.openPage(shared.browser, {hash: `#bits=${bits}`,
                                                viewport: {width: 1400, height: 1050}});
    await s.screenShown(p.page);
    const shown = await sharpOf(p.page);
    assert.equal(shown.screenBox[2], 1280, 'twice the screen\'s size');
    assert.equal(shown.seen, false, '#sharp hidden');
    assert.equal(shown.screenSeen, true, '#screen shown');
    await p.close();
});
