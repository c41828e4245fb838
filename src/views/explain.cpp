// What each code is, for a student, in the program's language: its rule, where its changes or
// impulses stand in a bit cell, whether it carries the clock, its DC content, its bandwidth
// against NRZI, and where it was used.
#include "views/explain.h"

#include <cstring>
#include <string>

#include "codes/code.h"
#include "codes/conventions.h"
#include "flow/bands.h"
#include "views/group.h"

namespace {

// text broken into lines of at most width columns, between words.
std::string wrapped(const std::string &text, size_t width) {
    std::string out, line;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find(' ', from);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(from, end - from);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        from = end + 1;
    }
    return out + line + "\n";
}

} // namespace

const char *explanation(const Code &code) {
    return code.paragraph == Text::count ? nullptr : text(code.paragraph);
}

const char *explanation(const char *code) {
    for (const Code *c : codes())
        if (std::strcmp(c->name, code) == 0) return explanation(*c);
    return nullptr;
}

namespace {

// The sentence of the convention the code follows now, naming it; empty for none.
std::string convention_said(const char *code) {
    const Code *record = code_named(code);
    const Convention *convention = record ? convention_of(*record) : nullptr;
    return convention ? text(convention->explained, {convention->name}) : "";
}

} // namespace

std::string explanation_line(const char *code) {
    const char *paragraph = explanation(code);
    if (!paragraph) return "";
    const std::string said = convention_said(code);
    return said.empty() ? paragraph : std::string(paragraph) + " " + said;
}

std::string explained(const char *code) {
    const char *paragraph = explanation(code);
    if (!paragraph) return "";
    const std::string said = convention_said(code);
    return wrapped(paragraph, 78) + (said.empty() ? "" : wrapped(said, 78));
}

std::vector<const char *> explained_names() {
    std::vector<const char *> names;
    for (const Code *c : codes())
        if (c->paragraph != Text::count) names.push_back(c->name);
    return names;
}

std::vector<const char *> codes_of_screen(bool group) {
    std::vector<const char *> names;
    for (const Code *c : group ? group_screen_codes() : first_screen_codes())
        if (c->kind != Kind::bits) names.push_back(c->name);
    return names;
}

std::string explanations_of_all() {
    std::string all;
    for (const char *code : explained_names()) {
        if (!all.empty()) all += '\n';
        all += explained(code);
    }
    return all + '\n' + explained_reading();
}

std::string explained_reading() {
    return wrapped(text(Text::explain_read), 78) + "\n" +
           wrapped(text(Text::explain_read_columns), 78);
}
