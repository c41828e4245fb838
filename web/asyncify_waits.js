// The functions of the page's program that may wait, the only ones ASYNCIFY makes resumable.
// Read from the program linked without ASYNCIFY and with its functions' names (linecodes_waits),
// as ASYNCIFY then sees it: a wait is a call of an import that the script awaits (EM_ASYNC_JS);
// an indirect call of a type may reach every function of that type in the table, and so waits
// if one of them may; a function on web/asyncify_remove.txt never waits. Sound, and far
// tighter than counting every indirect call as one that waits, ASYNCIFY's own rule.
//   node web/asyncify_waits.js WASM_DIS linecodes_waits.js asyncify_remove.txt asyncify_only.txt
'use strict';
const fs = require('node:fs');
const {execFileSync} = require('node:child_process');

const [wasmDis, script, removeList, out] = process.argv.slice(2);
const wat = execFileSync(wasmDis, [script.replace(/\.js$/, '.wasm')], {
    encoding: 'utf8', maxBuffer: 1 << 28,
}).split('\n');
// The imports the script awaits, by the names it hands them to the program under.
const awaited = new Set();
for (const m of fs.readFileSync(script, 'utf8').matchAll(/"?(\w+)"?:(__asyncjs__\w+|_emscripten_sleep)\b/g))
    awaited.add(m[1]);
// A function's name as the lists have it: the program's, with the text format's escapes undone.
const plain = name => name.replace(/\\([0-9a-f]{2})/g, (_, h) => String.fromCharCode(parseInt(h, 16)));
const glob = pattern => new RegExp(
    '^' + pattern.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*') + '$');
const removed = fs.readFileSync(removeList, 'utf8').split('\n').filter(Boolean).map(glob);

// A function's type, named as the text format names the type of an indirect call.
function type(rest) {
    const params = [], results = [];
    for (const m of rest.matchAll(/\((param|result)((?: \$\S+)?(?: (?:i32|i64|f32|f64|v128))+)\)/g))
        (m[1] === 'param' ? params : results)
            .push(...m[2].trim().split(' ').filter(t => !t.startsWith('$')));
    return `${params.join('_') || 'none'}_=>_${results.join('_') || 'none'}`;
}

const functions = new Map();
const table = [];
let current = null;
for (const line of wat) {
    let m;
    if ((m = /^ \(import "[^"]*" "([^"]*)" \(func \$([^\s()]+)(.*)$/.exec(line))) {
        functions.set(m[2], {type: type(m[3]), calls: [], indirect: [], waits: awaited.has(m[1])});
    } else if ((m = /^ \(func \$([^\s()]+)(.*)$/.exec(line))) {
        current = {type: type(m[2]), calls: [], indirect: [], waits: false, name: plain(m[1])};
        current.never = removed.some(r => r.test(current.name));
        functions.set(m[1], current);
    } else if ((m = /^ \(elem (?:\$\S+ )?\(i32\.const \d+\)(?: func)?((?: \$\S+)*)\)$/.exec(line))) {
        table.push(...m[1].trim().split(' ').map(f => f.slice(1)));
    } else if (current) {
        for (const c of line.matchAll(/\((?:return_)?call \$([^\s()]+)/g)) current.calls.push(c[1]);
        for (const c of line.matchAll(/\((?:return_)?call_indirect (?:\$\S+ )?\(type \$(\S+)\)/g))
            current.indirect.push(c[1]);
    }
}
if (awaited.size === 0 || ![...functions.values()].some(f => f.waits))
    throw new Error(`${script}: no import that the script awaits`);
if (table.length === 0) throw new Error(`${script}: no table of functions`);

// What may wait, until nothing more does.
let waitingTypes = new Set();
for (let more = true; more;) {
    more = false;
    for (const f of functions.values()) {
        if (f.waits || f.never || f.name === undefined) continue;
        if (f.calls.some(c => functions.get(c).waits) || f.indirect.some(t => waitingTypes.has(t))) {
            f.waits = more = true;
        }
    }
    waitingTypes = new Set(table.filter(f => functions.get(f).waits).map(f => functions.get(f).type));
}
const listed = [...functions.values()].filter(f => f.waits && f.name !== undefined)
    .map(f => f.name).sort();
fs.writeFileSync(out + '.part', listed.map(name => name + '\n').join(''));
fs.renameSync(out + '.part', out);
