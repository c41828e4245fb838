// The man pages written at build time from --help: every word of --help in them, in its order,
// each option a tagged paragraph, in each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/run.h"
#include "support/words.h"

namespace {

struct Page {
    std::string lang, help, roff;
};

Page page_in(const std::string &lang) {
    Page p{lang, run_linecodes({"--lang=" + lang, "--help"}, "").out, ""};
    std::string file = temp_dir() + "/linecodes.1";
    RunResult made = run({LINECODES_MAN_PAGE, lang, file}, "");
    EXPECT_EQ(made.status, 0) << made.err;
    p.roff = read_file(file);
    return p;
}

// A line of roff as the reader sees it: its escapes undone.
std::string shown(std::string line) {
    for (auto [escape, plain] : {std::pair{"\\-", "-"}, {"\\e", "\\"}, {"\\&", ""}})
        for (size_t at; (at = line.find(escape)) != std::string::npos;)
            line.replace(at, std::string(escape).size(), plain);
    return line;
}

// The words a reader reads from the synopsis on: text lines and the names set in bold, not
// the requests nor the headings.
std::vector<std::string> read_from_synopsis(const std::string &roff) {
    std::vector<std::string> read;
    bool started = false;
    for (const std::string &line : lines(roff)) {
        if (line == ".B linecodes") started = true;
        if (!started) continue;
        std::string text = line.starts_with(".B ") ? line.substr(3) : line;
        if (text.starts_with('.')) continue;
        for (const std::string &w : words(shown(text))) read.push_back(w);
    }
    return read;
}

class ManPage : public testing::TestWithParam<const char *> {};

TEST_P(ManPage, SaysEveryWordOfHelpInItsOrder) {
    Page p = page_in(GetParam());
    std::vector<std::string> help = words(p.help);
    ASSERT_FALSE(help.empty());
    help.erase(help.begin()); // "Usage:", which the synopsis's heading stands for
    EXPECT_EQ(read_from_synopsis(p.roff), help);
}

TEST_P(ManPage, TagsEveryOptionAndEveryDisplay) {
    Page p = page_in(GetParam());
    std::vector<std::string> tags;
    std::vector<std::string> roff = lines(p.roff);
    for (size_t k = 0; k + 1 < roff.size(); ++k)
        if (roff[k] == ".TP") tags.push_back(shown(roff[k + 1]));
    size_t entries = 0;
    for (const std::string &line : lines(p.help)) {
        if (!line.starts_with("  ") || line[2] == ' ') continue;
        // The entry's first word, "--explain[=CODE]" or "-h,", starts its tag.
        std::string first = words(line).at(0);
        ASSERT_LT(entries, tags.size()) << line;
        EXPECT_EQ(tags[entries].substr(0, 3 + first.size()), ".B " + first) << line;
        ++entries;
    }
    EXPECT_EQ(entries, tags.size());
    EXPECT_GT(entries, 20u); // the options and the displays
}

TEST_P(ManPage, NamesTheVersionAndTheProgram) {
    Page p = page_in(GetParam());
    std::string version = lines(run_linecodes({"--version"}, "").out).at(0);
    std::string first = lines(p.roff).at(0);
    EXPECT_TRUE(first.starts_with(".TH LINECODES 1 ")) << first;
    EXPECT_NE(shown(first).find("\"" + version + "\""), std::string::npos) << first;
    EXPECT_NE(p.roff.find("\nlinecodes \\- "), std::string::npos) << "no NAME line for whatis";
}

INSTANTIATE_TEST_SUITE_P(Langs, ManPage, testing::Values("ro", "en"));

TEST(ManPage, RefusesALanguageItHasNot) {
    RunResult r = run({LINECODES_MAN_PAGE, "fr", temp_dir() + "/linecodes.1"}, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("fr"), std::string::npos) << r.err;
}

} // namespace
