#include "console/console.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "console/io.h"
#include "console/terminal.h"

namespace pc {

namespace {

int read_stdin(char *buf, int len) {
    ssize_t r = read_some(STDIN_FILENO, buf, static_cast<size_t>(len));
    return r > 0 ? static_cast<int>(r) : 0; // an input that cannot be read has ended
}

int write_errno = 0;

// Once standard output fails (a closed pipe, a full disk) nothing more is written there; the
// run goes on, and the program says so at its end.
void write_stdout(const char *s, int len) {
    if (write_errno == 0 && !write_all(STDOUT_FILENO, s, static_cast<size_t>(len)))
        write_errno = errno ? errno : EIO;
}

bool stdin_is_terminal() {
    return isatty(STDIN_FILENO);
}
bool stdout_is_terminal() {
    return isatty(STDOUT_FILENO);
}
bool stdin_within(int ms) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    int r;
    while ((r = poll(&in, 1, ms)) < 0 && errno == EINTR) {
    }
    return r != 0;
}

ConsoleIo io{read_stdin, write_stdout, stdin_is_terminal, stdout_is_terminal, stdin_within};

// What was read ahead of the program: a terminal gives whole lines, a pipe whole blocks.
char buf[4096];
int buf_len = 0, buf_pos = 0;
bool ended = false;
bool line_open = false; // a token was read and the end of its line not yet

int peek_byte() {
    if (buf_pos == buf_len) {
        if (ended) return -1;
        int r = io.read(buf, sizeof buf);
        if (r <= 0) {
            ended = true;
            return -1;
        }
        buf_len = r;
        buf_pos = 0;
    }
    return static_cast<unsigned char>(buf[buf_pos]);
}

int next_byte() {
    int c = peek_byte();
    if (c >= 0) ++buf_pos;
    return c;
}

bool blank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

const ConsoleIo standard_io{read_stdin, write_stdout, stdin_is_terminal, stdout_is_terminal,
                            stdin_within};

int output_error() {
    return write_errno;
}

void set_console_io(const ConsoleIo &new_io) {
    io = new_io;
    buf_len = buf_pos = 0;
    ended = false;
    line_open = false;
}

void clrscr() {
    static const char clear_home[] = "\033[H\033[2J";
    if (io.is_terminal_out()) io.write(clear_home, sizeof clear_home - 1);
}

void printf(const char *text) {
    int len = 0;
    while (text[len]) ++len;
    io.write(text, len);
}

void printf(const char *format, short value) {
    const char *at = format;
    while (*at && !(at[0] == '%' && at[1] == 'd')) ++at;
    io.write(format, static_cast<int>(at - format));
    if (!*at) return;
    char digits[8];
    int len = 0, v = value < 0 ? -value : value;
    do digits[sizeof digits - 1 - len++] = static_cast<char>('0' + v % 10);
    while ((v /= 10) > 0);
    if (value < 0) digits[sizeof digits - 1 - len++] = '-';
    io.write(digits + sizeof digits - len, len);
    printf(at + 2);
}

int scanf(short *value) {
    int c;
    while (blank(c = peek_byte())) ++buf_pos;
    if (c < 0) return read_end;
    // The whole token is consumed, number or not, so that the next read sees new input.
    bool negative = false, digits = false, number = true;
    long magnitude = 0;
    for (int k = 0; (c = peek_byte()) >= 0 && !blank(c); ++k, ++buf_pos) {
        if (k == 0 && (c == '+' || c == '-')) {
            negative = c == '-';
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (magnitude <= 32768) magnitude = magnitude * 10 + (c - '0');
        } else {
            number = false;
        }
    }
    line_open = true;
    long v = negative ? -magnitude : magnitude;
    if (!number || !digits || v < -32768 || v > 32767) return read_refused;
    *value = static_cast<short>(v);
    return read_number;
}

bool read_line(std::string &line) {
    bool cut;
    return read_line(line, cut);
}

bool read_line(std::string &line, bool &cut) {
    int c;
    cut = false;
    if (line_open) {
        while ((c = next_byte()) >= 0 && c != '\n') {
        }
        line_open = false;
        if (c < 0) return false;
    }
    line.clear();
    bool any = false;
    while ((c = next_byte()) >= 0) {
        any = true;
        if (c == '\n') break;
        if (line.size() < static_cast<size_t>(line_most))
            line += static_cast<char>(c);
        else
            cut = true;
    }
    if (!line.empty() && line.back() == '\r' && c == '\n') line.pop_back();
    return any;
}

bool input_echoed() {
    return io.is_terminal_in();
}

int read_key() {
    if (line_open) {
        int c;
        while ((c = next_byte()) >= 0 && c != '\n') {
        }
        line_open = false;
    }
    bool raw = buf_pos == buf_len && io.is_terminal_in() && raw_keys_begin();
    int key = next_byte();
    if (raw) raw_keys_end();
    return key;
}

bool key_ready() {
    while (line_open && buf_pos < buf_len)
        if (buf[buf_pos++] == '\n') line_open = false;
    return (!line_open && buf_pos < buf_len) || ended;
}

void read_ahead() {
    if (buf_pos == buf_len) peek_byte();
}

// Raw while it waits, so that what comes is read as it comes, not a line at a time.
bool key_within(int ms) {
    if (key_ready() || !io.input_within || !io.is_terminal_in()) return true;
    bool raw = raw_keys_begin();
    bool ready = io.input_within(ms);
    if (ready) read_ahead();
    if (raw) raw_keys_end();
    return ready;
}

bool key_in_time(int ms) {
    if (key_ready() || !io.input_within) return true;
    bool raw = io.is_terminal_in() && raw_keys_begin();
    bool ready = io.input_within(ms);
    if (ready) read_ahead();
    if (raw) raw_keys_end();
    return ready;
}

void unread_key() {
    if (buf_pos > 0) --buf_pos;
}

} // namespace pc
