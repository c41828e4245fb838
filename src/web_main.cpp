// linecodes in a web page: the page's console, tone and screen in place of the terminal's, the
// sequence in the address (#bits=...) drawn at once, explored or stepped through (#explore,
// #step), and the program run again from the menu, afresh, whenever the user asks (#again). The
// finished screen is downloaded from the page's buttons as the files --save writes: the canvas as
// PNG, the same SVG writer into memory.
#include <emscripten.h>

#include <string>

#include "console/console.h"
#include "display/display.h"
#include "export/export.h"
#include "flow/explain.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "options.h"
#include "sound/speaker.h"
#include "texts/shown_value.h"
#include "texts/texts.h"
#include "views/program.h"
#include "views/views.h"

namespace {

// The scripts in the page are JavaScript, kept as written: clang-format takes === apart.
// clang-format off

// The buttons that save the screen shown, and the one that copies its codes. The PNG is the
// kept screen's pixels as a canvas writes them, with the texts the program's own PNG carries
// put in after its header.
EM_JS(void, saving_set_up, (int width, int height), {
    function download(name, parts, type) {
        var a = document.createElement("a");
        a.href = URL.createObjectURL(new Blob(parts, {type: type}));
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
    }
    /* The bytes of a C string, as they are. */
    function bytes(at) { return HEAPU8.slice(at, HEAPU8.indexOf(0, at)); }
    var table = [];
    for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ c >>> 1 : c >>> 1;
        table[n] = c;
    }
    /* A PNG text chunk: its length, type, keyword, a zero, the text, and the CRC of all but
       the length. */
    function text_chunk(keyword, text) {
        var data = new Uint8Array(keyword.length + 1 + text.length);
        for (var i = 0; i < keyword.length; i++) data[i] = keyword.charCodeAt(i);
        data.set(text, keyword.length + 1);
        var chunk = new Uint8Array(12 + data.length), view = new DataView(chunk.buffer);
        view.setUint32(0, data.length);
        chunk.set([116, 69, 88, 116], 4);
        chunk.set(data, 8);
        var crc = -1;
        for (var i = 4; i < 8 + data.length; i++) crc = table[(crc ^ chunk[i]) & 255] ^ crc >>> 8;
        view.setUint32(8 + data.length, ~crc >>> 0);
        return chunk;
    }
    function png() {
        var texts = [["Title", bytes(_linecodes_title())],
                     ["Description", bytes(_linecodes_description())]];
        var canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        var at = _linecodes_pixels();
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, at, width * height * 4);
        canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
        canvas.toBlob(function (blob) {
            blob.arrayBuffer().then(function (buffer) {
                var file = new Uint8Array(buffer), header = 8 + 25, parts = [file];
                if (String.fromCharCode.apply(null, file.subarray(12, 16)) === "IHDR") {
                    parts = [file.subarray(0, header)];
                    texts.forEach(function (t) { if (t[1].length) parts.push(text_chunk(t[0], t[1])); });
                    parts.push(file.subarray(header));
                }
                download("linecodes.png", parts, "image/png");
            });
        }, "image/png");
    }
    function svg() {
        download("linecodes.svg", [bytes(_linecodes_svg())], "image/svg+xml");
    }
    /* The clipboard where the browser gives it, else the older way through a selection. */
    function copy() {
        var text = UTF8ToString(_linecodes_codes());
        function by_selection() {
            var area = document.createElement("textarea");
            area.value = text;
            document.body.appendChild(area);
            area.select();
            document.execCommand("copy");
            area.remove();
        }
        if (navigator.clipboard) navigator.clipboard.writeText(text).catch(by_selection);
        else by_selection();
    }
    [["save-png", png], ["save-svg", svg], ["copy", copy]].forEach(function (b) {
        var button = document.getElementById(b[0]);
        button.addEventListener("click", b[1]);
    });
    /* Never focused, so that a key press ends the run and does not press the button. */
    document.querySelectorAll("#bar button, #views button").forEach(function (button) {
        button.addEventListener("mousedown", function (e) { e.preventDefault(); });
    });
});

// What a code is, under the screen: its paragraph as the program says it, as plain text.
EM_JS(void, code_explained, (const char *code, const char *text), {
    var p = document.createElement("p");
    p.dataset.code = UTF8ToString(code);
    p.textContent = UTF8ToString(text);
    document.getElementById("codes").appendChild(p);
});

// A part of the address (#bits=...&lang=...) as the page read it, its %-escapes undone: its
// length in bytes, -1 when there is none; then its bytes, a nul shown as the replacement mark.
EM_JS(int, address_part_size, (const char *name), {
    var value = (Module.address || {})[UTF8ToString(name)];
    if (typeof value !== "string") return -1;
    Module.part = value.split(String.fromCharCode(0)).join(String.fromCharCode(0xfffd));
    return lengthBytesUTF8(Module.part);
});

EM_JS(void, address_part_copy, (char *to, int size), {
    stringToUTF8(Module.part, to, size + 1);
});

// The page's own texts in the run's language: its title, language, help line and buttons. The
// language button names the other language and opens the page afresh in it, the rest of the
// address kept.
EM_JS(void, page_texts_set, (const char *lang, const char *title, const char *help,
                             const char *again, const char *png, const char *svg,
                             const char *copy, const char *explore, const char *other,
                             const char *other_lang), {
    document.documentElement.lang = UTF8ToString(lang);
    document.title = UTF8ToString(title);
    document.getElementById("help").textContent = UTF8ToString(help);
    [["again", again], ["save-png", png], ["save-svg", svg], ["copy", copy],
     ["explore", explore], ["lang", other]].forEach(function (b) {
        document.getElementById(b[0]).textContent = UTF8ToString(b[1]);
    });
    /* A button that opens the page afresh with name=value in its address (the name alone for
       a value of true, no such part for false), the rest kept. */
    Module.reopens = function (button, name, value) {
        button.hidden = false;
        button.addEventListener("mousedown", function (e) { e.preventDefault(); });
        button.addEventListener("click", function () {
            var parts = location.hash.slice(1).split("&").filter(function (part) {
                return part !== "" && part !== name && part.slice(0, name.length + 1) !== name + "=";
            });
            if (value === true) parts.push(name);
            else if (value !== false) parts.push(name + "=" + value);
            location.hash = parts.join("&");
            location.reload();
        });
    };
    Module.reopens(document.getElementById("lang"), "lang", UTF8ToString(other_lang));
});

// The page in the theme of its screen: light, the page itself dark on light too. The theme button
// names the other theme and opens the page afresh in it, the rest of the address kept (after
// page_texts_set, which sets up such buttons).
EM_JS(void, theme_shown, (bool light, const char *other, const char *other_name), {
    document.body.classList.toggle("light", light);
    var button = document.getElementById("theme");
    button.textContent = UTF8ToString(other);
    Module.reopens(button, "theme", UTF8ToString(other_name));
});

// The worksheet's button, under the screen: it opens the page afresh on the worksheet of the
// sequence shown, or, from the worksheet, on its answer key; exploring or stepping through a
// worksheet is not offered.
EM_JS(void, worksheet_offered, (bool worksheet, const char *name), {
    var button = document.getElementById("worksheet");
    button.textContent = UTF8ToString(name);
    Module.reopens(button, "worksheet", !worksheet);
    if (worksheet) document.getElementById("explore").hidden = true;
    if (worksheet) document.getElementById("step").hidden = true;
});

// The group codes' button, under the screen: it opens the page afresh on the group codes' screen
// of the sequence shown, and from there on the eight codes' again; neither a worksheet nor its
// button goes with the group codes, and neither has one of the group codes (nor the spectra).
EM_JS(void, group_offered, (bool group, bool not_offered, const char *name), {
    var button = document.getElementById("group");
    button.textContent = UTF8ToString(name);
    if (not_offered) return;
    Module.reopens(button, "group", !group);
    if (group) document.getElementById("worksheet").hidden = true;
    if (group) document.getElementById("step").hidden = true;
});

// What each code costs, as --stats writes it, in the table under the screen: the first line its
// header, the label heading each row. The button shows and hides it.
EM_JS(void, stats_set_up, (const char *name), {
    var button = document.getElementById("stats"), table = document.getElementById("stats-table");
    button.textContent = UTF8ToString(name);
    button.addEventListener("click", function () {
        table.hidden = !table.hidden;
        button.setAttribute("aria-pressed", String(!table.hidden));
    });
});
EM_JS(void, stats_shown, (const char *stats), {
    var table = document.getElementById("stats-table");
    var lines = UTF8ToString(stats).split(String.fromCharCode(10)).filter(function (line) {
        return line !== "";
    });
    function row(line, head) {
        var tr = document.createElement("tr");
        line.split(" ").filter(function (w) { return w !== ""; }).forEach(function (w, k) {
            var cell = document.createElement(head || k === 0 ? "th" : "td");
            cell.textContent = w;
            if (head) cell.scope = "col";
            else if (k === 0) cell.scope = "row";
            tr.appendChild(cell);
        });
        return tr;
    }
    /* A screen of no sequence (the spectra) has no table, nor the button to it. */
    document.getElementById("stats").hidden = !lines.length;
    if (!lines.length) {
        table.hidden = true;
        return;
    }
    table.tHead.replaceChildren(row(lines[0], true));
    table.tBodies[0].replaceChildren.apply(table.tBodies[0], lines.slice(1).map(function (line) {
        return row(line, false);
    }));
});

// The on-screen keys: a tap or a click on one is its key pressed, the same keydown a keyboard
// gives, so that it takes the same way to the console or the screen. They never take the
// focus, so that a key typed after one is not taken by it.
EM_JS(void, page_keys_set_up, (), {
    document.querySelectorAll("[data-key]").forEach(function (button) {
        button.addEventListener("mousedown", function (e) { e.preventDefault(); });
        button.addEventListener("click", function () {
            document.body.dispatchEvent(new KeyboardEvent("keydown", {
                key: button.dataset.key, bubbles: true, cancelable: true
            }));
        });
    });
});

// The text on the on-screen keys of that key; the others show their key's own character.
EM_JS(void, page_key_named, (const char *key, const char *name), {
    var k = UTF8ToString(key);
    document.querySelectorAll("[data-key]").forEach(function (button) {
        if (button.dataset.key === k) button.textContent = UTF8ToString(name);
    });
});

// Where the page is used by touch, its help speaks of tapping; there the keys of exploring
// have a line of their own, as the screen's help line speaks of keys and clicks.
EM_JS(void, page_touch_texts_set, (const char *help, const char *explore_help), {
    if (!window.matchMedia || !matchMedia("(pointer: coarse)").matches) return;
    document.getElementById("help").textContent = UTF8ToString(help);
    document.getElementById("explore-help").textContent = UTF8ToString(explore_help);
});

EM_JS(void, page_note, (const char *text), {
    Module.note(UTF8ToString(text));
});

// Keyboards and screen readers: Enter and Space on a focused button are the button's; Tab while
// the screen takes the keys goes from one shown button to the next (Shift back), round; a
// refusal's beep is said in the live region #said, as the console wrote it (its last row) or,
// on the screen, in the words of refused.
EM_JS(void, access_set_up, (const char *refused), {
    var refused_text = UTF8ToString(refused);
    function shown(el) { return el.getClientRects().length > 0; }
    function focused_button() {
        var el = document.activeElement;
        return el && el.tagName === "BUTTON" && !el.disabled && shown(el);
    }
    Module.controls = {
        takes: function (e) { return (e.key === "Enter" || e.key === " ") && focused_button(); },
        tab: function (back) {
            var all = Array.prototype.filter.call(document.querySelectorAll("button"),
                function (b) { return !b.disabled && shown(b); });
            if (!all.length) return;
            var at = all.indexOf(document.activeElement);
            var next = back ? (at <= 0 ? all.length - 1 : at - 1) : (at + 1) % all.length;
            all[next].focus();
        }
    };
    /* A new line each time, so that the same words said twice are heard twice. */
    Module.say = function (text) {
        var line = document.createElement("p");
        line.textContent = text;
        document.getElementById("said").replaceChildren(line);
        Module.said = text;
    };
    /* Said with the frame that shows the refusal on the console, not before it. */
    Module.refused = function () {
        requestAnimationFrame(function () {
            if (document.body.classList.contains("screen-shown")) return Module.say(refused_text);
            var rows = Module.console ? Module.console.rows : [];
            for (var i = rows.length - 1; i >= 0; i--)
                if (rows[i].trim()) return Module.say(rows[i].trim());
        });
    };
});

// What the screen shows, in words: the canvas's label, the codes as a table of a row a band
// (its label, then its symbols, as --print writes them), said for the run's first screen
// and whenever it differs from what was said last; and on paper, the same label over the screen as its SVG, put in once the screen
// is painted, so that the SVG writer never delays the frame.
EM_JS(void, screen_said, (const char *label, const char *codes, bool first), {
    var words = UTF8ToString(label), table = document.getElementById("codes-text");
    document.getElementById("screen").setAttribute("aria-label", words);
    table.caption.textContent = words;
    var rows = UTF8ToString(codes).split(String.fromCharCode(10)).filter(function (line) {
        return line !== "";
    }).map(function (line) {
        var cut = line.indexOf(" "), row = document.createElement("tr");
        var name = document.createElement("th"), symbols = document.createElement("td");
        name.scope = "row";
        name.textContent = line.slice(0, cut);
        symbols.textContent = line.slice(cut).trim();
        row.append(name, symbols);
        return row;
    });
    table.tBodies[0].replaceChildren.apply(table.tBodies[0], rows);
    if (first || words !== Module.said) Module.say(words);
    var paper = document.getElementById("paper");
    paper.firstElementChild.textContent = words;
    if (Module.paper_due) return;
    Module.paper_due = true;
    requestAnimationFrame(function () {
        setTimeout(function () {
            Module.paper_due = false;
            var svg = new DOMParser().parseFromString(UTF8ToString(_linecodes_paper_svg()), "image/svg+xml");
            paper.lastElementChild.replaceChildren(document.importNode(svg.documentElement, true));
        });
    });
});

// The address says what is shown, so that it can be handed out and opened on the same: the
// sequence (none on the menu), the run's language, the theme as it was given, and explore
// while exploring, step while stepping, worksheet and group for those screens. Replaced in
// place: no entry in the history, no reload.
EM_JS(void, address_follow, (const char *bits, const char *lang, bool exploring, bool stepping,
                             bool worksheet, bool group), {
    var given = Module.address || {}, parts = [], sequence = UTF8ToString(bits);
    if (sequence) parts.push("bits=" + sequence);
    parts.push("lang=" + UTF8ToString(lang));
    if (typeof given.theme === "string") parts.push("theme=" + encodeURIComponent(given.theme));
    if (typeof given.seed === "string") parts.push("seed=" + encodeURIComponent(given.seed));
    if (exploring) parts.push("explore");
    if (stepping) parts.push("step");
    if (worksheet) parts.push("worksheet");
    if (group) parts.push("group");
    history.replaceState(history.state, "", "#" + parts.join("&"));
});

// Stepping: the button that steps through the screen shown, and the help under its keys where
// the page is used by touch; while stepping, what the bit shown does, in #lesson, and the
// page's class for it, which shows the keys. Empty, it is over.
EM_JS(void, step_texts_set, (const char *button, const char *touch_help), {
    document.getElementById("step").textContent = UTF8ToString(button);
    if (window.matchMedia && matchMedia("(pointer: coarse)").matches)
        document.getElementById("step-help").textContent = UTF8ToString(touch_help);
});
EM_JS(void, lesson_shown, (const char *lesson), {
    var text = UTF8ToString(lesson);
    document.getElementById("lesson").textContent = text;
    document.body.classList.toggle("stepping", text !== "");
});

// The exercises: the buttons that open the page afresh on them (#quiz, its language and theme
// kept, no sequence or view), the keys of the codes' names, each typing its name as keys typed
// one by one do; while they run, the page's class for them, which shows their keys, and each
// screen said as the program words it.
EM_JS(void, quiz_set_up, (const char *button), {
    ["quiz", "quiz-menu"].forEach(function (id) {
        var b = document.getElementById(id);
        b.textContent = UTF8ToString(button);
        b.addEventListener("mousedown", function (e) { e.preventDefault(); });
        b.addEventListener("click", function () {
            var parts = location.hash.slice(1).split("&").filter(function (part) {
                var name = part.split("=")[0];
                return name === "lang" || name === "theme";
            });
            location.hash = parts.concat(["quiz"]).join("&");
            location.reload();
        });
    });
    document.querySelectorAll("[data-type]").forEach(function (b) {
        b.addEventListener("mousedown", function (e) { e.preventDefault(); });
        b.addEventListener("click", function () {
            b.dataset.type.split("").forEach(function (c) {
                document.body.dispatchEvent(new KeyboardEvent("keydown", {
                    key: c, bubbles: true, cancelable: true
                }));
            });
        });
    });
});
EM_JS(void, quiz_shown, (bool on), {
    document.body.classList.toggle("quiz", on);
});
EM_JS(void, quiz_said, (const char *words), {
    var text = UTF8ToString(words);
    document.getElementById("screen").setAttribute("aria-label", text);
    Module.say(text);
});

// Whether the address names the part at all, with a value or alone.
EM_JS(bool, address_has, (const char *name), {
    return UTF8ToString(name) in (Module.address || {});
});

// The spectra's button, under the console beside the one to run again: it opens the page afresh on the
// screen of the codes' spectra, the rest of the address kept (#seed=N among it, as --seed);
// on that screen the buttons of a sequence (exploring, stepping, the worksheet) are not offered.
EM_JS(void, spectrum_offered, (bool shown, const char *name), {
    var button = document.createElement("button");
    button.id = "spectrum";
    button.textContent = UTF8ToString(name);
    document.getElementById("start").append(button);
    Module.reopens(button, "spectrum", true);
    button.hidden = shown;
    if (shown) {
        document.getElementById("explore").hidden = true;
        document.getElementById("step").hidden = true;
        document.getElementById("worksheet").hidden = true;
    }
});

// The button again, once the spectra's screen is left for the menu.
EM_JS(void, spectrum_left, (), {
    document.getElementById("spectrum").hidden = false;
    document.getElementById("explore").hidden = false;
    document.getElementById("step").hidden = false;
});

// The address of the spectra's screen: the run's language, the theme as given, the seed it
// was drawn from, so that the address opens the same screen again.
EM_JS(void, spectrum_address_follow, (const char *lang, const char *seed), {
    var given = Module.address || {}, parts = ["lang=" + UTF8ToString(lang)];
    if (typeof given.theme === "string") parts.push("theme=" + encodeURIComponent(given.theme));
    parts.push("seed=" + UTF8ToString(seed), "spectrum");
    history.replaceState(history.state, "", "#" + parts.join("&"));
});

EM_ASYNC_JS(void, again_pressed, (), {
    var again = document.getElementById("again");
    again.hidden = false;
    await new Promise(function (done) { again.onclick = done; });
    again.onclick = null;
    again.hidden = true;
});
// clang-format on

// The part of the address of that name; false when there is none.
bool address_part(const char *name, std::string &value) {
    int size = address_part_size(name);
    if (size < 0) return false;
    value.assign(static_cast<size_t>(size) + 1, '\0');
    address_part_copy(value.data(), size);
    value.resize(static_cast<size_t>(size));
    return true;
}

// The sequence the address gives, when it breaks no rule; else the page says why, and the
// run starts from the menu.
std::string bits_of_address() {
    std::string bits;
    if (!address_part("bits", bits)) return "";
    std::string refused = sequence_refused(bits, "#bits");
    if (refused.empty()) return bits;
    page_note(refused.c_str());
    return "";
}

// The language the address asks for, Romanian when it asks for none; one it does not know is
// said on the page.
Lang lang_of_address() {
    std::string name;
    Lang l = Lang::ro;
    if (address_part("lang", name) && !lang_named(name, l))
        page_note(text(Text::option_unknown_value,
                       {"#lang", shown_value(name), std::string("ro") + text(Text::list_or) + "en"})
                      .c_str());
    return l;
}

// The theme the address asks for, the dark one when it asks for none; one it does not know is
// said on the page.
pc::Theme theme_of_address() {
    std::string name;
    pc::Theme theme = pc::Theme::dark;
    if (address_part("theme", name) && !pc::theme_named(name, theme))
        page_note(
            text(Text::option_unknown_value,
                 {"#theme", shown_value(name), std::string("dark") + text(Text::list_or) + "light"})
                .c_str());
    return theme;
}

// The seed the address gives (#seed=N, 0 to 65535, as --seed), -1 for the clock when it gives
// none; one out of range is said on the page. The same seed gives the same random sequence,
// the same spectra and the same exercises to everyone given the address.
long seed_of_address() {
    std::string value;
    if (!address_part("seed", value)) return -1;
    long seed = 0;
    bool digits = !value.empty() && value.size() <= 5;
    for (char c : value) {
        digits = digits && c >= '0' && c <= '9';
        seed = seed * 10 + (c - '0');
    }
    if (digits && seed <= 65535) return seed;
    page_note(text(Text::option_seed_range, {shown_value(value)}).c_str());
    return -1;
}

// The exercises the address asks for (#quiz, 5 questions; #quiz=N, 1 to 20); 0 when it asks
// for none, or for a number it cannot have, which is said on the page.
short quiz_of_address() {
    if (!address_has("quiz")) return 0;
    std::string value;
    long count = 5;
    if (address_part("quiz", value) && (!whole_number(value, 20, count) || count < 1)) {
        page_note(text(Text::quiz_address_refused, {shown_value(value)}).c_str());
        return 0;
    }
    return static_cast<short>(count);
}

// The page's texts, once its language is known.
void page_texts() {
    Lang other = lang() == Lang::ro ? Lang::en : Lang::ro;
    page_texts_set(lang_name(lang()), text(Text::screen_title), text(Text::page_help),
                   text(Text::page_again), text(Text::page_save_png), text(Text::page_save_svg),
                   text(Text::page_copy), text(Text::page_explore), text(Text::page_lang),
                   lang_name(other));
    page_touch_texts_set(text(Text::page_help_touch), text(Text::page_explore_help_touch));
    const struct {
        const char *key;
        Text name;
    } named_keys[] = {{"Backspace", Text::page_key_backspace},
                      {"Enter", Text::page_key_enter},
                      {" ", Text::page_key_space},
                      {"Escape", Text::page_key_escape}};
    for (const auto &k : named_keys) page_key_named(k.key, text(k.name));
}

bool worksheet_shown = false; // the run's screen is a worksheet, its code bands empty
bool spectrum_shown = false;  // the run's screen is the codes' spectra
bool group_shown = false;     // the run's screen is the group codes'

// The screen in words for the page, and in its address; the description ends in the sequence.
void shown_in_words(const pc::Settled &screen, bool first) {
    const std::string &description = screen.caption.description;
    if (spectrum_shown) { // its description ends in the seed
        screen_said(text(Text::page_spectrum_label), screen.caption.text("codes").c_str(), first);
        std::string seed = description.substr(description.rfind(' ') + 1);
        spectrum_address_follow(lang_name(lang()), seed.c_str());
        return;
    }
    std::string bits = description.substr(description.rfind(' ') + 1);
    Text label = group_shown ? Text::page_group_label : Text::page_screen_label;
    screen_said(text(label, {bits}).c_str(), screen.caption.text("codes").c_str(), first);
    bool stepping = !screen.caption.text("lesson").empty();
    address_follow(bits.c_str(), lang_name(lang()), !screen.last && !stepping, stepping,
                   worksheet_shown, group_shown);
}

// The screen the page offers for download: the last one the program kept, a screen still being
// explored without what marks it as such. Nothing until the run keeps one.
struct Kept {
    bool any = false;
    pc::Framebuffer fb;
    std::vector<pc::Primitive> drawn;
    pc::Caption caption;
} kept;

short quiz_questions = 0; // the exercises' questions while they run, else 0

void keep(const pc::Settled &screen) {
    bool first = !kept.any;
    kept.any = true;
    kept.fb = screen.fb;
    kept.drawn = screen.drawn;
    kept.caption = screen.caption;
    // A question's screen is said as the program words it; the address stays as it is.
    if (quiz_questions > 0) return quiz_said(screen.caption.description.c_str());
    shown_in_words(screen, first);
    stats_shown(screen.caption.text("stats").c_str());
    lesson_shown(screen.caption.text("lesson").c_str());
}

std::string svg; // kept for the page while it reads it

// A pixel as the canvas has it: red, green, blue and alpha, a byte each, in one little-endian
// word, as WebAssembly's memory always is.
uint32_t rgba[pc::screen_height][pc::screen_width];

} // namespace

// What the save buttons take, read while the program waits for its key.
extern "C" EMSCRIPTEN_KEEPALIVE const char *linecodes_svg() {
    svg = kept.any ? pc::svg_image(kept.drawn, kept.caption, kept.fb.theme) : "";
    return svg.c_str();
}
// The same in the light theme, for paper.
extern "C" EMSCRIPTEN_KEEPALIVE const char *linecodes_paper_svg() {
    svg = kept.any ? pc::svg_image(kept.drawn, kept.caption, pc::Theme::light) : "";
    return svg.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char *linecodes_title() {
    return kept.caption.title.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char *linecodes_description() {
    return kept.caption.description.c_str();
}

// The kept screen's pixels as a canvas takes them; black before a screen was kept.
extern "C" EMSCRIPTEN_KEEPALIVE const uint32_t *linecodes_pixels() {
    for (int y = 0; y < pc::screen_height; ++y)
        for (int x = 0; x < pc::screen_width; ++x) {
            const uint8_t *c =
                pc::palette_of(kept.fb.theme)[kept.any ? kept.fb.pixels[y][x] & 15 : 0];
            rgba[y][x] = 0xFF000000u | c[2] << 16 | c[1] << 8 | c[0];
        }
    return &rgba[0][0];
}
// The codes of the sequence shown, as --print writes them.
extern "C" EMSCRIPTEN_KEEPALIVE const char *linecodes_codes() {
    return kept.caption.text("codes").c_str();
}

int main() {
    pc::set_console_io(pc::web_io);
    pc::set_speaker_io(pc::web_speaker);
    pc::set_display(pc::find_display("web"));
    pc::set_keeper(keep);
    saving_set_up(pc::screen_width, pc::screen_height);
    page_keys_set_up();
    set_lang(lang_of_address());
    page_texts();
    access_set_up(text(Text::page_refused));
    stats_set_up(text(Text::page_stats));
    step_texts_set(text(Text::page_step), text(Text::page_step_help_touch));
    quiz_set_up(text(Text::quiz_page_button));
    std::string bits = bits_of_address();
    const long seed = seed_of_address();
    spectrum_shown = address_has("spectrum");
    // The exercises draw their own sequences, and go with no other view.
    short quiz = spectrum_shown ? 0 : quiz_of_address();
    if (quiz > 0) bits.clear();
    bool explore = address_has("explore") && quiz == 0;
    worksheet_shown = address_has("worksheet") && quiz == 0;
    group_shown = address_has("group") && !worksheet_shown && !spectrum_shown && quiz == 0;
    // Stepping goes with neither exploring, a worksheet nor the group codes.
    bool step = address_has("step") && !explore && !worksheet_shown && !group_shown && quiz == 0;
    for (const char *code : codes_of_screen(group_shown)) code_explained(code, explanation(code));
    worksheet_offered(worksheet_shown,
                      text(worksheet_shown ? Text::page_answer_key : Text::page_worksheet));
    spectrum_offered(spectrum_shown, text(Text::page_spectrum));
    group_offered(group_shown, worksheet_shown || spectrum_shown,
                  text(group_shown ? Text::page_group_back : Text::page_group));
    const Lang language = lang();
    const pc::Theme theme = theme_of_address();
    theme_shown(theme == pc::Theme::light,
                text(theme == pc::Theme::light ? Text::page_theme_dark : Text::page_theme_light),
                theme == pc::Theme::light ? "dark" : "light");
    for (;;) {
        // A fresh run, as if the page were opened again.
        kept.any = false;
        pc::set_console_io(pc::web_io);
        pc::web_console_begin();
        quiz_questions = quiz;
        quiz_shown(quiz > 0);
        Run run{.bits = spectrum_shown ? "" : bits,
                .seed = seed,
                .lang = language,
                .theme = theme,
                .questions = quiz};
        Asked asked;
        asked[size_t(ViewId::explore)] = explore && !worksheet_shown && !spectrum_shown;
        asked[size_t(ViewId::step)] = step && !spectrum_shown;
        asked[size_t(ViewId::quiz)] = quiz > 0;
        asked[size_t(ViewId::worksheet)] = worksheet_shown && !spectrum_shown;
        asked[size_t(ViewId::spectrum)] = spectrum_shown;
        asked[size_t(ViewId::group)] = group_shown && !spectrum_shown;
        ask_views(asked, run);
        program(run);
        quiz_questions = quiz = 0;
        quiz_shown(false);
        bits.clear();
        explore = false;
        step = false;
        pc::web_console_end();
        again_pressed();
        worksheet_shown = false;
        if (spectrum_shown) spectrum_left();
        spectrum_shown = false;
        address_follow("", lang_name(language), false, false, false, group_shown);
    }
}
