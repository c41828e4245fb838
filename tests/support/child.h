// A child process, the one way the tests and the benchmarks start a program of their own: its
// standard streams and its environment as given, waited for with a bound, killed past it.
#pragma once
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Where one of the child's standard streams goes.
struct Stream {
    enum class Kind { null, pipe, file, terminal };
    Kind kind = Kind::null;
    std::string path;         // file: written, made or emptied first; terminal: read and written
    bool nonblocking = false; // the child's end of a pipe or terminal, as a careless caller
                              // may leave it: a read or write that would wait fails instead

    Stream left_nonblocking() const {
        Stream s = *this;
        s.nonblocking = true;
        return s;
    }

    static Stream null() { return {}; }                   // /dev/null
    static Stream pipe() { return with(Kind::pipe, ""); } // a pipe to or from us
    static Stream file(const std::string &path) { return with(Kind::file, path); }
    static Stream terminal(const std::string &path) { return with(Kind::terminal, path); }

  private:
    static Stream with(Kind kind, const std::string &path) {
        Stream s;
        s.kind = kind;
        s.path = path;
        return s;
    }
};

// What to start, and how: argv[0] is looked for on PATH, env is the whole environment
// ("NAME=value" each); the standard streams are /dev/null unless said otherwise.
struct Spawn {
    Spawn(std::vector<std::string> argv, std::vector<std::string> env)
        : argv(std::move(argv)), env(std::move(env)) {}
    Spawn &in(const Stream &s) { return streams[0] = s, *this; }
    Spawn &out(const Stream &s) { return streams[1] = s, *this; }
    Spawn &err(const Stream &s) { return streams[2] = s, *this; }
    // A descriptor of ours that it keeps, under the same number.
    Spawn &keep(int fd) { return kept.push_back(fd), *this; }
    // A session of its own: the first terminal it opens becomes its controlling terminal.
    Spawn &own_session() { return session = true, *this; }
    // A session of its own whose controlling terminal (its /dev/tty) is the terminal at path,
    // whether any of its standard streams is that terminal or not.
    Spawn &controlling_terminal(const std::string &path) {
        return session = true, terminal = path, *this;
    }

    std::vector<std::string> argv, env;
    Stream streams[3];
    std::vector<int> kept;
    bool session = false;
    std::string terminal;
};

class Child {
  public:
    explicit Child(const Spawn &spawn);
    // Closes our ends of its pipes; kills it if it is still running, and reaps it.
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    bool started() const { return started_; }
    const std::string &error() const { return error_; } // why it did not start
    pid_t pid() const { return pid_; }                  // -1 once reaped

    // Our ends of its pipes, -1 where a stream is no pipe or the end is closed.
    int input() const { return in_; }
    int output() const { return out_; }
    int errors() const { return err_; }
    bool write_input(const std::string &text); // all of it
    void close_input();

    bool running(); // not yet ended
    void signal(int sig);
    // Waits until it ends, for timeout_ms at the most, then kills it: its exit status, 128 +
    // the signal that ended it, or -1 when it did not end by itself in time.
    int wait(int timeout_ms);

  private:
    pid_t pid_ = -1;
    bool started_ = false;
    int status_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string error_;
    void reaped(int raw_status);
};

// This process's environment without the variables named ("NAME", or "PREFIX*" for every
// variable whose name begins so), with `extra` ("NAME=value") added in place of any variable
// of the same name.
std::vector<std::string> environment(const std::vector<std::string> &without,
                                     const std::vector<std::string> &extra = {});

// One of the child's outputs, read until its end into `text`; none when fd is -1.
struct Drain {
    int fd;
    std::string *text;
};
// Writes `input` to the child's standard input, when that is a pipe, closing it once all is
// written, while reading each of `from` until its end, for timeout_ms at the most: both at
// once, so that no pipe fills up and blocks. Whether every one of `from` has ended.
bool exchange(Child &child, const std::string &input, std::vector<Drain> from, int timeout_ms);

// Reads what comes on fd until none has come for quiet_ms, appending it to text; whether the
// descriptor is still open.
bool read_ready(int fd, std::string &text, int quiet_ms);

// A pseudo-terminal of our own: our end, and the path of the program's end. The program opens
// its end itself (Stream::terminal); it reads what we write to `ours` as typed.
struct Pty {
    int ours = -1;
    std::string theirs;
    std::string error; // which step failed, and why
    // rows x cols cells, of width x height pixels in all (0 for a size not told); whether it
    // could be made.
    bool open(int rows = 0, int cols = 0, int width = 0, int height = 0);
    ~Pty();
};
