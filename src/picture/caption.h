// What a screen shows, said in words: the saved files carry its title and description, and
// whoever keeps the screen (the page) takes its named texts.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

struct Caption {
    // A named text, or the way to make it: one dear to make that few read (the --stats table,
    // which a run saving nothing would make for no one) is made of the bits shown the first
    // time it is read.
    struct Named {
        using Maker = std::string (*)(const std::vector<short> &bits);
        Named(std::string name, std::string value)
            : name(std::move(name)), made(std::move(value)) {}
        Named(std::string name, Maker make, std::vector<short> bits)
            : name(std::move(name)), make(make), bits(std::move(bits)) {}
        const std::string &value() const;

        std::string name;

      private:
        mutable std::string made;
        mutable Maker make = nullptr; // none once made
        std::vector<short> bits;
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
