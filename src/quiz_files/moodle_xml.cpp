/*
 * Builds a Moodle XML quiz as one string, a question element at a time. Each element joins the
 * question's HTML, its screen as a base64 PNG and the answers from choices_of. Questions and
 * images are matched by position, so both lists must run in the same order.
 */
#include "quiz_files/moodle_xml.h"

#include "picture/raster.h"
#include "quiz_files/base64.h"
#include "quiz_files/choices.h"
#include "quiz_files/question_html.h"
#include "texts/texts.h"

namespace {

// A <text> element of the text, escaped.
std::string text_element(const std::string &text) {
    return "<text>" + html_escaped(text) + "</text>";
}

// The number makes both the title and the file name, so question 3 is "Q3" with "q3.png".
std::string question_xml(const Question &q, size_t number, size_t count, const std::string &image) {
    const std::string n = std::to_string(number), file = "q" + n + ".png";
    const bool choice = q.ask == Ask::name;
    std::string alt = text(Text::quiz_question, {n, std::to_string(count)});
    // The link finds the picture by name, so it must match the file element below. This HTML is
    // escaped again as XML by text_element: "<p>" is stored as "&lt;p&gt;", and an ampersand in
    // the band as "&amp;amp;".
    std::string html = "<p><img src=\"@@PLUGINFILE@@/" + file + "\" alt=\"" + html_escaped(alt) +
                       "\" width=\"" + std::to_string(pc::screen_width) + "\" height=\"" +
                       std::to_string(pc::screen_height) + "\"></p>" + question_html(q);
    std::string out = "  <question type=\"" + std::string(choice ? "multichoice" : "shortanswer") +
                      "\">\n    <name>" + text_element("Q" + n) + "</name>\n" +
                      "    <questiontext format=\"html\">\n      " + text_element(html) +
                      "\n      <file name=\"" + file + "\" path=\"/\" encoding=\"base64\">" +
                      base64(image) + "</file>\n    </questiontext>\n";
    // The names in their order on the screen; the platform may shuffle them.
    out += choice ? "    <single>true</single>\n    <shuffleanswers>true</shuffleanswers>\n"
                    "    <answernumbering>none</answernumbering>\n"
                  : "    <usecase>0</usecase>\n";
    for (const Choice &c : choices_of(q)) {
        // Every right answer earns the full mark, so a short answer accepts any of those listed.
        out += "    <answer fraction=\"" + std::string(c.right ? "100" : "0") +
               "\" format=\"plain_text\">" + text_element(c.answer);
        if (!c.feedback.empty())
            out += "<feedback format=\"plain_text\">" + text_element(c.feedback) + "</feedback>";
        out += "</answer>\n";
    }
    return out + "  </question>\n";
}

} // namespace

std::string moodle_xml(const std::vector<Question> &questions,
                       const std::vector<std::string> &images) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // With fewer images than questions, at() throws instead of reading past the end.
    for (size_t k = 0; k < questions.size(); k++)
        out += question_xml(questions[k], k + 1, questions.size(), images.at(k));
    return out + "</quiz>\n";
}
