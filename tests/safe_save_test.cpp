// Saving the screen safely: a save that fails, is cut short or is interrupted says why on one
// line, keeps the file that was at the target and leaves nothing of its own beside it; a file
// it replaces keeps its mode and owner, and any name the system takes is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "console/terminal.h"
#include "export/safe_file.h"
#include "support/case_name.h"
#include "support/child.h"
#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"
#include "support/wait.h"

namespace {

namespace fs = std::filesystem;

const char other_option[] = "3\n"; // the shortest dialogue that draws the whole screen
const char older[] = "vechi";      // what was at the target before the save

std::string message(const std::string &path, const std::string &why) {
    return "linecodes: nu pot scrie fisierul " + path + ": " + why + "\n";
}

// Whether the older file, as the test wrote it, is still at path.
bool kept(const std::string &path) {
    return read_file(path) == older;
}

mode_t mode_of(const std::string &path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode;
}

mode_t current_umask() {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Whether the user running the tests could write the file in place.
bool writable(const std::string &path) {
    int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// The saving user, when root: one of no other account, in a folder of its own.
constexpr uid_t user = 23456;
constexpr gid_t group = 23457;
const std::vector<std::string> as_user = {"setpriv", "--reuid=" + std::to_string(user),
                                          "--regid=" + std::to_string(group), "--clear-groups"};

// The program, started through the given command (empty for none), saving to path.
RunResult save(const std::string &path, const std::vector<std::string> &through = {}) {
    std::vector<std::string> argv = through;
    argv.insert(argv.end(), {LINECODES_BINARY, "--display=none", "--save=" + path});
    return run(argv, other_option);
}

struct Format {
    const char *what;
    const char *suffix;
};

class SafeSave : public testing::TestWithParam<Format> {
  protected:
    std::string dir = temp_dir();
    std::string file(const std::string &name) const { return dir + "/" + name + suffix(); }
    std::string suffix() const { return GetParam().suffix; }

    // Whether a picture of this format was written whole at path.
    bool whole(const std::string &path) const {
        if (suffix() == ".svg") {
            std::string svg = read_file(path);
            return svg.rfind("<?xml", 0) == 0 && svg.size() > 7 &&
                   svg.compare(svg.size() - 7, 7, "</svg>\n") == 0;
        }
        Image image;
        return read_png(path, image) && image.width == 640 && image.height == 480;
    }
};

INSTANTIATE_TEST_SUITE_P(Formats, SafeSave,
                         testing::Values(Format{"png", ".png"}, Format{"svg", ".svg"}),
                         case_name<Format>);

// Any name and any path the system takes is saved to; one it does not take says so.
TEST_P(SafeSave, TheLongestNameAndPathAreSavedToAndALongerNameIsRefused) {
    auto named = [&](size_t length) {
        return std::string(length - suffix().size(), 'n') + suffix();
    };
    // Folders under dir so deep that a short name makes the longest path there may be.
    std::string deep = dir;
    while (deep.size() + 1 + NAME_MAX < PATH_MAX - 1) deep += "/" + std::string(250, 'd');
    fs::create_directories(deep);
    std::string deep_name = named(PATH_MAX - 1 - deep.size() - 1);
    const struct {
        const char *what;
        std::string folder, name, why;
    } cases[] = {
        {"a name of 255 bytes", dir, named(NAME_MAX), ""},
        {"a path of PATH_MAX - 1 bytes", deep, deep_name, ""},
        {"a name of 256 bytes", dir, named(NAME_MAX + 1), "numele este prea lung"},
    };
    for (const auto &c : cases) {
        std::string path = c.folder + "/" + c.name;
        RunResult r = save(path);
        EXPECT_EQ(r.err, c.why.empty() ? "" : message(path, c.why)) << c.what;
        EXPECT_EQ(r.status, c.why.empty() ? 0 : 1) << c.what;
        if (c.why.empty()) {
            EXPECT_TRUE(whole(path)) << c.what;
        }
    }
    EXPECT_EQ(deep.size() + 1 + deep_name.size(), size_t(PATH_MAX - 1));
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{std::string(250, 'd'), named(NAME_MAX)}));
    EXPECT_EQ(names_in(deep), std::vector<std::string>{deep_name});
}

TEST_P(SafeSave, EveryFailureIsSaidInTheProgramsOwnWords) {
    fs::create_directory_symlink("bucla2", dir + "/bucla1");
    fs::create_directory_symlink("bucla1", dir + "/bucla2");
    write_file(dir + "/fisier", "");
    fs::create_directory(dir + "/sters");
    // Run in a folder removed meanwhile: it is still there for the program, but holds no more.
    std::vector<std::string> in_removed = {"/bin/sh", "-c",
                                           "cd '" + dir +
                                               "/sters' && rmdir \"$PWD\" && "
                                               "exec \"$0\" \"$@\""};
    struct Case {
        const char *what;
        std::string path, why;
        std::vector<std::string> through;
    };
    std::vector<Case> cases = {
        {"a loop of links", dir + "/bucla1/figura", "prea multe legaturi simbolice in cale", {}},
        {"a folder that is missing", dir + "/nu/figura", "directorul nu exista", {}},
        {"a removed folder", "figura", "in acest director nu se pot crea fisiere", in_removed},
        {"a file for a folder", dir + "/fisier/figura", "o parte a caii nu este director", {}},
    };
    if (geteuid() == 0) // an ordinary user may not even try there
        cases.push_back({"a folder of no files",
                         "/proc/figura",
                         "in acest director nu se pot crea fisiere",
                         {}});
    for (const Case &c : cases) {
        std::string path = c.path + suffix();
        RunResult r = save(path, c.through);
        EXPECT_EQ(r.err, message(path, c.why)) << c.what;
        EXPECT_EQ(r.status, 1) << c.what;
    }
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"bucla1", "bucla2", "fisier"}));
}

TEST(SaveReason, EachFailureASaveCanMeetHasItsOwnTextAndAnyOtherItsNumber) {
    for (int err : {ENOENT, ENOTDIR, EISDIR, EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EFBIG,
                    ENAMETOOLONG, ELOOP, EIO, ETXTBSY, EEXIST}) {
        std::string text = pc::reason(err, true);
        EXPECT_NE(text, std::strerror(err)) << "not the C library's English";
        EXPECT_EQ(text.find("eroare de sistem"), std::string::npos) << text;
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || c == ' ' || c == '/';
        })) << text;
    }
    EXPECT_EQ(pc::reason(ENOENT, false), "directorul nu exista");
    EXPECT_NE(pc::reason(ENOENT, true), pc::reason(ENOENT, false));
    EXPECT_EQ(pc::reason(4242, true), "eroare de sistem 4242");
}

TEST_P(SafeSave, AReplacedFileKeepsItsModeOrIsRefusedWhereItCouldNotBeWrittenInPlace) {
    std::vector<std::string> names;
    for (mode_t mode : {0600, 0640, 0444}) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%o", mode);
        std::string name = "figura" + std::string(octal) + suffix(), path = dir + "/" + name;
        names.push_back(name);
        write_file(path, older);
        chmod(path.c_str(), mode);
        bool in_place = writable(path); // root may write a file of mode 0444
        RunResult r = save(path);
        if (in_place) {
            EXPECT_EQ(r.err, "") << std::oct << mode;
            EXPECT_EQ(r.status, 0) << std::oct << mode;
            EXPECT_TRUE(whole(path)) << std::oct << mode;
        } else {
            EXPECT_EQ(r.err, message(path, "acces interzis")) << std::oct << mode;
            EXPECT_EQ(r.status, 1) << std::oct << mode;
            EXPECT_TRUE(kept(path)) << std::oct << mode;
        }
        EXPECT_EQ(mode_of(path), S_IFREG | mode) << std::oct << mode;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names_in(dir), names);
}

// Run by root: the owner and group of a replaced file are kept; run by an ordinary user, a
// file it may not write is refused, one it may write but not own is replaced all the same, and
// a folder it may not write in is refused.
TEST_P(SafeSave, OwnersAreKeptWhereThePermissionsAllowAndRefusedWhereNot) {
    if (geteuid() != 0) GTEST_SKIP() << "owners are given to files by root alone";
    std::vector<std::string> version = as_user;
    version.insert(version.end(), {LINECODES_BINARY, "--version"});
    if (run(version, "").status != 0) GTEST_SKIP() << "cannot run the program as another user";
    struct Case {
        const char *what;
        bool by_user;    // saved by the ordinary user, else by root
        uid_t owner;     // of the older file
        mode_t mode;     // of the older file
        const char *why; // empty when the save succeeds
        uid_t new_owner;
    };
    const Case cases[] = {
        {"root replaces the user's file", false, user, 0640, "", user},
        {"the user replaces its read-only file", true, user, 0444, "acces interzis", user},
        {"the user replaces root's file open to all", true, 0, 0666, "", user},
    };
    chown(dir.c_str(), user, group);
    for (const Case &c : cases) {
        std::string path = file(c.what);
        write_file(path, older);
        chown(path.c_str(), c.owner, c.owner ? group : 0);
        chmod(path.c_str(), c.mode);
        RunResult r = c.by_user ? save(path, as_user) : save(path);
        struct stat st {};
        stat(path.c_str(), &st);
        if (*c.why) {
            EXPECT_EQ(r.err, message(path, c.why)) << c.what;
            EXPECT_EQ(r.status, 1) << c.what;
            EXPECT_TRUE(kept(path)) << c.what;
        } else {
            EXPECT_EQ(r.err, "") << c.what;
            EXPECT_EQ(r.status, 0) << c.what;
            EXPECT_TRUE(whole(path)) << c.what;
        }
        EXPECT_EQ(st.st_uid, c.new_owner) << c.what;
        EXPECT_EQ(st.st_gid, c.new_owner ? group : 0) << c.what;
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.what;
    }
    std::string roots = dir + "/al-lui-root";
    fs::create_directory(roots);
    RunResult r = save(roots + "/figura" + suffix(), as_user);
    EXPECT_EQ(r.err, message(roots + "/figura" + suffix(), "acces interzis"));
    EXPECT_TRUE(fs::is_empty(roots));
    EXPECT_EQ(names_in(dir).size(), std::size(cases) + 1) << "nothing left beside the files";
}

// A link at the target is replaced with a file of the usual mode; what it pointed to is left
// as it was, mode and all.
TEST_P(SafeSave, ALinkAtTheTargetIsReplacedNotFollowed) {
    std::string real = file("reala"), link = file("legatura");
    write_file(real, older);
    chmod(real.c_str(), 0600);
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    RunResult r = save(link);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(mode_of(link), S_IFREG | (0666 & ~current_umask()));
    EXPECT_TRUE(whole(link));
    EXPECT_TRUE(kept(real));
    EXPECT_EQ(mode_of(real), S_IFREG | 0600);
    EXPECT_EQ(names_in(dir).size(), 2u);
}

// The only honest full disk is a file system of its own, small enough to fill with one page;
// mounting one needs root.
TEST_P(SafeSave, AFullDiskIsSaidInOneLineAndTheOlderFileKept) {
    if (geteuid() != 0) GTEST_SKIP() << "a file system of its own needs root";
    std::string full = dir + "/plin";
    fs::create_directory(full);
    if (mount("tmpfs", full.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{full};
    std::string path = full + "/figura" + suffix();
    write_file(path, older); // takes the one page there is
    RunResult r = save(path);
    EXPECT_EQ(r.err, message(path, "nu mai este loc pe disc"));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(kept(path));
    EXPECT_EQ(names_in(full), std::vector<std::string>{"figura" + suffix()});
}

TEST_P(SafeSave, ASaveCutShortByTheFileSizeLimitSaysSoAndKeepsTheOlderFile) {
    std::string path = file("figura");
    write_file(path, older);
    RunResult r = save(path, {"/bin/sh", "-c", "ulimit -f 4 && exec \"$0\" \"$@\""});
    EXPECT_EQ(r.err, message(path, "fisierul ar depasi marimea permisa"));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(kept(path));
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"figura" + suffix()});
}

// A signal that would end the program, arriving while the file is written: the save is
// finished, then the signal does what it would have done, through the handler in place. It is
// raised in a child process, at the one point where the file is open, and, where the program
// has another thread, sent to that thread as the system may choose.
struct Interruption {
    const char *what;
    int signal;
    bool terminal; // the raw terminal's handlers in place
    bool thread;   // sent to another thread of the program
};

class HeldSignal : public testing::TestWithParam<Interruption> {};

const Interruption interruptions[] = {
    {"SIGTERM with no handler", SIGTERM, false, false},
    {"SIGHUP to another thread", SIGHUP, false, true},
    {"SIGINT through the terminals handler", SIGINT, true, false},
    {"SIGTERM through the terminals handler to another thread", SIGTERM, true, true},
};

INSTANTIATE_TEST_SUITE_P(Signals, HeldSignal, testing::ValuesIn(interruptions),
                         case_name<Interruption>);

// In the child: ends as the signal makes it, or exits with a status from 90 up where the test
// cannot go on.
[[noreturn]] void save_interrupted(const Interruption &c, const std::string &path, int terminal) {
    if (c.terminal && (dup2(terminal, STDIN_FILENO) < 0 || !pc::raw_keys_begin())) _exit(90);
    int never[2];
    if (pipe(never) != 0) _exit(91);
    std::thread other;
    if (c.thread)
        other = std::thread([&] {
            char byte;
            while (read(never[0], &byte, 1) < 0 && errno == EINTR) {
            }
        });
    {
        pc::SafeFile file(path.c_str());
        if (!file.write("nou", 3)) _exit(92);
        if (c.thread)
            pthread_kill(other.native_handle(), c.signal);
        else
            kill(getpid(), c.signal);
        // Where it is held, it waits in this thread; else it has ended the program by now.
        if (!eventually(
                [&] {
                    sigset_t pending;
                    sigpending(&pending);
                    return sigismember(&pending, c.signal) == 1;
                },
                5000))
            _exit(93);
        std::string why;
        if (!file.commit(why)) _exit(94);
    }
    _exit(0); // the signal was lost
}

TEST_P(HeldSignal, ArrivesOnceTheFileIsInPlaceAndEndsTheProgramAsItWouldHave) {
    const Interruption &c = GetParam();
    std::string dir = temp_dir(), path = dir + "/figura.png";
    ASSERT_TRUE(write_file(path, older));
    Pty pty;
    ASSERT_TRUE(pty.open()) << pty.error;
    int terminal = open(pty.theirs.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_interrupted(c, path, terminal);
    int status = 0;
    if (!eventually([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the child did not end";
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal);
    EXPECT_EQ(read_file(path), "nou") << "the save was finished first";
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"figura.png"});
    termios settings{};
    if (c.terminal) {
        ASSERT_EQ(tcgetattr(terminal, &settings), 0);
        EXPECT_TRUE(settings.c_lflag & ICANON) << "the terminal was given back";
    }
    close(terminal);
}

} // namespace
