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
        const Question &q = questions[k];
        if (k > 0) out += "\n";
        out += "::Q" + std::to_string(k + 1) + ":: [html]" + gift_escaped(question_html(q)) + " {";
        bool first = true;
        for (const Choice &c : choices_of(q)) {
            out += (first ? "" : " ") + std::string(c.right ? "=" : "~") + gift_escaped(c.answer);
            first = false;
            if (!c.feedback.empty()) out += "#" + gift_escaped(c.feedback);
        }
        out += "}\n";
    }
    return out;
}
