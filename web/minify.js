// The page's script and styles shortened at build time by Debian's terser (the one inside
// Emscripten only prints): in a script, the names inside functions shortened and what never
// runs left out; in a page, its styles without comments and the blanks around their braces,
// semicolons, commas and colons, and each of its own scripts shortened so, the program's
// place (@LINECODES_SCRIPT@) left as it is. A quarter of the page's script gzipped.
//   node web/minify.js linecodes.js linecodes.min.js
//   node web/minify.js page.html page.min.html
'use strict';
const fs = require('node:fs');
const {minify} = require('terser');

async function script(code) {
    return (await minify(code, {compress: {}, mangle: true})).code;
}

function style(css) {
    return css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ').replace(/ ?([{};,]) ?/g, '$1')
        .replace(/: /g, ':').replace(/;}/g, '}').trim();
}

async function page(html) {
    html = html.replace(/<style>([\s\S]*?)<\/style>/g, (_, css) => `<style>${style(css)}</style>`);
    const parts = html.split(/(<script>[\s\S]*?<\/script>)/);
    for (let i = 1; i < parts.length; i += 2) {
        const code = parts[i].slice('<script>'.length, -'</script>'.length);
        if (code !== '@LINECODES_SCRIPT@') parts[i] = `<script>${await script(code)}</script>`;
    }
    return parts.join('');
}

const [from, to] = process.argv.slice(2);
const text = fs.readFileSync(from, 'utf8');
(from.endsWith('.html') ? page(text) : script(text)).then(shortened => {
    fs.writeFileSync(to + '.part', shortened);
    fs.renameSync(to + '.part', to);
}).catch(e => {
    console.error(`minify.js: ${from}: ${e.message}`);
    process.exit(1);
});
