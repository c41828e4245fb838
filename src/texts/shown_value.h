// A user's value (an argument, a file's name, a part of the page's address) as a message shows
// it: cut to a length a line can hold, and with nothing in it that could split the line, drive
// the terminal or turn the text around.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The longest value a message shows whole, in characters.
constexpr size_t shown_most = 60;

// The text with each control character and each bidirectional override shown as its escape:
// a line end, tab or carriage return as \n, \t, \r; another byte below 0x20, 0x7F, or a byte
// 0x80 to 0x9F that is no part of a UTF-8 character, as \x1b; the characters U+0080 to U+009F,
// U+202A to U+202E and U+2066 to U+2069 as \u202e. Everything else is kept as it is.
std::string escaped(std::string_view text);

// The value escaped, cut after most characters with "..." in place of the rest.
std::string shown_value(std::string_view value, size_t most = shown_most);
