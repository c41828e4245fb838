// A key as a display's wait gives it: a character, an arrow, a click on the screen with where it
// fell, in the screen's pixels, the page's button that asks to explore, or the end of input.
#pragma once

namespace pc {

struct Key {
    enum class Kind { End, Char, Left, Right, Explore, Click } kind = Kind::End;
    char c = 0;       // a Char's byte
    int x = 0, y = 0; // a Click's screen pixel
    bool operator==(const Key &) const = default;
};

constexpr char key_escape = 27;

constexpr Key char_key(char c) {
    return {Key::Kind::Char, c, 0, 0};
}
constexpr Key click_key(int x, int y) {
    return {Key::Kind::Click, 0, x, y};
}
constexpr Key left_key{Key::Kind::Left}, right_key{Key::Kind::Right};
constexpr Key explore_key{Key::Kind::Explore}, end_key{Key::Kind::End};
// A byte of standard input as read_key gives it, -1 at its end.
constexpr Key byte_key(int byte) {
    return byte < 0 ? end_key : char_key(static_cast<char>(byte));
}

} // namespace pc
