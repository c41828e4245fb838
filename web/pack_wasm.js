// The program's WebAssembly as the page carries it: gzipped, then in base64, the page's script
// unpacking it with the browser's own DecompressionStream. A third of the size of the plain
// base64 that Emscripten puts into a single file.
//   node web/pack_wasm.js linecodes.wasm linecodes.wasm.b64
'use strict';
const fs = require('node:fs');
const zlib = require('node:zlib');

const [from, to] = process.argv.slice(2);
const packed = zlib.gzipSync(fs.readFileSync(from), {level: 9}).toString('base64');
fs.writeFileSync(to + '.part', packed);
fs.renameSync(to + '.part', to);
