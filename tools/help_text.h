// What the program itself says of its options and its version, read through its own command
// line, for the files made from them at build time: so that they say what the program says.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "options.h"
#include "texts/texts.h"

namespace tools {

// The message the program prints for that one option (--help, --version) in a language.
inline std::string message_for(const char *option, Lang l) {
    std::string lang = std::string("--lang=") + lang_name(l);
    const char *argv[] = {"linecodes", lang.c_str(), option};
    Options options;
    std::string message;
    if (parse_options(3, argv, options, message) != Parsed::Message) {
        std::fprintf(stderr, "linecodes %s %s did not answer with its message\n", argv[1], option);
        std::exit(1);
    }
    return message;
}

// Its lines, without their ends.
inline std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// --help's lines from the second to the first empty one: what the program does.
inline std::string help_description(Lang l) {
    std::vector<std::string> lines = lines_of(message_for("--help", l));
    std::string words;
    for (size_t k = 1; k < lines.size() && !lines[k].empty(); ++k)
        words += (words.empty() ? "" : " ") + lines[k];
    return words;
}

// Whether a language was named on a tool's command line, set in l; a line on standard error
// when not.
inline bool lang_given(const char *name, Lang &l) {
    if (lang_named(name, l)) return true;
    std::fprintf(stderr, "no language \"%s\" (ro or en)\n", name);
    return false;
}

} // namespace tools
