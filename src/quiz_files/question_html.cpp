/*
 * Wraps the band line, the instructions and the prompt in fixed tags, escaping each part before it
 * is joined.
 */
#include "quiz_files/question_html.h"

#include "views/quiz.h"

std::string html_escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        // Each input character is looked at once, so the ampersands added here are not escaped
        // again, while "&lt;" in the input becomes "&amp;lt;".
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string question_html(const Question &q) {
    return "<pre>" + html_escaped(band_line(q)) + "</pre><p>" + html_escaped(how_to_answer(q)) +
           "</p><p>" + html_escaped(trimmed(prompt_of(q))) + "</p>";
}
