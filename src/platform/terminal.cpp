#include "platform/terminal.h"

#include <csignal>
#include <initializer_list>
#include <termios.h>
#include <unistd.h>

namespace pc {

namespace {

termios saved;
volatile sig_atomic_t raw = 0;

void restore() {
    if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    raw = 0;
}

// A signal that ends the program first gives the terminal back, then ends it as it would have.
void on_signal(int sig) {
    restore();
    signal(sig, SIG_DFL);
    raise(sig);
}

} // namespace

bool raw_keys_begin() {
    if (raw) return true;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return false;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) signal(sig, on_signal);
    termios t = saved;
    t.c_lflag &= ~(ICANON | ECHO);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    raw = 1;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &t) != 0) {
        raw = 0;
        return false;
    }
    return true;
}

void raw_keys_end() {
    restore();
}

} // namespace pc
