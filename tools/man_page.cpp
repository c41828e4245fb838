// Writes the man page of linecodes in one language, made at build time from the program's own
// --help (read through its command line) and the catalogue's headings, so that the manual
// says what the program says:
//   man_page ro|en linecodes.1
#include <fstream>
#include <string>
#include <vector>

#include "help_text.h"

namespace {

// A text as roff: backslashes and hyphens escaped (a hyphen left plain may be set as a dash,
// which a reader copying an option would then type), a line that starts as a request kept
// as text.
std::string roff(const std::string &text) {
    std::string out = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string trimmed(const std::string &text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// An entry of --help's lists, "  --seed=N        the random sequence...": its name ends where
// two blanks stand, or, where only one does ("  --explain[=CODE] says what"), with the last
// word that starts with '-'; the words after it, if any, begin what it says.
void split_entry(const std::string &line, std::string &name, std::string &words) {
    std::string rest = trimmed(line);
    size_t gap = rest.find("  ");
    if (gap == std::string::npos) {
        gap = 0;
        while (gap < rest.size() && rest[gap] == '-') {
            size_t blank = rest.find(' ', gap);
            gap = blank == std::string::npos ? rest.size() : blank + 1;
        }
        gap = gap == rest.size() ? gap : gap - 1;
    }
    name = trimmed(rest.substr(0, gap));
    words = trimmed(rest.substr(gap));
}

// --help as a man page: its first line the synopsis, the lines up to the first empty one the
// description, then the options, each entry of a list (two blanks in) a tagged paragraph, each
// line further in a line more of it, any other line a plain paragraph.
std::string man_page(Lang l) {
    std::vector<std::string> help = tools::lines_of(tools::message_for("--help", l));
    std::string version = trimmed(tools::lines_of(tools::message_for("--version", l)).at(0));
    size_t program = help.at(0).find("linecodes");
    if (program == std::string::npos) {
        std::fprintf(stderr, "man_page: --help does not start with the program's usage\n");
        std::exit(1);
    }
    std::string page = ".TH LINECODES 1 \"\" \"" + roff(version) + "\" \"" +
                       roff(text(Text::man_manual, l)) + "\"\n";
    page += ".SH " + roff(text(Text::man_name, l)) + "\nlinecodes \\- " +
            roff(text(Text::app_summary, l)) + "\n";
    page += ".SH " + roff(text(Text::man_synopsis, l)) + "\n.B linecodes\n" +
            roff(trimmed(help[0].substr(program + 9))) + "\n";
    page += ".SH " + roff(text(Text::man_description, l)) + "\n";
    size_t k = 1;
    for (; k < help.size() && !help[k].empty(); ++k) page += roff(help[k]) + "\n";
    page += ".SH " + roff(text(Text::man_options, l)) + "\n";
    bool open = false; // within a paragraph, whose next line goes on with it
    for (; k < help.size(); ++k) {
        const std::string &line = help[k];
        if (trimmed(line).empty()) {
            open = false;
        } else if (line.starts_with("   ") && open) {
            page += roff(trimmed(line)) + "\n";
        } else if (line.starts_with("  ")) {
            std::string name, words;
            split_entry(line, name, words);
            page += ".TP\n.B " + roff(name) + "\n";
            if (!words.empty()) page += roff(words) + "\n";
            open = true;
        } else {
            page += (open ? "" : ".PP\n") + roff(line) + "\n";
            open = true;
        }
    }
    return page;
}

} // namespace

int main(int argc, char **argv) {
    Lang l;
    if (argc != 3 || !tools::lang_given(argv[1], l)) {
        std::fprintf(stderr, "usage: man_page ro|en FILE\n");
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << man_page(l);
    out.close();
    if (!out) {
        std::fprintf(stderr, "man_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
