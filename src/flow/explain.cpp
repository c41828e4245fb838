// What each code is, for a student, in the program's language: its rule, where its changes or
// impulses stand in a bit cell, whether it carries the clock, its DC content, its bandwidth
// against NRZI, and where it was used.
#include "flow/explain.h"

#include <cstring>
#include <iterator>

namespace {

struct Explanation {
    const char *code;
    const char *text;
};

const Explanation explanations[] = {
    {"NRZI",
     "NRZI (fara intoarcere la zero, inversat): un bit 1 schimba nivelul semnalului in mijlocul\n"
     "celulei lui, un bit 0 il lasa cum este. Nivelul nu spune nimic, doar schimbarea conteaza.\n"
     "Nu poarta ceasul: un sir lung de 0 nu are nicio schimbare dupa care cititorul sa se\n"
     "sincronizeze. Are componenta continua, care depinde de date. Este referinta pentru banda:\n"
     "cel mult o schimbare pe celula. Folosit pe benzile magnetice de 9 piste la 800 bpi; o\n"
     "varianta a lui se foloseste si azi pe USB.\n"},
    {"FM",
     "FM (modulatie de frecventa, densitate simpla): la inceputul fiecarei celule de bit nivelul\n"
     "se schimba (impulsul de ceas), iar un bit 1 mai adauga o schimbare in mijlocul celulei.\n"
     "Poarta ceasul in fiecare celula, deci se citeste sigur. Componenta continua este mica.\n"
     "Cere o banda dubla fata de NRZI: pana la doua schimbari pe celula. Folosit pe dischetele\n"
     "de densitate simpla.\n"},
    {"MFM",
     "MFM (FM modificat): un bit 1 schimba nivelul in mijlocul celulei; intre doi biti 0 nivelul\n"
     "se schimba la granita dintre ei; in rest nu se schimba nimic. Ceasul se reface din date:\n"
     "schimbarile vin destul de des ca un oscilator sa ramana sincronizat. Componenta continua\n"
     "este mica. Banda este aceeasi ca la NRZI (schimbarile sunt la cel putin o celula una de\n"
     "alta), deci incap de doua ori mai multi biti decat cu FM. Folosit pe dischetele de\n"
     "densitate dubla si pe primele discuri dure.\n"},
    {"M2FM",
     "M2FM (MFM modificat inca o data): ca MFM, dar intr-un sir de biti 0 schimbarea de la\n"
     "granita ramane doar dupa un bit 1 (sau intre primii doi biti); granitele urmatoare dintre\n"
     "0 raman fara schimbare. Are mai putine schimbari decat MFM, cu intervale mai lungi intre\n"
     "ele; ceasul se reface din date, mai greu decat la MFM. Componenta continua este mica,\n"
     "banda ca la NRZI. Folosit la unele unitati de dischete de 8 inci cu densitate dubla din\n"
     "anii 1970.\n"},
    {"PE",
     "PE (codare de faza): fiecare bit are o schimbare in mijlocul celulei: 1 trece de sus in\n"
     "jos, 0 de jos in sus; intre doi biti egali nivelul se mai schimba o data la granita, ca sa\n"
     "fie gata pentru schimbarea urmatoare. Poarta ceasul in fiecare bit. Nu are componenta\n"
     "continua: fiecare celula sta jumatate sus, jumatate jos. Cere o banda dubla fata de NRZI.\n"
     "Folosit pe benzile magnetice de 9 piste la 1600 bpi; acelasi cod (Manchester) se foloseste\n"
     "in Ethernetul de 10 Mbit/s.\n"},
    {"TB",
     "TB (impulsuri la tranzitii): un impuls la fiecare granita unde valoarea bitului se schimba,\n"
     "cu semnul alternant, primul in sus; unde bitii vecini sunt egali nu este niciun impuls.\n"
     "Asa arata semnalul dat de capul de citire: o tensiune doar acolo unde magnetizarea se\n"
     "intoarce. Nu poarta ceasul intr-un sir de biti egali. Nu are componenta continua,\n"
     "impulsurile alternand. Banda este ca la NRZI: cel mult un impuls pe celula.\n"},
    {"DUO",
     "DUO (duobinar): la fiecare granita dintre doi biti egali un impuls, in sus pentru doi de 1,\n"
     "in jos pentru doi de 0; intre biti diferiti nimic. Fiecare simbol amesteca doi biti vecini,\n"
     "asa ca semnalul se schimba mai incet: cere cam jumatate din banda lui NRZI. Nu poarta\n"
     "ceasul si are componenta continua. Folosit in transmisiile de date pe linii cu banda\n"
     "ingusta si, ca raspuns partial, in canalele de citire ale discurilor.\n"},
    {"BIP",
     "BIP (bipolar, inversarea alternanta a marcilor): fiecare bit 1 da un impuls in mijlocul\n"
     "celulei lui, pe rand in sus si in jos, primul in sus; un bit 0 nu da nimic. Nu are\n"
     "componenta continua, iar o greseala se vede: doua impulsuri la rand cu acelasi semn. Nu\n"
     "poarta ceasul intr-un sir de biti 0. Banda este ca la NRZI. Folosit pe liniile telefonice\n"
     "digitale (T1, E1).\n"},
};

} // namespace

const char *explanation(const char *code) {
    for (const Explanation &e : explanations)
        if (std::strcmp(e.code, code) == 0) return e.text;
    return nullptr;
}

std::string explanations_of_all() {
    std::string all;
    for (const Explanation &e : explanations) {
        if (!all.empty()) all += '\n';
        all += e.text;
    }
    return all;
}

std::string explained_codes() {
    std::string names;
    const size_t count = std::size(explanations);
    for (size_t k = 0; k < count; ++k) {
        if (k > 0) names += k + 1 == count ? " sau " : ", ";
        names += explanations[k].code;
    }
    return names;
}
