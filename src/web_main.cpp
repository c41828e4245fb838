// linecodes in a web page: the page's console, tone and screen in place of the terminal's, the
// sequence and the views the address asks for (#bits=..., #explore, #quiz=N, ...) drawn at once,
// and the program run again from the menu, afresh, whenever the user asks. The finished screen
// is downloaded from the page's buttons as the files --save writes: the canvas as PNG, the same
// SVG writer into memory. The page's side of every call below is its script, web/*.js.
#include <emscripten.h>

#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/conventions.h"
#include "console/console.h"
#include "display/display.h"
#include "export/export.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "options.h"
#include "texts/texts.h"
#include "views/explain.h"
#include "views/program.h"
#include "views/views.h"
#include "web_address.h"

namespace {

// clang-format off
EM_JS(void, saving_set_up, (int width, int height), { page_saving.set_up(width, height); });
EM_JS(void, page_keys_set_up, (), { page_keys.set_up(); });
EM_JS(void, page_key_named, (const char *key, const char *name), {
    page_keys.named(UTF8ToString(key), UTF8ToString(name));
});
EM_JS(void, page_key_names, (const char *names), { page_keys.names(c_words(names)); });
EM_JS(void, address_follow, (const char *views), {
    page_address.follow("", "", c_words(views));
});
EM_JS(void, page_texts_set, (const char *lang, const char *title, const char *help,
                             const char *touch_help, const char *again, const char *png,
                             const char *svg, const char *copy, const char *other,
                             const char *other_lang), {
    page_texts.set.apply(null, Array.prototype.map.call(arguments, function (at) {
        return UTF8ToString(at);
    }));
});
EM_JS(void, page_line, (const char *id, const char *text), {
    document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(text);
});
EM_JS(void, page_touch_help, (const char *id, const char *text), {
    page_texts.touch_help(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, theme_shown, (bool light, const char *other, const char *other_name), {
    page_texts.theme(light, UTF8ToString(other), UTF8ToString(other_name));
});
EM_JS(void, runs_shown, (bool free, const char *other), {
    page_texts.runs(free, UTF8ToString(other));
});
EM_JS(void, code_explained, (const char *code, const char *text), {
    page_texts.explained(UTF8ToString(code), UTF8ToString(text));
});
EM_JS(void, access_set_up, (), { page_access.set_up(); });
EM_JS(void, view_row, (const char *name, int row, int kind, const char *text,
                       const char *own_text, bool takes_away, const char *excludes), {
    page_views.add({name: UTF8ToString(name), row: row, kind: kind, text: UTF8ToString(text),
                    own_text: UTF8ToString(own_text), own_takes_away: takes_away,
                    excludes: c_words(excludes)});
});
EM_JS(void, views_on, (const char *names), { page_views.set_on(c_words(names)); });
EM_JS(void, views_running, (const char *name), { page_views.set_running(UTF8ToString(name)); });
EM_JS(void, screen_kept, (const char *label, const char *const *texts, int count, bool last,
                          bool first), {
    page_shown.kept(UTF8ToString(label), c_pairs(texts, count), last, first);
});
EM_ASYNC_JS(void, again_pressed, (bool kept, const char *ended), {
    await page_texts.again(kept, UTF8ToString(ended));
});
// clang-format on

// The views the page is on, which make its screen what it is: those its buttons open afresh.
Asked views_on_page(const Asked &taken) {
    Asked on;
    for (const ViewRow &row : views())
        on[size_t(row.id)] = taken[size_t(row.id)] && row.page == PageButton::reopens;
    return on;
}

// The views a run again from the menu stays on: those that make its screen (not its mode) and
// go with the sequence the menu asks for.
Asked views_again(const Asked &on) {
    Asked again;
    for (const ViewRow &row : views()) {
        Asked alone;
        alone[size_t(row.id)] = true;
        bool bits_kept = true;
        views_taken(alone, bits_kept);
        Run run;
        row.ask(run);
        again[size_t(row.id)] = on[size_t(row.id)] && bits_kept && run.screen != Run().screen;
    }
    return again;
}

// The names of the views asked, a space between each, for the page.
std::string names_of(const Asked &asked) {
    std::string names;
    for (const ViewRow &row : views())
        if (asked[size_t(row.id)]) names += (names.empty() ? "" : " ") + std::string(row.name);
    return names;
}

// The table of views, as the page's buttons and its address read it.
void views_to_page() {
    for (const ViewRow &row : views()) {
        if (*row.name == '\0') continue;
        std::string excludes;
        for (const char *const *name = row.excludes; *name; ++name)
            excludes += (excludes.empty() ? "" : " ") + std::string(*name + 2); // past "--"
        view_row(row.name, int(row.id), int(row.page),
                 row.button == Text::count ? "" : text(row.button),
                 row.own_button == Text::count ? "" : text(row.own_button), row.own_takes_away,
                 excludes.c_str());
        // The help line under the view's keys, where the page is used by touch.
        if (row.touch_help != Text::count)
            page_touch_help((std::string(row.name) + "-help").c_str(), text(row.touch_help));
    }
}

// The names the exercises' keys type, a key for each code a question may be on.
std::string code_names() {
    std::string names;
    for (const Code *c : codes())
        if (c->nameable) names += (names.empty() ? "" : " ") + std::string(c->name);
    return names;
}

// The page's texts, once its language is known.
void page_texts() {
    Lang other = lang() == Lang::ro ? Lang::en : Lang::ro;
    page_texts_set(lang_name(lang()), text(Text::screen_title), text(Text::page_help),
                   text(Text::page_help_touch), text(Text::page_again), text(Text::page_save_png),
                   text(Text::page_save_svg), text(Text::page_copy), text(Text::page_lang),
                   lang_name(other));
    const struct {
        const char *key;
        Text name;
    } named_keys[] = {{"Backspace", Text::page_key_backspace},
                      {"Enter", Text::page_key_enter},
                      {" ", Text::page_key_space},
                      {"Escape", Text::page_key_escape}};
    page_line("stats-note", text(Text::page_stats_note));
    page_key_names(code_names().c_str());
    for (const auto &k : named_keys) page_key_named(k.key, text(k.name));
}

// The screen the page offers for download: the last one the program kept, a screen still being
// explored without what marks it as such. Nothing until the run keeps one.
struct Kept {
    bool any = false;
    pc::Framebuffer fb;
    std::vector<pc::Primitive> drawn;
    pc::Caption caption;
} kept;

// The screen in words: a sequence's, the spectra's, or else the program's own words for it.
std::string label_of(const pc::Caption &caption) {
    const std::string &bits = caption.text("bits");
    if (!bits.empty() && codes_chosen()) {
        std::string names;
        for (const Code *c : first_screen_codes())
            if (c->kind != Kind::bits) names += (names.empty() ? "" : ", ") + std::string(c->name);
        return text(Text::page_codes_label, {bits, names});
    }
    if (!bits.empty())
        return text(caption.text("screen") == "group" ? Text::page_group_label
                                                      : Text::page_screen_label,
                    {bits});
    if (!caption.text("seed").empty()) return text(Text::page_spectrum_label);
    return caption.description;
}

void keep(const pc::Settled &screen) {
    bool first = !kept.any;
    kept.any = true;
    kept.fb = screen.fb();
    kept.drawn = screen.drawn;
    kept.caption = screen.caption;
    std::vector<const char *> texts;
    for (const pc::Caption::Named &t : kept.caption.texts) { // made in the copy kept
        texts.push_back(t.name.c_str());
        texts.push_back(t.value().c_str());
    }
    screen_kept(label_of(screen.caption).c_str(), texts.data(), int(texts.size() / 2), screen.last,
                first);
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

// The page set up from its address, and the first run it asks for.
Run first_run(Asked &on) {
    saving_set_up(pc::screen_width, pc::screen_height);
    page_keys_set_up();
    set_lang(lang_of_address());
    page_texts();
    access_set_up();
    views_to_page();
    Run run{.lang = lang()};
    Asked taken = run_of_address(run);
    ask_views(taken, run);
    on = views_on_page(taken);
    views_on(names_of(on).c_str());
    apply_conventions(run.conventions);
    choose_codes(run.codes);
    for (const char *code : codes_of_screen(run.screen == ScreenId::group))
        code_explained(code, explanation_line(code).c_str());
    run.theme = theme_of_address();
    const bool light = run.theme == pc::Theme::light;
    theme_shown(light, text(light ? Text::page_theme_dark : Text::page_theme_light),
                pc::theme_name(light ? pc::Theme::dark : pc::Theme::light));
    const bool free = run.runs == Runs::any;
    runs_shown(free, text(free ? Text::page_runs_rule : Text::page_runs_any));
    return run;
}

// A run again from the menu, once the last is over: the page on the views it stays on.
Run next_run(const Run &last, Asked &on) {
    on = views_again(on);
    views_on(names_of(on).c_str());
    address_follow(names_of(on).c_str());
    Run run{.seed = last.seed, .lang = last.lang, .theme = last.theme};
    run.runs = last.runs;
    run.conventions = last.conventions;
    run.codes = last.codes;
    ask_views(on, run);
    return run;
}

int main() {
    pc::set_console_io(pc::web_io);
    pc::set_display(pc::find_display("web"));
    pc::set_keeper(keep);
    Asked on;
    Run run = first_run(on);
    for (;;) {
        // A fresh run, as if the page were opened again.
        kept.any = false;
        pc::set_console_io(pc::web_io);
        pc::web_console_begin();
        program(run);
        views_running("");
        pc::web_console_end();
        again_pressed(kept.any, text(Text::page_ended));
        run = next_run(run, on);
    }
}
