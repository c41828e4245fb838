#include "options.h"

#include <cstring>

#include "export/export.h"
#include "flow/entry.h"
#include "flow/explain.h"

namespace {

// --help, its --display part taken from the table of displays.
std::string help_text() {
    std::string text = "Utilizare: linecodes [OPTIUNI]\n"
                       "Cere o secventa de biti si arata cum se inregistreaza pe suport magnetic "
                       "in opt coduri:\n"
                       "NRZI, FM, MFM, M2FM, PE, TB, DUO si BIP.\n"
                       "\n"
                       "  --display=MOD   cum se arata ecranul grafic:\n";
    for (const pc::Display *d : pc::displays()) {
        std::string name = d->name;
        text += "                    " + name + std::string(10 - name.size(), ' ') +
                ::text(d->about) + "\n";
    }
    text +=
        "  --save=FISIER   scrie ecranul terminat in FISIER, imagine PNG (.png) sau SVG (.svg);\n"
        "                  se poate da de mai multe ori\n"
        "  --bits=BITI     arata direct secventa BITI (1 pana la 20 de 0 si 1, cel mult 3 la\n"
        "                  rand la fel), fara meniu si fara intrebari\n"
        "  --seed=N        secventa oarecare (optiunea 1) pornind de la N (0 pana la 65535),\n"
        "                  aceeasi la fiecare rulare, in loc de ceas\n"
        "  --print         scrie codurile ca text la iesirea standard, dupa desen\n"
        "  --explore       dupa desen, tastele schimba bitii si ecranul se redeseneaza:\n"
        "                  <- -> aleg bitul, spatiu, 0, 1 sau un clic il schimba, + si -\n"
        "                  adauga si sterg un bit, R da o secventa oarecare, Esc, Enter sau\n"
        "                  Q termina (--save si --print iau secventa de la sfarsit)\n"
        "  --explain[=COD] explica ce este fiecare cod (sau doar COD: NRZI, FM, MFM, M2FM,\n"
        "                  PE, TB, DUO, BIP)\n"
        "  --help          arata acest text\n"
        "  --version       arata versiunea\n";
    return text;
}

// "auto, window, terminal sau none": the names of the displays, as a sentence lists them.
std::string display_names() {
    std::string names;
    auto all = pc::displays();
    for (size_t k = 0; k < all.size(); ++k) {
        if (k > 0) names += k + 1 == all.size() ? " sau " : ", ";
        names += all[k]->name;
    }
    return names;
}

// Digits alone, 0 to most.
bool whole_number(const std::string &text, long most, long &number) {
    if (text.empty() || text.size() > 6) return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return number <= most;
}

bool value_of(const char *arg, const char *name, std::string &value) {
    size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    value = arg + n + 1;
    return true;
}

} // namespace

std::string sequence_refused(const std::string &bits, const char *where) {
    const char *fault = secventa_gresita(bits.c_str());
    return fault ? "linecodes: secventa din " + std::string(where) + " \"" + bits + "\" " + fault
                 : "";
}

Parsed parse_options(int argc, const char *const *argv, Options &options, std::string &message) {
    for (int k = 1; k < argc; ++k) {
        const char *arg = argv[k];
        std::string value;
        if (std::strcmp(arg, "--help") == 0) {
            message = help_text();
            return Parsed::Message;
        }
        if (std::strcmp(arg, "--version") == 0) {
            message = "linecodes 1.0.0\n";
            return Parsed::Message;
        }
        if (std::strcmp(arg, "--explain") == 0) {
            message = explanations_of_all();
            return Parsed::Message;
        }
        if (value_of(arg, "--explain", value)) {
            if (explanation(value.c_str())) {
                message = explained(value.c_str());
                return Parsed::Message;
            }
            message = "linecodes: nu exista codul \"" + value + "\" (se poate " +
                      explained_codes() + ")\n";
            return Parsed::Error;
        }
        if (std::strcmp(arg, "--print") == 0) {
            options.print = true;
            continue;
        }
        if (std::strcmp(arg, "--explore") == 0) {
            options.explore = true;
            continue;
        }
        if (value_of(arg, "--display", value)) {
            options.display = pc::find_display(value);
            if (!options.display) {
                message = "linecodes: valoare necunoscuta pentru --display: \"" + value +
                          "\" (se poate " + display_names() + ")\n";
                return Parsed::Error;
            }
        } else if (value_of(arg, "--save", value)) {
            if (pc::format_of(value) == pc::FileFormat::None) {
                message = "linecodes: --save cere un fisier .png sau .svg, nu \"" + value + "\"\n";
                return Parsed::Error;
            }
            options.saves.push_back(value);
        } else if (value_of(arg, "--bits", value)) {
            message = sequence_refused(value, "--bits");
            if (!message.empty()) {
                message += "\n";
                return Parsed::Error;
            }
            options.bits = value;
        } else if (value_of(arg, "--seed", value)) {
            if (!whole_number(value, 65535, options.seed)) {
                message =
                    "linecodes: --seed cere un numar intre 0 si 65535, nu \"" + value + "\"\n";
                return Parsed::Error;
            }
        } else {
            message = std::string("linecodes: optiune necunoscuta: \"") + arg +
                      "\" (linecodes --help arata optiunile)\n";
            return Parsed::Error;
        }
    }
    return Parsed::Run;
}
