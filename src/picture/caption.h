// What a screen shows, said in words: the saved files carry its title and description, and
// whoever keeps the screen (the page) takes its named texts.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

struct Caption {
    // A named text, or the way to make it: one dear to make that few read (the --stats table,
    // which a run saving nothing would make for no one) is made the first time it is read.
    struct Named {
        Named(std::string name, std::string value)
            : name(std::move(name)), made(std::move(value)) {}
        Named(std::string name, std::function<std::string()> make)
            : name(std::move(name)), make(std::move(make)) {}
        const std::string &value() const;

        std::string name;

      private:
        mutable std::string made;
        mutable std::function<std::string()> make; // empty once made
    };

    std::string title;       // the program's title
    std::string description; // a line naming what is shown, so that the figure can be made again
    // What the view that drew the screen hands on besides, each under its name: texts (the
    // bands as --print writes them, ...) and values (the sequence, the seed, the view's name).
    std::vector<Named> texts;

    // The text of that name; empty for none.
    const std::string &text(std::string_view name) const;
    // Sets the text of that name, in place of one it had.
    void set(std::string_view name, std::string value);
};

} // namespace pc
