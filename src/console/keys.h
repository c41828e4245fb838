// The keys a display's wait can give beyond a byte: the arrows, and a click on the screen with
// where it fell, in the screen's pixels. Bytes are 0 to 255, -1 is the end of input.
#pragma once

namespace pc {

constexpr int key_escape = 27;
constexpr int key_left = 0x100;
constexpr int key_right = 0x101;
// Not a key but the page's button that asks, while the screen waits, to explore it.
constexpr int key_explore = 0x102;
// A click at screen pixel (x, y) is key_click + y * click_row + x.
constexpr int key_click = 0x10000;
constexpr int click_row = 1024;

constexpr int click_key(int x, int y) {
    return key_click + y * click_row + x;
}
constexpr bool is_click(int key) {
    return key >= key_click;
}
constexpr int click_x(int key) {
    return (key - key_click) % click_row;
}
constexpr int click_y(int key) {
    return (key - key_click) / click_row;
}

// Whether a click is a key: only where the program does something with it, so that a click
// does not end the run that waits for one key.
extern bool clicks_wanted;

} // namespace pc
