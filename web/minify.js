// The program's script as the page carries it: Emscripten's and the page's own, with the
// names inside the module shortened and what never runs left out, by Debian's terser (the
// old one inside Emscripten only prints). A quarter of the script gzipped.
//   node web/minify.js linecodes.js linecodes.min.js
'use strict';
const fs = require('node:fs');
const {minify} = require('terser');

const [from, to] = process.argv.slice(2);
minify(fs.readFileSync(from, 'utf8'), {compress: {}, mangle: true}).then(result => {
    fs.writeFileSync(to + '.part', result.code);
    fs.renameSync(to + '.part', to);
}).catch(e => {
    console.error(`minify.js: ${from}: ${e.message}`);
    process.exit(1);
});
