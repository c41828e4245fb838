'use strict';
// The page kept in the repository, docs/linecodes.html, is the page its sources build, byte
// for byte: the build is the same wherever it runs, so a copy left behind by a change shows
// here. `bash scripts/web.sh docs` makes it again.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');

const root = path.resolve(__dirname, '../..');
const pageFile = process.env.LINECODES_PAGE || path.join(root, 'build-web/linecodes.html');

test('docs/linecodes.html is the page the sources build', () => {
    const built = fs.readFileSync(pageFile);
    const kept = fs.readFileSync(path.join(root, 'docs/linecodes.html'));
    assert.ok(built.equals(kept),
              `docs/linecodes.html (${kept.length} bytes) is not the page built now ` +
              `(${built.length} bytes): bash scripts/web.sh docs makes it again`);
});
