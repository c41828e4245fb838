'use strict';
// The page as a SCORM 1.2 package (web.sh scorm): the zip holds a well-formed manifest that
// launches the page as a SCO, and the page itself, the same bytes each time it is made. Run by
// a platform that records every call to its API, in a frame over it, two frames over it or in
// the window that opened it, the exercises report their score once, when they end or stop;
// with no API to be found, the page makes no call and runs the exercises as it always has.
const assert = require('node:assert/strict');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {after, before, test} = require('node:test');
const s = require('./support.js');

const shared = s.sharedBrowser();
const root = path.resolve(__dirname, '../..');
const pageFile = process.env.LINECODES_PAGE || path.join(root, 'build-web/linecodes.html');
const packageFile = process.env.LINECODES_SCORM || path.join(root, 'build-web/linecodes-scorm.zip');

// CRC-32 as zip takes it, to check each entry's.
function crc32(bytes) {
    let crc = ~0;
    for (const byte of bytes) {
        crc ^= byte;
        for (let k = 0; k < 8; k++) crc = crc >>> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc >>> 0;
}

// A zip's entries in the order of its central directory: name, DOS date and time, Unix mode,
// and the bytes, inflated and checked against their CRC.
function unzip(zip) {
    const end = zip.lastIndexOf(Buffer.from([0x50, 0x4B, 5, 6]));
    assert.ok(end >= 0, 'the zip has its end record');
    const entries = [];
    for (let at = zip.readUInt32LE(end + 16), n = zip.readUInt16LE(end + 10); n > 0; n--) {
        assert.equal(zip.readUInt32LE(at), 0x02014B50);
        const method = zip.readUInt16LE(at + 10), crc = zip.readUInt32LE(at + 16);
        const size = zip.readUInt32LE(at + 24), nameLength = zip.readUInt16LE(at + 28);
        const extra = zip.readUInt16LE(at + 30), comment = zip.readUInt16LE(at + 32);
        const name = zip.toString('utf8', at + 46, at + 46 + nameLength);
        const local = zip.readUInt32LE(at + 42);
        const start = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
        const stored = zip.subarray(start, start + zip.readUInt32LE(at + 20));
        const bytes = method === 8 ? zlib.inflateRawSync(stored) : stored;
        assert.equal(bytes.length, size, name);
        assert.equal(crc32(bytes), crc, name);
        entries.push({name, time: zip.readUInt16LE(at + 12), date: zip.readUInt16LE(at + 14),
                      mode: zip.readUInt32LE(at + 38) >>> 16, bytes});
        at += 46 + nameLength + extra + comment;
    }
    return entries;
}

test('the package holds the manifest and the page, sorted, dated 1980-01-01, made the same ' +
     'each time; the manifest, well-formed, launches the page as its one SCO', s.bounded,
     async () => {
    const zip = fs.readFileSync(packageFile);
    const entries = unzip(zip);
    assert.deepEqual(entries.map(e => e.name), ['imsmanifest.xml', 'linecodes.html']);
    for (const e of entries) {
        assert.deepEqual([e.date, e.time, e.mode], [(0 << 9) | (1 << 5) | 1, 0, 0o100644], e.name);
    }
    assert.ok(entries[1].bytes.equals(fs.readFileSync(pageFile)), 'the page as built');
    const again = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'linecodes-scorm-')), 'a.zip');
    const made = spawnSync('/usr/bin/python3', [
        path.join(root, 'web/scorm_package.py'), path.join(root, 'web/imsmanifest.xml'), pageFile,
        again,
    ]);
    assert.equal(made.status, 0, String(made.stderr));
    assert.ok(fs.readFileSync(again).equals(zip), 'made again, the same bytes');
    fs.rmSync(path.dirname(again), {recursive: true});

    const p = await s.openPage(shared.browser);
    const read = await p.page.evaluate(xml => {
        const doc = new DOMParser().parseFromString(xml, 'application/xml');
        const error = doc.getElementsByTagName('parsererror')[0];
        if (error) return {error: error.textContent};
        const cp = 'http://www.imsproject.org/xsd/imscp_rootv1p1p2';
        const adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
        const all = name => Array.from(doc.getElementsByTagNameNS(cp, name));
        const byId = (name, id) => all(name).filter(e => e.getAttribute('identifier') === id);
        const root = doc.documentElement;
        const organizations = all('organizations')[0];
        const organization = byId('organization', organizations.getAttribute('default'));
        const items = organization.flatMap(o => Array.from(o.getElementsByTagNameNS(cp, 'item')));
        const resources = items.map(i => byId('resource', i.getAttribute('identifierref'))[0]);
        return {
            root: [root.namespaceURI, root.localName],
            schema: [all('schema')[0]?.textContent, all('schemaversion')[0]?.textContent],
            organizations: organization.length, items: items.length,
            titles: all('title').map(t => t.textContent),
            scos: all('resource').map(r => [r.getAttributeNS(adlcp, 'scormtype'),
                                            r.getAttribute('href'), r.getAttribute('type')]),
            launched: resources.map(r => r && r.getAttribute('href')),
            files: all('file').map(f => f.getAttribute('href')),
        };
    }, entries[0].bytes.toString('utf8'));
    await p.close();
    const title = /<title>([^<]*)<\/title>/.exec(fs.readFileSync(pageFile, 'utf8'))[1];
    assert.deepEqual(read, {
        root: ['http://www.imsproject.org/xsd/imscp_rootv1p1p2', 'manifest'],
        schema: ['ADL SCORM', '1.2'],
        organizations: 1, items: 1,
        titles: [title, title],
        scos: [['sco', 'linecodes.html', 'webcontent']],
        launched: ['linecodes.html'],
        files: ['linecodes.html'],
    });
});

// The platform, on this machine alone: the package's files under /course/, and pages that play
// a platform (/platform.html?...) whose API records every call. The same server under two names
// is two sites: 127.0.0.1 and localhost.
let server, port;
before(async () => {
    const entries = unzip(fs.readFileSync(packageFile));
    const files = new Map(entries.map(e => [`/course/${e.name}`, e.bytes]));
    server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://here');
        const body = files.get(url.pathname) ??
            (url.pathname === '/platform.html' ? platform(url.searchParams) : null);
        response.writeHead(body ? 200 : 404, {'content-type': 'text/html'});
        response.end(body ?? '');
    });
    await new Promise(listening => server.listen(0, '127.0.0.1', listening));
    port = server.address().port;
});
after(() => server?.close());

// A platform's page: with api=1, an API whose every call is kept in window.calls; it shows the
// address in launch in a frame (frame), in a frame of a frame of its own (frame2, the API on
// the outer one), or in a window of its own opened by #launch (opener).
function platform(params) {
    const launch = params.get('launch'), how = params.get('how');
    if (how === 'inner')
        return `<!doctype html><iframe src="${launch}" width="980" height="860"></iframe>`;
    const api = params.get('api') === '1' ? `<script>
window.calls = [];
window.API = {};
['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
 'LMSGetErrorString', 'LMSGetDiagnostic'].forEach(function (name) {
    API[name] = function () {
        calls.push([name].concat(Array.prototype.slice.call(arguments)));
        return name === 'LMSGetLastError' ? '0' : /^LMSGet/.test(name) ? '' : 'true';
    };
});
</script>` : '';
    const inner = `/platform.html?how=inner&launch=${encodeURIComponent(launch)}`;
    const shown = how === 'opener'
        ? `<button id="launch" onclick="window.open('${launch}')">go</button>`
        : `<iframe src="${how === 'frame2' ? inner : launch}" width="1000" height="900"></iframe>`;
    return `<!doctype html><meta charset="utf-8"><title>platform</title>${api}${shown}`;
}

function isShown(frame) {
    return frame.evaluate(() => document.body?.classList.contains('screen-shown'));
}

// The console's rows in the page's frame.
async function rows(frame) {
    return s.rows(await frame.$eval('#console', e => e.textContent));
}

// The platform opened, with the page launched in it: the page's frame and the keyboard that
// types into it, and close(), which checks that neither had an error.
async function launched(how, {api = true, site = '127.0.0.1', hash = ''} = {}) {
    const context = await shared.browser.createBrowserContext();
    const page = await context.newPage();
    const problems = [];
    const watch = p => {
        p.on('pageerror', e => problems.push(`page error: ${e.message}`));
        p.on('console', m => {
            if (['error', 'warn'].includes(m.type()))
                problems.push(`console ${m.type()}: ${m.text()}`);
        });
    };
    watch(page);
    const launch = `http://${site}:${port}/course/linecodes.html${hash}`;
    await page.goto(`http://127.0.0.1:${port}/platform.html?api=${api ? 1 : 0}&how=${how}` +
                    `&launch=${encodeURIComponent(launch)}`);
    let shown = page, frame;
    if (how === 'opener') {
        [shown] = await Promise.all([new Promise(r => page.once('popup', r)),
                                     page.click('#launch')]);
        watch(shown);
        frame = shown.mainFrame();
    } else {
        frame = await s.until('the page\'s frame',
                              () => page.frames().find(f => f.url() === launch));
    }
    await s.until('the screen', () => isShown(frame));
    // The keys go to the page's own window, as they would once the learner clicks into it.
    await frame.evaluate(() => window.focus());
    return {
        page, frame, keyboard: shown.keyboard,
        calls: () => page.evaluate(() => window.calls),
        async close() {
            await context.close();
            assert.deepEqual(problems, []);
        },
    };
}

// Answers a quiz on the page: each answer typed and sent, its verdict awaited, then the next
// question; Esc at the verdict after stop answers, else a key after the last.
async function answer(p, answers, stop = answers.length) {
    const said = () => p.frame.$eval('#said', e => e.textContent);
    for (const [k, typed] of answers.slice(0, stop).entries()) {
        await p.keyboard.type(typed);
        await p.keyboard.press('Enter');
        await s.until(`the verdict of question ${k + 1}`,
                      async () => new RegExp(` din ${k + 1}$`).test(await said()));
        if (k === 0) assert.deepEqual(await p.calls?.() ?? [], [], 'nothing sent before the end');
        if (k + 1 === stop) break;
        await p.keyboard.press(' ');
        await s.until(`question ${k + 2}`,
                      async () => (await said()).startsWith(`Intrebarea ${k + 2} din `));
    }
    await p.keyboard.press(stop < answers.length ? 'Escape' : 'q');
    await s.until('the end', async () => !(await isShown(p.frame)));
}

// A seed whose questions the guesses of the answer key answer wrong where the pattern has W:
// the answers to type, right (R) or wrong (W) by the pattern.
function answersFor(pattern) {
    for (let seed = 1; seed < 100; seed++) {
        const key = s.answerKey(pattern.length, seed);
        const typed = [...pattern].map((c, k) => c === 'R' ? key.answers[k] : key.guesses[k]);
        if (typed.every((t, k) => (pattern[k] === 'R') === (t === key.answers[k])))
            return {seed, typed};
    }
    assert.fail(`no seed answers ${pattern}`);
}

test('a quiz ended or stopped reports once its score out of 100 to one decimal, passed at 60, ' +
     'incomplete when stopped, to the platform a frame, two frames or an opener away',
     s.bounded, async () => {
    const cases = [
        {pattern: 'RRRWW', how: 'frame', raw: '60', status: 'passed'},
        {pattern: 'RWW', how: 'frame2', raw: '33.3', status: 'failed'},
        {pattern: 'RRW', how: 'opener', raw: '66.7', status: 'passed'},
        {pattern: 'RRWR', stop: 2, how: 'frame', raw: '50', status: 'incomplete'},
        {pattern: 'WR', stop: 1, how: 'opener', raw: '0', status: 'incomplete'},
    ];
    for (const c of cases) {
        const what = `${c.pattern} stopped after ${c.stop ?? c.pattern.length} (${c.how})`;
        const {seed, typed} = answersFor(c.pattern);
        // The native program's score for the same answers, which the page's must be.
        const stop = c.stop ?? typed.length;
        const out = s.native([`--quiz=${typed.length}`, `--seed=${seed}`, '--display=none'],
                             typed.slice(0, stop).map(a => a + '\n').join('')).stdout;
        const right = [...c.pattern.slice(0, stop)].filter(r => r === 'R').length;
        assert.ok(out.endsWith(`\nScor: ${right} din ${stop}\n`), out);

        const p = await launched(c.how, {hash: `#quiz=${typed.length}&seed=${seed}`});
        await answer(p, typed, stop);
        const expected = [
            ['LMSInitialize', ''],
            ['LMSSetValue', 'cmi.core.score.raw', c.raw],
            ['LMSSetValue', 'cmi.core.score.min', '0'],
            ['LMSSetValue', 'cmi.core.score.max', '100'],
            ['LMSSetValue', 'cmi.core.lesson_status', c.status],
            ['LMSCommit', ''],
            ['LMSFinish', ''],
        ];
        assert.deepEqual(await p.calls(), expected, what);
        // Sent once: the run again from the menu sends nothing more.
        await p.frame.click('#again');
        await s.until('the menu', async () => s.asking(await rows(p.frame)));
        assert.deepEqual(await p.calls(), expected, what);
        await p.close();
    }
});

// The console's rows, once they are the native transcript.
async function transcript(frame, expected) {
    await s.until('the native transcript', async () => (await rows(frame)).join('\n') === expected);
}

test('with no API to be found, alone, in a platform without one or in a frame of another site ' +
     'whose page has one, the page makes no call and ends the exercises as it always has',
     s.bounded, async () => {
    const key = s.answerKey(2, 5);
    const ended = 'Rularea s-a incheiat; Din nou o porneste iar.';
    const cases = [
        {how: 'frame', api: false},
        {how: 'frame', api: true, site: 'localhost'},
        {how: 'opener', api: true, site: 'localhost'},
    ];
    for (const c of cases) {
        const p = await launched(c.how, {api: c.api, site: c.site, hash: '#quiz=2&seed=5'});
        await answer({...p, calls: null}, key.answers);
        await transcript(p.frame, `${key.transcript}\n${ended}`);
        assert.deepEqual(await p.calls(), c.api ? [] : undefined, c.how);
        await p.close();
    }
    // Alone, from disk.
    const alone = await s.openPage(shared.browser, {hash: '#quiz=2&seed=5'});
    await s.screenShown(alone.page);
    await answer({frame: alone.page.mainFrame(), keyboard: alone.page.keyboard}, key.answers);
    await transcript(alone.page.mainFrame(), `${key.transcript}\n${ended}`);
    await alone.close();
});
