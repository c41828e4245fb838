// The catalogue: every text the program shows, a row a text in the order of Text, a column a
// language in the order of Lang. Romanian is written without diacritics, as the program always
// wrote it; English is plain, for students. The code names stay as they are in every language.
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "texts/texts.h"

namespace {

// Three things hang on this list. The position of a name is the numeric value of its Lang, it is
// also the index of that language's strings in Row::in, and the length of the list sets how many
// strings a row holds. Moving a name without moving its Lang and the column in all the rows would
// give out texts in the wrong language, and no check below looks at that order. The spelling
// matters too: lang_named compares a given name with these strings letter for letter, and
// lang_name gives them back unchanged.
constexpr const char *lang_names[] = {"ro", "en"}; // in the order of Lang, and of the columns
// Counted by the compiler from the array, so it follows lang_names by itself: two names give 2. It
// is a constant expression, as it must be to serve as the array bound in Row. A third name would
// make it 3 and widen every Row by a pointer. Rows that still hold two strings would go on
// compiling as initialisers, with null in the new place, until first_incomplete_row finds the
// first of them and stops the build.
constexpr size_t lang_count = std::size(lang_names);
// Ties the enumeration to the list of names: Lang::en has to be the last language, so its value 1
// plus 1 equals the count 2. A name added with no new Lang gives 1 + 1 against 3, and the build
// stops. A language added after en needs its enumerator put here in place of en, since this line
// measures the enumeration only up to the one it names. The lookups below index by Lang with no
// test at run time, so they lean on this equality.
static_assert(static_cast<size_t>(Lang::en) + 1 == lang_count, "a name for each language");

// One text in all its languages. It is a plain aggregate with no constructor, so the table can be
// written as nested braces and built wholly at compile time, and copying a row copies an
// enumerator and some pointers, not the characters. The aggregate rules also decide what a slip in
// the table does: a string too many for the array does not compile, while one too few compiles and
// leaves a null pointer, which is the reason for the completeness check further down.
struct Row {
    // The Text this row is meant for, written out so that the compiler can compare it with the
    // row's position. The lookup in text goes by position alone and does not read this field; it
    // serves first_misplaced_row, and in the page's build on_page, which decides by it whether the
    // strings are kept. It therefore has to agree with the index, and the checks after the table
    // hold it to that.
    Text name;
    // One pointer for each language, indexed by the value of Lang: in[0] is the Romanian string
    // and in[1] the English one. They point to string literals, which last as long as the program,
    // so nobody owns or frees them. A language left out of the braces becomes null rather than an
    // error at that spot, and first_incomplete_row turns that null into a failed build.
    const char *in[lang_count];
};

// To add a text, put its enumerator in Text and its row here at the same position; the checks
// after the table refuse a row that is missing, doubled or out of place. They do not read the
// wording, so the placeholders are for the editor to keep: both languages need the same ones in
// the same order, as the seven %s of group_rate do, because one list of values has to suit either.
// Neighbouring literals join into one string, so a comma forgotten between two languages leaves
// the second null, which the completeness check catches.
constexpr Row rows[] = {
    {Text::menu_heading,
     {"Codarea se executa pentru :\n\r\n\r", "Choose the sequence to code :\n\r\n\r"}},
    {Text::menu_random, {"1. O secventa oarecare\n\r", "1. A random sequence\n\r"}},
    {Text::menu_given, {"2. O secventa data\n\r\n\r", "2. A given sequence\n\r\n\r"}},
    {Text::menu_prompt, {"Optiune : ", "Option : "}},
    {Text::entry_length_prompt,
     {"Lungimea secventei ( <=20 ) ?   ", "Length of the sequence ( <=20 ) ?   "}},
    {Text::entry_length_refused,
     {"\n\rLUNGIMEA SECVENTEI TREBUIE SA FIE INTRE 1 SI 20 !!!\n\r",
      "\n\rTHE LENGTH OF THE SEQUENCE MUST BE BETWEEN 1 AND 20 !!!\n\r"}},
    {Text::entry_bits_prompt,
     {"\n\rIntroduceti secventa bit cu bit ", "\n\rEnter the sequence bit by bit "}},
    {Text::entry_bit_prompt, {"\n\r secv[ %d] =  ", "\n\r seq[ %d] =  "}},
    {Text::entry_too_many_equal,
     {"\n\rNU POT EXISTA MAI MULT DE 3 BITI SUCCESIVI DE ACELASI FEL !!!",
      "\n\rTHERE CANNOT BE MORE THAN 3 EQUAL BITS IN A ROW !!!"}},
    {Text::entry_bit_refused,
     {"\n\rUN BIT NU POATE LUA DECIT VALOAREA 1 SAU 0 !!!",
      "\n\rA BIT CAN ONLY TAKE THE VALUE 1 OR 0 !!!"}},
    {Text::entry_incomplete,
     {"\n\rSECVENTA NU A FOST INTRODUSA COMPLET !!!\n\r",
      "\n\rTHE SEQUENCE WAS NOT ENTERED IN FULL !!!\n\r"}},

    {Text::bits_too_long, {"are mai mult de 20 de biti", "has more than 20 bits"}},
    {Text::bits_not_binary, {"poate avea doar biti 0 si 1", "can hold only the bits 0 and 1"}},
    {Text::bits_too_many_equal,
     {"are mai mult de 3 biti succesivi de acelasi fel", "has more than 3 equal bits in a row"}},
    {Text::bits_empty, {"este goala", "is empty"}},

    {Text::screen_title,
     {"Metode de codare a informatiei pe suport magnetic",
      "Methods of coding information on magnetic media"}},
    {Text::band_sequence, {"SECV.", "SEQ."}},
    {Text::explore_help,
     {"<- ->: bitul  spatiu, 0, 1, clic: il schimba  + -: adauga, sterge  R: oarecare  Esc, Q: "
      "gata",
      "<- ->: bit  space, 0, 1, click: change it  + -: add, remove  R: random  Esc, Q: done"}},
    {Text::explore_help_narrow,
     {"<- ->: bit  spatiu 0 1 clic: schimba  + -: adauga sterge  R: oarecare  Q: gata",
      "<- ->: bit  space 0 1 click: change  + -: add remove  R: random  Q: done"}},
    {Text::explore_refused_run,
     {"Nu se poate: ar face patru biti egali la rand",
      "Not possible: it would make four equal bits in a row"}},
    {Text::explore_refused_full,
     {"Nu se poate: secventa are deja 20 de biti",
      "Not possible: the sequence already has 20 bits"}},
    {Text::explore_refused_last,
     {"Nu se poate: secventa pastreaza cel putin un bit",
      "Not possible: the sequence keeps at least one bit"}},

    {Text::group_title, {"Coduri de grup", "Group codes"}},
    {Text::group_padding,
     {"%s (punctat), pana la un cuvant de cod intreg.",
      "%s (dotted) to end on a whole code word."}},
    {Text::group_padding_one, {"%s adauga un bit 0", "%s adds one zero bit"}},
    {Text::group_padding_bits, {"%s adauga %s biti 0", "%s adds %s zero bits"}},
    {Text::group_padding_and, {" si ", " and "}},
    {Text::group_rate,
     {"%s %s: rata %s, (d,k) = (%s,%s): intre doi 1 de canal, de la %s la %s biti 0",
      "%s %s: rate %s, (d,k) = (%s,%s): from %s to %s zeros between two channel 1s"}},
    {Text::group_decimal_mark, {",", "."}},
    {Text::explain_gcr,
     {"GCR (codare de grup 4/5): fiecare grup de 4 biti de date devine un cuvant de 5 biti de "
      "canal dintr-un tabel, ales asa incat sa nu fie niciodata mai mult de doi 0 la rand; "
      "bitii de canal se inregistreaza ca NRZI, o schimbare de nivel in mijlocul fiecarui 1. "
      "Ceasul se reface din date: o schimbare vine cel putin o data la trei celule de canal. "
      "Componenta continua este mica, dar nu zero. Cere o banda cu un sfert mai mare decat NRZI "
      "pentru aceiasi biti de date (5 celule de canal pe 4 biti), mult mai putin decat PE. "
      "Folosit pe benzile magnetice de 9 piste la 6250 bpi.",
      "GCR (group coded recording 4/5): every group of 4 data bits becomes a word of 5 channel "
      "bits from a table, chosen so that there are never more than two 0s in a row; the channel "
      "bits are recorded as NRZI, a change of level in the middle of every 1. The clock is "
      "recovered from the data: a change comes at least once every three channel cells. Its DC "
      "component is small, but not zero. It needs a quarter more bandwidth than NRZI for the "
      "same data bits (5 channel cells for 4 bits), much less than PE. Used on 9-track magnetic "
      "tape at 6250 bpi."}},
    {Text::explain_rll27,
     {"RLL27 (RLL(2,7), lungime de sir limitata): datele se citesc in cuvinte de 2, 3 sau 4 "
      "biti, dupa tabelul IBM, fiecare devenind de doua ori mai multi biti de canal, "
      "inregistrati ca NRZI. Intre doi 1 de canal sunt cel putin 2 si cel mult 7 biti 0: "
      "schimbarile sunt la cel putin 1,5 celule de date una de alta, deci incap cu jumatate mai "
      "multi biti decat cu MFM pe aceeasi banda, iar ceasul se reface din date, pentru ca "
      "schimbarile nu lipsesc mai mult de 4 celule. Componenta continua depinde de date. "
      "Folosit pe discurile dure din anii 1980 (controlerele RLL) si pe multe discuri dupa ele.",
      "RLL27 (RLL(2,7), run length limited): the data is read in words of 2, 3 or 4 bits, by "
      "the IBM table, each becoming twice as many channel bits, recorded as NRZI. Between two "
      "channel 1s there are at least 2 and at most 7 0 bits: the changes are at least 1.5 data "
      "cells apart, so half as many bits again fit as with MFM in the same bandwidth, and the "
      "clock is "
      "recovered from the data, as the changes are never missing for more than 4 cells. Its DC "
      "component depends on the data. Used on the hard disks of the 1980s (the RLL controllers) "
      "and on many disks after them."}},
    {Text::explain_rll17,
     {"RLL17 (RLL(1,7)): fiecare pereche de biti de date devine 3 biti de canal, iar acolo unde "
      "o pereche terminata in 0 este urmata de una care incepe cu 0, cei 4 biti devin 6 biti de "
      "canal, ca sa nu fie doi 1 alaturi; bitii de canal se inregistreaza ca NRZI. Intre doi 1 "
      "de canal sunt cel putin 1 si cel mult 7 biti 0: schimbarile sunt la cel putin 1,33 celule "
      "de date una de alta, cu o fereastra de citire mai larga decat la RLL(2,7). Ceasul se "
      "reface din date. Componenta continua depinde de date. Banda este cu un sfert mai mica "
      "decat la MFM pentru aceiasi biti. Folosit pe discurile dure si pe discurile optice "
      "magnetice din anii 1990.",
      "RLL17 (RLL(1,7)): every pair of data bits becomes 3 channel bits, and where a pair "
      "ending in 0 is followed by one starting with 0, the 4 bits become 6 channel bits, so "
      "that no two 1s stand side by side; the channel bits are recorded as NRZI. Between two "
      "channel 1s there are at least 1 and at most 7 0 bits: the changes are at least 1.33 data "
      "cells apart, with a wider read window than RLL(2,7). The clock is recovered from the "
      "data. Its DC component depends on the data. Its bandwidth is a quarter less than that of "
      "MFM for the same bits. Used on hard disks and on magneto-optical disks of the 1990s."}},
    {Text::page_group, {"Coduri de grup", "Group codes"}},
    {Text::page_group_back, {"Cele opt coduri", "The eight codes"}},
    {Text::page_group_label, {"Secventa %s in coduri de grup", "The sequence %s in group codes"}},

    {Text::explain_nrzi,
     {"NRZI (fara intoarcere la zero, inversat): un bit 1 schimba nivelul semnalului in mijlocul "
      "celulei lui, un bit 0 il lasa cum este. Nivelul nu spune nimic, doar schimbarea conteaza. "
      "Nu poarta ceasul: un sir lung de 0 nu are nicio schimbare dupa care cititorul sa se "
      "sincronizeze. Are componenta continua, care depinde de date. Este referinta pentru banda: "
      "cel mult o schimbare pe celula. Folosit pe benzile magnetice de 9 piste la 800 bpi; o "
      "varianta a lui se foloseste si azi pe USB.",
      "NRZI (non-return to zero, inverted): a 1 bit changes the level of the signal in the "
      "middle of its cell, a 0 bit leaves it as it is. The level itself means nothing, only the "
      "change counts. It does not carry the clock: a long run of 0s has no change for the reader "
      "to synchronise on. It has a DC component, which depends on the data. It is the reference "
      "for bandwidth: at most one change per cell. Used on 9-track magnetic tape at 800 bpi; a "
      "variant of it is still used today on USB."}},
    {Text::explain_fm,
     {"FM (modulatie de frecventa, densitate simpla): la inceputul fiecarei celule de bit nivelul "
      "se schimba (impulsul de ceas), in afara de prima, inaintea careia nu e nimic, iar un bit 1 "
      "mai adauga o schimbare in mijlocul celulei. "
      "Poarta ceasul in fiecare celula, deci se citeste sigur. Componenta continua este mica. "
      "Cere o banda dubla fata de NRZI: pana la doua schimbari pe celula. Folosit pe dischetele "
      "de densitate simpla.",
      "FM (frequency modulation, single density): at the start of every bit cell but the first, "
      "which has nothing before it, the level changes (the clock pulse), and a 1 bit adds one "
      "more change in the middle of the cell. It "
      "carries the clock in every cell, so it reads reliably. Its DC component is small. It "
      "needs twice the bandwidth of NRZI: up to two changes per cell. Used on single-density "
      "floppy disks."}},
    {Text::explain_mfm,
     {"MFM (FM modificat): un bit 1 schimba nivelul in mijlocul celulei; intre doi biti 0 nivelul "
      "se schimba la granita dintre ei; in rest nu se schimba nimic. Ceasul se reface din date: "
      "schimbarile vin destul de des ca un oscilator sa ramana sincronizat. Componenta continua "
      "este mica. Banda este aceeasi ca la NRZI (schimbarile sunt la cel putin o celula una de "
      "alta), deci incap de doua ori mai multi biti decat cu FM. Folosit pe dischetele de "
      "densitate dubla si pe primele discuri dure.",
      "MFM (modified FM): a 1 bit changes the level in the middle of the cell; between two 0 "
      "bits the level changes at the boundary between them; otherwise nothing changes. The clock "
      "is recovered from the data: the changes come often enough for an oscillator to stay in "
      "step. Its DC component is small. Its bandwidth is the same as that of NRZI (the changes "
      "are at least one cell apart), so twice as many bits fit as with FM. Used on double-density "
      "floppy disks and on the first hard disks."}},
    {Text::explain_m2fm,
     {"M2FM (MFM modificat inca o data): ca MFM, dar la granita dintre doi biti 0 schimbarea "
      "ramane doar daca celula primului nu a inceput ea insasi cu o schimbare; intr-un sir de "
      "biti 0 ceasul vine la fiecare a doua granita. Are mai putine schimbari decat MFM, cu "
      "intervale mai lungi intre "
      "ele; ceasul se reface din date, mai greu decat la MFM. Componenta continua este mica, "
      "banda ca la NRZI. Folosit la unele unitati de dischete de 8 inci cu densitate dubla din "
      "anii 1970.",
      "M2FM (MFM modified once more): like MFM, but the change at the boundary between two 0 "
      "bits stays only where the first of them did not itself begin with a change; in a run of "
      "0 bits the clock comes at every other boundary. It has fewer changes than MFM, with "
      "longer gaps between them; "
      "the clock is recovered from the data, less easily than with MFM. Its DC component is "
      "small, its bandwidth that of NRZI. Used in some double-density 8-inch floppy disk drives "
      "of the 1970s."}},
    {Text::explain_pe,
     {"PE (codare de faza): fiecare bit are o schimbare in mijlocul celulei: 1 trece de sus in "
      "jos, 0 de jos in sus; intre doi biti egali nivelul se mai schimba o data la granita, ca sa "
      "fie gata pentru schimbarea urmatoare. Poarta ceasul in fiecare bit. Nu are componenta "
      "continua: fiecare celula sta jumatate sus, jumatate jos. Cere o banda dubla fata de NRZI. "
      "Folosit pe benzile magnetice de 9 piste la 1600 bpi. Sensul de aici (1 de sus in jos) este "
      "conventia lui G. E. Thomas; Manchester-ul din IEEE 802.3, al Ethernetului de 10 Mbit/s, "
      "este opusul: 1 de jos in sus.",
      "PE (phase encoding): every bit has a change in the middle of its cell: 1 goes from high "
      "to low, 0 from low to high; between two equal bits the level changes once more at the "
      "boundary, to be ready for the next change. It carries the clock in every bit. It has no "
      "DC component: every cell spends half its time high and half low. It needs twice the "
      "bandwidth of NRZI. Used on 9-track magnetic tape at 1600 bpi. Its sense here (a 1 from "
      "high to low) is G. E. Thomas's convention; the Manchester code of IEEE 802.3, in 10 Mbit/s "
      "Ethernet, is the opposite: a 1 from low to high."}},
    {Text::explain_tb,
     {"TB (impulsuri la tranzitii): un impuls la fiecare granita unde valoarea bitului se schimba, "
      "cu semnul alternant, primul in sus; unde bitii vecini sunt egali nu este niciun impuls. "
      "Asa arata semnalul dat de capul de citire: o tensiune doar acolo unde magnetizarea se "
      "intoarce. Nu poarta ceasul intr-un sir de biti egali. Nu are componenta continua, "
      "impulsurile alternand. Banda este ca la NRZI: cel mult un impuls pe celula.",
      "TB (pulses at transitions): a pulse at every boundary where the value of the bit changes, "
      "with alternating sign, the first one upward; where neighbouring bits are equal there is "
      "no pulse. This is what the signal from the read head looks like: a voltage only where the "
      "magnetisation reverses. It does not carry the clock in a run of equal bits. It has no DC "
      "component, as the pulses alternate. Its bandwidth is that of NRZI: at most one pulse per "
      "cell."}},
    {Text::explain_duo,
     {"DUO (duobinar): la fiecare granita dintre doi biti egali un impuls, in sus pentru doi de 1, "
      "in jos pentru doi de 0; intre biti diferiti nimic. Fiecare simbol amesteca doi biti vecini, "
      "asa ca semnalul se schimba mai incet: cere cam jumatate din banda lui NRZI. Nu poarta "
      "ceasul si are componenta continua. Folosit in transmisiile de date pe linii cu banda "
      "ingusta si, ca raspuns partial, in canalele de citire ale discurilor.",
      "DUO (duobinary): at every boundary between two equal bits a pulse, upward for two 1s, "
      "downward for two 0s; between different bits nothing. Each symbol mixes two neighbouring "
      "bits, so the signal changes more slowly: it needs about half the bandwidth of NRZI. It "
      "does not carry the clock and it has a DC component. Used in data transmission over "
      "narrow-band lines and, as partial response, in the read channels of disks."}},
    {Text::explain_bip,
     {"BIP (bipolar, inversarea alternanta a marcilor): fiecare bit 1 da un impuls in mijlocul "
      "celulei lui, pe rand in sus si in jos, primul in sus; un bit 0 nu da nimic. Nu are "
      "componenta continua, iar o greseala se vede: doua impulsuri la rand cu acelasi semn. Nu "
      "poarta ceasul intr-un sir de biti 0. Banda este ca la NRZI. Folosit pe liniile telefonice "
      "digitale (T1, E1).",
      "BIP (bipolar, alternate mark inversion): every 1 bit gives a pulse in the middle of its "
      "cell, upward and downward in turn, the first one upward; a 0 bit gives nothing. It has no "
      "DC component, and an error shows: two pulses in a row with the same sign. It does not "
      "carry the clock in a run of 0 bits. Its bandwidth is that of NRZI. Used on digital "
      "telephone lines (T1, E1)."}},

    {Text::stats_code, {"cod", "code"}},
    {Text::stats_events, {"evenimente", "events"}},
    {Text::stats_per_bit, {"pe_bit", "per_bit"}},
    {Text::stats_min, {"min", "min"}},
    {Text::stats_max, {"max", "max"}},
    {Text::stats_gap, {"pauza", "gap"}},
    {Text::stats_mean, {"medie", "mean"}},
    {Text::stats_rds_min, {"rds_min", "rds_min"}},
    {Text::stats_rds_max, {"rds_max", "rds_max"}},
    {Text::stats_back, {"o tasta: inapoi la ecran", "a key: back to the screen"}},
    {Text::runs_off,
     {"Regula sirurilor este oprita: oricati biti egali la rand",
      "The run rule is off: any number of equal bits in a row"}},

    {Text::explain_read,
     {"Citirea inapoi: capul de citire vede fiecare schimbare a magnetizarii ca un impuls (o "
      "curba Lorentz), cu atat mai lat cu cat capul e mai departe de suport; PW50 este latimea "
      "lui la jumatate din inaltime, in celule de bit. Semnalul citit este suma impulsurilor, "
      "fiecare cu semnul schimbarii lui (+ din jos in sus). Unde schimbarile sunt mai apropiate "
      "decat PW50, impulsurile se suprapun (aglomerare): varfurile scad si se departeaza unul de "
      "altul (decalajul varfului), iar doua schimbari apropiate pot da un singur varf sau "
      "niciunul. Detectorul ia varfurile de cel putin 0.5 si il da pe fiecare ferestrei celei "
      "mai apropiate, centrata unde codul poate scrie o schimbare: o celula pentru NRZI, o "
      "jumatate de celula pentru FM, MFM, M2FM si PE, un bit de canal pentru codurile de grup. "
      "Un varf iesit din fereastra lui schimba bitul citit; marja spune cat mai are varful pana "
      "la marginea ferestrei: 1 in centru, 0 la margine. FM scrie o schimbare la fiecare "
      "jumatate de celula, asa ca impulsurile lui se suprapun primele; MFM nu scrie ceasul "
      "langa un 1, deci schimbarile lui sunt la cel putin o celula una de alta, iar RLL(2,7) le "
      "tine la cel putin o celula si jumatate: cu acelasi cap, ele scriu mai multi biti pe "
      "aceeasi lungime de suport, cu o fereastra mai ingusta.",
      "Reading back: the read head sees each change of magnetisation as a pulse (a Lorentzian "
      "curve), the wider the farther the head is from the medium; PW50 is its width at half its "
      "height, in bit cells. The signal read is the sum of the pulses, each with its change's "
      "sign (+ from low to high). Where changes come closer than PW50 the pulses overlap "
      "(crowding): the peaks drop and move away from each other (peak shift), and two close "
      "changes can give a single peak or none. The detector takes the peaks of at least 0.5 and "
      "gives each to the nearest window, centred where the code may write a change: a cell for "
      "NRZI, half a cell for FM, MFM, M2FM and PE, a channel bit for the group codes. A peak "
      "that leaves its window changes the bit read; the margin says how far the peak still is "
      "from the window's edge: 1 at the centre, 0 at the edge. FM writes a change every half "
      "cell, so its pulses are the first to overlap; MFM leaves out the clock next to a 1, so "
      "its changes are at least a cell apart, and RLL(2,7) keeps them at least a cell and a "
      "half apart: with the same head they write more bits on the same length of medium, with "
      "a narrower window."}},
    {Text::explain_read_columns,
     {"Coloanele tabelului citirii: cod, codul citit; pw50, latimea impulsului; zgomot, abaterea "
      "standard a zgomotului (1 este varful unui impuls singur); varfuri, cate varfuri a gasit "
      "detectorul; decalaj, cel mai mare decalaj al unui varf fata de centrul ferestrei "
      "schimbarii lui, in celule; marja, cea mai mica marja, sub 0 unde un varf a iesit din "
      "fereastra lui; erori, cati biti s-au citit gresit; citit, bitii cititi inapoi, ? unde nu "
      "s-a putut citi niciun bit. Coloanele calitatilor codurilor, numarate pe bitii de canal "
      "(pentru FM, MFM si M2FM perechi de biti de ceas si de date, pentru NRZI un bit de canal "
      "pe celula, pentru PE jumatati de celula): cod, codul; d, cei mai putini 0 intre doi de 1; "
      "k, cei mai multi (inf: fara limita); R, bitii de date pe bit de canal; C, capacitatea "
      "unui canal (d,k), cea mai mare rata pe care o ingaduie aceleasi d si k; R/C, cat din ea "
      "foloseste codul; DR, raportul de densitate (d+1)R, bitii de date pe cea mai mica "
      "distanta dintre doua schimbari; Tw, fereastra, in celule; Tmin, cea mai mica distanta "
      "dintre doua schimbari, in celule; Tmax, cea mai mare.",
      "The columns of the reading's table: code, the code read; pw50, the pulse's width; noise, "
      "the noise's standard deviation (1 is the peak of a pulse alone); peaks, how many peaks "
      "the detector found; shift, the largest shift of a peak from the centre of its change's "
      "window, in cells; margin, the smallest margin, below 0 where a peak has left its window; "
      "errors, how many bits were read wrong; read, the bits read back, ? where no bit could be "
      "read. The columns of the codes' figures of merit, counted over the channel bits (for FM, "
      "MFM and M2FM pairs of clock and data bits, for NRZI one channel bit a cell, for PE half "
      "cells): code, the code; d, the fewest 0s between two 1s; k, the most (inf: no bound); R, "
      "the data bits per channel bit; C, the capacity of a (d,k) channel, the highest rate the "
      "same d and k allow; R/C, how much of it the code uses; DR, the density ratio (d+1)R, the "
      "data bits per shortest distance between two changes; Tw, the window, in cells; Tmin, the "
      "shortest distance between two changes, in cells; Tmax, the longest."}},
    {Text::read_columns,
     {"cod pw50 zgomot varfuri decalaj marja erori citit",
      "code pw50 noise peaks shift margin errors read"}},
    {Text::merit_columns, {"cod d k R C R/C DR Tw Tmin Tmax", "code d k R C R/C DR Tw Tmin Tmax"}},
    {Text::spectrum_title,
     {"Densitatea spectrala de putere a codurilor", "Power spectral density of the codes"}},
    {Text::spectrum_axes,
     {"orizontal: f T, de la 0 la 2 (T un bit);  vertical: densitatea S(f) / T",
      "across: f T, from 0 to 2 (T one bit);  up: the density S(f) / T"}},
    {Text::spectrum_legend,
     {"linie: estimata din %s biti oarecare (samanta %s);  punctat: teoria",
      "line: estimated from %s random bits (seed %s);  dotted: theory"}},
    {Text::spectrum_description,
     {"Densitatea spectrala a celor opt coduri din %s biti oarecare, samanta %s",
      "The power spectral density of the eight codes from %s random bits, seed %s"}},
    {Text::page_spectrum, {"Spectru", "Spectrum"}},
    {Text::page_spectrum_label,
     {"Spectrele celor opt coduri, estimate si teoretice",
      "The spectra of the eight codes, estimated and in theory"}},
    {Text::lesson_at_start, {"la inceput", "at the start"}},
    {Text::lesson_in_middle, {"la mijloc", "in the middle"}},
    {Text::lesson_start_and_middle, {"la inceput si la mijloc", "at the start and in the middle"}},
    {Text::lesson_no_change, {"nicio schimbare", "no change"}},
    {Text::lesson_up, {"impuls in sus", "upward impulse"}},
    {Text::lesson_down, {"impuls in jos", "downward impulse"}},
    {Text::lesson_no_impulse, {"niciun impuls", "no impulse"}},
    {Text::why_first_bit,
     {"primul bit nu are niciun bit inainte", "the first bit has no bit before it"}},
    {Text::why_nrzi_one,
     {"un 1 schimba nivelul in mijlocul celulei",
      "a 1 changes the level in the middle of its cell"}},
    {Text::why_nrzi_zero, {"un 0 pastreaza nivelul", "a 0 keeps the level"}},
    {Text::why_fm_one,
     {"ceasul la fiecare inceput, iar un 1 si la mijloc",
      "the clock at every start, and a 1 also in the middle"}},
    {Text::why_fm_zero,
     {"ceasul la fiecare inceput; un 0 nu adauga nimic",
      "the clock at every start; a 0 adds nothing"}},
    {Text::why_fm_first_one,
     {"prima celula nu arata ceasul; un 1 schimba la mijloc",
      "the first cell shows no clock; a 1 changes in the middle"}},
    {Text::why_fm_first_zero,
     {"prima celula nu arata ceasul; un 0 nu adauga nimic",
      "the first cell shows no clock; a 0 adds nothing"}},
    {Text::why_mfm_zero_after_zero,
     {"un 0 dupa alt 0 primeste ceasul la inceput",
      "a 0 after another 0 gets the clock at the start"}},
    {Text::why_mfm_one,
     {"un 1 schimba la mijloc, fara ceas", "a 1 changes in the middle, with no clock"}},
    {Text::why_mfm_zero_after_one,
     {"un 0 dupa un 1: fara ceas, nimic la mijloc",
      "a 0 after a 1: no clock, nothing in the middle"}},
    {Text::why_mfm_first_zero,
     {"primul bit nu are un 0 inainte: fara ceas; un 0 nu adauga nimic",
      "the first bit has no 0 before it: no clock; a 0 adds nothing"}},
    {Text::why_m2fm_clock,
     {"un 0 dupa un 0 primeste ceasul: celula dinainte nu a inceput cu unul",
      "a 0 after a 0 gets the clock: the cell before began with none"}},
    {Text::why_m2fm_no_clock,
     {"un 0 dupa un 0 fara ceas: celula dinainte a inceput cu unul",
      "a 0 after a 0 gets no clock: the cell before began with one"}},
    {Text::why_pe_one, {"un 1 e sus, apoi jos", "a 1 is high, then low"}},
    {Text::why_pe_zero, {"un 0 e jos, apoi sus", "a 0 is low, then high"}},
    {Text::why_pe_one_again,
     {"un 1 dupa un 1 urca intai, ca sa coboare la mijloc",
      "a 1 after a 1 rises first, to fall in the middle"}},
    {Text::why_pe_zero_again,
     {"un 0 dupa un 0 coboara intai, ca sa urce la mijloc",
      "a 0 after a 0 falls first, to rise in the middle"}},
    {Text::why_tb_first,
     {"bitul se schimba: primul impuls, in sus", "the bit changes: the first impulse, upward"}},
    {Text::why_tb_next,
     {"bitul se schimba: impuls opus celui de dinainte",
      "the bit changes: opposite to the last impulse"}},
    {Text::why_tb_same, {"bitul e egal cu cel dinainte", "the bit equals the one before"}},
    {Text::why_duo_ones, {"doi vecini egali, amandoi 1", "two equal neighbours, both 1"}},
    {Text::why_duo_zeros, {"doi vecini egali, amandoi 0", "two equal neighbours, both 0"}},
    {Text::why_duo_differ, {"bitul difera de cel dinainte", "the bit differs from the one before"}},
    {Text::why_bip_first, {"primul 1 e in sus", "the first 1 is upward"}},
    {Text::why_bip_next,
     {"fiecare 1 e opus celui de dinainte", "each 1 is opposite to the one before"}},
    {Text::why_bip_zero, {"un 0 nu da impuls", "a 0 gives none"}},
    {Text::lesson_bit, {"Bitul %s: %s", "Bit %s: %s"}},
    {Text::step_help,
     {"<- ->: bitul  sus jos: codul  P: %s  + -: un bit la %s ms  Q: gata",
      "<- ->: bit  up down: code  P: %s  + -: a bit every %s ms  Q: done"}},
    {Text::step_play, {"porneste", "play"}},
    {Text::step_pause, {"opreste", "pause"}},
    {Text::unseen_step,
     {"linecodes: ecranul nu se arata%s; tastele lui --step trec de la un bit la altul, Esc sau "
      "Q incheie rularea",
      "linecodes: the screen is not shown%s; the keys of --step go from bit to bit, Esc or Q "
      "end the run"}},
    {Text::page_step, {"Pas cu pas", "Step by step"}},
    {Text::page_step_help_touch,
     {"Tastele de mai sus trec de la un bit la altul si de la un cod la altul.",
      "The keys above go from bit to bit and from code to code."}},
    {Text::worksheet_name_date,
     {"Nume: ______________________   Data: ____________",
      "Name: ______________________   Date: ____________"}},
    {Text::worksheet_instruction,
     {"Desenati fiecare cod pe liniile lui, pentru bitii benzii SECV.",
      "Draw each code on its guides, for the bits of the SEQ. band."}},

    {Text::list_or, {" sau ", " or "}},
    {Text::list_and, {" si ", " and "}},

    {Text::help,
     {"Utilizare: linecodes [OPTIUNI]\n"
      "Cere o secventa de biti si arata cum se inregistreaza pe suport magnetic in\n"
      "codurile %s.\n"
      "\n"
      "  --display=MOD   cum se arata ecranul grafic (valorile MOD sunt la sfarsit)\n"
      "  --save=FISIER   scrie ecranul terminat in FISIER, imagine PNG (.png) sau SVG\n"
      "                  (.svg); se poate da de mai multe ori\n"
      "  --scale=N       fisierele PNG de N ori mai mari (1 pana la 4), redesenate la\n"
      "                  marimea aceea, cu linii si litere clare, pentru prezentari\n"
      "  --bits=BITI     arata direct secventa BITI (1 pana la 20 de 0 si 1, cel mult\n"
      "                  3 la rand la fel), fara meniu si fara intrebari\n"
      "  --seed=N        secventa oarecare (optiunea 1) pornind de la N (0 pana la\n"
      "                  65535), aceeasi la fiecare rulare, in loc de ceas\n"
      "  --lang=LIMBA    limba textelor: ro (romana, implicit) sau en (engleza)\n"
      "  --theme=TEMA    culorile ecranului: dark (alb pe negru, implicit) sau light\n"
      "                  (negru pe alb, pentru hartie si proiector)\n"
      "  --runs=any      orice secventa, fara regula: si patru sau mai multi biti la\n"
      "                  fel la rand, in --bits, in dialog, la explorare si exercitii\n",
      "Usage: linecodes [OPTIONS]\n"
      "Asks for a bit sequence and shows how it is recorded on magnetic media in the\n"
      "codes %s.\n"
      "\n"
      "  --display=MODE  how the graphics screen is shown (the MODEs are at the end)\n"
      "  --save=FILE     saves the finished screen as FILE, a PNG (.png) or SVG (.svg)\n"
      "                  image; may be given more than once\n"
      "  --scale=N       the PNG files N times as big (1 to 4), drawn again at that\n"
      "                  size, with sharp lines and letters, for slides\n"
      "  --bits=BITS     shows the sequence BITS at once (1 to 20 of 0 and 1, no more\n"
      "                  than 3 equal in a row), with no menu and no questions\n"
      "  --seed=N        the random sequence (option 1) made from N (0 to 65535), the\n"
      "                  same on every run, instead of from the clock\n"
      "  --lang=LANG     the language: ro (Romanian, the default) or en (English)\n"
      "  --theme=THEME   the screen's colours: dark (white on black, the default) or\n"
      "                  light (black on white, for paper and projectors)\n"
      "  --runs=any      any sequence, with no run rule: four or more equal bits in a\n"
      "                  row too, in --bits, the dialogue, exploring and the exercises\n"}},
    {Text::help_print,
     {"  --print         scrie codurile ca text la iesirea standard, dupa desen\n",
      "  --print         writes the codes as text on standard output, once drawn\n"}},
    {Text::help_stats,
     {"  --stats         scrie, dupa desen, cat costa fiecare cod: schimbari (pe bit),\n"
      "                  cea mai mica si cea mai mare distanta intre ele, cea mai\n"
      "                  lunga pauza, media, suma curenta (rds_min, rds_max); tasta\n"
      "                  T il arata pe ecran\n",
      "  --stats         writes, once drawn, what each code costs: its changes (per\n"
      "                  bit), the least and the most distance between them, the\n"
      "                  longest gap, the mean, the running sum (rds_min, rds_max);\n"
      "                  the key T shows it on the screen\n"}},
    {Text::help_group,
     {"  --group         al doilea ecran: NRZI si MFM langa codurile de grup GCR,\n"
      "                  RLL(2,7) si RLL(1,7), care iau bitii cuvant cu cuvant\n",
      "  --group         a second screen: NRZI and MFM beside the group codes GCR,\n"
      "                  RLL(2,7) and RLL(1,7), which take the bits a word at a time\n"}},
    {Text::help_read,
     {"  --read          citirea inapoi: sub fiecare cod semnalul capului de citire,\n"
      "                  ferestrele detectorului, varfurile si bitii cititi; tastele\n"
      "                  + - schimba PW50, N zgomotul, Del si < > strica o schimbare\n"
      "  --pw50=X        latimea impulsului la jumatate, in celule (0.2 - 3.0, 0.5)\n"
      "  --noise=S       zgomotul, fata de inaltimea unui impuls (0 - 0.5, 0)\n"
      "  --drop=K        scoate a K-a schimbare scrisa a fiecarei benzi\n"
      "  --ac=TAU        canalul de citire cuplat in alternativ: un filtru trece-sus\n"
      "                  de TAU celule (1 - 100) inaintea detectorului\n",
      "  --read          reading back: under each code the read head's signal, the\n"
      "                  detector's windows, its peaks and the bits read; the keys\n"
      "                  + - change PW50, N the noise, Del and < > spoil a change\n"
      "  --pw50=X        the pulse's width at half its height, in cells (0.2 - 3.0, 0.5)\n"
      "  --noise=S       the noise, against a pulse's height (0 - 0.5, 0)\n"
      "  --drop=K        drops the K-th written change of every band\n"
      "  --ac=TAU        the read channel coupled for AC: a high-pass filter of TAU\n"
      "                  cells (1 - 100) before the detector\n"}},
    {Text::help_convention,
     {"  --convention=NUME[,NUME...]\n"
      "                  codurile dupa alte conventii (--explain=COD spune cum):\n"
      "                  %s\n",
      "  --convention=NAME[,NAME...]\n"
      "                  the codes by other conventions (--explain=CODE says how):\n"
      "                  %s\n"}},
    {Text::help_explore,
     {"  --explore       dupa desen, tastele schimba bitii si ecranul se redeseneaza:\n"
      "                  <- -> aleg bitul, spatiu, 0, 1 sau un clic il schimba, + si -\n"
      "                  adauga si sterg un bit, R da o secventa oarecare, Esc, Enter\n"
      "                  sau Q termina (--save si --print iau secventa de la sfarsit)\n",
      "  --explore       once drawn, keys change the bits and the screen is redrawn:\n"
      "                  <- -> choose the bit, space, 0, 1 or a click changes it,\n"
      "                  + and - add and remove a bit, R gives a random sequence,\n"
      "                  Esc, Enter or Q end it (--save and --print then take the\n"
      "                  sequence shown last)\n"}},
    {Text::help_step,
     {"  --step          codurile se deseneaza bit cu bit, cu ce face fiecare cod in\n"
      "                  bitul desenat: -> spatiu Enter bitul urmator, <- inapoi, P\n"
      "                  porneste si opreste (+ - viteza), sus jos aleg codul, Esc Q\n"
      "                  termina; cu --print scrie lectia intreaga ca text\n",
      "  --step          draws the codes bit by bit, saying what each code does in\n"
      "                  the bit drawn: -> space Enter the next bit, <- back, P plays\n"
      "                  and pauses (+ - the speed), up down choose the code, Esc Q\n"
      "                  end it; with --print writes the whole lesson as text\n"}},
    {Text::help_quiz,
     {"  --quiz[=N]      N intrebari despre coduri (1 pana la 20, implicit 5): bitii\n"
      "                  unei benzi, banda unor biti, numele codului unei benzi\n"
      "  --export=FISIER cu --quiz: scrie intrebarile cu raspunsurile lor in FISIER,\n"
      "                  pentru Moodle, in loc sa le puna: GIFT (.gift) sau XML (.xml)\n",
      "  --quiz[=N]      N questions on the codes (1 to 20, 5 if not given): the bits\n"
      "                  of a band, the band of some bits, the code of a band\n"
      "  --export=FILE   with --quiz: writes the questions and their answers to FILE,\n"
      "                  for Moodle, instead of asking them: GIFT (.gift) or XML (.xml)\n"}},
    {Text::help_worksheet,
     {"  --worksheet     benzile codurilor raman goale, ca fisa de lucru de desenat\n"
      "                  (cu --save); fara el, acelasi ecran este raspunsul\n",
      "  --worksheet     leaves the code bands empty, a worksheet to draw in (with\n"
      "                  --save); without it, the same screen is the answer key\n"}},
    {Text::help_spectrum,
     {"  --spectrum      in locul secventei, spectrele celor opt coduri din 262144\n"
      "                  biti oarecare (--seed), cu teoria punctat; cu --print scrie\n"
      "                  numerele: fT de la 0.0000 la 2.0000, apoi cele opt coduri\n",
      "  --spectrum      instead of a sequence, the spectra of the eight codes from\n"
      "                  262144 random bits (--seed), the theory dotted; with --print\n"
      "                  writes the numbers: fT from 0.0000 to 2.0000, then the codes\n"}},
    {Text::help_end,
     {"  --explain[=COD] explica ce este fiecare cod (sau doar COD, unul dintre cele\n"
      "                  de mai sus, scris cu litere mari sau mici); --explain=read\n"
      "                  explica citirea inapoi si coloanele ei\n"
      "  -h, --help      arata acest text\n"
      "  -V, --version   arata versiunea\n"
      "\n"
      "Valoarea unei optiuni se poate da si dupa un spatiu: --bits 10110001.\n"
      "\n"
      "MOD pentru --display:\n",
      "  --explain[=CODE] says what each code is (or only CODE, one of those above, in\n"
      "                  capitals or small letters); --explain=read says what reading\n"
      "                  back is and what its columns mean\n"
      "  -h, --help      shows this text\n"
      "  -V, --version   shows the version\n"
      "\n"
      "The value of an option may also follow it after a space: --bits 10110001.\n"
      "\n"
      "MODE for --display:\n"}},
    {Text::name_mode, {"MOD", "MODE"}},
    {Text::name_file, {"FISIER", "FILE"}},
    {Text::name_bits, {"BITI", "BITS"}},
    {Text::name_number, {"N", "N"}},
    {Text::name_lang, {"LIMBA", "LANG"}},
    {Text::name_theme, {"TEMA", "THEME"}},
    {Text::name_runs, {"REGULA", "RULE"}},
    {Text::name_conventions, {"NUME[,NUME...]", "NAME[,NAME...]"}},

    {Text::about_auto,
     {"fereastra daca se poate, altfel terminalul, altfel nimic (implicit)",
      "a window, else the terminal, else none (default)"}},
    {Text::about_window, {"o fereastra pe ecran", "a window on the screen"}},
    {Text::about_window_absent,
     {"o fereastra pe ecran (nu in aceasta versiune)",
      "a window on the screen (not in this build)"}},
    {Text::about_terminal, {"imaginea in terminal", "the picture in the terminal"}},
    {Text::about_terminal_absent,
     {"imaginea in terminal (nu in aceasta versiune)",
      "the picture in the terminal (not in this build)"}},
    {Text::about_none,
     {"nimic; tasta vine de la intrarea standard", "nothing; the key comes from standard input"}},
    {Text::about_web, {"ecranul in pagina web", "the screen in the web page"}},
    {Text::app_name, {"Coduri de linie", "Line codes"}},
    {Text::app_summary,
     {"O secventa de biti desenata in codurile inregistrarii magnetice",
      "A bit sequence drawn in the line codes of magnetic recording"}},
    {Text::app_keywords,
     {"cod de linie;inregistrare magnetica;bit;NRZI;MFM;Manchester;",
      "line code;magnetic recording;bit;NRZI;MFM;Manchester;"}},
    {Text::man_manual, {"Comenzi pentru utilizatori", "User Commands"}},
    {Text::man_name, {"NUME", "NAME"}},
    {Text::man_synopsis, {"SINOPSIS", "SYNOPSIS"}},
    {Text::man_description, {"DESCRIERE", "DESCRIPTION"}},
    {Text::man_options, {"OPTIUNI", "OPTIONS"}},

    {Text::option_unknown,
     {"linecodes: optiune necunoscuta: \"%s\" (linecodes --help arata optiunile)",
      "linecodes: unknown option: \"%s\" (linecodes --help shows the options)"}},
    {Text::option_unknown_value,
     {"linecodes: valoare necunoscuta pentru %s: \"%s\" (se poate %s)",
      "linecodes: unknown value for %s: \"%s\" (it can be %s)"}},
    {Text::option_unknown_code,
     {"linecodes: nu exista codul \"%s\" (se poate %s)",
      "linecodes: there is no code \"%s\" (it can be %s)"}},
    {Text::option_save_format,
     {"linecodes: --save cere un fisier .png sau .svg, nu \"%s\"",
      "linecodes: --save needs a .png or .svg file, not \"%s\""}},
    {Text::option_seed_range,
     {"linecodes: %s cere un numar intre 0 si 65535, nu \"%s\"",
      "linecodes: %s needs a number from 0 to 65535, not \"%s\""}},
    {Text::option_scale_range,
     {"linecodes: --scale cere un numar intreg intre 1 si 4, nu \"%s\"",
      "linecodes: --scale needs a whole number from 1 to 4, not \"%s\""}},
    {Text::option_once,
     {"linecodes: optiunea %s este data de doua ori", "linecodes: the option %s is given twice"}},
    {Text::option_together,
     {"linecodes: optiunile %s si %s nu se pot da impreuna",
      "linecodes: the options %s and %s cannot be given together"}},
    {Text::option_quiz_range,
     {"linecodes: %s cere un numar de intrebari intre 1 si 20, nu \"%s\"",
      "linecodes: %s needs a number of questions from 1 to 20, not \"%s\""}},
    {Text::option_no_value,
     {"linecodes: optiunea %s cere o valoare (%s %s)",
      "linecodes: the option %s needs a value (%s %s)"}},
    {Text::sequence_refused,
     {"linecodes: secventa din %s \"%s\" %s", "linecodes: the sequence in %s \"%s\" %s"}},

    {Text::unseen_wait,
     {"linecodes: ecranul nu se arata%s; o tasta incheie rularea",
      "linecodes: the screen is not shown%s; a key ends the run"}},
    {Text::unseen_explore,
     {"linecodes: ecranul nu se arata%s; tastele lui --explore schimba bitii, Esc, Enter sau Q "
      "incheie rularea",
      "linecodes: the screen is not shown%s; the keys of --explore change the bits, Esc, Enter "
      "or Q end the run"}},
    {Text::unseen_saved, {", dar este salvat in %s", ", but it is saved in %s"}},
    {Text::unseen_saved_later,
     {", dar se salveaza la sfarsit in %s", ", but it is saved at the end in %s"}},
    {Text::output_closed,
     {"linecodes: iesirea standard s-a inchis; textul nu s-a putut scrie tot",
      "linecodes: standard output was closed; not all of the text could be written"}},
    {Text::output_failed,
     {"linecodes: nu pot scrie la iesirea standard: %s",
      "linecodes: cannot write to standard output: %s"}},

    {Text::save_failed,
     {"linecodes: nu pot scrie fisierul %s: %s", "linecodes: cannot write the file %s: %s"}},
    {Text::save_format_unknown,
     {"se poate scrie doar .png sau .svg", "only .png or .svg can be written"}},
    {Text::save_png_absent, {"aceasta versiune nu scrie PNG", "this build does not write PNG"}},
    {Text::save_image_failed, {"eroare la scrierea imaginii", "error while writing the image"}},
    {Text::save_files_absent,
     {"aceasta versiune nu scrie fisiere", "this build does not write files"}},
    {Text::export_format,
     {"linecodes: --export cere un fisier .gift sau .xml, nu \"%s\"",
      "linecodes: --export needs a .gift or .xml file, not \"%s\""}},
    {Text::export_without_quiz,
     {"linecodes: --export scrie intrebarile lui --quiz: merge doar cu --quiz",
      "linecodes: --export writes the questions of --quiz: it goes only with --quiz"}},

    {Text::why_no_new_files,
     {"in acest director nu se pot crea fisiere", "no files can be created in this directory"}},
    {Text::why_no_folder, {"directorul nu exista", "the directory does not exist"}},
    {Text::why_not_folder,
     {"o parte a caii nu este director", "a part of the path is not a directory"}},
    {Text::why_is_folder, {"este un director", "it is a directory"}},
    {Text::why_denied, {"acces interzis", "permission denied"}},
    {Text::why_read_only,
     {"sistemul de fisiere poate fi doar citit", "the file system is read-only"}},
    {Text::why_no_space, {"nu mai este loc pe disc", "no space left on the disk"}},
    {Text::why_quota, {"cota de disc este depasita", "the disk quota is exceeded"}},
    {Text::why_too_big,
     {"fisierul ar depasi marimea permisa", "the file would exceed the size allowed"}},
    {Text::why_name_too_long, {"numele este prea lung", "the name is too long"}},
    {Text::why_link_loop,
     {"prea multe legaturi simbolice in cale", "too many symbolic links in the path"}},
    {Text::why_io, {"eroare de intrare/iesire", "input/output error"}},
    {Text::why_running_program,
     {"fisierul este un program care ruleaza", "the file is a program that is running"}},
    {Text::why_name_taken, {"numele este deja folosit", "the name is already in use"}},
    {Text::why_too_many_open, {"prea multe fisiere deschise", "too many open files"}},
    {Text::why_no_memory, {"memorie insuficienta", "not enough memory"}},
    {Text::why_system_error, {"eroare de sistem %s", "system error %s"}},

    {Text::window_absent,
     {"linecodes: aceasta versiune nu are fereastra; ecranul grafic nu se arata",
      "linecodes: this build has no window; the graphics screen is not shown"}},
    {Text::window_no_desktop,
     {"linecodes: nu se poate deschide o fereastra: niciun ecran nu este dat "
      "(DISPLAY, WAYLAND_DISPLAY); ecranul grafic nu se arata",
      "linecodes: cannot open a window: no display is given (DISPLAY, WAYLAND_DISPLAY); the "
      "graphics screen is not shown"}},
    {Text::window_desktop_silent,
     {"linecodes: ecranul dat nu raspunde in 2 secunde; ecranul grafic nu se arata",
      "linecodes: the display given does not answer within 2 seconds; the graphics screen is "
      "not shown"}},
    {Text::window_failed,
     {"linecodes: nu se poate deschide o fereastra pe ecranul dat; ecranul grafic nu se arata",
      "linecodes: cannot open a window on the display given; the graphics screen is not shown"}},
    {Text::terminal_absent,
     {"linecodes: aceasta versiune nu arata imaginea in terminal; ecranul grafic nu se arata",
      "linecodes: this build does not show the picture in the terminal; the graphics screen is "
      "not shown"}},
    {Text::terminal_not_tty,
     {"linecodes: iesirea standard nu este un terminal; ecranul grafic nu se arata",
      "linecodes: standard output is not a terminal; the graphics screen is not shown"}},

    {Text::library_missing,
     {"linecodes: nu se poate incarca %s: %s", "linecodes: cannot load %s: %s"}},
    {Text::library_function_missing,
     {"linecodes: %s nu are functia %s", "linecodes: %s has no function %s"}},

    {Text::quiz_question, {"Intrebarea %s din %s", "Question %s of %s"}},
    {Text::quiz_decode_prompt, {"Secventa acestei benzi: ", "The sequence of this band: "}},
    {Text::quiz_encode_prompt, {"Banda %s a secventei: ", "The %s band of the sequence: "}},
    {Text::quiz_name_prompt, {"Codul acestei benzi: ", "The code of this band: "}},
    {Text::quiz_bits_refused,
     {"RASPUNSUL TREBUIE SA AIBA %s BITI, FIECARE 0 SAU 1 !!!",
      "THE ANSWER MUST HAVE %s BITS, EACH 0 OR 1 !!!"}},
    {Text::quiz_levels_refused,
     {"RASPUNSUL TREBUIE SA AIBA %s NIVELURI, FIECARE 0 SAU 1 !!!",
      "THE ANSWER MUST HAVE %s LEVELS, EACH 0 OR 1 !!!"}},
    {Text::quiz_impulses_refused,
     {"RASPUNSUL TREBUIE SA AIBA %s SIMBOLURI, FIECARE +, - SAU 0 !!!",
      "THE ANSWER MUST HAVE %s SYMBOLS, EACH +, - OR 0 !!!"}},
    {Text::quiz_name_refused,
     {"RASPUNSUL TREBUIE SA FIE UNUL DINTRE CODURILE %s !!!",
      "THE ANSWER MUST BE ONE OF THE CODES %s !!!"}},
    {Text::quiz_answer_full,
     {"RASPUNSUL ARE CEL MULT %s DE CARACTERE !!!", "THE ANSWER HOLDS AT MOST %s CHARACTERS !!!"}},
    {Text::quiz_bits_asked,
     {"Biti de scris: %s, cate unul pentru fiecare celula: 0 sau 1",
      "Bits to type: %s, one for each cell: 0 or 1"}},
    {Text::quiz_levels_asked,
     {"Niveluri de scris: %s, doua pentru fiecare bit: 0 jos, 1 sus, incepand de jos",
      "Levels to type: %s, two for each bit: 0 low, 1 high, starting low"}},
    {Text::quiz_impulses_asked,
     {"Simboluri de scris: %s, unul pentru fiecare bit: +, - sau 0",
      "Symbols to type: %s, one for each bit: +, - or 0"}},
    {Text::quiz_name_asked, {"Codul de scris, unul dintre %s", "The code to type, one of %s"}},
    {Text::quiz_right, {"Corect", "Correct"}},
    {Text::quiz_inverted,
     {"Ecranul incepe fiecare banda de jos; a ta e inversata, cu aceleasi schimbari",
      "The screen starts each band low; yours is inverted, with the same changes"}},
    {Text::quiz_wrong, {"Gresit: %s", "Wrong: %s"}},
    {Text::quiz_first_wrong, {"Primul bit gresit, %s: %s", "The first wrong bit, %s: %s"}},
    {Text::quiz_score, {"Scor: %s din %s", "Score: %s of %s"}},
    {Text::quiz_stopped,
     {"Exercitiile s-au oprit dupa %s din %s intrebari",
      "The exercises stopped after %s of %s questions"}},
    {Text::quiz_answer_label, {"RASP.", "ANS."}},
    {Text::quiz_help_answer,
     {"Enter: raspunde  Backspace: sterge  Esc: gata",
      "Enter: answer  Backspace: erase  Esc: stop"}},
    {Text::quiz_help_next,
     {"O tasta: intrebarea urmatoare  Esc: gata", "Any key: the next question  Esc: stop"}},
    {Text::quiz_help_last, {"O tasta: gata", "Any key: done"}},
    {Text::quiz_page_button, {"Exercitii", "Exercises"}},
    {Text::read_help,
     {"+-: PW50  N: zgomot  R: oarecare  sus/jos, <-/->: alege  Del: scoate  <>: muta  Esc: gata",
      "+-: PW50  N: noise  R: random  up/down, <-/->: choose  Del: drop  <>: move  Esc: done"}},
    {Text::read_help_narrow,
     {"+-:PW50 N:zgomot R:oarecare sus/jos <-/->:alege Del:scoate <>:muta Esc:gata",
      "+-:PW50 N:noise R:random up/down <-/->:choose Del:drop <>:move Esc:done"}},
    {Text::read_footer,
     {"PW50 %s  zgomot %s%s  (sub el: marja cea mai mica/erori)",
      "PW50 %s  noise %s%s  (under it: least margin/errors)"}},
    {Text::read_footer_ac, {"  AC %s celule", "  AC %s cells"}},
    {Text::option_read_range,
     {"linecodes: %s cere un numar intre %s si %s, nu \"%s\"",
      "linecodes: %s needs a number from %s to %s, not \"%s\""}},
    {Text::option_read_only,
     {"linecodes: %s merge doar cu --read", "linecodes: %s goes only with --read"}},
    {Text::mark_nrzi,
     {"schimbari doar in mijlocul celulelor de 1, niciuna la granite: NRZI",
      "changes only in the middle of the 1s' cells, none at the boundaries: NRZI"}},
    {Text::mark_fm,
     {"o schimbare la fiecare granita, si una in mijlocul fiecarui 1: FM",
      "a change at every boundary, and one in the middle of each 1: FM"}},
    {Text::mark_mfm,
     {"schimbari in mijlocul fiecarui 1 si la granita dintre doi 0: MFM",
      "changes in the middle of each 1, and at a boundary between two 0s: MFM"}},
    {Text::mark_m2fm,
     {"in trei biti 0 la rand, o singura schimbare la granite, nu doua: M2FM",
      "in three 0 bits in a row, one change at the boundaries, not two: M2FM"}},
    {Text::mark_pe,
     {"o schimbare in mijlocul fiecarei celule: in jos la 1, in sus la 0: PE",
      "a change in the middle of every cell: down for a 1, up for a 0: PE"}},
    {Text::mark_tb,
     {"impulsuri alternante la granitele unde bitul se schimba: TB",
      "alternating impulses at the boundaries where the bit changes: TB"}},
    {Text::mark_duo,
     {"impulsuri la granita dintre doi biti egali, + la 1, - la 0: DUO",
      "impulses at a boundary between two equal bits, + for 1s, - for 0s: DUO"}},
    {Text::mark_bip,
     {"impulsuri in mijlocul celulelor de 1, alternante: BIP",
      "impulses in the middle of the 1s' cells, alternating: BIP"}},
    {Text::why_pe_ieee_one, {"un 1 e jos, apoi sus", "a 1 is low, then high"}},
    {Text::why_pe_ieee_zero, {"un 0 e sus, apoi jos", "a 0 is high, then low"}},
    {Text::why_pe_ieee_one_again,
     {"un 1 dupa un 1 coboara intai, ca sa urce la mijloc",
      "a 1 after a 1 falls first, to rise in the middle"}},
    {Text::why_pe_ieee_zero_again,
     {"un 0 dupa un 0 urca intai, ca sa coboare la mijloc",
      "a 0 after a 0 rises first, to fall in the middle"}},
    {Text::why_nrzi_space_zero,
     {"un 0 schimba nivelul in mijlocul celulei",
      "a 0 changes the level in the middle of its cell"}},
    {Text::why_nrzi_space_one, {"un 1 pastreaza nivelul", "a 1 keeps the level"}},
    {Text::why_tb_dicode_up,
     {"bitul urca de la 0 la 1: impuls in sus", "the bit goes from 0 to 1: upward"}},
    {Text::why_tb_dicode_down,
     {"bitul coboara de la 1 la 0: impuls in jos", "the bit goes from 1 to 0: downward"}},
    {Text::why_duo_precoded_ones,
     {"un 0 lasa bitul precodat 1: doi de 1", "a 0 keeps the precoded bit 1: two 1s"}},
    {Text::why_duo_precoded_zeros,
     {"un 0 lasa bitul precodat 0: doi de 0", "a 0 keeps the precoded bit 0: two 0s"}},
    {Text::why_duo_precoded_one, {"un 1 schimba bitul precodat", "a 1 changes the precoded bit"}},
    {Text::mark_pe_ieee,
     {"o schimbare in mijlocul fiecarei celule: in sus la 1, in jos la 0: PE",
      "a change in the middle of every cell: up for a 1, down for a 0: PE"}},
    {Text::mark_nrzi_space,
     {"schimbari doar in mijlocul celulelor de 0, niciuna la granite: NRZI",
      "changes only in the middle of the 0s' cells, none at the boundaries: NRZI"}},
    {Text::mark_tb_dicode,
     {"impulsuri la granitele unde bitul se schimba, in sensul schimbarii: TB",
      "impulses at the boundaries where the bit changes, the way it changes: TB"}},
    {Text::mark_duo_precoded,
     {"impulsuri la granita dinaintea fiecarui 0, dupa bitul precodat: DUO",
      "impulses at the boundary before each 0, by the precoded bit: DUO"}},
    {Text::convention_pe_ieee,
     {"Aici cu conventia %s, a lui IEEE 802.3: un 1 trece de jos in sus, un 0 de sus in "
      "jos, in locul conventiei lui G. E. Thomas de mai sus.",
      "Shown here with the convention %s, that of IEEE 802.3: a 1 goes from low to high, a "
      "0 from high to low, in place of G. E. Thomas's convention above."}},
    {Text::convention_nrzi_space,
     {"Aici cu conventia %s (NRZ-S, ca pe USB si in HDLC): un bit 0 schimba nivelul in "
      "mijlocul celulei lui, un bit 1 il lasa cum este, in locul lui NRZ-M de mai sus; acum un "
      "sir lung de 1 nu are nicio schimbare.",
      "Shown here with the convention %s (NRZ-S, as in USB and HDLC): a 0 bit changes "
      "the level in the middle of its cell, a 1 bit leaves it as it is, in place of NRZ-M above; "
      "now a long run of 1s has no change."}},
    {Text::convention_tb_dicode,
     {"Aici cu conventia %s: semnul impulsului urmeaza sensul schimbarii, in sus de la 0 "
      "la 1, in jos de la 1 la 0, cum il da capul de citire, in locul semnului alternant care "
      "incepe in sus.",
      "Shown here with the convention %s: the sign of the pulse follows the direction of "
      "the change, up from 0 to 1, down from 1 to 0, as a read head's pulse does, in place of "
      "the alternating sign starting upward."}},
    {Text::convention_duo_precoded,
     {"Aici cu conventia %s: bitii trec intai prin precodorul b_k = a_k XOR b_(k-1), "
      "cu b_(-1) = 0, apoi prin duobinar; un bit 0 da un impuls (in sus unde b este 1, in jos "
      "unde este 0), un bit 1 niciunul, asa ca fiecare bit se citeste singur; primul bit nu are "
      "impuls.",
      "Shown here with the convention %s: the bits go first through the precoder b_k "
      "= a_k XOR b_(k-1), with b_(-1) = 0, then through duobinary; a 0 bit gives a pulse (up "
      "where b is 1, down where it is 0), a 1 bit none, so that each bit can be read alone; the "
      "first bit has no pulse."}},
    {Text::convention_rll27_wd,
     {"Aici cu conventia %s: tabelul celorlalte controlere, care schimba intre ele "
      "cuvintele de canal ale lui 000 si 010 (000 da 100100, 010 da 000100), in locul tabelului "
      "IBM.",
      "Shown here with the convention %s: the other controllers' table, which swaps the "
      "channel words of 000 and 010 (000 gives 100100, 010 gives 000100), in place of the IBM "
      "table."}},
    {Text::conventions_footer, {"conventii: %s", "conventions: %s"}},
    {Text::option_unknown_convention,
     {"linecodes: nu exista conventia \"%s\" pentru %s (se poate %s)",
      "linecodes: there is no convention \"%s\" for %s (it can be %s)"}},
    {Text::option_convention_twice,
     {"linecodes: conventia \"%s\" este data de doua ori in %s (se poate %s)",
      "linecodes: the convention \"%s\" is given twice in %s (it can be %s)"}},
    {Text::help_codes,
     {"  --codes=COD[,COD...]\n"
      "                  doar aceste coduri pe ecran, in ordinea data, dintre cele de\n"
      "                  mai sus (litere mari sau mici): --codes=NRZI,FM,MFM\n",
      "  --codes=CODE[,CODE...]\n"
      "                  only these codes on the screen, in the order given, of those\n"
      "                  above (capitals or small letters): --codes=NRZI,FM,MFM\n"}},
    {Text::name_codes, {"COD[,COD...]", "CODE[,CODE...]"}},
    {Text::option_unknown_chosen_code,
     {"linecodes: nu exista codul \"%s\" pentru %s (se poate %s)",
      "linecodes: there is no code \"%s\" for %s (it can be %s)"}},
    {Text::option_chosen_code_twice,
     {"linecodes: codul \"%s\" este dat de doua ori in %s (se poate %s)",
      "linecodes: the code \"%s\" is given twice in %s (it can be %s)"}},

    {Text::page_noscript,
     {"Pagina are nevoie de JavaScript ca sa ruleze programul.",
      "The page needs JavaScript to run the program."}},
    {Text::page_help,
     {"Scrieti cu tastatura, aici in pagina: cifre, Backspace, Enter.\n"
      "Pe ecranul grafic, orice tasta incheie programul.",
      "Type on the keyboard, here in the page: digits, Backspace, Enter.\n"
      "On the graphics screen, any key ends the program."}},
    {Text::page_help_touch,
     {"Atingeti tastele de sub consola: cifre, Sterge, Trimite.\n"
      "Pe ecranul grafic, o atingere incheie programul.",
      "Tap the keys under the console: digits, Backspace, Enter.\n"
      "On the graphics screen, a tap ends the program."}},
    {Text::page_explore_help_touch,
     {"Atingeti un bit pe ecran ca sa-l schimbati, sau tastele de mai sus.",
      "Tap a bit on the screen to change it, or the keys above."}},
    {Text::page_key_backspace, {"Sterge", "Backspace"}},
    {Text::page_key_enter, {"Trimite", "Enter"}},
    {Text::page_key_space, {"Spatiu", "Space"}},
    {Text::page_key_escape, {"Gata", "Done"}},
    {Text::page_again, {"Din nou", "Again"}},
    {Text::page_ended,
     {"Rularea s-a incheiat; Din nou o porneste iar.", "The run has ended; Again starts it anew."}},
    {Text::page_save_png, {"Salveaza PNG", "Save PNG"}},
    {Text::page_save_svg, {"Salveaza SVG", "Save SVG"}},
    {Text::page_copy, {"Copiaza codurile", "Copy the codes"}},
    {Text::page_explore, {"Exploreaza", "Explore"}},
    {Text::page_worksheet, {"Fisa de lucru", "Worksheet"}},
    {Text::page_stats, {"Statistici", "Statistics"}},
    {Text::page_stats_note,
     {"evenimente: schimbari de nivel sau impulsuri; pe_bit: evenimente pe bit; min, max: cea mai "
      "mica si cea mai mare distanta intre doua evenimente, in celule de bit; pauza: cea mai "
      "lunga portiune fara eveniment; medie: media benzii, sus +1 si jos -1; rds_min, rds_max: "
      "cea mai mica si cea mai mare suma digitala curenta.",
      "events: level changes or impulses; per_bit: events per bit; min, max: the least and the "
      "most distance between two events, in bit cells; gap: the longest stretch without an "
      "event; mean: the band's mean, high +1 and low -1; rds_min, rds_max: the least and the "
      "most running digital sum."}},
    {Text::page_read, {"Citire", "Read back"}},
    {Text::page_answer_key, {"Raspunsurile", "Answer key"}},
    // The button that switches to the other language names it in its own words.
    {Text::page_lang, {"English", "Romana"}},
    {Text::page_theme_light, {"Fundal alb", "White background"}},
    {Text::page_theme_dark, {"Fundal negru", "Black background"}},
    {Text::page_runs_any, {"Orice siruri", "Any runs"}},
    {Text::page_runs_rule, {"Cu regula sirurilor", "With the run rule"}},
    {Text::page_no_webassembly,
     {"Acest browser nu are WebAssembly: programul nu poate rula in el.",
      "This browser has no WebAssembly: the program cannot run in it."}},
    {Text::page_no_webaudio,
     {"Acest browser nu are WebAudio: programul merge, dar fara sunet.",
      "This browser has no WebAudio: the program works, but without sound."}},
    {Text::page_screen_label, {"Secventa %s in opt coduri", "The sequence %s in eight codes"}},
    {Text::page_codes_label, {"Secventa %s in codurile %s", "The sequence %s in the codes %s"}},
    {Text::page_left_out,
     {"linecodes: #%s lasat deoparte: nu merge cu #%s",
      "linecodes: #%s left out: it does not go with #%s"}},
    {Text::page_failed, {"Programul nu a putut porni: %s", "The program could not start: %s"}},
    {Text::sound_failed,
     {"Sunetul nu a putut porni (%s); programul merge fara el.",
      "The sound could not start (%s); the program goes on without it."}},
};

// The first row out of Text's order, or the number of rows when there is none.
constexpr size_t first_misplaced_row() {
    // Compares each row's name with the Text whose value is the row's index, and stops at the
    // first that differs. With two neighbouring rows swapped at 4 and 5, row 4 carries the name of
    // value 5, so the result is 4. With the row for value 5 left out, the row for 6 slides into
    // its place and the result is 5. With the row for 5 written twice, the copy stands at 6 and
    // the result is 6. A last row left out goes unnoticed here, since the rows before it still
    // match; the count check covers that case.
    for (size_t k = 0; k < std::size(rows); ++k)
        if (rows[k].name != static_cast<Text>(k)) return k;
    // No row has this index, as the last one is one less, so the value cannot be mistaken for a
    // misplaced row, not even for row 0. The assertion below compares with the same expression, so
    // it needs no change when the table grows or shrinks.
    return std::size(rows);
}

// The first row with a language missing, or the number of rows when there is none.
constexpr size_t first_incomplete_row() {
    // Looks at the strings of every row, language by language, and the return inside the inner
    // loop leaves both loops at once with the row's index. Two slips count as missing: a null
    // pointer, which is what the braces leave for a language not written, and an empty string. The
    // null test has to come first, because reading the first character through a null pointer is
    // not allowed in a constant expression. A string of spaces or line ends counts as filled, so
    // the separator " and " passes.
    for (size_t k = 0; k < std::size(rows); ++k)
        for (const char *t : rows[k].in)
            if (!t || !*t) return k;
    // Reached only when each language of each row has at least one character. As in
    // first_misplaced_row, the number of rows stands for success because it is one past the last
    // valid index. The answer says nothing on whether two languages mean the same or take the same
    // values; it rules out only null and empty strings, so that a text from the full table can be
    // read by its first character without a test for null.
    return std::size(rows);
}

// Needs Text::count to stay the last enumerator, so that its value is the number of texts before
// it. This is the check that notices a slip at the very end: with the last row left out, every
// remaining row still matches its index and the order check passes, but the table is one shorter
// than count. In the same way a row added after the last one makes the table longer than count and
// fails here. New enumerators therefore go before count, never after it.
static_assert(std::size(rows) == static_cast<size_t>(Text::count), "a row for every Text");
// Together with the count check this proves that row k holds the text of value k for every k below
// Text::count, which is what lets text go straight to a row without a search. Without it, an
// enumerator moved in Text but not here would still compile, and the program would show one
// message in place of another. The function runs in the compiler, so neither the loop nor the
// comparison costs anything when the program runs.
static_assert(first_misplaced_row() == std::size(rows), "the rows stand in Text's order");
// This runs on the full table in every build, the page's included, and not on the page's own copy,
// where strings are emptied on purpose. Pointed at that copy it would stop at the first row left
// out of the page. It is also the check that makes adding a language work row by row: with a third
// name in lang_names every row gets a third, null string, and the build fails until the last of
// them is written.
static_assert(first_incomplete_row() == std::size(rows), "every language of every row filled");

#if LINECODES_PAGE
// The page's build reads its texts from a copy of the table made at compile time without those
// it never shows: --help and the installed program's files, --explain=read, and the native
// program's lines on its standard output, its files, displays and libraries. The table itself is
// then not read at run time, and the texts left out are not in the page at all.
constexpr bool on_page(Text t) {
    // True for the texts the page keeps. The five named one by one stand among rows the page does
    // use, so no range could take them out alone. The other two tests leave out whole stretches of
    // Text, both ends included: about_web lies between help and man_options and is dropped, while
    // option_once lies after the first stretch and before the second, passes both and is kept. The
    // stretches follow the order of Text, so a text placed inside one is left out of the page with
    // no change here, and moving one of the four end points changes what the page has.
    return t != Text::unseen_step && t != Text::explain_read && t != Text::explain_read_columns &&
           t != Text::help_codes && t != Text::name_codes &&
           (t < Text::help || t > Text::man_options) &&
           (t < Text::unseen_wait || t > Text::library_function_missing);
}

// Makes a table of the same length, with each text at its old index, and empties the strings of
// those on_page turns down instead of removing their rows. That keeps the lookup the same in both
// builds: were the rows of --help really taken out, each text after them would move up, and text
// would return a wrong one. Asking for a text that was left out gives an empty string in the page,
// not null, so a text the page begins to show has to be let through on_page first.
constexpr std::array<Row, std::size(rows)> page_rows() {
    // The empty braces set every name to zero and every pointer to null before the loop fills
    // them. They are needed and not only tidy: before C++20 a constexpr function may not declare a
    // variable without initialising it. The loop then writes each element once, so none of these
    // first values is left in the result.
    std::array<Row, std::size(rows)> page{};
    // A kept row is copied as it is, which copies its pointers and not the characters. A row left
    // out gets its own name and two empty strings, one for each language. For Text::help the copy
    // thus has the same index and name, with "" in both columns; for Text::menu_given it has the
    // two strings of the table. A third language would need a third "" in these braces, because a
    // place not written here becomes null, and the completeness check looks at the full table and
    // would not see it.
    for (size_t k = 0; k < std::size(rows); ++k)
        page[k] = on_page(rows[k].name) ? rows[k] : Row{rows[k].name, {"", ""}};
    // The whole table goes back by value, which a plain array could not do as a function's result;
    // std::array is used for that. The copy is made while compiling, where the result initialises
    // shown_rows, so the page builds no table when it starts.
    return page;
}

// Being constexpr is what makes the page smaller: the compiler has to work out the whole copy
// itself, and what remains is a constant table that refers only to the strings kept. As a plain
// variable it might be filled at start-up instead, and would then need the full table, with all
// its strings, in the page. It stands at namespace scope and so lives as long as the program,
// which lets its address be a constant for the pointer below.
constexpr auto shown_rows = page_rows();
// Points to the first element of the array, whose rows lie one after another as in a plain array,
// so that indexing through the pointer reaches the same row as indexing the table. Both branches
// declare the same name with the same type, and for that reason text has one body for the two
// builds and no condition in it.
constexpr const Row *read = shown_rows.data();
#else
// Here the table itself is read, with every text in it, and no copy is made; the array turns into
// a pointer to its first row. The name is also that of the POSIX function declared in unistd.h.
// Including that header in this file would make the plain name in text ambiguous between the two,
// as both would be found from the global namespace, so the pointer would then need another name.
constexpr const Row *read = rows;
#endif

} // namespace

// Gives one text in one language by two index steps, with no search and no copy. The pointer leads
// to a string literal: it stays valid to the end of the program, and the caller must neither free
// nor change it. Placeholders such as %s come back as they stand, for the caller to fill. The
// tables are constants, so a call made while another file's variables are being initialised
// already finds them complete.
const char *text(Text t, Lang l) {
    // The first index picks the row and the second the column: Text::menu_given is the third text,
    // value 2, and Lang::en is 1, so read[2].in[1] is the line "2. A given sequence" with its line
    // ends. Neither index is tested. The precondition is a real text, below Text::count, and a
    // language that has a column; Text::count itself is the number of rows and would index one
    // past the last. The checks at compile time vouch for the table, not for the values a caller
    // passes.
    return read[static_cast<size_t>(t)].in[static_cast<size_t>(l)];
}

// The short name of a language, the inverse of lang_named: the name given here for a Lang, handed
// to lang_named, finds the same Lang again. It is the code and not the word a reader would use for
// the language; for a button that names the other language there is the text page_lang. As with
// text, the string is a literal that lasts for the whole run and is not the caller's to free.
const char *lang_name(Lang l) {
    // A plain index with no test, so l has to be one of the languages in the list: Lang::en has
    // the value 1 and gives "en". A number from outside should go through lang_named, which can
    // refuse it by name, rather than be cast to Lang and passed in here.
    return lang_names[static_cast<size_t>(l)];
}

// Finds the language with this short name and reports by the result whether there was one, so that
// an unknown name can be told from a language. The match is exact: "en" is found, while "EN",
// "eng" and an empty name are not. The name comes as a string_view and needs no zero at its end,
// so the part of an argument after an equals sign can be passed without a copy. On false, l keeps
// the value it had, and a default set before the call survives a refused name.
bool lang_named(std::string_view name, Lang &l) {
    // Goes through the names in the order of Lang, so the index of a match is already the
    // language's value. The comparison is between characters and not addresses, because name is a
    // string_view: the literal is turned into one as well, and length and content both have to
    // agree. For "en" the turn k = 0 compares with "ro" and fails, and k = 1 matches. The names
    // have to differ from one another, since the first match wins and a repeated name would hide
    // the later language.
    for (size_t k = 0; k < lang_count; ++k)
        if (name == lang_names[k]) {
            // The cast gives a real language because k is below lang_count and the assertion under
            // lang_names ties that count to the last enumerator. This is the one place where l is
            // written, after the match is certain. Setting it earlier, say on every turn of the
            // loop, would lose the caller's value when the name turns out to be unknown.
            l = static_cast<Lang>(k);
            // Leaves at the first match with l already set; going on could only compare the name
            // with other languages.
            return true;
        }
    // No name in the list matched, and l has not been touched. The function prints nothing itself,
    // so how an unknown name is refused is left to the caller.
    return false;
}
