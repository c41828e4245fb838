'use strict';
// The functions the page's build makes resumable (web/asyncify_waits.js), read from a small
// program: whatever reaches an awaited import by direct calls, or by an indirect call of a type
// that a waiting function in the table has; nothing else, and nothing on the remove list.
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');

const tool = path.resolve(__dirname, '../../web/asyncify_waits.js');

// Imports: "w" the script awaits, "p" it does not. Table: $key (waits, i32 -> i32) and $draw
// (i32 -> none, never waits), $same (i32 -> i32, never waits).
const program = `(module
  (type $i32_=>_i32 (func (param i32) (result i32)))
  (type $i32_=>_none (func (param i32)))
  (import "a" "w" (func $wait (param i32) (result i32)))
  (import "a" "p" (func $print (param i32)))
  (table 4 4 funcref)
  (elem (i32.const 1) $key $draw $same)
  (func $key (param i32) (result i32) (call $wait (local.get 0)))
  (func $draw (param i32) (call $print (local.get 0)))
  (func $same (param i32) (result i32) (local.get 0))
  (func $through_key_type (param i32) (result i32)
    (call_indirect (type $i32_=>_i32) (i32.const 0) (local.get 0)))
  (func $through_draw_type (param i32)
    (call_indirect (type $i32_=>_none) (i32.const 0) (local.get 0)))
  (func $caller (result i32) (call $through_key_type (i32.const 1)))
  (func $tail (param i32) (result i32) (return_call $key (local.get 0)))
  (func $only_draws (call $through_draw_type (i32.const 2)) (call $print (i32.const 0)))
  (func $kept_out (param i32) (result i32) (call $key (local.get 0)))
  (func $calls_kept_out (result i32) (call $kept_out (i32.const 0)))
  (export "caller" (func $caller))
  (export "tail" (func $tail))
  (export "only_draws" (func $only_draws))
  (export "calls_kept_out" (func $calls_kept_out))
  (export "table" (table 0)))`;

function waiting(removeList, script = 'var imports={"p":_print,"w":__asyncjs__wait};') {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'linecodes-asyncify-'));
    try {
        fs.writeFileSync(path.join(dir, 'p.wat'), program);
        execFileSync('wasm-as', ['-g', '--enable-tail-call', path.join(dir, 'p.wat'), '-o',
                                 path.join(dir, 'p.wasm')]);
        fs.writeFileSync(path.join(dir, 'p.js'), script);
        fs.writeFileSync(path.join(dir, 'remove.txt'), removeList.map(n => n + '\n').join(''));
        execFileSync('node', [tool, 'wasm-dis', path.join(dir, 'p.js'),
                              path.join(dir, 'remove.txt'), path.join(dir, 'only.txt')],
                     {stdio: ['ignore', 'ignore', 'pipe']});
        return fs.readFileSync(path.join(dir, 'only.txt'), 'utf8').split('\n').filter(Boolean);
    } finally {
        fs.rmSync(dir, {recursive: true, force: true});
    }
}

test('the functions that may wait, by direct, tail and indirect calls of a waiting type',
     () => {
    assert.deepEqual(waiting([]), ['caller', 'calls_kept_out', 'kept_out', 'key', 'tail',
                                   'through_key_type']);
});

test('a function on the remove list, as a name or a pattern, waits for none of its callers',
     () => {
    assert.deepEqual(waiting(['kept_*']), ['caller', 'key', 'tail', 'through_key_type']);
    // The one function that calls the import left out: nothing waits, through the table
    // neither.
    assert.deepEqual(waiting(['key']), []);
});

test('a program with no awaited import is refused, not read as one that never waits', () => {
    assert.throws(() => waiting([], 'var imports={"p":_print,"w":_wait};'),
                  /no import that the script awaits/);
});
