// The kinds of file the exercises are written as for a learning platform (--export), told
// by the end of the file's name in any case (.gift, .XML).
#pragma once
#include <string>
#include <string_view>

enum class QuizFormat { none, gift, moodle_xml };

inline QuizFormat quiz_format_of(const std::string &path) {
    auto ends = [&path](std::string_view end) {
        if (path.size() < end.size()) return false;
        for (size_t k = 0; k < end.size(); k++) {
            char c = path[path.size() - end.size() + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != end[k]) return false;
        }
        return true;
    };
    if (ends(".gift")) return QuizFormat::gift;
    if (ends(".xml")) return QuizFormat::moodle_xml;
    return QuizFormat::none;
}
