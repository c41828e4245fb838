// Whether the desktop that the environment names answers, found out within a bound before a
// window is asked of it.
#pragma once

namespace pc {

enum class Answer {
    Yes,     // it answered
    No,      // nothing takes the connection, or it was closed at once
    Silent,  // it did not answer within the time given
    Unknown, // named in a way this cannot try: left to SDL
};

// The X server that display (as DISPLAY gives it) names.
Answer x11_answers(const char *display, int timeout_ms);
// The Wayland compositor of display (as WAYLAND_DISPLAY gives it: a name in XDG_RUNTIME_DIR, or
// a path).
Answer wayland_answers(const char *display, int timeout_ms);

} // namespace pc
