// Writes the desktop's entry for linecodes, which opens its window, named, described and found
// by its keywords in each of the catalogue's languages (English the untranslated one):
//   desktop_entry linecodes.desktop
#include <fstream>
#include <string>

#include "help_text.h"

namespace {

// A value of the entry: one line, as the catalogue's one-line texts are.
std::string value(Text t, Lang l) {
    std::string v = text(t, l);
    if (v.find_first_of("\n\r\\") != std::string::npos) {
        std::fprintf(stderr, "desktop_entry: \"%s\" would need escaping\n", v.c_str());
        std::exit(1);
    }
    return v;
}

// Key=English value, then Key[ro]=... for each other language.
std::string localized(const char *key, Text t) {
    std::string lines = std::string(key) + "=" + value(t, Lang::en) + "\n";
    for (Lang l : {Lang::ro})
        lines += std::string(key) + "[" + lang_name(l) + "]=" + value(t, l) + "\n";
    return lines;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop_entry FILE\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "[Desktop Entry]\nType=Application\n"
        << localized("Name", Text::app_name) << localized("Comment", Text::app_summary)
        << localized("Keywords", Text::app_keywords)
        << "Exec=linecodes --display=window\nIcon=linecodes\nTerminal=false\n"
           "Categories=Education;Electronics;\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "desktop_entry: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
