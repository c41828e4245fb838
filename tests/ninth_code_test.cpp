// Adding a code is its record: NRZ-L, a level code that changes at the start of every cell whose
// bit differs from the one before, registered here alone, is taken up by every view that walks
// the records with no other edit. It is drawn on no screen of the program, and lives only in a
// process of its own, so that the other tests' codes stay the program's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "codes/code.h"
#include "flow/bands.h"
#include "graphics/graphics.h"
#include "support/fakes.h"
#include "views/densities.h"
#include "views/explain.h"
#include "views/lesson.h"
#include "views/print.h"
#include "views/question.h"
#include "views/stats.h"

namespace {

// Each half cell at its bit's level.
std::vector<short> nrzl_rule(std::span<const short> bits) {
    std::vector<short> levels;
    for (short b : bits) levels.insert(levels.end(), {b, b});
    return levels;
}

Text no_reason(std::span<const short>, std::span<const short>, short, const Seen &) {
    return Text::count;
}

// The density of a level code of independent bits that holds each for a whole cell, as NRZI's.
double nrzl_density(double f) {
    return code_named("NRZI")->theory(f);
}

// The catalogue is the program's: a code of a test borrows a paragraph that is there.
const Code nrzl{"NRZ-L",   Text::count,  Kind::level,        2,       0,
                0,         false,        nrzl_rule,          nullptr, {},
                no_reason, nrzl_density, Text::explain_nrzi, true,    -1};

// Fails the child with what it found.
void expect(bool holds, const std::string &what) {
    if (holds) return;
    std::cerr << "not so: " << what << "\n";
    std::exit(1);
}

bool holds_line(const std::string &text, const std::string &line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Registers it, then checks each view in turn; the process ends 0 when all hold.
void every_view_takes_it_up() {
    const size_t codes_before = codes().size();
    const std::string explained_before = explanations_of_all();
    const size_t spectra_before = estimate_spectra(codes()).size();
    add_code(nrzl);
    const Code &added = *code_named("nrz-l");
    const std::vector<short> bits{1, 0, 1, 1, 0, 0, 0, 1};
    // A screen that lists it, after the sequence.
    const Code *screen[] = {&sequence_code(), &added, code_named("NRZI")};

    std::string printed = codes_text(screen, bits);
    expect(printed == "SECV. 10110001\nNRZ-L 1100111100000011\nNRZI  0111100111111110\n",
           "--print: " + printed);

    std::string stats = stats_text(screen, bits);
    expect(stats.find("\nNRZ-L 4 ") != std::string::npos, "--stats: " + stats);

    expect(explained("NRZ-L") == explained("NRZI"), "--explain=NRZ-L");
    // After every code's paragraph, and before reading back's.
    const std::string reading = "\n" + explained_reading();
    const std::string paragraphs_before =
        explained_before.substr(0, explained_before.size() - reading.size());
    expect(explanations_of_all() == paragraphs_before + "\n" + explained("NRZI") + reading,
           "--explain lists it last");

    // Bit 2 differs from bit 1: a change at its start; bit 3 does not.
    std::string lesson = bit_lesson(screen, bits, 1) + bit_lesson(screen, bits, 3);
    expect(holds_line(lesson, "NRZ-L la inceput"), "a step: " + lesson);
    expect(holds_line(lesson, "NRZ-L nicio schimbare"), "a step: " + lesson);

    Question q{Ask::name, &added, "1011", symbols_of(added, bits_of("1011"))};
    expect(judge(q, " nrz-l ") == Verdict::right, "a name question's answer");
    expect(what_is_asked(q).find("NRZ-L") != std::string::npos,
           "a name question's choices: " + what_is_asked(q));

    Spectra spectra = estimate_spectra(codes());
    expect(codes().size() == codes_before + 1 && spectra.size() == spectra_before + 1,
           "the spectra's panels");
    FakePlatform fake("");
    short d = 9, m = 2;
    pc::initgraph(&d, &m, "");
    draw_spectra(spectra, 7);
    int panels = 0;
    for (const pc::Primitive &p : pc::drawn())
        if (p.kind == pc::Primitive::Kind::Band && p.text == "NRZ-L") panels++;
    expect(panels == 1, "its spectrum's panel drawn once");
    std::exit(0);
}

TEST(NinthCode, EveryViewThatWalksTheRecordsTakesItUp) {
    EXPECT_EXIT(every_view_takes_it_up(), testing::ExitedWithCode(0), "");
}

} // namespace
