// Puts into the web page, at build time, the texts it shows before the program itself runs:
// its title, what it says without JavaScript, and its notes on a browser that cannot run the
// program, all from the catalogue of texts.
//   page_texts web/page.html page_with_texts.html
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "texts/texts.h"

namespace {

// A text as the page's HTML: the catalogue's page texts are plain words, with no character
// that HTML would take as markup; one that had one would stop the build here.
std::string html(const std::string &text) {
    if (text.find_first_of("<>&") != std::string::npos) {
        std::fprintf(stderr, "page_texts: \"%s\" would need escaping in the page\n", text.c_str());
        std::exit(1);
    }
    return text;
}

// A JavaScript string of ASCII text: quoted, its quotes, backslashes and line ends escaped, and
// '<' written so that no "</script" can stand in it.
std::string js(const std::string &text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else if (c == '<')
            out += "\\x3c";
        else
            out += c;
    }
    return out + "\"";
}

// {ro: {webassembly: "...", webaudio: "...", failed: "..."}, en: {...}}
std::string notes() {
    std::string out = "{";
    for (Lang l : {Lang::ro, Lang::en}) {
        out += std::string(l == Lang::ro ? "" : ", ") + lang_name(l) +
               ": {webassembly: " + js(text(Text::page_no_webassembly, l)) +
               ", webaudio: " + js(text(Text::page_no_webaudio, l)) +
               ", failed: " + js(text(Text::page_failed, l)) + "}";
    }
    return out + "}";
}

bool replace(std::string &page, const std::string &place, const std::string &with) {
    size_t at = page.find(place);
    if (at == std::string::npos) {
        std::fprintf(stderr, "page_texts: the page has no %s\n", place.c_str());
        return false;
    }
    page.replace(at, place.size(), with);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: page_texts PAGE OUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::string page = read.str();
    if (!in || page.empty()) {
        std::fprintf(stderr, "page_texts: cannot read %s\n", argv[1]);
        return 1;
    }
    // Without JavaScript the address cannot say the language: both are said.
    std::string noscript = html(text(Text::page_noscript, Lang::ro)) + " / " +
                           html(text(Text::page_noscript, Lang::en));
    if (!replace(page, "@LINECODES_TITLE@", html(text(Text::screen_title, Lang::ro))) ||
        !replace(page, "@LINECODES_NOSCRIPT@", noscript) ||
        !replace(page, "@LINECODES_NOTES@", notes()))
        return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    out.close();
    if (!out) {
        std::fprintf(stderr, "page_texts: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
