#include "options.h"

#include <cstring>

namespace {

const char help_text[] =
    "Utilizare: linecodes [OPTIUNI]\n"
    "Cere o secventa de biti si arata cum se inregistreaza pe suport magnetic in opt coduri:\n"
    "NRZI, FM, MFM, M2FM, PE, TB, DUO si BIP.\n"
    "\n"
    "  --display=MOD   cum se arata ecranul grafic: auto (implicit: fereastra daca se poate,\n"
    "                  altfel terminalul), window (fereastra), terminal sau none (deloc)\n"
    "  --save=FISIER   scrie ecranul terminat in FISIER, imagine PNG (.png) sau SVG (.svg)\n"
    "  --help          arata acest text\n"
    "  --version       arata versiunea\n";

bool ends_with(const std::string &s, const char *suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

bool value_of(const char *arg, const char *name, std::string &value) {
    size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    value = arg + n + 1;
    return true;
}

} // namespace

Parsed parse_options(int argc, const char *const *argv, Options &options, std::string &message) {
    for (int k = 1; k < argc; ++k) {
        const char *arg = argv[k];
        std::string value;
        if (std::strcmp(arg, "--help") == 0) {
            message = help_text;
            return Parsed::Message;
        }
        if (std::strcmp(arg, "--version") == 0) {
            message = "linecodes 1.0.0\n";
            return Parsed::Message;
        }
        if (value_of(arg, "--display", value)) {
            if (value == "auto")
                options.display = DisplayMode::Auto;
            else if (value == "window")
                options.display = DisplayMode::Window;
            else if (value == "terminal")
                options.display = DisplayMode::Terminal;
            else if (value == "none")
                options.display = DisplayMode::None;
            else {
                message = "linecodes: valoare necunoscuta pentru --display: \"" + value +
                          "\" (se poate auto, window, terminal sau none)\n";
                return Parsed::Error;
            }
        } else if (value_of(arg, "--save", value)) {
            if (!ends_with(value, ".png") && !ends_with(value, ".svg")) {
                message = "linecodes: --save cere un fisier .png sau .svg, nu \"" + value + "\"\n";
                return Parsed::Error;
            }
            options.save = value;
        } else {
            message = std::string("linecodes: optiune necunoscuta: \"") + arg +
                      "\" (linecodes --help arata optiunile)\n";
            return Parsed::Error;
        }
    }
    return Parsed::Run;
}
