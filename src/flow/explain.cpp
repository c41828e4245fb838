// What each code is, for a student, in the program's language: its rule, where its changes or
// impulses stand in a bit cell, whether it carries the clock, its DC content, its bandwidth
// against NRZI, and where it was used.
#include "flow/explain.h"

#include <cstring>
#include <string>

#include "flow/bands.h"

namespace {

// One entry of the table: code is the key that explanation compares, text a single unbroken
// paragraph that gets its line ends only in wrapped.
struct Explanation {
    const char *code;
    const char *text;
};

// The order of the entries does not reach the output, since explained_names takes its order from
// the bands and each text is then looked up by name. The pieces of a literal are joined with
// nothing between them, so each piece that ends between two words must keep its trailing space.
// The letters are plain ASCII, which lets wrapped count bytes as columns.
const Explanation explanations[] = {
    {"NRZI",
     "NRZI (fara intoarcere la zero, inversat): un bit 1 schimba nivelul semnalului in mijlocul "
     "celulei lui, un bit 0 il lasa cum este. Nivelul nu spune nimic, doar schimbarea conteaza. "
     "Nu poarta ceasul: un sir lung de 0 nu are nicio schimbare dupa care cititorul sa se "
     "sincronizeze. Are componenta continua, care depinde de date. Este referinta pentru banda: "
     "cel mult o schimbare pe celula. Folosit pe benzile magnetice de 9 piste la 800 bpi; o "
     "varianta a lui se foloseste si azi pe USB."},
    {"FM",
     "FM (modulatie de frecventa, densitate simpla): la inceputul fiecarei celule de bit nivelul "
     "se schimba (impulsul de ceas), iar un bit 1 mai adauga o schimbare in mijlocul celulei. "
     "Poarta ceasul in fiecare celula, deci se citeste sigur. Componenta continua este mica. "
     "Cere o banda dubla fata de NRZI: pana la doua schimbari pe celula. Folosit pe dischetele "
     "de densitate simpla."},
    {"MFM",
     "MFM (FM modificat): un bit 1 schimba nivelul in mijlocul celulei; intre doi biti 0 nivelul "
     "se schimba la granita dintre ei; in rest nu se schimba nimic. Ceasul se reface din date: "
     "schimbarile vin destul de des ca un oscilator sa ramana sincronizat. Componenta continua "
     "este mica. Banda este aceeasi ca la NRZI (schimbarile sunt la cel putin o celula una de "
     "alta), deci incap de doua ori mai multi biti decat cu FM. Folosit pe dischetele de "
     "densitate dubla si pe primele discuri dure."},
    {"M2FM",
     "M2FM (MFM modificat inca o data): ca MFM, dar intr-un sir de biti 0 schimbarea de la "
     "granita ramane doar dupa un bit 1 (sau intre primii doi biti); granitele urmatoare dintre "
     "0 raman fara schimbare. Are mai putine schimbari decat MFM, cu intervale mai lungi intre "
     "ele; ceasul se reface din date, mai greu decat la MFM. Componenta continua este mica, "
     "banda ca la NRZI. Folosit la unele unitati de dischete de 8 inci cu densitate dubla din "
     "anii 1970."},
    {"PE",
     "PE (codare de faza): fiecare bit are o schimbare in mijlocul celulei: 1 trece de sus in "
     "jos, 0 de jos in sus; intre doi biti egali nivelul se mai schimba o data la granita, ca sa "
     "fie gata pentru schimbarea urmatoare. Poarta ceasul in fiecare bit. Nu are componenta "
     "continua: fiecare celula sta jumatate sus, jumatate jos. Cere o banda dubla fata de NRZI. "
     "Folosit pe benzile magnetice de 9 piste la 1600 bpi; acelasi cod (Manchester) se foloseste "
     "in Ethernetul de 10 Mbit/s."},
    {"TB",
     "TB (impulsuri la tranzitii): un impuls la fiecare granita unde valoarea bitului se schimba, "
     "cu semnul alternant, primul in sus; unde bitii vecini sunt egali nu este niciun impuls. "
     "Asa arata semnalul dat de capul de citire: o tensiune doar acolo unde magnetizarea se "
     "intoarce. Nu poarta ceasul intr-un sir de biti egali. Nu are componenta continua, "
     "impulsurile alternand. Banda este ca la NRZI: cel mult un impuls pe celula."},
    {"DUO",
     "DUO (duobinar): la fiecare granita dintre doi biti egali un impuls, in sus pentru doi de 1, "
     "in jos pentru doi de 0; intre biti diferiti nimic. Fiecare simbol amesteca doi biti vecini, "
     "asa ca semnalul se schimba mai incet: cere cam jumatate din banda lui NRZI. Nu poarta "
     "ceasul si are componenta continua. Folosit in transmisiile de date pe linii cu banda "
     "ingusta si, ca raspuns partial, in canalele de citire ale discurilor."},
    {"BIP",
     "BIP (bipolar, inversarea alternanta a marcilor): fiecare bit 1 da un impuls in mijlocul "
     "celulei lui, pe rand in sus si in jos, primul in sus; un bit 0 nu da nimic. Nu are "
     "componenta continua, iar o greseala se vede: doua impulsuri la rand cu acelasi semn. Nu "
     "poarta ceasul intr-un sir de biti 0. Banda este ca la NRZI. Folosit pe liniile telefonice "
     "digitale (T1, E1)."},
};

// text broken into lines of at most width columns, between words.
std::string wrapped(const std::string &text, size_t width) {
    // Finished lines gather in out, while line holds the words of the one still being filled.
    std::string out, line;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find(' ', from);
        // The last word has no space after it; ending it at the text's size puts from past the
        // end, which stops the loop.
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(from, end - from);
        // The 1 is the space before the word: at width 78, a line of 70 takes a word of 7 (78
        // columns), but a word of 8 would make 79 and opens the next line. The test for an empty
        // line lets a word longer than the width stand alone, over the limit, without an empty
        // line before it.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        from = end + 1;
    }
    // The loop writes a line out only when the next word does not fit, so the last one is still
    // waiting here.
    return out + line + "\n";
}

} // namespace

// Compares the characters, not the pointers, so a name from any source will do, but its case must
// match. The result points into the static table and needs no freeing; it is null for a name
// without an entry.
const char *explanation(const char *code) {
    for (const Explanation &e : explanations)
        if (std::strcmp(e.code, code) == 0) return e.text;
    return nullptr;
}

std::string explained(const char *code) {
    const char *text = explanation(code);
    // A name without an entry gives an empty string, not an empty line, as wrapped would make of
    // an empty text.
    return text ? wrapped(text, 78) : "";
}

// Follows the first screen as it stands at the call: after choose_codes the chosen codes in their
// order, otherwise the rows from the top, so TB in row 7 comes before DUO in row 8. The sequence's
// band has no encode, and that is what leaves it out.
std::vector<const char *> explained_names() {
    std::vector<const char *> names;
    for (const Band *b : bands_from_top())
        if (b->encode) names.push_back(b->name);
    return names;
}

std::string explanations_of_all() {
    std::string all;
    for (const char *code : explained_names()) {
        // An explained text already ends its own last line, so this second line end makes the
        // empty line between two codes.
        if (!all.empty()) all += '\n';
        all += explained(code);
    }
    return all;
}

std::string explained_codes() {
    std::string names;
    const std::vector<const char *> all = explained_names();
    for (size_t k = 0; k < all.size(); ++k) {
        // The separator goes before each name but the first, and the last one gets the word
        // instead of the comma: three names come out as "NRZI, FM sau MFM", two as "NRZI sau FM",
        // one alone.
        if (k > 0) names += k + 1 == all.size() ? " sau " : ", ";
        names += all[k];
    }
    return names;
}
