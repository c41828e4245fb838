// The catalogue of texts: every text in every language, each language's text with the same
// places to fill in, English with no Romanian left in it and laid out where it is shown, and
// the language of the run followed by the modules that say something.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "display/display.h"
#include "export/export.h"
#include "export/safe_file.h"
#include "libs/shared_library.h"
#include "picture/font.h"
#include "saving.h"
#include "support/files.h"
#include "support/romanian.h"
#include "texts/texts.h"

namespace {

constexpr Lang languages[] = {Lang::ro, Lang::en};

std::vector<Text> all_texts() {
    std::vector<Text> all;
    for (int k = 0; k < static_cast<int>(Text::count); ++k) all.push_back(static_cast<Text>(k));
    return all;
}

// The entry's number and its text, for a failure's message.
std::string shown(Text t, Lang l) {
    return std::string("entry ") + std::to_string(static_cast<int>(t)) + " (" + lang_name(l) +
           "): \"" + text(t, l) + "\"";
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

// The program starts in Romanian; a test that changes the language puts it back.
class Languages : public testing::Test {
  protected:
    void TearDown() override { set_lang(Lang::ro); }
};

class InEnglish : public Languages {
  protected:
    void SetUp() override { set_lang(Lang::en); }
};

TEST(Catalogue, EveryTextIsPlainAsciiInEveryLanguage) {
    for (Text t : all_texts())
        for (Lang l : languages) {
            std::string s = text(t, l);
            EXPECT_FALSE(s.empty()) << shown(t, l);
            // The screen's font, the PNG's texts and the consoles take ASCII.
            for (unsigned char c : s)
                EXPECT_TRUE(c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F))
                    << shown(t, l) << " holds byte " << int(c);
        }
}

TEST(Catalogue, EnglishIsWrittenForEveryEntryNotCopied) {
    for (Text t : all_texts()) {
        // N, a number, and the abbreviations min, max, rds_min and rds_max are the same in both.
        if (t == Text::name_number || t == Text::stats_min || t == Text::stats_max ||
            t == Text::stats_rds_min || t == Text::stats_rds_max)
            continue;
        EXPECT_NE(std::string(text(t, Lang::ro)), text(t, Lang::en)) << shown(t, Lang::en);
    }
}

// The "%s" and "%d" of a text, in order; "%?" for a % that is neither.
std::string placeholders(const std::string &s) {
    std::string found;
    for (size_t k = 0; k < s.size(); ++k)
        if (s[k] == '%') {
            char kind = k + 1 < s.size() ? s[k + 1] : '?';
            found += kind == 's' || kind == 'd' ? std::string("%") + kind : "%?";
            ++k;
        }
    return found;
}

TEST(Catalogue, EveryLanguageHasTheSamePlacesToFillIn) {
    for (Text t : all_texts()) {
        std::string romanian = placeholders(text(t, Lang::ro));
        EXPECT_EQ(romanian.find("%?"), std::string::npos) << shown(t, Lang::ro);
        for (Lang l : languages) EXPECT_EQ(placeholders(text(t, l)), romanian) << shown(t, l);
    }
    EXPECT_EQ(placeholders(text(Text::entry_bit_prompt)), "%d") << "the console's printf fills it";
}

TEST(Catalogue, EnglishHasNoRomanianWord) {
    for (Text t : all_texts()) {
        std::string left;
        for (const std::string &word : romanian_in(text(t, Lang::en))) left += " " + word;
        EXPECT_EQ(left, "") << shown(t, Lang::en);
    }
}

TEST(Catalogue, TheWordListFindsRomanianWhereItIs) {
    // A check that found nothing in the Romanian column would pass English through unread.
    for (Text t : {Text::menu_given, Text::entry_bit_refused, Text::explain_mfm, Text::help,
                   Text::why_no_folder, Text::page_copy, Text::explore_help})
        EXPECT_FALSE(romanian_in(text(t, Lang::ro)).empty()) << shown(t, Lang::ro);
    EXPECT_EQ(romanian_in("PE and pe, Si"), (std::vector<std::string>{"pe", "Si"}));
    EXPECT_EQ(romanian_in("pe-ieee, pe"), (std::vector<std::string>{"pe"}));
    EXPECT_EQ(romanian_in("bitului salveaza NRZI useful"),
              (std::vector<std::string>{"bitului", "salveaza"}));
}

TEST(Catalogue, HelpFitsEightyColumns) {
    for (Lang l : {Lang::ro, Lang::en}) {
        for (const std::string &line : lines_of(text(Text::help, l)))
            EXPECT_LT(line.size(), 80u) << shown(Text::help, l) << ": \"" << line << "\"";
        // A display's line: 2 blanks, its name in 10 columns, then what it shows.
        for (Text t :
             {Text::about_auto, Text::about_window, Text::about_window_absent, Text::about_terminal,
              Text::about_terminal_absent, Text::about_none, Text::about_web})
            EXPECT_LT(12 + std::string(text(t, l)).size(), 80u) << shown(t, l);
    }
}

// Explore's line of keys is drawn centred under the BIP band at size 4; all of it must show.
TEST(Catalogue, ExploreHelpFitsTheScreenInEveryLanguage) {
    for (Lang l : languages) {
        std::vector<pc::Segment> strokes;
        pc::text_segments(text(Text::explore_help, l), 639 / 2, 466, 4, 1, 1, strokes);
        ASSERT_FALSE(strokes.empty()) << shown(Text::explore_help, l);
        int left = 639, right = 0;
        for (const pc::Segment &s : strokes) {
            left = std::min({left, int(s.x1), int(s.x2)});
            right = std::max({right, int(s.x1), int(s.x2)});
        }
        EXPECT_GE(left, 0) << shown(Text::explore_help, l);
        EXPECT_LE(right, 639) << shown(Text::explore_help, l);
        EXPECT_LE(pc::text_width(text(Text::explore_help, l)) * 4 / 10, 640)
            << shown(Text::explore_help, l);
    }
}

// The worksheet's two lines are drawn centred at size 4, under the title and under the bands:
// all of each must show, and show whole in the terminal's picture at 80 columns (64 cells).
TEST(Catalogue, WorksheetLinesFitTheScreenInEveryLanguage) {
    for (Lang l : languages)
        for (Text t : {Text::worksheet_name_date, Text::worksheet_instruction}) {
            EXPECT_LE(pc::text_width(text(t, l)) * 4 / 10, 640) << shown(t, l);
            EXPECT_LE(std::string(text(t, l)).size(), 64u) << shown(t, l);
        }
}

TEST_F(Languages, RomanianUntilAnotherIsSetThenThatOne) {
    EXPECT_EQ(lang(), Lang::ro);
    EXPECT_STREQ(text(Text::band_sequence), "SECV.");
    set_lang(Lang::en);
    EXPECT_EQ(lang(), Lang::en);
    EXPECT_STREQ(text(Text::band_sequence), "SEQ.");
    EXPECT_STREQ(text(Text::screen_title), "Methods of coding information on magnetic media");
    EXPECT_EQ(text(Text::bits_empty, {}), "is empty");
    EXPECT_STREQ(text(Text::band_sequence, Lang::ro), "SECV.") << "asked for by name";
    set_lang(Lang::ro);
    EXPECT_EQ(lang(), Lang::ro);
    EXPECT_STREQ(text(Text::screen_title), "Metode de codare a informatiei pe suport magnetic");
}

TEST(LanguageNames, ExactlyRoAndEn) {
    for (Lang l : languages) {
        Lang named = l == Lang::ro ? Lang::en : Lang::ro;
        EXPECT_TRUE(lang_named(lang_name(l), named)) << lang_name(l);
        EXPECT_EQ(named, l) << lang_name(l);
    }
    EXPECT_STREQ(lang_name(Lang::ro), "ro");
    EXPECT_STREQ(lang_name(Lang::en), "en");
    using namespace std::string_view_literals;
    for (std::string_view name : {""sv, "RO"sv, "En"sv, "ro "sv, " en"sv, "e"sv, "eng"sv,
                                  "english"sv, "romana"sv, "ro\0"sv}) {
        Lang l = Lang::en;
        EXPECT_FALSE(lang_named(name, l)) << '"' << name << '"';
        EXPECT_EQ(l, Lang::en) << "left as it was: \"" << name << '"';
    }
}

TEST_F(Languages, EachPlaceIsFilledByTheNextArgumentInTheLanguagesOrder) {
    EXPECT_EQ(text(Text::save_failed, {"a.png", "why"}),
              "linecodes: nu pot scrie fisierul a.png: why");
    set_lang(Lang::en);
    EXPECT_EQ(text(Text::sequence_refused, {"--bits", "1111", text(Text::bits_too_many_equal)}),
              "linecodes: the sequence in --bits \"1111\" has more than 3 equal bits in a row");
    // What an argument holds is written as it is: a file may be named "%s".
    EXPECT_EQ(text(Text::save_failed, {"%s%d.png", "%s"}),
              "linecodes: cannot write the file %s%d.png: %s");
    // A place with no argument left stays as it is; an argument past the last place is left out.
    EXPECT_EQ(text(Text::save_failed, {"a.png"}), "linecodes: cannot write the file a.png: %s");
    EXPECT_EQ(text(Text::output_failed, {"why", "more"}),
              "linecodes: cannot write to standard output: why");
    EXPECT_EQ(text(Text::entry_bit_prompt, {"7"}), "\n\r seq[ %d] =  ") << "%d is the console's";
}

// Every module that says something says it in the run's language.
TEST_F(InEnglish, ASaveThatCannotBeWrittenSaysWhyInEnglish) {
    std::string path = temp_dir() + "/missing/figure.svg";
    EXPECT_EQ(save_refused(path),
              "linecodes: cannot write the file " + path + ": the directory does not exist");
    EXPECT_EQ(pc::reason(ENOSPC, true), "no space left on the disk");
    EXPECT_EQ(pc::reason(12345, true), "system error 12345");
}

TEST_F(InEnglish, ALibraryThatIsNotThereIsSaidInEnglish) {
    testing::internal::CaptureStderr();
    pc::SharedLibrary none{"libno-such-library-here.so.0"};
    EXPECT_EQ(none.symbol("f"), nullptr);
    pc::SharedLibrary z{"libz.so.1"};
    EXPECT_EQ(z.symbol("no_such_function_here"), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("linecodes: cannot load libno-such-library-here.so.0: ", 0), 0u) << err;
    EXPECT_NE(err.find("\nlinecodes: libz.so.1 has no function no_such_function_here\n"),
              std::string::npos)
        << err;
}

TEST_F(InEnglish, ADisplayTellsWhatItShowsAndWhyItCannotInEnglish) {
    EXPECT_STREQ(text(pc::find_display("none")->about),
                 "nothing; the key comes from standard input");
    EXPECT_STREQ(text(pc::find_display("auto")->about),
                 "a window, else the terminal, else none (default)");
    // The window asked for where no desktop is named.
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    const pc::Display *window = pc::find_display("window");
    window->open();
    window->close();
    std::string err = testing::internal::GetCapturedStderr();
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
#if LINECODES_WINDOW
    EXPECT_EQ(err, "linecodes: cannot open a window: no display is given (DISPLAY, "
                   "WAYLAND_DISPLAY); the graphics screen is not shown\n");
#else
    EXPECT_EQ(err, "linecodes: this build has no window; the graphics screen is not shown\n");
#endif
}

} // namespace
