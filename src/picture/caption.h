// What a screen shows, said in words: the saved files carry it, and the page offers its codes.
#pragma once
#include <string>

namespace pc {

struct Caption {
    std::string title;       // the program's title
    std::string description; // a line naming the sequence, so that the figure can be made again
    std::string codes;       // the bands as text, as --print writes them
    std::string lesson;      // while stepping, what the bit shown last does, as --step --print
                             // writes it: the bit's line, then a line a code; else empty
};

} // namespace pc
