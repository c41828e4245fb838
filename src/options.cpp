#include "options.h"

#include <cstring>
#include <iterator>

#include "export/export.h"
#include "flow/entry.h"
#include "flow/explain.h"

namespace {

// --help, in lines under 80 columns; its list of displays taken from their table.
std::string help_text() {
    std::string text =
        "Utilizare: linecodes [OPTIUNI]\n"
        "Cere o secventa de biti si arata cum se inregistreaza pe suport magnetic in opt\n"
        "coduri: NRZI, FM, MFM, M2FM, PE, TB, DUO si BIP.\n"
        "\n"
        "  --display=MOD   cum se arata ecranul grafic (valorile MOD sunt la sfarsit)\n"
        "  --save=FISIER   scrie ecranul terminat in FISIER, imagine PNG (.png) sau SVG\n"
        "                  (.svg); se poate da de mai multe ori\n"
        "  --bits=BITI     arata direct secventa BITI (1 pana la 20 de 0 si 1, cel mult\n"
        "                  3 la rand la fel), fara meniu si fara intrebari\n"
        "  --seed=N        secventa oarecare (optiunea 1) pornind de la N (0 pana la\n"
        "                  65535), aceeasi la fiecare rulare, in loc de ceas\n"
        "  --print         scrie codurile ca text la iesirea standard, dupa desen\n"
        "  --explore       dupa desen, tastele schimba bitii si ecranul se redeseneaza:\n"
        "                  <- -> aleg bitul, spatiu, 0, 1 sau un clic il schimba, + si -\n"
        "                  adauga si sterg un bit, R da o secventa oarecare, Esc, Enter\n"
        "                  sau Q termina (--save si --print iau secventa de la sfarsit)\n"
        "  --explain[=COD] explica ce este fiecare cod (sau doar COD: NRZI, FM, MFM,\n"
        "                  M2FM, PE, TB, DUO, BIP)\n"
        "  -h, --help      arata acest text\n"
        "  -V, --version   arata versiunea\n"
        "\n"
        "Valoarea unei optiuni se poate da si dupa un spatiu: --bits 10110001.\n"
        "\n"
        "MOD pentru --display:\n";
    for (const pc::Display *d : pc::displays()) {
        std::string name = d->name;
        text += "  " + name + std::string(10 - name.size(), ' ') + d->about + "\n";
    }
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

// The options that take a value: --display=MOD or --display MOD. Each reads its value into
// the options, or says why it refuses it (one line, its end included) and returns false.
bool take_display(const std::string &value, Options &options, std::string &message) {
    options.display = pc::find_display(value);
    if (options.display) return true;
    message = "linecodes: valoare necunoscuta pentru --display: \"" + value + "\" (se poate " +
              display_names() + ")\n";
    return false;
}

bool take_save(const std::string &value, Options &options, std::string &message) {
    if (pc::format_of(value) == pc::FileFormat::None) {
        message = "linecodes: --save cere un fisier .png sau .svg, nu \"" + value + "\"\n";
        return false;
    }
    options.saves.push_back(value);
    return true;
}

bool take_bits(const std::string &value, Options &options, std::string &message) {
    message = sequence_refused(value, "--bits");
    if (!message.empty()) {
        message += "\n";
        return false;
    }
    options.bits = value;
    return true;
}

bool take_seed(const std::string &value, Options &options, std::string &message) {
    if (whole_number(value, 65535, options.seed)) return true;
    message = "linecodes: --seed cere un numar intre 0 si 65535, nu \"" + value + "\"\n";
    return false;
}

struct ValueOption {
    const char *name;  // "--save"
    const char *value; // what it takes, as --help names it
    bool once;         // one value makes sense: given twice is refused
    bool (*take)(const std::string &value, Options &options, std::string &message);
};

// A new option with a value (--lang, next) is its take_ function above, one more row here and
// its lines in --help; the two-word form and the check for one given twice come with the row.
const ValueOption value_options[] = {
    {"--display", "MOD", true, take_display},
    {"--save", "FISIER", false, take_save}, // once for each file
    {"--bits", "BITI", true, take_bits},
    {"--seed", "N", true, take_seed},
};

// The row that arg names, as --name=VALUE or as --name alone (its value the next word);
// null for none. inline_value is the text after '=', or null.
const ValueOption *value_option(const char *arg, const char *&inline_value) {
    for (const ValueOption &option : value_options) {
        size_t n = std::strlen(option.name);
        if (std::strncmp(arg, option.name, n) != 0) continue;
        if (arg[n] == '=') {
            inline_value = arg + n + 1;
            return &option;
        }
        if (arg[n] == '\0') {
            inline_value = nullptr;
            return &option;
        }
    }
    return nullptr;
}

// The code's label as --explain is given it, in any case: the labels are capitals.
std::string label_of(std::string code) {
    for (char &c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return code;
}

} // namespace

std::string sequence_refused(const std::string &bits, const char *where) {
    const char *fault = secventa_gresita(bits.c_str());
    return fault ? "linecodes: secventa din " + std::string(where) + " \"" + bits + "\" " + fault
                 : "";
}

Parsed parse_options(int argc, const char *const *argv, Options &options, std::string &message) {
    bool given[std::size(value_options)] = {};
    for (int k = 1; k < argc; ++k) {
        const char *arg = argv[k];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            message = help_text();
            return Parsed::Message;
        }
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-V") == 0) {
            message = "linecodes 1.0.0\n";
            return Parsed::Message;
        }
        if (std::strcmp(arg, "--explain") == 0) {
            message = explanations_of_all();
            return Parsed::Message;
        }
        if (std::strncmp(arg, "--explain=", 10) == 0) {
            std::string code = label_of(arg + 10);
            if (explanation(code.c_str())) {
                message = explained(code.c_str());
                return Parsed::Message;
            }
            message = std::string("linecodes: nu exista codul \"") + (arg + 10) + "\" (se poate " +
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
        const char *value = nullptr;
        const ValueOption *option = value_option(arg, value);
        if (!option) {
            message = std::string("linecodes: optiune necunoscuta: \"") + arg +
                      "\" (linecodes --help arata optiunile)\n";
            return Parsed::Error;
        }
        if (!value) {
            if (k + 1 == argc) {
                message = std::string("linecodes: optiunea ") + option->name + " cere o valoare (" +
                          option->name + " " + option->value + ")\n";
                return Parsed::Error;
            }
            value = argv[++k];
        }
        bool &seen = given[option - value_options];
        if (seen && option->once) {
            message =
                std::string("linecodes: optiunea ") + option->name + " este data de doua ori\n";
            return Parsed::Error;
        }
        seen = true;
        if (!option->take(value, options, message)) return Parsed::Error;
    }
    return Parsed::Run;
}
