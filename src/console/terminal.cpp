#include "console/terminal.h"

#include "console/io.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <termios.h>
#include <unistd.h>

namespace pc {

namespace {

termios saved; // the settings of before
termios raw;   // the settings while keys are read raw
volatile sig_atomic_t raw_depth = 0;
volatile sig_atomic_t alternate = 0;
volatile sig_atomic_t redraw = 0;
volatile sig_atomic_t mouse = 0;
int keys_fd = STDIN_FILENO;    // the terminal keys are read from
int screen_fd = STDOUT_FILENO; // the terminal the alternate screen is on

const char enter_alternate[] = "\033[?1049h\033[?25l\033[H\033[2J";
const char leave_alternate[] = "\033[?25h\033[?1049l";
// Presses of the mouse's buttons reported, with the cell's column and row in decimal.
const char enter_mouse[] = "\033[?1000h\033[?1006h";
const char leave_mouse[] = "\033[?1006l\033[?1000l";

// Only calls that are safe inside a signal handler from here to take_again.
void put(const char *s) {
    write_all(screen_fd, s, std::strlen(s));
}

// The shell may have taken the terminal back already, when another process of the same job
// (a script that started the program) stopped or ended first. Touching the terminal from the
// background then raises SIGTTOU, which would stop the program here with the terminal half
// given back, and stop it once more when it is continued, with nothing left to continue it:
// SIGTTOU is held back meanwhile, so that the terminal is given back all the same.
void give_back() {
    sigset_t ttou, before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &before);
    if (mouse) put(leave_mouse);
    if (alternate) put(leave_alternate);
    if (raw_depth) tcsetattr(keys_fd, TCSANOW, &saved);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

void take_again() {
    if (raw_depth) tcsetattr(keys_fd, TCSANOW, &raw);
    if (alternate) put(enter_alternate);
    if (mouse) put(enter_mouse);
}

void handle(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

// Delivers sig with its default action at once, although it is blocked in its own handler.
void default_action(int sig) {
    handle(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
}

// A signal that ends the program first gives the terminal back, then ends it as it would have.
void on_end(int sig) {
    give_back();
    default_action(sig);
}

// Ctrl+Z: the shell gets the terminal as it was; when the program goes on, on_continue takes
// it again.
void on_stop(int sig) {
    give_back();
    default_action(sig); // stopped here until continued
    handle(sig, on_stop);
}

// Going on after any stop: Ctrl+Z, or a SIGSTOP that no handler sees, after which the shell
// has put its own settings back. Either way the terminal is taken again and drawn anew.
void on_continue(int) {
    take_again();
    redraw = 1;
}

void on_resize(int) {
    redraw = 1;
}

void at_exit() {
    give_back();
    raw_depth = 0;
    alternate = 0;
    mouse = 0;
}

void install_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGTSTP}) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue; // what the caller chose to ignore stays so
        handle(sig, sig == SIGTSTP ? on_stop : on_end);
    }
    handle(SIGCONT, on_continue);
    handle(SIGWINCH, on_resize);
    std::atexit(at_exit);
}

} // namespace

bool raw_keys_begin() {
    if (raw_depth > 0) {
        raw_depth = raw_depth + 1;
        return true;
    }
    if (!isatty(keys_fd) || tcgetattr(keys_fd, &saved) != 0) return false;
    install_handlers();
    raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw_depth = 1;
    if (tcsetattr(keys_fd, TCSANOW, &raw) != 0) {
        raw_depth = 0;
        return false;
    }
    return true;
}

void raw_keys_end() {
    if (raw_depth == 0) return;
    if (raw_depth == 1) tcsetattr(keys_fd, TCSANOW, &saved);
    raw_depth = raw_depth - 1;
}

bool alternate_screen_begin() {
    if (alternate) return true;
    if (!isatty(screen_fd)) return false;
    install_handlers();
    alternate = 1; // before the switch, so that a signal in between still switches back
    put(enter_alternate);
    return true;
}

void alternate_screen_end() {
    if (!alternate) return;
    mouse_reporting_end();
    put(leave_alternate);
    alternate = 0;
}

bool mouse_reporting_begin() {
    if (mouse) return true;
    if (!alternate) return false;
    mouse = 1; // before the switch, so that a signal in between still switches back
    put(enter_mouse);
    return true;
}

void mouse_reporting_end() {
    if (!mouse) return;
    put(leave_mouse);
    mouse = 0;
}

void keys_from(int fd) {
    if (raw_depth == 0) keys_fd = fd;
}

void draw_on(int fd) {
    if (!alternate) screen_fd = fd;
}

int drawn_on() {
    return screen_fd;
}

bool alternate_screen_on() {
    return alternate != 0;
}

bool terminal_needs_redraw() {
    if (!redraw) return false;
    redraw = 0;
    return true;
}

} // namespace pc
