#include "options.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "codes/code.h"
#include "codes/conventions.h"
#include "export/export.h"
#include "flow/entry.h"
#include "quiz_files/format.h"
#include "texts/shown_value.h"
#include "texts/texts.h"
#include "views/explain.h"
#include "views/views.h"

namespace {

// "a, b or c", with the word for or (list_or) or for and (list_and).
std::string listed(const std::vector<const char *> &names, Text last) {
    std::string list;
    for (size_t k = 0; k < names.size(); ++k) {
        if (k > 0) list += k + 1 == names.size() ? text(last) : ", ";
        list += names[k];
    }
    return list;
}

std::vector<const char *> display_names() {
    std::vector<const char *> names;
    for (const pc::Display *d : pc::displays()) names.push_back(d->name);
    return names;
}

// --help, in lines under 80 columns; its codes and displays taken from their tables.
std::string help_text() {
    std::string help = text(Text::help, {listed(explained_names(), Text::list_and)});
    std::vector<const ViewRow *> placed;
    for (const ViewRow &row : views())
        if (row.help_place > 0) placed.push_back(&row);
    std::sort(placed.begin(), placed.end(),
              [](const ViewRow *a, const ViewRow *b) { return a->help_place < b->help_place; });
    for (const ViewRow *row : placed) help += text(row->about);
    std::vector<const char *> names;
    for (const Convention &c : conventions()) names.push_back(c.name);
    help += text(Text::help_convention, {listed(names, Text::list_or)});
    help += text(Text::help_codes);
    help += text(Text::help_end);
    for (const pc::Display *d : pc::displays()) {
        std::string name = d->name;
        help += "  " + name + std::string(10 - name.size(), ' ') + text(d->about) + "\n";
    }
    return help;
}

// The options that take a value: --display=MOD or --display MOD. Each reads its value into
// the options, or says why it refuses it (one line, its end included) and returns false.
bool take_display(const std::string &value, Options &options, std::string &message) {
    options.display = pc::find_display(value);
    if (options.display) return true;
    message = text(Text::option_unknown_value,
                   {"--display", shown_value(value), listed(display_names(), Text::list_or)});
    return false;
}

bool take_save(const std::string &value, Options &options, std::string &message) {
    if (pc::format_of(value) == pc::FileFormat::None) {
        message = text(Text::option_save_format, {shown_value(value)});
        return false;
    }
    options.saves.push_back(value);
    return true;
}

bool take_export(const std::string &value, Options &options, std::string &message) {
    if (quiz_format_of(value) == QuizFormat::none) {
        message = text(Text::export_format, {shown_value(value)});
        return false;
    }
    options.exported = value;
    return true;
}

// A whole number from 1 to 4: a PNG is drawn again at that many times the screen's size.
bool take_scale(const std::string &value, Options &options, std::string &message) {
    long n = 0;
    if (whole_number(value, 4, n) && n >= 1) {
        options.scale = static_cast<int>(n);
        return true;
    }
    message = text(Text::option_scale_range, {shown_value(value)});
    return false;
}

// The sequence is judged by the run rule the whole command line asks for, whichever comes
// first of --bits and --runs: the rule is taken before the options are read.
bool take_bits(const std::string &value, Options &options, std::string &message) {
    message = sequence_refused(value, "--bits", options.run.runs);
    if (!message.empty()) return false;
    options.run.bits = value;
    return true;
}

bool take_seed(const std::string &value, Options &options, std::string &message) {
    if (seed_named(value, options.run.seed)) return true;
    message = text(Text::option_seed_range, {"--seed", shown_value(value)});
    return false;
}

bool take_lang(const std::string &value, Options &options, std::string &message) {
    if (lang_named(value, options.run.lang)) return true;
    message = lang_refused(value, "--lang");
    return false;
}

bool take_theme(const std::string &value, Options &options, std::string &message) {
    if (pc::theme_named(value, options.run.theme)) return true;
    message = theme_refused(value, "--theme");
    return false;
}

bool take_runs(const std::string &value, Options &options, std::string &message) {
    if (runs_named(value, options.run.runs)) return true;
    message = runs_refused(value, "--runs");
    return false;
}

// A decimal number from least to most: digits, and at most one point with up to six digits
// after it; read digit by digit, whatever the locale's point.
bool decimal_named(const std::string &value, double least, double most, double &number) {
    size_t point = value.find('.');
    std::string part = point == std::string::npos ? "" : value.substr(point + 1);
    long whole = 0, fraction = 0;
    if (!whole_number(value.substr(0, point), 1000, whole)) return false;
    if (point != std::string::npos && (part.size() > 6 || !whole_number(part, 999999, fraction)))
        return false;
    number = double(whole) + double(fraction) / std::pow(10.0, double(part.size()));
    return number >= least - 1e-9 && number <= most + 1e-9;
}

bool take_pw50(const std::string &value, Options &options, std::string &message) {
    if (decimal_named(value, 0.2, 3.0, options.run.read.pw50)) return true;
    message = text(Text::option_read_range, {"--pw50", "0.2", "3.0", shown_value(value)});
    return false;
}

bool take_noise(const std::string &value, Options &options, std::string &message) {
    if (decimal_named(value, 0, 0.5, options.run.read.noise)) return true;
    message = text(Text::option_read_range, {"--noise", "0", "0.5", shown_value(value)});
    return false;
}

// The time constant of the read channel's high-pass filter, in bit cells.
bool take_ac(const std::string &value, Options &options, std::string &message) {
    if (decimal_named(value, 1, 100, options.run.read.ac)) return true;
    message = text(Text::option_read_range, {"--ac", "1", "100", shown_value(value)});
    return false;
}

// The written change to drop, from 1: a band with fewer keeps them all.
bool take_drop(const std::string &value, Options &options, std::string &message) {
    long k = 0;
    if (whole_number(value, 1000, k) && k >= 1) {
        options.run.read.drop = static_cast<int>(k);
        return true;
    }
    message = text(Text::option_read_range, {"--drop", "1", "1000", shown_value(value)});
    return false;
}

bool take_conventions(const std::string &value, Options &options, std::string &message) {
    message = conventions_refused(value, "--convention", options.run.conventions);
    return message.empty();
}

bool take_codes(const std::string &value, Options &options, std::string &message) {
    message = codes_refused(value, "--codes", options.run.codes);
    return message.empty();
}

// The views whose screen is not the first one's, or that draw their own codes, go without a
// list of its codes: the first of them given, or null.
const char *against_codes(const Asked &asked) {
    for (ViewId id : {ViewId::quiz, ViewId::spectrum, ViewId::group})
        if (asked[size_t(id)])
            return id == ViewId::quiz       ? "--quiz"
                   : id == ViewId::spectrum ? "--spectrum"
                                            : "--group";
    return nullptr;
}

// The view that arg switches on, when it is one that takes no value ("--explore"); null for none.
const ViewRow *flag_option(const char *arg) {
    if (std::strncmp(arg, "--", 2) != 0) return nullptr;
    const ViewRow *row = view_named(arg + 2);
    return row && row->id != ViewId::quiz ? row : nullptr;
}

struct ValueOption {
    const char *name; // "--save"
    Text value;       // what it takes, as --help names it
    bool once;        // one value makes sense: given twice is refused
    bool (*take)(const std::string &value, Options &options, std::string &message);
};

// A new option with a value is its take_ function above, one more row here and its lines in
// --help; the two-word form and the check for one given twice come with the row.
const ValueOption value_options[] = {
    {"--display", Text::name_mode, true, take_display},
    {"--save", Text::name_file, false, take_save}, // once for each file
    {"--scale", Text::name_number, true, take_scale},
    {"--bits", Text::name_bits, true, take_bits},
    {"--seed", Text::name_number, true, take_seed},
    {"--lang", Text::name_lang, true, take_lang},
    {"--theme", Text::name_theme, true, take_theme},
    {"--runs", Text::name_runs, true, take_runs},
    // How the bands are read back: with --read only.
    {"--pw50", Text::name_number, true, take_pw50},
    {"--noise", Text::name_number, true, take_noise},
    {"--drop", Text::name_number, true, take_drop},
    {"--ac", Text::name_number, true, take_ac},
    {"--convention", Text::name_conventions, true, take_conventions},
    {"--export", Text::name_file, true, take_export}, // with --quiz only
    {"--codes", Text::name_codes, true, take_codes},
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

// Each option with a value on the command line, its name and its value as the word after it or
// after '=', in order, until visit takes one (returns true).
template <class Visit> void each_value(int argc, const char *const *argv, Visit visit) {
    for (int k = 1; k < argc; ++k) {
        const char *value = nullptr;
        const ValueOption *option = value_option(argv[k], value);
        if (!option) continue;
        if (!value && k + 1 < argc) value = argv[++k];
        if (value && visit(option->name, value)) return;
    }
}

// The language the command line asks for, taken before the rest so that every message is in
// it: the first --lang of a known language.
void choose_language(int argc, const char *const *argv) {
    each_value(argc, argv, [](const char *name, const char *value) {
        Lang l;
        if (std::strcmp(name, "--lang") != 0 || !lang_named(value, l)) return false;
        set_lang(l);
        return true;
    });
}

// The run rule the command line asks for: Runs::any where a --runs names it.
Runs choose_runs(int argc, const char *const *argv) {
    Runs runs = Runs::rule;
    each_value(argc, argv, [&runs](const char *name, const char *value) {
        return std::strcmp(name, "--runs") == 0 && runs_named(value, runs);
    });
    return runs;
}

// The conventions the command line asks for, applied before the rest so that --explain follows
// them: those of the first --convention whose names are all known.
void choose_conventions(int argc, const char *const *argv) {
    each_value(argc, argv, [](const char *name, const char *value) {
        std::vector<std::string> names;
        if (std::strcmp(name, "--convention") != 0 ||
            !conventions_refused(value, "--convention", names).empty())
            return false;
        apply_conventions(names);
        return true;
    });
}

// The views that cannot go together, as their table says: the first pair given is said.
bool views_refused(const Asked &asked, const Run &run, std::string &message) {
    std::string first, second;
    if (!views_clash(asked, !run.bits.empty(), first, second)) return false;
    message = text(Text::option_together, {first.c_str(), second.c_str()});
    return true;
}

} // namespace

bool whole_number(const std::string &text, long most, long &number) {
    if (text.empty()) return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
        if (number > most) return false; // before it can grow past a long
    }
    return true;
}

bool seed_named(const std::string &text, long &seed) {
    return whole_number(text, 65535, seed);
}

std::string lang_refused(const std::string &value, const char *where) {
    std::vector<const char *> names;
    for (int l = 0; l <= int(Lang::en); ++l) names.push_back(lang_name(Lang(l)));
    return text(Text::option_unknown_value,
                {where, shown_value(value), listed(names, Text::list_or)});
}

std::string theme_refused(const std::string &value, const char *where) {
    std::vector<const char *> names;
    for (int t = 0; t <= int(pc::Theme::light); ++t) names.push_back(pc::theme_name(pc::Theme(t)));
    return text(Text::option_unknown_value,
                {where, shown_value(value), listed(names, Text::list_or)});
}

bool runs_named(const std::string &value, Runs &runs) {
    if (value != "any") return false;
    runs = Runs::any;
    return true;
}

std::string runs_refused(const std::string &value, const char *where) {
    return text(Text::option_unknown_value, {where, shown_value(value), "any"});
}

std::string conventions_refused(const std::string &list, const char *where,
                                std::vector<std::string> &names) {
    std::vector<const char *> known;
    for (const Convention &c : conventions()) known.push_back(c.name);
    names.clear();
    for (size_t from = 0;;) {
        const size_t comma = std::min(list.find(',', from), list.size());
        const std::string name = list.substr(from, comma - from);
        Text fault = !convention_named(name) ? Text::option_unknown_convention
                     : std::find(names.begin(), names.end(), name) != names.end()
                         ? Text::option_convention_twice
                         : Text::count;
        if (fault != Text::count) {
            names.clear();
            return text(fault, {shown_value(name), where, listed(known, Text::list_or)});
        }
        names.push_back(name);
        if (comma == list.size()) return "";
        from = comma + 1;
    }
}

std::string codes_refused(const std::string &list, const char *where,
                          std::vector<std::string> &names) {
    std::vector<const char *> known;
    for (const Code *c : codes()) known.push_back(c->name);
    names.clear();
    for (size_t from = 0;;) {
        const size_t comma = std::min(list.find(',', from), list.size());
        const std::string name = list.substr(from, comma - from);
        const Code *code = code_named(name);
        if (code && code->kind == Kind::bits) code = nullptr; // the sequence is always shown
        Text fault = !code ? Text::option_unknown_chosen_code
                     : std::find(names.begin(), names.end(), code->name) != names.end()
                         ? Text::option_chosen_code_twice
                         : Text::count;
        if (fault != Text::count) {
            names.clear();
            return text(fault, {shown_value(name), where, listed(known, Text::list_or)});
        }
        names.push_back(code->name);
        if (comma == list.size()) return "";
        from = comma + 1;
    }
}

std::string sequence_refused(const std::string &bits, const char *where, Runs runs) {
    const char *fault = secventa_gresita(bits.c_str(), runs);
    return fault ? text(Text::sequence_refused, {where, shown_value(bits), fault}) : "";
}

Parsed parse_options(int argc, const char *const *argv, Options &options, std::string &message) {
    choose_language(argc, argv);
    options.run.lang = lang();
    options.run.runs = choose_runs(argc, argv);
    choose_conventions(argc, argv);
    bool given[std::size(value_options)] = {};
    bool quiz_given = false;
    Asked asked;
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
            if (code == "READ") {
                message = explained_reading();
                return Parsed::Message;
            }
            if (explanation(code.c_str())) {
                message = explained(code.c_str());
                return Parsed::Message;
            }
            message = text(Text::option_unknown_code,
                           {shown_value(arg + 10), listed(explained_names(), Text::list_or)});
            return Parsed::Error;
        }
        if (const ViewRow *flag = flag_option(arg)) {
            asked[size_t(flag->id)] = true;
            continue;
        }
        // --quiz alone takes no value: the word after it is an option of its own.
        if (std::strcmp(arg, "--quiz") == 0 || std::strncmp(arg, "--quiz=", 7) == 0) {
            if (quiz_given) {
                message = text(Text::option_once, {"--quiz"});
                return Parsed::Error;
            }
            quiz_given = true;
            long questions = 5;
            if (arg[6] == '=' && (!whole_number(arg + 7, 20, questions) || questions < 1)) {
                message = text(Text::option_quiz_range, {"--quiz", shown_value(arg + 7)});
                return Parsed::Error;
            }
            options.run.questions = static_cast<short>(questions);
            asked[size_t(ViewId::quiz)] = true;
            continue;
        }
        const char *value = nullptr;
        const ValueOption *option = value_option(arg, value);
        if (!option) {
            message = text(Text::option_unknown, {shown_value(arg)});
            return Parsed::Error;
        }
        if (!value) {
            if (k + 1 == argc) {
                message =
                    text(Text::option_no_value, {option->name, option->name, text(option->value)});
                return Parsed::Error;
            }
            value = argv[++k];
        }
        bool &seen = given[option - value_options];
        if (seen && option->once) {
            message = text(Text::option_once, {option->name});
            return Parsed::Error;
        }
        seen = true;
        if (!option->take(value, options, message)) return Parsed::Error;
    }
    if (views_refused(asked, options.run, message)) return Parsed::Error;
    if (const char *view = options.run.codes.empty() ? nullptr : against_codes(asked)) {
        message = text(Text::option_together, {"--codes", view});
        return Parsed::Error;
    }
    for (const char *read_option : {"--pw50", "--noise", "--drop", "--ac"})
        for (size_t k = 0; k < std::size(value_options); k++)
            if (given[k] && value_options[k].name == std::string_view(read_option) &&
                !asked[size_t(ViewId::read)]) {
                message = text(Text::option_read_only, {read_option});
                return Parsed::Error;
            }
    if (!options.exported.empty() && !asked[size_t(ViewId::quiz)]) {
        message = text(Text::export_without_quiz);
        return Parsed::Error;
    }
    // The questions written are asked of no one: no screen to save.
    if (!options.exported.empty() && !options.saves.empty()) {
        message = text(Text::option_together, {"--save", "--export"});
        return Parsed::Error;
    }
    ask_views(asked, options.run);
    return Parsed::Run;
}
