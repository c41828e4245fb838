// --codes as a user gives it: the first screen shows the codes of the list, in its order, spread
// over the screen; every view and file of it follows, in both languages and in the light
// theme; a list it cannot take is refused in one line, status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/bands.h"
#include "graphics/graphics.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/words.h"
#include "views/program.h"

namespace {

const std::string all_codes = "NRZI, FM, MFM, M2FM, PE, TB, DUO, BIP, GCR, RLL27";

struct Refused {
    std::vector<std::string> args;
    std::string line;
};

// clang-format off
const Refused refusals[] = {
    {{"--codes=NRZI,XY"},
     "linecodes: nu exista codul \"XY\" pentru --codes (se poate " + all_codes + " sau RLL17)"},
    {{"--codes=mfm,TB,MFM", "--lang=en"},
     "linecodes: the code \"MFM\" is given twice in --codes (it can be " + all_codes +
     " or RLL17)"},
    {{"--codes="}, "linecodes: nu exista codul \"\" pentru --codes (se poate " + all_codes +
                   " sau RLL17)"},
    {{"--codes=FM,"}, "linecodes: nu exista codul \"\" pentru --codes (se poate " + all_codes +
                      " sau RLL17)"},
    // The sequence is no code to choose: its band is always there.
    {{"--codes=secv.,FM"}, "linecodes: nu exista codul \"secv.\" pentru --codes (se poate " +
                           all_codes + " sau RLL17)"},
    {{"--codes=FM", "--codes=PE"}, "linecodes: optiunea --codes este data de doua ori"},
    {{"--codes", "FM", "--quiz"}, "linecodes: optiunile --codes si --quiz nu se pot da impreuna"},
    {{"--spectrum", "--codes=FM"},
     "linecodes: optiunile --codes si --spectrum nu se pot da impreuna"},
    {{"--codes=FM", "--group", "--lang=en"},
     "linecodes: the options --codes and --group cannot be given together"},
};
// clang-format on

TEST(CodesOption, AListItCannotTakeIsRefusedInOneLine) {
    for (const Refused &c : refusals) {
        std::vector<std::string> args = c.args;
        args.push_back("--display=none");
        RunResult r = run_linecodes(args, "");
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.err, c.line + "\n");
        EXPECT_EQ(r.out, "");
    }
}

// The lines of out that start with the label, a blank after it, in order.
std::vector<std::string> lines_of(const std::string &out, const std::string &label) {
    std::vector<std::string> found;
    for (const std::string &line : lines(out))
        if (line.rfind(label + " ", 0) == 0) found.push_back(line);
    return found;
}

std::vector<std::string> with(std::vector<std::string> args, const std::string &lang) {
    args.push_back("--lang=" + lang);
    args.push_back("--display=none");
    return args;
}

// The list's codes, in its order, as the screens that always drew them print them and count
// their costs: each code's --print line and --stats row, under the same sequence's line and
// the same header.
TEST(CodesOption, PrintAndStatsFollowTheListsOrder) {
    for (const std::string lang : {"ro", "en"}) {
        const std::string bits = "--bits=1011000";
        RunResult eight = run_linecodes(with({bits, "--print", "--stats"}, lang), "");
        RunResult group = run_linecodes(with({bits, "--group", "--print", "--stats"}, lang), "");
        RunResult chosen = run_linecodes(
            with({bits, "--codes=rll17,TB,Nrzi", "--print", "--stats", "--theme=light"}, lang), "");
        ASSERT_EQ(chosen.status, 0) << chosen.err;
        const std::vector<std::string> of_eight = lines(eight.out), out = lines(chosen.out);
        // SECV., then each code's line as its own screen prints it; then the header and each
        // code's row of the table, its columns as wide as this table's need.
        EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 4),
                  (std::vector<std::string>{of_eight[0], lines_of(group.out, "RLL17")[0],
                                            lines_of(eight.out, "TB")[0],
                                            lines_of(eight.out, "NRZI")[0]}))
            << lang;
        ASSERT_EQ(out.size(), 8u) << chosen.out;
        EXPECT_EQ(words(out[4]), words(of_eight[9]));
        EXPECT_EQ(words(out[5]), words(lines_of(group.out, "RLL17")[1]));
        EXPECT_EQ(words(out[6]), words(lines_of(eight.out, "TB")[1]));
        EXPECT_EQ(words(out[7]), words(lines_of(eight.out, "NRZI")[1]));
    }
}

// The lesson's lines are those of the codes chosen, in their order; a group code, whose
// cells are its channel bits', has none. Reading back reads the chosen level and group codes.
TEST(CodesOption, SteppingAndReadingBackFollowTheList) {
    RunResult all = run_linecodes({"--bits=10", "--step", "--print", "--display=none"}, "");
    RunResult chosen = run_linecodes(
        {"--bits=10", "--step", "--print", "--codes=tb,gcr,FM", "--display=none"}, "");
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    const std::vector<std::string> lesson = lines(all.out);
    // Each bit's line, then its codes from the top: NRZI 1, FM 2, ... PE 5, TB 6, DUO 7, BIP 8.
    EXPECT_EQ(lines(chosen.out), (std::vector<std::string>{lesson[0], lesson[6], lesson[2],
                                                           lesson[9], lesson[15], lesson[11]}));

    const std::string bits = "--bits=10110001";
    RunResult eight = run_linecodes({bits, "--read", "--print", "--display=none"}, "");
    RunResult group = run_linecodes({bits, "--read", "--print", "--group", "--display=none"}, "");
    RunResult read = run_linecodes(
        {bits, "--read", "--print", "--codes=PE,duo,GCR", "--lang=en", "--display=none"}, "");
    ASSERT_EQ(read.status, 0) << read.err;
    const std::vector<std::string> out = lines(read.out);
    ASSERT_EQ(out.size(), 5u) << read.out;
    EXPECT_EQ(out[0], lines_of(eight.out, "PE")[0]);
    EXPECT_EQ(out[1], lines_of(group.out, "GCR")[0]);
    EXPECT_EQ(words(out[3]), words(lines_of(eight.out, "PE")[1]));
    EXPECT_EQ(words(out[4]), words(lines_of(group.out, "GCR")[1]));
}

// Explored, the codes are those of the sequence it ended on, in the list's order.
TEST(CodesOption, ExploringFollowsTheList) {
    RunResult r = run_linecodes(
        {"--bits=1011", "--explore", "--print", "--codes=MFM,bip", "--display=none"}, "0q");
    ASSERT_EQ(r.status, 0) << r.err;
    RunResult fresh = run_linecodes({"--bits=0011", "--print", "--display=none"}, "");
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{"SECV. 0011", lines_of(fresh.out, "MFM")[0],
                                                      lines_of(fresh.out, "BIP")[0]}));
}

// The eight codes given in the screen's own order draw its screen: the same PNG, byte for
// byte, in both languages and in the light theme; the SVG names the bands in the list's order.
TEST(CodesOption, TheEightInTheirOrderSaveTheScreenAsItIs) {
    for (const std::string lang : {"ro", "en"}) {
        const std::string dir = temp_dir();
        const std::vector<std::string> args = {"--bits=10110001", "--theme=light", "--lang=" + lang,
                                               "--display=none"};
        std::vector<std::string> as_ever = args, chosen = args;
        as_ever.push_back("--save=" + dir + "/as_ever.png");
        chosen.insert(chosen.end(), {"--codes=NRZI,FM,MFM,M2FM,PE,TB,DUO,BIP",
                                     "--save=" + dir + "/chosen.png", "--save=" + dir + "/c.svg"});
        ASSERT_EQ(run_linecodes(as_ever, "").status, 0);
        RunResult r = run_linecodes(chosen, "");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(read_file(dir + "/chosen.png"), read_file(dir + "/as_ever.png")) << lang;
        const std::string svg = read_file(dir + "/c.svg");
        size_t at = 0;
        for (const char *band : {lang == "ro" ? "SECV." : "SEQ.", "NRZI", "FM", "MFM", "M2FM", "PE",
                                 "TB", "DUO", "BIP"}) {
            at = svg.find(std::string("<g id=\"") + band + "\"", at);
            EXPECT_NE(at, std::string::npos) << band;
        }
    }
}

// A short list's bands share the screen's height: the code bands' levels, lit in the light
// theme's ink, stand where the layout spreads them, and nowhere else under the sequence's band.
TEST(CodesOption, AShortListIsSpreadOverTheScreenInTheSavedFiles) {
    const std::string dir = temp_dir();
    RunResult r =
        run_linecodes({"--bits=1111", "--runs=any", "--codes=PE,NRZI", "--theme=light",
                       "--save=" + dir + "/s.png", "--save=" + dir + "/s.svg", "--display=none"},
                      "");
    ASSERT_EQ(r.status, 0) << r.err;
    RgbImage png;
    ASSERT_TRUE(read_png(dir + "/s.png", png));
    // Three bands over the nine rows' 423 pixels: 141 a band, the band 81 high.
    // PE of 1111 is high in each cell's first half, NRZI high from the middle of the first.
    const int pe_top = 47 + 141, pe_bottom = pe_top + 81, nrzi_top = 47 + 282;
    const int first_half = 40 + 150 / 4, second_half = 40 + 3 * 150 / 4;
    EXPECT_EQ(png.at(first_half, pe_top), 0x000000u);
    EXPECT_EQ(png.at(second_half, pe_bottom), 0x000000u);
    EXPECT_EQ(png.at(second_half, nrzi_top), 0x000000u);
    // Down the second half of the first cell, clear of the footer's note on the run rule.
    for (int y = 47 + 30; y < 460; y++)
        if (y != pe_bottom && y != nrzi_top) {
            EXPECT_EQ(png.at(second_half + 10, y), 0xFFFFFFu) << "y " << y;
        }
    const std::string svg = read_file(dir + "/s.svg");
    const size_t pe = svg.find("<g id=\"PE\""), nrzi = svg.find("<g id=\"NRZI\"");
    EXPECT_NE(pe, std::string::npos);
    EXPECT_NE(nrzi, std::string::npos);
    EXPECT_LT(pe, nrzi);
    EXPECT_EQ(svg.find("<g id=\"FM\""), std::string::npos);
}

// A group code that pads the sequence: the cells span its padded data, the sequence's band
// and the level codes end on the sequence's last grid line, the group code's band runs on over
// the padding in its dotted grey.
TEST(CodesOption, AGroupCodesPaddingIsDottedPastTheSequence) {
    const std::string dir = temp_dir();
    RunResult r = run_linecodes({"--bits=1011000", "--codes=GCR,PE", "--theme=light",
                                 "--save=" + dir + "/p.png", "--display=none"},
                                "");
    ASSERT_EQ(r.status, 0) << r.err;
    RgbImage png;
    ASSERT_TRUE(read_png(dir + "/p.png", png));
    // Three bands; 7 bits padded to GCR's 8, 75 pixels a cell: the sequence ends at x 565.
    const int gcr_top = 47 + 141, gcr_bottom = gcr_top + 81, pe_top = 47 + 282, end = 565;
    int grey = 0, ink = 0;
    for (int x = end + 2; x < 640; x++) {
        for (int y : {gcr_top, gcr_bottom}) grey += png.at(x, y) == 0x808080u;
        for (int y : {pe_top, pe_top + 81}) ink += png.at(x, y) != 0xFFFFFFu;
    }
    EXPECT_GT(grey, 20) << "the padding's level, dotted";
    EXPECT_EQ(ink, 0) << "PE ends with the sequence";
    EXPECT_EQ(png.at(end - 10, pe_top), 0x000000u) << "PE of the last 0, high in its second half";
}

// The worksheet of a list leaves its code bands empty, a group code's too: right of the labels,
// under the sequence's band, nothing of the ink; the same run without it is the answer key.
TEST(CodesOption, TheWorksheetLeavesTheListsBandsEmpty) {
    const std::string dir = temp_dir();
    const std::vector<std::string> args = {"--bits=10110001", "--codes=PE,gcr,DUO", "--theme=light",
                                           "--display=none"};
    for (const bool sheet : {true, false}) {
        std::vector<std::string> run = args;
        run.push_back("--save=" + dir + "/w.png");
        if (sheet) run.push_back("--worksheet");
        ASSERT_EQ(run_linecodes(run, "").status, 0);
        RgbImage png;
        ASSERT_TRUE(read_png(dir + "/w.png", png));
        int ink = 0;
        // Four bands over the nine rows: the sequence's ends 60 pixels under the first row, the
        // last's 60 under its top at 47 + 3 * 423 / 4; the sheet's sentence is under them.
        for (int y = 47 + 61; y < 47 + 317 + 61; y++)
            for (int x = 41; x < 640; x++) ink += png.at(x, y) == 0x000000u;
        if (sheet) {
            EXPECT_EQ(ink, 0);
            // The guides in the bands where they stand: PE's and GCR's two levels, DUO's axis.
            for (int y : {152, 212, 258, 318, 394}) {
                int dots = 0;
                for (int x = 41; x < 640; x++) dots += png.at(x, y) == 0x555555u;
                EXPECT_GT(dots, 250) << y;
            }
        } else {
            EXPECT_GT(ink, 500);
        }
    }
}

// The program in-process, the list's bands drawn: their labels where the layout puts them.
class ChosenScreen : public testing::Test {
  protected:
    void TearDown() override { choose_codes({}); }
};

// Each band's label, in drawing order, and the y it is drawn at.
std::vector<std::pair<std::string, int>> labels_drawn() {
    std::vector<std::pair<std::string, int>> labels;
    bool in_band = false;
    for (const pc::Primitive &p : pc::drawn()) {
        if (p.kind == pc::Primitive::Kind::Band) in_band = true;
        if (in_band && p.kind == pc::Primitive::Kind::Text && p.x1 == 0) {
            labels.push_back({p.text, p.y1});
            in_band = false;
        }
    }
    return labels;
}

TEST_F(ChosenScreen, BandsStandEvenlyFromTheFirstRowDown) {
    const std::vector<std::vector<std::string>> lists = {
        {"BIP"},
        {"NRZI", "FM", "MFM"},
        {"RLL17", "BIP", "DUO", "TB", "PE", "M2FM", "MFM", "FM", "NRZI", "GCR", "RLL27"},
    };
    for (const std::vector<std::string> &list : lists) {
        FakePlatform platform("");
        ASSERT_EQ(program({.bits = "10110001", .codes = list}), 0);
        std::vector<std::pair<std::string, int>> labels = labels_drawn();
        ASSERT_EQ(labels.size(), list.size() + 1);
        const int bands = int(labels.size());
        // The sequence's band from the first row's top, its label in the band's middle.
        EXPECT_EQ(labels[0], (std::pair<std::string, int>{"SECV.", 47 + (423 - 180) / bands / 2}));
        for (int k = 1; k < bands; k++) {
            EXPECT_EQ(labels[k].first, list[k - 1]);
            // Evenly: the nine rows' height shared, to the pixel it is rounded to.
            const int apart = labels[k].second - labels[k - 1].second;
            EXPECT_LE(std::abs(apart * bands - 423), bands) << list[k - 1];
        }
    }
}

// Nine bands, whatever their order, stand in the nine rows of the screen.
TEST_F(ChosenScreen, TheEightReorderedTakeTheNineRows) {
    FakePlatform platform("");
    const std::vector<std::string> list = {"BIP", "DUO", "TB", "PE", "M2FM", "MFM", "FM", "NRZI"};
    ASSERT_EQ(program({.bits = "1011", .codes = list}), 0);
    std::vector<std::pair<std::string, int>> labels = labels_drawn();
    ASSERT_EQ(labels.size(), 9u);
    for (int row = 1; row <= 9; row++)
        EXPECT_EQ(labels[row - 1].second, (row * 47 + (row + 1) * 47 - 20) / 2) << row;
}

// A group code that pads the sequence: the note under the screen says by how many bits, as
// the group screen does, on a line of its own over the run rule's; none where no word is padded.
TEST_F(ChosenScreen, SaysWhatTheGroupCodesPadded) {
    const std::string said = "GCR adauga un bit 0 (punctat), pana la un cuvant de cod intreg.";
    struct Case {
        std::string bits;
        Runs runs;
        int y; // of the line that says it; 0 for none
    };
    for (const Case &c : {Case{"1011000", Runs::rule, 472}, Case{"1011000", Runs::any, 462},
                          Case{"1011", Runs::rule, 0}}) {
        FakePlatform platform("");
        ASSERT_EQ(program({.bits = c.bits, .runs = c.runs, .codes = {"GCR", "PE", "RLL27"}}), 0);
        int y = 0;
        for (const pc::Primitive &p : pc::drawn())
            if (p.kind == pc::Primitive::Kind::Text && p.text.find("GCR adauga") == 0) {
                EXPECT_EQ(p.text, said);
                y = p.y1;
            }
        EXPECT_EQ(y, c.y) << c.bits;
    }
}

} // namespace
