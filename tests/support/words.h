// A text taken apart as the tests read tables: its lines, and a line's words between blanks.
#pragma once
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    return w;
}

inline std::vector<std::string> lines(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> l;
    for (std::string line; std::getline(in, line);) l.push_back(line);
    return l;
}
