// What a screen shows, said in words: the saved files carry its title and description, and
// whoever keeps the screen (the page) takes its named texts.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

struct Caption {
    std::string title;       // the program's title
    std::string description; // a line naming what is shown, so that the figure can be made again
    // What the view that drew the screen hands on besides, each under its name: texts (the
    // bands as --print writes them, ...) and values (the sequence, the seed, the view's name).
    std::vector<std::pair<std::string, std::string>> texts;

    // The text of that name; empty for none.
    const std::string &text(std::string_view name) const;
    // Sets the text of that name, in place of one it had.
    void set(std::string_view name, std::string value);
};

} // namespace pc
