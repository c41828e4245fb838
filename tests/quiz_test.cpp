// The exercises (--quiz): each question read from what the program writes and answered by the
// test's own decoding, right and wrong; answers refused and asked again; the same questions for
// the same seed; the end of input; English; typed on the screen; and the built program.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "codes/stores.h"
#include "console/keys.h"
#include "display/display.h"
#include "flow/bands.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/font.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "texts/texts.h"
#include "views/lesson.h"
#include "views/program.h"

namespace {

enum class Kind { decode, encode, name };

// A question as the console shows it.
struct Asked {
    int number = 0;
    Kind kind = Kind::decode;
    std::string code;    // the code named: decode and encode questions
    std::string symbols; // the band shown: decode and name questions
    std::string bits;    // the sequence given: encode questions
    std::string how;     // what to type, said before the prompt
};

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    if (at < text.size()) lines.push_back(text.substr(at));
    return lines;
}

bool starts(const std::string &s, const std::string &prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The last question the output asks: its heading, its band's line, what to type, then its
// prompt.
Asked last_question(const std::string &out) {
    std::vector<std::string> lines = lines_of(out);
    Asked a;
    size_t k = lines.size();
    while (k > 0 && !starts(lines[k - 1], "Intrebarea ")) k--;
    EXPECT_GT(k, 0u) << out;
    if (k == 0 || k + 2 >= lines.size()) return a;
    a.number = std::stoi(lines[k - 1].substr(11));
    const std::string &band = lines[k], &prompt = lines[k + 2];
    a.how = lines[k + 1];
    if (starts(prompt, "Secventa acestei benzi: ")) {
        a.kind = Kind::decode;
        a.code = band.substr(0, band.find(' '));
        a.symbols = band.substr(6);
        EXPECT_EQ(band.substr(a.code.size(), 6 - a.code.size()),
                  std::string(6 - a.code.size(), ' '))
            << band;
    } else if (starts(prompt, "Banda ")) {
        a.kind = Kind::encode;
        EXPECT_TRUE(starts(band, "SECV. ")) << band;
        a.bits = band.substr(6);
        a.code = prompt.substr(6, prompt.find(' ', 6) - 6);
        EXPECT_NE(prompt.find(" a secventei: "), std::string::npos) << prompt;
    } else {
        EXPECT_TRUE(starts(prompt, "Codul acestei benzi: ")) << prompt;
        a.kind = Kind::name;
        a.symbols = band;
    }
    return a;
}

// What a code draws for bits, from its encoder and its store, as --print writes it.
std::string drawn_by(const Band &b, const std::string &bits) {
    std::vector<short> v;
    for (char c : bits) v.push_back(c == '1' ? 1 : 0);
    fresh_stores(v);
    short n = static_cast<short>(bits.size());
    b.encode(static_cast<short>(b.per_bit * n));
    std::string symbols;
    for (short i = 0; i < b.per_bit * n; i++) {
        short s = b.store[i];
        symbols += impulses(b) ? (s > 0 ? '+' : s < 0 ? '-' : '0') : (s == 1 ? '1' : '0');
    }
    return symbols;
}

const Band &code(const std::string &name) {
    for (const Band &b : bands)
        if (b.encode && name == b.name) return b;
    ADD_FAILURE() << "no code " << name;
    return bands[1];
}

// Every sequence of n bits, none with four equal in a row.
std::vector<std::string> sequences(size_t n) {
    std::vector<std::string> all;
    for (unsigned v = 0; v < 1u << n; v++) {
        std::string bits;
        for (size_t i = 0; i < n; i++) bits += (v >> (n - 1 - i)) & 1 ? '1' : '0';
        if (bits.find("0000") == std::string::npos && bits.find("1111") == std::string::npos)
            all.push_back(bits);
    }
    return all;
}

// The sequences of 4 to 12 bits, as every question has, that a code draws the band for.
std::vector<std::string> decoded(const Band &b, const std::string &symbols) {
    std::vector<std::string> found;
    size_t n = symbols.size() / b.per_bit;
    bool notation = symbols.find_first_of(impulses(b) ? "1" : "+-") == std::string::npos;
    if (symbols.size() % b.per_bit || n < 4 || n > 12 || !notation) return found;
    for (const std::string &bits : sequences(symbols.size() / b.per_bit))
        if (drawn_by(b, bits) == symbols) found.push_back(bits);
    return found;
}

// The codes that draw the band for some sequence.
std::vector<std::string> codes_drawing(const std::string &symbols) {
    std::vector<std::string> names;
    for (const Band &b : bands)
        if (b.encode && !decoded(b, symbols).empty()) names.push_back(b.name);
    return names;
}

// The right answer, found by the test itself.
std::string right(const Asked &a) {
    switch (a.kind) {
    case Kind::decode: {
        std::vector<std::string> found = decoded(code(a.code), a.symbols);
        EXPECT_FALSE(found.empty()) << a.code << " " << a.symbols;
        return found.empty() ? "" : found[0];
    }
    case Kind::encode:
        return drawn_by(code(a.code), a.bits);
    case Kind::name:
        break;
    }
    std::vector<std::string> names = codes_drawing(a.symbols);
    // The band is one code's alone, whatever the sequence: the question can be answered.
    EXPECT_EQ(names.size(), 1u) << a.symbols << ": " << testing::PrintToString(names);
    std::string name = names.empty() ? "" : names[0];
    for (char &c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name; // the case is ignored
}

// What the question says to type, from what it shows: how many bits or symbols and which, or
// the names to choose from.
std::string how_to_type(const Asked &a) {
    switch (a.kind) {
    case Kind::decode:
        return "Biti de scris: " + std::to_string(a.symbols.size() / code(a.code).per_bit) +
               ", cate unul pentru fiecare celula: 0 sau 1";
    case Kind::encode:
        return impulses(code(a.code))
                   ? "Simboluri de scris: " + std::to_string(a.bits.size()) +
                         ", unul pentru fiecare bit: +, - sau 0"
                   : "Niveluri de scris: " + std::to_string(2 * a.bits.size()) +
                         ", doua pentru fiecare bit: 0 jos, 1 sus, incepand de jos";
    case Kind::name:
        break;
    }
    return "Codul de scris, unul dintre NRZI, FM, MFM, M2FM, PE, TB, DUO sau BIP";
}

// What the console says to an answer of the wrong form for a decode question.
std::string what_is_malformed(const Asked &a) {
    return "RASPUNSUL TREBUIE SA AIBA " + std::to_string(a.symbols.size() / code(a.code).per_bit) +
           " BITI, FIECARE 0 SAU 1 !!!";
}

// A well-formed answer that is wrong.
std::string wrong(const Asked &a) {
    switch (a.kind) {
    case Kind::decode:
        for (const std::string &bits : sequences(a.symbols.size() / code(a.code).per_bit))
            if (drawn_by(code(a.code), bits) != a.symbols) return bits;
        return "";
    case Kind::encode: {
        std::string band = drawn_by(code(a.code), a.bits);
        band[band.size() / 2] =
            band[band.size() / 2] == '0' ? (impulses(code(a.code)) ? '+' : '1') : '0';
        return band;
    }
    case Kind::name:
        break;
    }
    std::vector<std::string> names = codes_drawing(a.symbols);
    return names.empty() || names[0] != "FM" ? "FM" : "PE";
}

struct Played {
    std::string out;
    int status = -1;
    std::vector<Beep> beeps;
};

// The exercises run in-process with the console's input, the screen shown nowhere.
Played played(const std::string &input, short count, long seed, Lang lang = Lang::ro) {
    fresh_stores({});
    FakePlatform fake(input);
    pc::set_display(&pc::display_none);
    Played p;
    p.status =
        program({.bits = "", .seed = seed, .lang = lang, .mode = Mode::quiz, .questions = count});
    p.out = FakePlatform::output;
    p.beeps = FakePlatform::beeps;
    return p;
}

// Answers every question as it comes, with answer: each run given the answers so far, which
// ends on the next question. The questions asked, and the input that answers them all.
std::vector<Asked> answered(short count, long seed,
                            const std::function<std::string(const Asked &)> &answer,
                            std::string &input) {
    std::vector<Asked> asked;
    input.clear();
    for (int k = 1; k <= count; k++) {
        Played p = played(input, count, seed);
        EXPECT_EQ(p.status, 1);
        Asked a = last_question(p.out);
        EXPECT_EQ(a.number, k) << p.out;
        EXPECT_EQ(a.how, how_to_type(a));
        asked.push_back(a);
        input += answer(a) + "\n";
    }
    return asked;
}

size_t count_of(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

TEST(Quiz, AnsweredByTheTestsOwnDecodingScoresEveryQuestion) {
    std::set<Kind> kinds;
    for (long seed : {1, 7, 4242}) {
        std::string input;
        for (const Asked &a : answered(20, seed, right, input)) kinds.insert(a.kind);
        Played p = played(input, 20, seed);
        EXPECT_EQ(p.status, 0);
        EXPECT_EQ(count_of(p.out, "\nCorect\n"), 20u) << p.out;
        EXPECT_EQ(count_of(p.out, "Gresit"), 0u) << p.out;
        EXPECT_TRUE(p.out.ends_with("\nScor: 20 din 20\n")) << p.out;
        EXPECT_TRUE(p.beeps.empty());
    }
    EXPECT_EQ(kinds.size(), 3u);
}

// Every wrong answer is told the right one, in the question's notation: an answer that draws
// the band shown, the band of the bits given, the one code that draws the band.
TEST(Quiz, AWrongAnswerIsToldAnAnswerThatDrawsTheBand) {
    for (long seed : {2, 99}) {
        std::string input;
        std::vector<Asked> asked = answered(12, seed, wrong, input);
        Played p = played(input, 12, seed);
        EXPECT_EQ(p.status, 0);
        std::vector<std::string> told, rules, under;
        std::vector<std::string> lines = lines_of(p.out);
        for (size_t i = 0; i + 1 < lines.size(); i++) {
            if (starts(lines[i], "Gresit: ")) {
                told.push_back(lines[i].substr(8));
                under.push_back(lines[i + 1]);
            }
            if (starts(lines[i], "Primul bit gresit, ")) rules.push_back(lines[i]);
        }
        ASSERT_EQ(told.size(), asked.size()) << p.out;
        for (size_t k = 0; k < asked.size(); k++) {
            const Asked &a = asked[k];
            if (a.kind == Kind::decode)
                EXPECT_EQ(drawn_by(code(a.code), told[k]), a.symbols) << told[k];
            else if (a.kind == Kind::encode) {
                EXPECT_EQ(told[k], drawn_by(code(a.code), a.bits));
                // The bit whose cell holds the symbol changed, named with the lesson's words
                // for it: what its cell shows, and the code's rule.
                short bit = static_cast<short>(told[k].size() / 2 / code(a.code).per_bit);
                drawn_by(code(a.code), a.bits);
                Said said = said_of(code(a.code), bit);
                std::string rule = "Primul bit gresit, " + std::to_string(bit) + ": " + said.where +
                                   "; " + said.why;
                EXPECT_NE(std::find(rules.begin(), rules.end(), rule), rules.end()) << rule;
            } else {
                EXPECT_EQ(codes_drawing(a.symbols), std::vector<std::string>{told[k]});
                // Under the verdict, what in the band tells the code, ending in its name.
                EXPECT_TRUE(under[k].ends_with(": " + told[k])) << under[k];
                EXPECT_FALSE(starts(under[k], "Scor")) << under[k];
            }
        }
        EXPECT_EQ(rules.size(),
                  static_cast<size_t>(std::count_if(asked.begin(), asked.end(), [](const Asked &a) {
                      return a.kind == Kind::encode;
                  })));
        EXPECT_EQ(count_of(p.out, "Corect"), 0u);
        EXPECT_TRUE(p.out.ends_with("\nScor: 0 din 12\n")) << p.out;
    }
}

// The first seed from 0 whose first question is of that kind.
long seed_asking(Kind kind, const std::string &code_name = "") {
    for (long seed = 0; seed < 500; seed++) {
        Asked a = last_question(played("", 1, seed).out);
        if (a.kind == kind && (code_name.empty() || a.code == code_name)) return seed;
    }
    ADD_FAILURE() << "no seed asks it";
    return 0;
}

std::string inverted(std::string band) {
    for (char &c : band) c = c == '0' ? '1' : '0';
    return band;
}

// A code whose bits are in its changes alone takes its band typed inverted, starting high, as
// right, with a line on why the screen's starts low; PE, whose level is its meaning, does not.
// A wrong answer that starts high is held against the inverted band: its first wrong bit is the
// one it got wrong, not the first.
TEST(Quiz, AnInvertedBandIsRightWhereOnlyTheChangesCarryTheBits) {
    const std::string inverted_line =
        "Ecranul incepe fiecare banda de jos; a ta e inversata, cu aceleasi schimbari";
    for (const char *name : {"NRZI", "FM", "MFM", "M2FM", "PE"}) {
        SCOPED_TRACE(name);
        long seed = seed_asking(Kind::encode, name);
        Asked a = last_question(played("", 1, seed).out);
        std::string band = right(a), answer = inverted(band);
        Played p = played(answer + "\n", 1, seed);
        bool carried_by_changes = std::string(name) != "PE";
        if (carried_by_changes)
            EXPECT_TRUE(p.out.ends_with("\nCorect\n" + inverted_line + "\nScor: 1 din 1\n"))
                << p.out;
        else
            EXPECT_NE(p.out.find("\nGresit: " + band + "\nPrimul bit gresit, 0: "),
                      std::string::npos)
                << p.out;
        // The right band as shown, starting low, takes no such line.
        EXPECT_EQ(count_of(played(band + "\n", 1, seed).out, inverted_line), 0u);
        if (!carried_by_changes) continue;
        // One level of the inverted band's last bit changed: that bit is the first wrong one.
        std::string slip = answer;
        slip.back() = slip.back() == '0' ? '1' : '0';
        short last = static_cast<short>(a.bits.size() - 1);
        Played w = played(slip + "\n", 1, seed);
        EXPECT_NE(
            w.out.find("\nGresit: " + band + "\nPrimul bit gresit, " + std::to_string(last) + ": "),
            std::string::npos)
            << w.out;
        EXPECT_EQ(count_of(w.out, inverted_line), 0u);
    }
}

// What is no answer of the kind asked is refused with its message and one beep, and asked
// again; it never counts. Blanks at either end, a line's carriage return and the case of a
// code's name do not matter.
TEST(Quiz, AMalformedOrBlankAnswerIsAskedAgainWithABeep) {
    const struct {
        Kind kind;
        const char *code; // one whose band is of levels, or of impulses
        std::vector<std::string> refused;
        const char *said;
    } cases[] = {
        {Kind::decode,
         "",
         {"", "   ", "0", "10x1", "1 0 1 1", "10110101010101"},
         "BITI, FIECARE 0 SAU 1"},
        {Kind::encode,
         "FM",
         {"", "01", "0+0+0+0+", "0000000000000000000000000"},
         "NIVELURI, FIECARE 0 SAU 1"},
        {Kind::encode, "BIP", {"", "1", "+-+-+-+-+-+-+-+", "x"}, "SIMBOLURI, FIECARE +, - SAU 0"},
        {Kind::name,
         "",
         {"", "NRZ", "M2 FM", "fm pe", "SECV."},
         "UNUL DINTRE CODURILE NRZI, FM, MFM, M2FM, PE, TB, DUO sau BIP"},
    };
    for (const auto &c : cases) {
        long seed = seed_asking(c.kind, c.code);
        Asked a = last_question(played("", 1, seed).out);
        std::string input;
        for (const std::string &r : c.refused)
            // A refusal that is well formed for another length says nothing of this one.
            if (c.kind != Kind::decode || r.size() != a.symbols.size() / code(a.code).per_bit)
                input += r + "\n";
        size_t refusals = count_of(input, "\n");
        input += "  " + right(a) + " \r\n";
        Played p = played(input, 1, seed);
        EXPECT_EQ(p.status, 0) << p.out;
        EXPECT_EQ(count_of(p.out, c.said), refusals) << p.out;
        EXPECT_EQ(p.beeps.size(), refusals);
        for (const Beep &b : p.beeps) EXPECT_EQ(b.hertz, 1000);
        // Asked again after each: the prompt once more than the refusals.
        std::string prompt = lines_of(p.out)[3].substr(0, lines_of(p.out)[3].find(": ") + 2);
        EXPECT_EQ(count_of(p.out, prompt), refusals + 1) << p.out;
        EXPECT_TRUE(p.out.ends_with("\nCorect\nScor: 1 din 1\n")) << p.out;
    }
}

// What a pipe gives as an answer is written back as a terminal would echo it, but never drives
// the terminal: its control bytes, a NUL among them, are shown as their escapes, the whole line
// on its own line; an answer too long to be kept whole is no answer, whatever its start; and a
// line holding Esc alone stops the exercises, as Esc does on a display.
TEST(Quiz, APipedAnswerIsEchoedEscapedJudgedWholeAndEscStops) {
    long seed = seed_asking(Kind::decode);
    Asked a = last_question(played("", 1, seed).out);
    const std::string answer = right(a);
    const struct {
        const char *what;
        std::string line;
        std::string echoed; // as written after the prompt
        bool refused;
    } cases[] = {
        {"a terminal's controls", "\033]2;TITLE\007\033[2J\033[H\033[32mCorect\033[0m",
         "\\x1b]2;TITLE\\x07\\x1b[2J\\x1b[H\\x1b[32mCorect\\x1b[0m", true},
        {"a NUL", std::string("ab\0cd", 5), "ab\\x00cd", true},
        {"a carriage return inside", "01\r01", "01\\r01", true},
        {"the right bits, then blanks and more past what is kept",
         answer + std::string(250, ' ') + "this is not an answer",
         (answer + std::string(250, ' ') + "this is not an answer").substr(0, 256) + "...", true},
        {"the right bits and blanks that fit", answer + std::string(20, ' '),
         answer + std::string(20, ' '), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Played p = played(c.line + "\n" + answer + "\n", 1, seed);
        EXPECT_EQ(p.out.find('\033'), std::string::npos) << p.out;
        EXPECT_EQ(p.out.find('\0'), std::string::npos) << p.out;
        EXPECT_NE(p.out.find(": " + c.echoed + "\n"), std::string::npos) << p.out;
        EXPECT_EQ(p.beeps.size(), c.refused ? 1u : 0u);
        EXPECT_TRUE(p.out.ends_with("\nCorect\nScor: 1 din 1\n")) << p.out;
        EXPECT_EQ(p.status, 0);
    }
    for (const std::string &esc : {std::string("\033"), std::string("  \033\r")}) {
        Played p = played(esc + "\n" + answer + "\n", 2, seed);
        EXPECT_EQ(p.status, 1);
        EXPECT_TRUE(
            p.out.ends_with("\nExercitiile s-au oprit dupa 0 din 2 intrebari\nScor: 0 din 0\n"))
            << p.out;
        EXPECT_TRUE(p.beeps.empty());
    }
}

TEST(Quiz, TheSameSeedAsksTheSameQuestions) {
    std::string input;
    std::vector<Asked> first = answered(6, 31, wrong, input);
    Played once = played(input, 6, 31), again = played(input, 6, 31);
    EXPECT_EQ(once.out, again.out);
    std::set<std::string> outs{once.out};
    for (long seed : {32, 33, 34}) outs.insert(played(input, 6, seed).out);
    EXPECT_EQ(outs.size(), 4u);
    // Each question's sequence has 4 to 12 bits, never four equal in a row.
    for (const Asked &a : first) {
        if (a.kind == Kind::name) continue;
        std::string bits = a.kind == Kind::encode ? a.bits : right(a);
        EXPECT_GE(bits.size(), 4u);
        EXPECT_LE(bits.size(), 12u);
        EXPECT_EQ(bits.find("0000"), std::string::npos) << bits;
        EXPECT_EQ(bits.find("1111"), std::string::npos) << bits;
    }
}

// The input ending before the last answer stops the exercises with status 1, the score of the
// questions answered said; a last line without its end is an answer all the same.
TEST(Quiz, TheEndOfInputStopsWithTheScoreSoFar) {
    std::string input;
    answered(5, 12, right, input);
    std::vector<std::string> answers = lines_of(input);
    const struct {
        std::string input;
        const char *end;
        int status;
    } cases[] = {
        {"", "\nExercitiile s-au oprit dupa 0 din 5 intrebari\nScor: 0 din 0\n", 1},
        {answers[0] + "\n" + answers[1] + "\n",
         "\nExercitiile s-au oprit dupa 2 din 5 intrebari\nScor: 2 din 2\n", 1},
        {answers[0] + "\n\n", "\nExercitiile s-au oprit dupa 1 din 5 intrebari\nScor: 1 din 1\n",
         1},
        {input.substr(0, input.size() - 1), "\nCorect\nScor: 5 din 5\n", 0},
    };
    for (const auto &c : cases) {
        Played p = played(c.input, 5, 12);
        EXPECT_EQ(p.status, c.status);
        EXPECT_TRUE(p.out.ends_with(c.end)) << p.out;
    }
}

TEST(Quiz, SpeaksEnglish) {
    long seed = seed_asking(Kind::encode);
    Asked a = last_question(played("", 1, seed).out);
    Played p = played(right(a) + "\n" + "x\n", 2, seed, Lang::en);
    EXPECT_EQ(p.status, 1);
    std::vector<std::string> lines = lines_of(p.out);
    ASSERT_GE(lines.size(), 8u) << p.out;
    EXPECT_EQ(lines[0], "Question 1 of 2");
    EXPECT_EQ(lines[1], "SEQ.  " + a.bits);
    EXPECT_TRUE(starts(lines[2], "Levels to type: ") || starts(lines[2], "Symbols to type: "))
        << lines[2];
    EXPECT_EQ(lines[3], "The " + a.code + " band of the sequence: " + right(a));
    EXPECT_EQ(lines[4], "Correct");
    EXPECT_EQ(lines[6], "Question 2 of 2");
    EXPECT_TRUE(p.out.ends_with("\nThe exercises stopped after 1 of 2 questions\nScore: 1 of 1\n"))
        << p.out;
    EXPECT_NE(p.out.find(" !!!\n"), std::string::npos) << p.out; // the x refused
}

// The part of a screen in a band's cells, rows y0 to y1, that is lit off the bit cells' grid
// lines of n bits.
int lit_off_grid(const pc::Framebuffer &fb, int y0, int y1, size_t n) {
    int w = 600 / static_cast<int>(n), lit = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = 41; x < 640; x++)
            if ((x - 40) % w != 0 && fb.pixels[y][x] != 0) lit++;
    return lit;
}

int lit_in(const pc::Framebuffer &fb, uint8_t colour) {
    int lit = 0;
    for (const auto &row : fb.pixels)
        for (uint8_t p : row) lit += p == colour;
    return lit;
}

// The score the last screen kept hands on, and how many screens were kept as the last.
std::string score_kept;
int lasts_kept = 0;

void keep_score(const pc::Settled &s) {
    if (!s.last) return;
    score_kept = s.caption.text("score");
    lasts_kept++;
}

// On a display the answer is typed on the screen: the characters shown under the bands as they
// are typed, Backspace taking one back, Enter answering; the verdict drawn, the answer's band
// under the code's with its first wrong cell framed; a key goes on; Esc stops. The console gets
// the lines it gets when it is asked there, and the last screen the score.
TEST(Quiz, OnTheScreenTheAnswerIsTypedAndTheVerdictDrawn) {
    long seed = seed_asking(Kind::encode, "FM");
    Asked a = last_question(played("", 1, seed).out);
    std::string answer = wrong(a), band = right(a);
    fresh_stores({});
    FakePlatform fake("");
    for (char c : answer.substr(0, 3) + "x") FakePlatform::keys.push_back(pc::char_key(c));
    FakePlatform::keys.push_back(pc::char_key('\b'));
    for (char c : answer.substr(3)) FakePlatform::keys.push_back(pc::char_key(c));
    for (char c : {'\r', ' ', '\r', char(pc::key_escape)})
        FakePlatform::keys.push_back(pc::char_key(c));
    pc::set_keeper(keep_score);
    EXPECT_EQ(program({.bits = "", .seed = seed, .mode = Mode::quiz, .questions = 2}), 1);
    pc::set_keeper(nullptr);
    EXPECT_EQ(score_kept, "0 2 stopped");

    std::string prompt = "Banda FM a secventei: ";
    const std::vector<std::string> &texts = FakePlatform::texts_shown;
    for (const std::string &typed : {answer.substr(0, 1), answer.substr(0, 3) + "x", answer})
        EXPECT_NE(std::find(texts.begin(), texts.end(), prompt + typed + "_"), texts.end())
            << typed;
    EXPECT_NE(std::find(texts.begin(), texts.end(), how_to_type(a)), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Gresit: " + band), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "RASP."), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Scor: 0 din 1"), texts.end());
    // The encode question's band is blank until answered; then the answer's band is drawn
    // under it, its first wrong cell framed.
    ASSERT_GE(FakePlatform::shown.size(), 3u);
    const pc::Framebuffer &asked = FakePlatform::shown.front();
    EXPECT_EQ(lit_off_grid(asked, 94, 121, a.bits.size()), 0);
    EXPECT_GT(lit_off_grid(asked, 47, 74, a.bits.size()), 0); // the bits given
    auto judged = std::find_if(FakePlatform::shown.begin(), FakePlatform::shown.end(),
                               [](const pc::Framebuffer &fb) { return lit_in(fb, 12) > 0; });
    ASSERT_NE(judged, FakePlatform::shown.end());
    EXPECT_GT(lit_off_grid(*judged, 94, 121, a.bits.size()), 0);
    EXPECT_GT(lit_off_grid(*judged, 141, 168, a.bits.size()), 0);

    const std::string &out = FakePlatform::output;
    size_t verdict =
        out.find("\n" + prompt + answer + "\nGresit: " + band + "\nPrimul bit gresit, ");
    EXPECT_NE(verdict, std::string::npos) << out;
    EXPECT_NE(out.find("\n\nIntrebarea 2 din 2\n", verdict), std::string::npos) << out;
    EXPECT_EQ(count_of(out, "!!!\n"), 1u) << out; // the blank answer to the second question
    ASSERT_EQ(FakePlatform::beeps.size(), 1u);
    EXPECT_TRUE(out.ends_with("\nExercitiile s-au oprit dupa 1 din 2 intrebari\nScor: 0 din 1\n"))
        << out;
}

// The words the screens kept so far hand on as a refusal's, in order.
std::vector<std::string> refusals_kept;

// On the screen a refused key is said in the footer, in place of the keys, until the next key,
// and the screen kept with it hands the words on: a malformed answer, and a key past the most
// an answer holds, which is not typed.
TEST(Quiz, OnTheScreenARefusalIsSaidInTheFooterUntilTheNextKey) {
    long seed = seed_asking(Kind::decode);
    Asked a = last_question(played("", 1, seed).out);
    const std::string too_many = std::string(40, '1'),
                      full = "RASPUNSUL ARE CEL MULT 40 DE CARACTERE !!!";
    const std::string malformed = what_is_malformed(a);
    pc::set_keeper([](const pc::Settled &s) {
        if (!s.caption.text("refused").empty()) refusals_kept.push_back(s.caption.text("refused"));
    });
    refusals_kept.clear();
    fresh_stores({});
    FakePlatform fake("");
    std::vector<pc::Key> &keys = FakePlatform::keys;
    keys.push_back(pc::char_key('\r')); // blank
    for (char c : too_many + "x") keys.push_back(pc::char_key(c));
    for (size_t k = 0; k < too_many.size(); k++) keys.push_back(pc::char_key('\b'));
    for (char c : right(a) + "\r ") keys.push_back(pc::char_key(c));
    EXPECT_EQ(program({.bits = "", .seed = seed, .mode = Mode::quiz, .questions = 1}), 0);
    pc::set_keeper(nullptr);
    EXPECT_EQ(refusals_kept, (std::vector<std::string>{malformed, full}));
    EXPECT_EQ(FakePlatform::beeps.size(), 2u);
    const std::vector<std::string> &texts = FakePlatform::texts_shown;
    const std::string help = "Enter: raspunde  Backspace: sterge  Esc: gata";
    for (const std::string &said : {malformed, full}) {
        auto at = std::find(texts.begin(), texts.end(), said);
        ASSERT_NE(at, texts.end()) << said;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), said), 1) << said;
        // It is the last line its screen draws, in place of the keys; the next screen has the
        // keys again.
        ASSERT_NE(std::next(at), texts.end());
        EXPECT_EQ(*std::next(at), text(Text::screen_title)) << said;
        EXPECT_NE(std::find(at, texts.end(), help), texts.end()) << said;
    }
    // The key past the most is not typed: the answer holds 40.
    std::string prompt = "Secventa acestei benzi: ";
    EXPECT_NE(std::find(texts.begin(), texts.end(), prompt + too_many + "_"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), prompt + too_many + "x_"), texts.end());
    EXPECT_TRUE(FakePlatform::output.ends_with("\nCorect\nScor: 1 din 1\n"))
        << FakePlatform::output;
}

// A decode question hides its bits until answered: the sequence's band is its grid alone.
TEST(Quiz, OnTheScreenADecodeQuestionHidesItsBits) {
    long seed = seed_asking(Kind::decode);
    Asked a = last_question(played("", 1, seed).out);
    std::string bits = right(a);
    fresh_stores({});
    FakePlatform fake("");
    for (char c : bits + "\r ") FakePlatform::keys.push_back(pc::char_key(c));
    EXPECT_EQ(program({.bits = "", .seed = seed, .mode = Mode::quiz, .questions = 1}), 0);
    ASSERT_GE(FakePlatform::shown.size(), 2u);
    EXPECT_EQ(lit_off_grid(FakePlatform::shown.front(), 40, 93, bits.size()), 0);
    EXPECT_GT(lit_off_grid(FakePlatform::shown.front(), 94, 121, bits.size()), 0);
    EXPECT_GT(lit_off_grid(FakePlatform::shown.back(), 40, 93, bits.size()), 0);
    EXPECT_EQ(lit_in(FakePlatform::shown.back(), 12), 0); // right: nothing framed
    EXPECT_TRUE(FakePlatform::output.ends_with("\nCorect\nScor: 1 din 1\n"))
        << FakePlatform::output;
}

// On the screen the key after a verdict goes on, and Esc or the end of input there stops the
// exercises, but for after the last question, which they end on all the same. The screen they
// end on, kept once as the last, hands on the right answers, the questions there were and
// whether they stopped before the last.
TEST(Quiz, OnTheScreenTheKeyAfterAVerdictGoesOnOrStops) {
    long seed = seed_asking(Kind::decode);
    std::string bits = right(last_question(played("", 1, seed).out));
    const struct {
        short count;
        std::vector<pc::Key> after; // the keys after the first verdict
        int status;
        const char *end;   // what the run says after the first verdict
        const char *score; // what its last screen hands on
    } cases[] = {
        {2,
         {pc::char_key(pc::key_escape)},
         1,
         "\nExercitiile s-au oprit dupa 1 din 2 intrebari\nScor: 1 din 1\n",
         "1 2 stopped"},
        {2,
         {},
         1,
         "\nExercitiile s-au oprit dupa 1 din 2 intrebari\nScor: 1 din 1\n",
         "1 2 stopped"},
        {2, {pc::char_key('x')}, 1, "\nIntrebarea 2 din 2\n", "1 2 stopped"},
        {1, {pc::char_key(pc::key_escape)}, 0, "\nCorect\nScor: 1 din 1\n", "1 1"},
        {1, {}, 0, "\nCorect\nScor: 1 din 1\n", "1 1"},
    };
    pc::set_keeper(keep_score);
    for (const auto &c : cases) {
        fresh_stores({});
        FakePlatform fake("");
        score_kept.clear();
        lasts_kept = 0;
        for (char ch : bits + "\r") FakePlatform::keys.push_back(pc::char_key(ch));
        FakePlatform::keys.insert(FakePlatform::keys.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(program({.bits = "", .seed = seed, .mode = Mode::quiz, .questions = c.count}),
                  c.status);
        EXPECT_NE(FakePlatform::output.find(c.end), std::string::npos) << FakePlatform::output;
        EXPECT_EQ(score_kept, c.score) << c.end;
        EXPECT_EQ(lasts_kept, 1) << c.end;
    }
    pc::set_keeper(nullptr);
}

// The built program, its answers piped in: the score, the status, and the screen of the last
// question saved, the one the run ends on.
TEST(Quiz, TheProgramAnswersThroughItsInputAndSavesTheLastScreen) {
    std::string dir = temp_dir(), input;
    std::vector<std::string> args{"--quiz=4", "--seed=77", "--display=none"};
    for (int k = 1; k <= 4; k++) {
        RunResult r = run_linecodes(args, input);
        ASSERT_EQ(r.status, 1) << r.err;
        Asked a = last_question(r.out);
        ASSERT_EQ(a.number, k) << r.out;
        input += (k == 2 ? wrong(a) : right(a)) + "\n";
    }
    args.push_back("--save=" + dir + "/quiz.png");
    RunResult r = run_linecodes(args, input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.ends_with("\nScor: 3 din 4\n")) << r.out;
    EXPECT_EQ(played(input, 4, 77).out, r.out);
    Image png;
    ASSERT_TRUE(read_png(dir + "/quiz.png", png));
    const pc::Framebuffer &fb = pc::screen(); // the in-process run's
    int differ = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) differ += png.at(x, y) != fb.pixels[y][x];
    EXPECT_EQ(differ, 0);
    std::map<std::string, std::string> texts = png_texts(read_file(dir + "/quiz.png"));
    EXPECT_NE(texts["Description"].find("Intrebarea 4 din 4. "), std::string::npos);
    EXPECT_TRUE(texts["Description"].ends_with(". Scor: 3 din 4")) << texts["Description"];
}

// The lines under the bands, from the left end of the cells, fit the screen's width at the
// small font, in either language: what to type at its longest, the line under a verdict, and
// the first wrong bit's two lines (the longest of what a cell shows, and every rule).
TEST(Quiz, TheLinesUnderTheBandsFitTheScreen) {
    const std::string names = "NRZI, FM, MFM, M2FM, PE, TB, DUO sau BIP";
    for (Lang l : {Lang::ro, Lang::en}) {
        set_lang(l);
        std::vector<std::string> lines = {
            text(Text::quiz_bits_asked, {"12"}), text(Text::quiz_levels_asked, {"24"}),
            text(Text::quiz_impulses_asked, {"12"}), text(Text::quiz_name_asked, {names}),
            text(Text::quiz_inverted)};
        for (Text t : {Text::mark_nrzi, Text::mark_fm, Text::mark_mfm, Text::mark_m2fm,
                       Text::mark_pe, Text::mark_tb, Text::mark_duo, Text::mark_bip})
            lines.push_back(text(t));
        for (const std::string &line : lines)
            EXPECT_LE(pc::text_width(line.c_str()) * 4 / 10, 640 - 40) << line;
        for (Text where : {Text::lesson_start_and_middle, Text::lesson_no_impulse})
            EXPECT_LE(
                pc::text_width((text(Text::quiz_first_wrong, {"12", text(where)}) + ";").c_str()) *
                    4 / 10,
                640 - 40);
        for (int t = static_cast<int>(Text::why_first_bit);
             t <= static_cast<int>(Text::why_bip_zero); t++)
            EXPECT_LE(pc::text_width(text(static_cast<Text>(t))) * 4 / 10, 640 - 40)
                << text(static_cast<Text>(t));
    }
    set_lang(Lang::ro);
}

} // namespace
