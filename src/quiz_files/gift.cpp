/*
 * Builds the GIFT text in memory, escaping only the questions' own words, so that the marks
 * written around them keep their meaning.
 */
#include "quiz_files/gift.h"

#include "quiz_files/choices.h"
#include "quiz_files/question_html.h"

std::string gift_escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string gift(const std::vector<Question> &questions) {
    std::string out;
    for (size_t k = 0; k < questions.size(); k++) {
        std::string answers;
        for (const Choice &c : choices_of(questions[k])) {
            if (!answers.empty()) answers += ' ';
            // Decode and encode questions bring only right answers, so no '~' appears and GIFT
            // reads a short answer.
            answers += c.right ? '=' : '~';
            answers += gift_escaped(c.answer);
            if (c.feedback.empty()) continue;
            answers += '#';
            answers += gift_escaped(c.feedback);
        }
        // The extra newline leaves a blank line before every question but the first.
        out += k > 0 ? "\n::Q" : "::Q";
        out += std::to_string(k + 1);
        out += ":: [html]";
        out += gift_escaped(question_html(questions[k]));
        out += " {";
        out += answers;
        out += "}\n";
    }
    return out;
}
