// A key as a display's wait gives it: a character, an arrow or another key that types nothing, a
// click on the screen with where it fell, in the screen's pixels, a button of the page's that asks
// for another view of the screen (the view's row, in the program's table of views), the end of
// input, or, for a wait with a time limit, no key in that time. A
// terminal's mouse gives a click on one of its character cells, which the display that drew there
// turns into a click on the screen.
#pragma once

namespace pc {

struct Key {
    // Numbered as the page's script has them: new kinds go last.
    enum class Kind {
        InputEnd,
        Char,
        Left,
        Right,
        View,
        Click,
        Up,
        Down,
        Home,
        End,
        Delete,
        Cell,
        Timeout
    };
    Kind kind = Kind::InputEnd;
    char c = 0;       // a Char's byte
    int x = 0, y = 0; // a Click's screen pixel; a Cell's column and row, from 0; a View's row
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
constexpr Key up_key{Key::Kind::Up}, down_key{Key::Kind::Down};
constexpr Key home_key{Key::Kind::Home}, end_key{Key::Kind::End};
constexpr Key delete_key{Key::Kind::Delete};
constexpr Key cell_key(int column, int row) {
    return {Key::Kind::Cell, 0, column, row};
}
constexpr Key view_key(int row) {
    return {Key::Kind::View, 0, row, 0};
}
constexpr Key input_end{Key::Kind::InputEnd}, timeout_key{Key::Kind::Timeout};
// A byte of standard input as read_key gives it, -1 at its end.
constexpr Key byte_key(int byte) {
    return byte < 0 ? input_end : char_key(static_cast<char>(byte));
}

} // namespace pc
