// What a careless caller or a hostile environment does to a run: input and output left
// non-blocking, a closed output, several files to save, names with control bytes in them, a
// desktop that never answers. Each time the run goes on, says what went wrong on one line, and
// saves what was asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/case_name.h"
#include "support/child.h"
#include "support/files.h"
#include "support/run.h"
#include "support/shown.h"

namespace {

const char three_bits[] = "2\n3\n1\n0\n1\n";

// The same run with a plain pipe and a PNG of its screen, to compare the others with.
struct Reference {
    RunResult run;
    std::string png;
};
const Reference &reference() {
    static const Reference ref = [] {
        std::string path = temp_dir() + "/reference.png";
        Reference r{run_linecodes({"--display=none", "--save=" + path}, three_bits), ""};
        r.png = read_file(path);
        return r;
    }();
    return ref;
}

TEST(Hardening, AnInputLeftNonBlockingIsWaitedForNotTakenForItsEnd) {
    ASSERT_EQ(reference().run.status, 0);
    std::string png = temp_dir() + "/screen.png";
    std::string out;
    Child child(Spawn({LINECODES_BINARY, "--display=none", "--save=" + png}, run_environment())
                    .in(Stream::pipe().left_nonblocking())
                    .out(Stream::pipe()));
    ASSERT_TRUE(child.started()) << child.error();
    // The input comes in pieces, later than the program first reads: it finds none there.
    for (const char *piece : {"2\n", "3\n1\n", "0\n1\n"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        read_ready(child.output(), out, 0);
        ASSERT_TRUE(child.write_input(piece));
    }
    child.close_input();
    ASSERT_TRUE(exchange(child, "", {{child.output(), &out}}, 10000));
    EXPECT_EQ(child.wait(5000), 0);
    EXPECT_EQ(out, reference().run.out);
    EXPECT_EQ(read_file(png), reference().png);
}

// A closed output ends the writing, not the run: the file is saved, and the status says that
// the dialogue could not be shown.
TEST(Hardening, AClosedOutputIsSaidAndTheScreenSavedAllTheSame) {
    std::string png = temp_dir() + "/screen.png";
    std::string err;
    Child child(Spawn({LINECODES_BINARY, "--display=none", "--save=" + png}, run_environment())
                    .in(Stream::pipe())
                    .out(Stream::pipe())
                    .err(Stream::pipe()));
    ASSERT_TRUE(child.started()) << child.error();
    close(child.output()); // the reader has gone before the menu is written
    ASSERT_TRUE(exchange(child, three_bits, {{child.errors(), &err}}, 10000));
    EXPECT_EQ(child.wait(5000), 1) << "not killed by SIGPIPE (141)";
    EXPECT_EQ(err, "linecodes: iesirea standard s-a inchis; textul nu s-a putut scrie tot\n");
    EXPECT_EQ(read_file(png), reference().png);
}

TEST(Hardening, HelpAndVersionIntoAFullDeviceEndWithStatusOne) {
    for (const char *option : {"--help", "--version"}) {
        std::string err;
        Child child(Spawn({LINECODES_BINARY, option}, run_environment())
                        .out(Stream::file("/dev/full"))
                        .err(Stream::pipe()));
        ASSERT_TRUE(child.started()) << child.error();
        ASSERT_TRUE(exchange(child, "", {{child.errors(), &err}}, 10000));
        EXPECT_EQ(child.wait(5000), 1) << option;
        EXPECT_EQ(err, "linecodes: nu pot scrie la iesirea standard: nu mai este loc pe disc\n")
            << option;
    }
}

TEST(Hardening, EverySaveIsWrittenAndTheSameFileOnce) {
    std::string dir = temp_dir();
    RunResult r = run_linecodes({"--display=none", "--save=" + dir + "/fig.png",
                                 "--save=" + dir + "/fig.svg", "--save=" + dir + "/./fig.png"},
                                three_bits);
    EXPECT_EQ(r.out, reference().run.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir + "/fig.png"), reference().png);
    EXPECT_EQ(read_file(dir + "/fig.svg").rfind("<?xml", 0), 0u);
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"fig.png", "fig.svg"}));

    // One of them that cannot be written refuses the run before the menu, the others too.
    std::string other = temp_dir();
    r = run_linecodes(
        {"--display=none", "--save=" + other + "/fig.png", "--save=" + other + "/nu/exista.png"},
        three_bits);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "linecodes: nu pot scrie fisierul " + other +
                         "/nu/exista.png: directorul nu exista\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(names_in(other).empty());
}

struct Unsafe {
    const char *what;
    std::vector<std::string> args; // DIR stands for a fresh directory
    std::string err;
    int status;
};

class OneLine : public testing::TestWithParam<Unsafe> {};

// A byte below 0x20, or 0x7F, from the command line is shown as its escape: a message can
// neither be split nor drive the terminal.
TEST_P(OneLine, ControlBytesOfTheCommandLineAreShownEscaped) {
    std::string dir = temp_dir();
    auto in_dir = [&](std::string s) {
        for (size_t at; (at = s.find("DIR")) != std::string::npos;) s.replace(at, 3, dir);
        return s;
    };
    std::vector<std::string> args;
    for (const std::string &a : GetParam().args) args.push_back(in_dir(a));
    RunResult r = run_linecodes(args, "3\n");
    EXPECT_EQ(r.err, in_dir(GetParam().err));
    EXPECT_EQ(r.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, OneLine,
    testing::Values(
        Unsafe{"a file name with a line end and an escape",
               {"--display=none", "--save=DIR/nu/a\nb\x1b[31m.png"},
               "linecodes: nu pot scrie fisierul DIR/nu/a\\nb\\x1b[31m.png: directorul nu exista\n",
               1},
        Unsafe{"a display clearing the terminal",
               {"--display=\x1b[2J"},
               "linecodes: valoare necunoscuta pentru --display: \"\\x1b[2J\" (se poate auto, "
               "window, terminal sau none)\n",
               2},
        Unsafe{"an option with a tab and a delete",
               {"--cu\tloare\x7f"},
               "linecodes: optiune necunoscuta: \"--cu\\tloare\\x7f\" (linecodes --help arata "
               "optiunile)\n",
               2},
        Unsafe{"a save of no kind with a carriage return",
               {"--save=fig\r.jpg"},
               "linecodes: --save cere un fisier .png sau .svg, nu \"fig\\r.jpg\"\n",
               2}),
    case_name<Unsafe>);

// The value n times over.
std::string many(const std::string &piece, size_t n) {
    std::string all;
    for (size_t k = 0; k < n; ++k) all += piece;
    return all;
}

const std::string rlo = "\xe2\x80\xae", lri = "\xe2\x81\xa6", csi = "\xc2\x9b"; // U+202E, ...

// A value of any length is cut after 60 characters and "..."; a C1 control (as a character
// or as a byte of no character) and a bidirectional override are escaped, the line still
// names what was refused.
INSTANTIATE_TEST_SUITE_P(
    LongAndHidden, OneLine,
    testing::Values(
        Unsafe{"a sequence of 100 KB",
               {"--bits=" + many("10", 50000)},
               "linecodes: secventa din --bits \"" + many("10", 30) +
                   "...\" are mai mult de 20 de biti\n",
               2},
        Unsafe{
            "a sequence with a C1 control and an override",
            {"--bits=10" + csi + "1" + rlo + "0"},
            "linecodes: secventa din --bits \"10\\u009b1\\u202e0\" poate avea doar biti 0 si 1\n",
            2},
        Unsafe{"a save of no kind, long and with a stray C1 byte",
               {"--save=\x9b" + many("a", 100000) + ".jpg"},
               "linecodes: --save cere un fisier .png sau .svg, nu \"\\x9b" + many("a", 59) +
                   "...\"\n",
               2},
        Unsafe{"a display of isolates",
               {"--display=" + many(lri, 30000)}, // 90 KB: one argument takes 128 KB at most
               "linecodes: valoare necunoscuta pentru --display: \"" + many("\\u2066", 60) +
                   "...\" (se poate auto, window, terminal sau none)\n",
               2},
        Unsafe{"a code with a C1 line end",
               {"--explain=" + std::string("\xc2\x85") + many("x", 100000)},
               "linecodes: nu exista codul \"\\u0085" + many("x", 59) +
                   "...\" (se poate NRZI, FM, MFM, M2FM, PE, TB, DUO, BIP, GCR, RLL27 sau RLL17)\n",
               2},
        Unsafe{"an unknown option ending in an override",
               {"--" + many("x", 100000) + rlo},
               "linecodes: optiune necunoscuta: \"--" + many("x", 58) +
                   "...\" (linecodes --help arata optiunile)\n",
               2},
        Unsafe{"a cut after a letter whose bytes hold 0x9b, kept whole",
               {"--display=" + many("a", 59) + "\xc8\x9b" + "bc"},
               "linecodes: valoare necunoscuta pentru --display: \"" + many("a", 59) +
                   "\xc8\x9b...\" (se poate auto, window, terminal sau none)\n",
               2},
        Unsafe{"a seed of a hundred digits",
               {"--seed=" + many("9", 100)},
               "linecodes: --seed cere un numar intre 0 si 65535, nu \"" + many("9", 60) +
                   "...\"\n",
               2},
        Unsafe{"a file name with an override",
               {"--display=none", "--save=DIR/nu/" + rlo + "gnp.svg"},
               "linecodes: nu pot scrie fisierul DIR/nu/\\u202egnp.svg: directorul nu exista\n",
               1}),
    case_name<Unsafe>);

// A file's name is shown whole as long as the system could take it; one longer is refused
// for its length, and cut where a name can no longer be.
TEST(Hardening, ANameTooLongForTheSystemIsCutInItsMessage) {
    std::string dir = temp_dir(), name = many("a/", 50000) + "f.png";
    RunResult r = run_linecodes({"--display=none", "--save=" + dir + "/" + name}, three_bits);
    EXPECT_EQ(r.status, 1);
    std::string start = "linecodes: nu pot scrie fisierul " + dir + "/a/a/";
    std::string end = "...: numele este prea lung\n";
    EXPECT_EQ(r.err.rfind(start, 0), 0u) << r.err.substr(0, 200);
    ASSERT_GT(r.err.size(), end.size());
    EXPECT_EQ(r.err.substr(r.err.size() - end.size()), end);
    EXPECT_LT(r.err.size(), 4096u + 100u);
}

#if LINECODES_WINDOW
// A server that takes connections and never says a word: on a TCP port (an X display number)
// or a local socket (a Wayland compositor). Nothing ever accepts; the kernel takes the
// connections all the same.
class SilentServer {
  public:
    // The X display "127.0.0.1:N" of a free port 6000 + N.
    std::string x_display() {
        for (int n = 150; n < 400; ++n) {
            fd_ = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(6000 + n));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                listen(fd_, 8) == 0)
                return "127.0.0.1:" + std::to_string(n);
            close(fd_);
            fd_ = -1;
        }
        return "";
    }
    // A local socket at path.
    bool wayland_socket(const std::string &path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path) return false;
        path.copy(address.sun_path, path.size());
        return bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
               listen(fd_, 8) == 0;
    }
    ~SilentServer() {
        if (fd_ >= 0) close(fd_);
    }

  private:
    int fd_ = -1;
};

struct Silent {
    const char *what;
    bool wayland;
    std::string option; // --display=... or none for auto
    std::string err;
};

class SilentDesktop : public testing::TestWithParam<Silent> {};

// The desktop gets two seconds to answer; then the run goes on as with none, and the screen is
// saved. The whole run is bounded here: it used to wait for ever.
TEST_P(SilentDesktop, IsGivenTwoSecondsThenPassedOver) {
    const Silent &c = GetParam();
    std::string dir = temp_dir(), png = dir + "/screen.png";
    SilentServer server;
    std::vector<std::string> env;
    if (c.wayland) {
        ASSERT_TRUE(server.wayland_socket(dir + "/wayland-9"));
        env = {"WAYLAND_DISPLAY=" + dir + "/wayland-9"};
    } else {
        std::string display = server.x_display();
        ASSERT_FALSE(display.empty()) << "no free port for a display";
        env = {"DISPLAY=" + display};
    }
    std::vector<std::string> args{LINECODES_BINARY, "--save=" + png};
    if (!c.option.empty()) args.push_back(c.option);
    auto start = std::chrono::steady_clock::now();
    RunResult r = run(args, three_bits, env, 15000);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 0) << "-1: killed after 15 s";
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, reference().run.out);
    EXPECT_EQ(read_file(png), reference().png);
    EXPECT_GE(seconds, 1.9) << "the desktop was not given its time";
}

const char no_answer[] =
    "linecodes: ecranul dat nu raspunde in 2 secunde; ecranul grafic nu se arata\n";

INSTANTIATE_TEST_SUITE_P(
    Desktops, SilentDesktop,
    testing::Values(Silent{"X server chosen by auto", false, "", ""},
                    Silent{"X server asked for", false, "--display=window", no_answer},
                    Silent{"Wayland compositor chosen by auto", true, "", ""},
                    Silent{"Wayland compositor asked for", true, "--display=window", no_answer}),
    case_name<Silent>);
#endif

} // namespace
