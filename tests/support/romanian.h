// Finding Romanian in a text meant to be English: the words and endings a text left
// untranslated, or half translated, would show.
#pragma once
#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// Words and endings that are Romanian and never English: what a text left untranslated, or
// half translated, would show.
inline const std::set<std::string> romanian_words{
    "acces",     "acelasi",     "acest",      "aceasta",  "adauga",    "altfel",     "arata",
    "banda",     "biti",        "bitii",      "bitul",    "ca",        "ceasul",     "celula",
    "celulei",   "cere",        "clic",       "codul",    "codurile",  "componenta", "copiaza",
    "cu",        "daca",        "dar",        "de",       "decat",     "decit",      "deschise",
    "din",       "directorul",  "doar",       "dupa",     "ecran",     "ecranul",    "este",
    "exista",    "exploreaza",  "fara",       "fel",      "fereastra", "fisier",     "fisiere",
    "fisierul",  "folosit",     "gata",       "goala",    "granita",   "iar",        "iesirea",
    "il",        "imaginea",    "impuls",     "impulsul", "impulsuri", "interzis",   "intre",
    "intrarea",  "introduceti", "jos",        "la",       "limba",     "lui",        "lungimea",
    "mai",       "metode",      "mult",       "multe",    "nimic",     "nivelul",    "nou",
    "nu",        "numar",       "numele",     "oarecare", "optiune",   "optiunea",   "optiuni",
    "optiunile", "pagina",      "pe",         "pentru",   "poate",     "prea",       "programul",
    "sa",        "salveaza",    "sau",        "schimba",  "schimbare", "se",         "secv",
    "secventa",  "secventei",   "semnalului", "si",       "spatiu",    "sterge",     "sunetul",
    "sunt",      "suport",      "sus",        "tasta",    "tastele",   "terminalul", "trebuie",
    "un",        "utilizare",   "valoare",    "valoarea", "versiune"};
inline const char *const romanian_endings[] = {"ului", "urile", "elor", "eaza", "eti"};
// The codes' names are the same in every language: PE is not "pe".
inline const std::set<std::string> code_names{"NRZI", "FM", "MFM", "M2FM",
                                              "PE",   "TB", "DUO", "BIP"};
// So are the conventions' names: pe-ieee holds no "pe".
inline const char *const convention_names[] = {"pe-ieee", "nrzi-space", "tb-dicode", "duo-precoded",
                                               "rll27-wd"};

// The Romanian words of a text, matched whole and whatever their case.
inline std::vector<std::string> romanian_in(const std::string &s) {
    std::vector<std::string> found;
    std::string word;
    auto check = [&] {
        std::string lower = word;
        for (char &c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool ending = std::any_of(
            std::begin(romanian_endings), std::end(romanian_endings), [&](std::string e) {
                return lower.size() > e.size() + 2 &&
                       lower.compare(lower.size() - e.size(), e.size(), e) == 0;
            });
        if (!code_names.count(word) && (romanian_words.count(lower) || ending))
            found.push_back(word);
        word.clear();
    };
    std::string read = s + " ";
    for (std::string name : convention_names)
        for (size_t at = read.find(name); at != std::string::npos; at = read.find(name, at))
            read.replace(at, name.size(), name.size(), ' ');
    for (char c : read) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            word += c;
        else if (!word.empty())
            check();
    }
    return found;
}
