// The exercises written for a learning platform (--quiz=N --export=FILE): the GIFT read back by a
// reader of the format's own grammar, the Moodle XML by Python's XML parser. Both hold the
// questions the console asks for the same seed, in its words and language, every answer the
// console judges right and none it does not; the XML holds each question's screen as a PNG.
// Bad options are refused before anything is written, and a file that cannot be written whole is
// not written at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "draw/layout.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "picture/font.h"
#include "quiz_files/base64.h"
#include "quiz_files/format.h"
#include "support/fakes.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "texts/texts.h"
#include "views/program.h"
#include "views/question.h"
#include "views/quiz.h"

namespace fs = std::filesystem;

namespace {

constexpr short count = 10;

// A question as a file lists it.
struct Listed {
    bool right = false;
    std::string answer, feedback;
};
struct Read {
    std::string name, type, text; // type: the XML's; text: the HTML of the question
    std::vector<Listed> answers;
    std::vector<std::string> files; // the XML's embedded files
};

std::string trimmed_blanks(const std::string &s) {
    size_t first = s.find_first_not_of(" \t\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\n") + 1 - first);
}

// GIFT as its grammar has it: a blank line between questions, each "::name:: text {answers}";
// an answer "=right" or "~wrong", then "#feedback"; a backslash makes the character after it
// text, and an unescaped ~ = # { } : is only ever the format's own. False, with where and why in
// error, for a file that breaks it.
bool read_gift(const std::string &file, std::vector<Read> &out, std::string &error) {
    size_t at = 0;
    auto fail = [&](const std::string &why) {
        error = why + " at byte " + std::to_string(at) + ": " + file.substr(at, 40);
        return false;
    };
    // The text up to the first unescaped character of stops, which is left to read.
    auto text_until = [&](std::string_view stops, std::string &text) {
        text.clear();
        for (; at < file.size(); at++) {
            char c = file[at];
            if (stops.find(c) != std::string_view::npos) return true;
            if (c == '\\' && at + 1 < file.size())
                c = file[++at];
            else if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos)
                return fail(std::string("an unescaped ") + c);
            text += c;
        }
        return fail("the end of the file before one of " + std::string(stops));
    };
    while (at < file.size()) {
        Read q;
        if (file.compare(at, 2, "::") != 0) return fail("a question that does not start ::");
        at += 2;
        if (!text_until(":", q.name)) return false;
        if (file.compare(at, 2, "::") != 0) return fail("a name not ended by ::");
        at += 2;
        if (!text_until("{", q.text)) return false;
        q.text = trimmed_blanks(q.text);
        for (at++;;) {
            while (at < file.size() && std::isspace(static_cast<unsigned char>(file[at]))) at++;
            if (at == file.size()) return fail("answers not ended by }");
            if (file[at] == '}') break;
            if (file[at] != '=' && file[at] != '~') return fail("an answer without = or ~");
            Listed a;
            a.right = file[at++] == '=';
            if (!text_until("#=~}", a.answer)) return false;
            if (file[at] == '#') {
                at++;
                if (!text_until("=~}", a.feedback)) return false;
            }
            a.answer = trimmed_blanks(a.answer);
            a.feedback = trimmed_blanks(a.feedback);
            q.answers.push_back(a);
        }
        out.push_back(q);
        if (file.compare(++at, 1, "\n") != 0) return fail("a question not ended by its line");
        if (++at < file.size() && file.compare(at++, 1, "\n") != 0)
            return fail("no blank line before the next question");
    }
    return true;
}

// The quiz as Python's XML parser reads it (tests/support/read_moodle_xml.py), its files
// decoded into dir; false, with why, when it cannot.
bool read_moodle_xml(const std::string &path, const std::string &dir, std::vector<Read> &out,
                     std::string &error) {
    RunResult r =
        run({"/usr/bin/python3",
             std::string(LINECODES_SOURCE_DIR) + "/tests/support/read_moodle_xml.py", path, dir},
            "");
    error = r.err;
    if (r.status != 0) return false;
    std::stringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        while (f.size() < 4) f.emplace_back();
        if (f[0] == "Q") out.push_back({f[2], f[1], "", {}, {}});
        if (out.empty()) return false;
        if (f[0] == "T") out.back().text = f[1];
        if (f[0] == "F") out.back().files.push_back(f[1]);
        if (f[0] == "A") {
            EXPECT_TRUE(f[1] == "100" || f[1] == "0") << line;
            out.back().answers.push_back({f[1] == "100", f[2], f[3]});
        }
    }
    return true;
}

std::string unescaped_html(std::string s) {
    for (auto [entity, c] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (size_t at; (at = s.find(entity)) != std::string::npos;)
            s.replace(at, std::string_view(entity).size(), c);
    return s;
}

// A question's words as the HTML of a file holds them: the band's line, what to type, the
// prompt.
struct Words {
    std::string band, how, prompt;
};
bool words_of(const std::string &html, Words &w) {
    static const std::regex form(
        R"((<p><img [^>]*></p>)?<pre>([^<]*)</pre><p>([^<]*)</p><p>([^<]*)</p>)");
    std::smatch m;
    if (!std::regex_match(html, m, form)) return false;
    w = {unescaped_html(m[2]), unescaped_html(m[3]), unescaped_html(m[4])};
    return true;
}

// A question as the built program asks it on the console, answered with a line.
struct Asked {
    std::string band, how, prompt, verdict;
    std::string after; // the line under the verdict, where there is one
};

// The console's exercises answered through a pipe, a line a question.
std::vector<Asked> console_asks(long seed, Lang lang, const std::vector<std::string> &answers) {
    std::string input;
    for (const std::string &a : answers) input += a + "\n";
    RunResult r =
        run_linecodes({"--quiz=" + std::to_string(count), "--seed=" + std::to_string(seed),
                       "--display=none", std::string("--lang=") + lang_name(lang)},
                      input);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::stringstream text(r.out);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const std::regex heading(lang == Lang::ro ? R"(Intrebarea \d+ din \d+)"
                                              : R"(Question \d+ of \d+)");
    std::vector<Asked> asked;
    for (size_t k = 0; k + 4 < lines.size(); k++) {
        if (!std::regex_match(lines[k], heading)) continue;
        const std::string &answer = answers.at(asked.size());
        Asked a{lines[k + 1], lines[k + 2], lines[k + 3], lines[k + 4], ""};
        EXPECT_TRUE(a.prompt.ends_with(answer)) << a.prompt;
        a.prompt = trimmed_blanks(a.prompt.substr(0, a.prompt.size() - answer.size()));
        const std::string next = k + 5 < lines.size() ? lines[k + 5] : "";
        if (!next.empty() && !next.starts_with("Scor") && !next.starts_with("Score"))
            a.after = next;
        asked.push_back(a);
    }
    EXPECT_EQ(asked.size(), answers.size()) << r.out;
    return asked;
}

// The questions as the exercises draw them from the seed, drawn here.
std::vector<Question> drawn(long seed, Lang lang) {
    fresh_stores({});
    set_up_run({.bits = "", .seed = seed, .lang = lang, .mode = Mode::quiz, .questions = count});
    seed_generator(seed);
    std::vector<Question> questions;
    for (short k = 0; k < count; k++) questions.push_back(next_question());
    return questions;
}

// Every answer of the question's kind, of its length and its characters, that the exercises
// judge right: all of them judged, none left out.
std::set<std::string> judged_right(const Question &q) {
    std::set<std::string> right;
    if (q.ask == Ask::name) {
        for (const Code *c : codes())
            if (judge(q, c->name) == Verdict::right) right.insert(c->name);
        return right;
    }
    const bool impulse = q.ask == Ask::encode && impulses(*q.code);
    const std::string alphabet = impulse ? "0+-" : "01";
    const size_t length = q.ask == Ask::decode ? q.bits.size() : q.band.size();
    std::vector<size_t> digit(length, 0);
    std::string a(length, alphabet[0]);
    for (;;) {
        if (judge(q, a) == Verdict::right) right.insert(a);
        size_t k = 0;
        while (k < length && ++digit[k] == alphabet.size()) digit[k] = 0, a[k] = alphabet[0], k++;
        if (k == length) return right;
        a[k] = alphabet[digit[k]];
    }
}

std::string names() {
    std::string all;
    for (const Code *c : codes())
        if (c->nameable) all += std::string(all.empty() ? "" : " ") + c->name;
    return all;
}

struct Case {
    const char *what;
    long seed;
    Lang lang;
    const char *suffix;
};

class Exported : public testing::TestWithParam<Case> {
  protected:
    std::string dir = temp_dir();
    void TearDown() override { set_lang(Lang::ro); }

    std::vector<Read> read() {
        const Case &c = GetParam();
        std::string path = dir + "/quiz" + c.suffix;
        RunResult r =
            run_linecodes({"--quiz=10", "--seed=" + std::to_string(c.seed),
                           std::string("--lang=") + lang_name(c.lang), "--export=" + path},
                          "");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, "");
        std::vector<Read> questions;
        std::string error;
        if (quiz_format_of(c.suffix) == QuizFormat::gift) {
            EXPECT_TRUE(read_gift(read_file(path), questions, error)) << error;
            for (Read &q : questions) {
                EXPECT_TRUE(q.text.starts_with("[html]")) << q.text;
                q.text.erase(0, 6);
            }
        } else {
            EXPECT_TRUE(read_moodle_xml(path, dir, questions, error)) << error;
        }
        return questions;
    }
};

// Each question is the console's, in its words, and lists every answer the console judges
// right and no other, with the line the console says under the verdict as its feedback; a name
// question offers every code's name, the right one alone right.
TEST_P(Exported, HoldsTheConsolesQuestionsAndEveryAnswerItJudgesRight) {
    const Case &c = GetParam();
    std::vector<Read> file = read();
    ASSERT_EQ(file.size(), size_t(count));
    std::vector<Question> questions = drawn(c.seed, c.lang);
    const bool xml = quiz_format_of(c.suffix) == QuizFormat::moodle_xml;
    size_t most = 0;
    for (size_t k = 0; k < file.size(); k++) {
        const Read &q = file[k];
        SCOPED_TRACE(q.name);
        EXPECT_EQ(q.name, std::string("Q") + std::to_string(k + 1));
        ASSERT_FALSE(q.answers.empty());
        most = std::max(most, q.answers.size());
        std::set<std::string> right, offered;
        for (const Listed &a : q.answers) {
            offered.insert(a.answer);
            if (a.right) right.insert(a.answer);
        }
        EXPECT_EQ(offered.size(), q.answers.size()) << "an answer listed twice";
        EXPECT_EQ(right, judged_right(questions[k]));
        const bool choice = questions[k].ask == Ask::name;
        if (choice) {
            std::string listed;
            for (const Listed &a : q.answers) listed += (listed.empty() ? "" : " ") + a.answer;
            EXPECT_EQ(listed, names());
        } else {
            EXPECT_EQ(right.size(), q.answers.size()) << "a wrong answer in a short answer's";
        }
        if (xml) {
            EXPECT_EQ(q.type, choice ? "multichoice" : "shortanswer");
        }
    }
    // The console, answered with the K-th answer each question lists (or its last), judges
    // each as the file marks it.
    for (size_t r = 0; r < most; r++) {
        std::vector<std::string> answers;
        for (const Read &q : file)
            answers.push_back(q.answers[std::min(r, q.answers.size() - 1)].answer);
        std::vector<Asked> asked = console_asks(c.seed, c.lang, answers);
        ASSERT_EQ(asked.size(), file.size());
        for (size_t k = 0; k < file.size(); k++) {
            SCOPED_TRACE(file[k].name + " answered " + answers[k]);
            const Listed &a = file[k].answers[std::min(r, file[k].answers.size() - 1)];
            EXPECT_EQ(asked[k].verdict, a.right
                                            ? text(Text::quiz_right)
                                            : text(Text::quiz_wrong, {right_answer(questions[k])}));
            EXPECT_EQ(asked[k].after, a.feedback);
            Words w;
            ASSERT_TRUE(words_of(file[k].text, w)) << file[k].text;
            EXPECT_EQ(w.band, asked[k].band);
            EXPECT_EQ(w.how, asked[k].how);
            EXPECT_EQ(w.prompt, asked[k].prompt);
            EXPECT_EQ(band_line(questions[k]), asked[k].band);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Exported,
                         testing::Values(Case{"gift_7", 7, Lang::ro, ".gift"},
                                         Case{"gift_1234", 1234, Lang::ro, ".gift"},
                                         Case{"gift_65535", 65535, Lang::ro, ".gift"},
                                         Case{"gift_7_en", 7, Lang::en, ".gift"},
                                         Case{"xml_7", 7, Lang::ro, ".xml"},
                                         Case{"xml_1234", 1234, Lang::ro, ".xml"},
                                         Case{"xml_65535", 65535, Lang::ro, ".xml"},
                                         Case{"xml_65535_en", 65535, Lang::en, ".Xml"},
                                         Case{"gift_capitals_1234_en", 1234, Lang::en, ".GIFT"}),
                         [](const testing::TestParamInfo<Case> &info) { return info.param.what; });

// Each question's screen in the XML is the one a display shows when the exercises ask it, pixel
// for pixel, but for what is the program's own keyboard: the cursor after the prompt and the
// line of keys, which the file leaves out.
TEST(ExportedScreens, AreTheScreensADisplayShowsWhenItAsks) {
    std::string dir = temp_dir(), path = dir + "/quiz.xml";
    const long seed = 7;
    RunResult r = run_linecodes({"--quiz=10", "--seed=7", "--lang=en", "--export=" + path}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<Read> file;
    std::string error;
    ASSERT_TRUE(read_moodle_xml(path, dir, file, error)) << error;
    ASSERT_EQ(file.size(), size_t(count));
    std::vector<Question> questions = drawn(seed, Lang::en);

    // The exercises on a display, each question answered with the file's first answer: a
    // screen when asked, one after each key typed, one with the verdict.
    fresh_stores({});
    FakePlatform fake("");
    std::vector<size_t> asked_at;
    size_t screens = 0;
    for (const Read &q : file) {
        asked_at.push_back(screens);
        for (char c : q.answers.front().answer + "\r ")
            FakePlatform::keys.push_back(pc::char_key(c));
        screens += q.answers.front().answer.size() + 2;
    }
    EXPECT_EQ(
        program(
            {.bits = "", .seed = seed, .lang = Lang::en, .mode = Mode::quiz, .questions = count}),
        0);
    ASSERT_EQ(FakePlatform::shown.size(), screens);
    for (size_t k = 0; k < file.size(); k++) {
        SCOPED_TRACE(file[k].name);
        const std::string name = std::string("q") + std::to_string(k + 1) + ".png";
        ASSERT_EQ(file[k].files, std::vector<std::string>{name});
        EXPECT_NE(file[k].text.find("<img src=\"@@PLUGINFILE@@/" + name + "\""), std::string::npos)
            << file[k].text;
        Image png;
        ASSERT_TRUE(read_png(dir + "/" + name, png));
        ASSERT_EQ(png.width, 640);
        ASSERT_EQ(png.height, 480);
        const pc::Framebuffer &shown = FakePlatform::shown[asked_at[k]];
        Layout at = layout_of(static_cast<short>(questions[k].bits.size()));
        const int prompt_y = at.text_line_y(1), keys_y = footer_line_y(at);
        const int prompt_end =
            Layout::cells_left + pc::text_width(prompt_of(questions[k]).c_str()) * 4 / 10;
        int elsewhere = 0, keyboard = 0;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                if (png.at(x, y) == shown.pixels[y][x]) continue;
                bool cursor = std::abs(y - prompt_y) <= 12 && x >= prompt_end;
                bool keys = std::abs(y - keys_y) <= 12;
                (png.at(x, y) == 0 && (cursor || keys) ? keyboard : elsewhere)++;
            }
        EXPECT_EQ(elsewhere, 0);
        EXPECT_GT(keyboard, 0); // the display's own keys, which the file has not
    }
    set_lang(Lang::ro);
}

// Refused before anything is written, in one line with status 2: an ending of no format, the
// export without the exercises, with a screen to save, or given twice. A folder that is not
// there: one line, status 1.
TEST(ExportRefused, BadOptionsAndAMissingFolderInOneLine) {
    std::string dir = temp_dir();
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--quiz", "--export=" + dir + "/q.txt"},
         2,
         "linecodes: --export cere un fisier .gift sau .xml, nu \"" + dir + "/q.txt\""},
        {{"--quiz", "--export=" + dir + "/q.gift.bak"},
         2,
         "linecodes: --export cere un fisier .gift sau .xml, nu \"" + dir + "/q.gift.bak\""},
        {{"--export=" + dir + "/q.gift"},
         2,
         "linecodes: --export scrie intrebarile lui --quiz: merge doar cu --quiz"},
        {{"--bits=1011", "--export=" + dir + "/q.gift"},
         2,
         "linecodes: --export scrie intrebarile lui --quiz: merge doar cu --quiz"},
        {{"--quiz", "--export=" + dir + "/q.gift", "--save=" + dir + "/q.png"},
         2,
         "linecodes: optiunile --save si --export nu se pot da impreuna"},
        {{"--quiz", "--export=" + dir + "/q.gift", "--export", dir + "/r.xml"},
         2,
         "linecodes: optiunea --export este data de doua ori"},
        {{"--quiz=3", "--lang=en", "--export=" + dir + "/q.doc"},
         2,
         "linecodes: --export needs a .gift or .xml file, not \"" + dir + "/q.doc\""},
        {{"--quiz", "--export=" + dir + "/nu/q.xml"},
         1,
         "linecodes: nu pot scrie fisierul " + dir + "/nu/q.xml: directorul nu exista"},
    };
    for (const auto &c : cases) {
        RunResult r = run_linecodes(c.args, "");
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.err, c.err + "\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(names_in(dir), std::vector<std::string>{});
}

// A file cut short by the file size limit is not put in place: the one said, in one line,
// status 1, the older file as it was and nothing else left beside it.
TEST(ExportRefused, AFileThatCannotBeWrittenWholeLeavesTheOlderOne) {
    std::string dir = temp_dir(), path = dir + "/quiz.xml";
    ASSERT_TRUE(write_file(path, "older"));
    RunResult r = run({"/bin/sh", "-c", "ulimit -f 4 && exec \"$0\" \"$@\"", LINECODES_BINARY,
                       "--quiz=10", "--seed=7", "--export=" + path},
                      "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "linecodes: nu pot scrie fisierul " + path +
                         ": fisierul ar depasi marimea permisa\n");
    EXPECT_EQ(read_file(path), "older");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"quiz.xml"});
}

// Base64 as RFC 4648 gives it, each length of the last group padded as it should be, and
// every byte value taken.
TEST(Base64, EncodesAsTheStandardsExamples) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto &[bytes, coded] : cases) EXPECT_EQ(base64(bytes), coded) << bytes;
}

} // namespace
