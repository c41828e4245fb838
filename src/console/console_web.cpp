// The text console in a web page: the element #console shows the text screen, and the keys
// typed on the page are the input.
// Supports:
//  - 80 columns in the page's monospace font; "\r" to the start of the row, "\n" to the start
//    of the next one (as a terminal shows the program's "\n"), a row longer than 80 columns
//    going on in the next; "clear the screen" (ESC [ H, ESC [ 2 J) clears it;
//  - typing as a terminal's line editing does: printable keys are echoed where the cursor
//    stands, Backspace takes back the last one, Enter hands the line over; keys typed while
//    the program is busy (a beep) are kept and echoed all the same, as a terminal keeps them;
//    Enter and Space on a focused button are the button's;
//  - keys taken only while a run is on, between web_console_begin and web_console_end.
// Lacks:
//  - the end of input (Ctrl+D): on the page the input never ends;
//  - raw keys: is_terminal_in says no, the graphics screen's key comes from the display;
//  - other escape sequences; the browser's own keyboard on a touch screen: the page has a
//    keypad of its own instead.
#include <emscripten.h>

#include "console/console.h"

namespace pc {

namespace {

// The scripts in the page are JavaScript, kept as written: clang-format takes === apart.
// clang-format off

// The page's text screen as rows of text and a cursor, and what was typed: the line being
// edited and the lines handed over but not read yet.
EM_JS(void, console_set_up, (), {
    /* Control characters by their codes: a backslash would not reach the script whole. */
    var LF = String.fromCharCode(10), CR = String.fromCharCode(13), BS = String.fromCharCode(8);
    var TAB = String.fromCharCode(9), ESC = String.fromCharCode(27), DEL = String.fromCharCode(127);
    var c = Module.console = {
        el: document.getElementById("console"),
        rows: [""], row: 0, col: 0, esc: "", line: "", typed: "", taking: false, wake: null
    };
    function set(ch) {
        var r = c.rows[c.row];
        if (r.length < c.col) r += " ".repeat(c.col - r.length);
        c.rows[c.row] = r.slice(0, c.col) + ch + r.slice(c.col + 1);
    }
    function newline() {
        c.row++;
        c.col = 0;
        while (c.rows.length <= c.row) c.rows.push("");
    }
    /* A control sequence, once its last byte came: home, or clear from the cursor or all. */
    function control(seq) {
        var end = seq[seq.length - 1], arg = seq.slice(2, -1);
        if (end === "H") {
            var at = arg.split(";");
            c.row = Math.max(0, (parseInt(at[0], 10) || 1) - 1);
            c.col = Math.min(79, Math.max(0, (parseInt(at[1], 10) || 1) - 1));
            while (c.rows.length <= c.row) c.rows.push("");
        } else if (end === "J" && (arg === "2" || arg === "3")) {
            c.rows = c.rows.slice(0, c.row + 1).map(function () { return ""; });
        } else if (end === "J" && (arg === "" || arg === "0")) {
            c.rows[c.row] = c.rows[c.row].slice(0, c.col);
            c.rows.length = c.row + 1;
        }
    }
    c.put = function (ch) {
        if (c.esc) {
            c.esc += ch;
            if (c.esc.length === 2 && ch !== "[") c.esc = "";
            else if (c.esc.length > 2 && ch >= "@" && ch <= "~") { control(c.esc); c.esc = ""; }
            return;
        }
        if (ch === ESC) c.esc = ch;
        else if (ch === CR) c.col = 0;
        else if (ch === LF) newline();
        else if (ch === BS) c.col = Math.max(0, Math.min(c.col, 79) - 1);
        else if (ch === TAB) c.col = Math.min(80, (c.col & ~7) + 8);
        else if (ch >= " " && ch !== DEL) {
            if (c.col >= 80) newline();
            set(ch);
            c.col++;
        }
    };
    /* The typed key just echoed taken back, also from the end of the row above. */
    c.rub_out = function () {
        if (c.col === 0 && c.row > 0) { c.row--; c.col = 80; }
        c.col = Math.min(c.col, 80) - 1;
        set(" ");
    };
    /* Drawn once a frame at most, when the page is painted: a dialogue writes in many small
       pieces. */
    c.show = function () {
        if (!c.due) requestAnimationFrame(c.draw);
        c.due = true;
    };
    c.draw = function () {
        c.due = false;
        var before = c.rows.slice(0, c.row).join(LF) + (c.row > 0 ? LF : "");
        var r = c.rows[c.row], at = Math.min(c.col, 79);
        /* The cursor shows only while keys are taken; the character under it stays. */
        var cursor = document.createElement("span");
        if (c.taking) cursor.className = "cursor";
        cursor.textContent = r[at] || " ";
        c.el.replaceChildren(before + r.slice(0, at), cursor,
                             r.slice(at + 1) + (c.row + 1 < c.rows.length ? LF : "") +
                             c.rows.slice(c.row + 1).join(LF));
        c.el.scrollTop = c.el.scrollHeight;
    };
    document.addEventListener("keydown", function (e) {
        if (!c.taking || e.ctrlKey || e.metaKey || e.altKey || Module.controls.takes(e)) return;
        if (e.key === "Enter") {
            c.typed += c.line + LF;
            c.line = "";
            c.put(LF);
        } else if (e.key === "Backspace") {
            if (c.line) {
                c.line = c.line.slice(0, -1);
                c.rub_out();
            }
        } else if (e.key.length === 1 && e.key >= " " && e.key <= "~") {
            c.line += e.key;
            c.put(e.key);
        } else {
            return;
        }
        e.preventDefault();
        c.show();
        if (c.wake && c.typed) {
            var wake = c.wake;
            c.wake = null;
            wake();
        }
    });
});

EM_JS(void, console_taking, (bool on), {
    var c = Module.console;
    c.taking = on;
    /* The page shows its keypad while keys are taken. */
    document.body.classList.toggle("typing", on);
    c.line = "";
    c.typed = "";
    c.show();
});

EM_JS(void, console_put, (const char *s, int len), {
    var c = Module.console;
    for (var i = 0; i < len; i++) c.put(String.fromCharCode(HEAPU8[s + i]));
    c.show();
});

// The next line handed over, up to len bytes of it, as a terminal gives one.
EM_ASYNC_JS(int, console_get, (char *buf, int len), {
    var c = Module.console;
    while (!c.typed) await new Promise(function (wake) { c.wake = wake; });
    var n = Math.min(len, c.typed.indexOf(String.fromCharCode(10)) + 1 || c.typed.length);
    for (var i = 0; i < n; i++) HEAPU8[buf + i] = c.typed.charCodeAt(i);
    c.typed = c.typed.slice(n);
    return n;
});
// clang-format on

void set_up() {
    static bool done = false;
    if (!done) console_set_up();
    done = true;
}

int read_page(char *buf, int len) {
    set_up();
    return console_get(buf, len);
}

void write_page(const char *s, int len) {
    set_up();
    console_put(s, len);
}

bool no() {
    return false;
}
bool yes() {
    return true;
}

} // namespace

const ConsoleIo web_io{read_page, write_page, no, yes};

void web_console_begin() {
    set_up();
    console_taking(true);
}

void web_console_end() {
    set_up();
    console_taking(false);
}

} // namespace pc
