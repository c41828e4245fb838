// The program's WebAssembly as the page carries it: gzipped, then in base64, the page's script
// unpacking it with the browser's own DecompressionStream. A third of the size of the plain
// base64 that Emscripten puts into a single file. Zopfli's gzip is a standard one, 6% smaller
// than zlib's best for this program, for the seconds it takes at build time.
//   node web/pack_wasm.js ZOPFLI linecodes.wasm linecodes.wasm.b64
'use strict';
const fs = require('node:fs');
const {execFileSync} = require('node:child_process');

const [zopfli, from, to] = process.argv.slice(2);
const gzipped = execFileSync(zopfli, ['--gzip', '--i100', '-c', from]);
fs.writeFileSync(to + '.part', gzipped.toString('base64'));
fs.renameSync(to + '.part', to);
