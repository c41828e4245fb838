// linecodes: reads the command line, picks how the screen is shown, runs the program.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "console/console.h"
#include "display/display.h"
#include "export/safe_file.h"
#include "flow/program.h"
#include "options.h"
#include "quiz_files/quiz_export.h"
#include "saving.h"
#include "texts/shown_value.h"
#include "texts/texts.h"
#include "views/program.h"

#if defined(__SANITIZE_ADDRESS__)
// libdbus, which SDL's video starts, keeps for good what it read in a failed look for the
// desktop's session bus: not ours to free, and no leak of this program.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" const char *__lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

// A message as one line: a character of the user's (a path, an option) that could split the
// line, drive the terminal or turn the text around is shown as its escape.
std::string one_line(const std::string &message) {
    return escaped(message);
}

void say(const std::string &message) {
    std::fprintf(stderr, "%s\n", one_line(message).c_str());
}

// Why standard output could not take what was written to it.
std::string output_lost(int err) {
    if (err == EPIPE) return text(Text::output_closed);
    return text(Text::output_failed, {pc::reason(err, true)});
}

// The keeper of the program's screens, which saves the last. Where the screen is shown nowhere
// and the keys come from a terminal, the wait would be silent: its first screen says, in one
// line, what is saved and what ends the run.
void keep(const pc::Settled &screen) {
    save_files(screen);
    static bool said = false;
    // The exercises wait for no key at their end.
    const std::string &view = screen.caption.text("view");
    if (said || view == "quiz" || !pc::shown_nowhere() || !isatty(STDIN_FILENO)) return;
    said = true;
    std::string files;
    for (const std::string &path : save_targets()) files += (files.empty() ? "" : ", ") + path;
    if (!files.empty())
        files = text(screen.last ? Text::unseen_saved : Text::unseen_saved_later, {files});
    Text waits = screen.last      ? Text::unseen_wait
                 : view != "step" ? Text::unseen_explore
                                  : Text::unseen_step;
    say(text(waits, {files}));
}

} // namespace

int main(int argc, char **argv) {
    // A closed output is noticed where it is written, and the run goes on to save its screen.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    std::string message;
    switch (parse_options(argc, argv, options, message)) {
    case Parsed::Message:
        if (std::fputs(message.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
            say(output_lost(errno));
            return 1;
        }
        return 0;
    case Parsed::Error:
        if (!message.empty() && message.back() == '\n') message.pop_back();
        say(message);
        return 2;
    case Parsed::Run:
        break;
    }
    if (!options.exported.empty()) {
        std::string error;
        int status = export_quiz(options.run, options.exported, error);
        if (status != 0) say(error);
        return status;
    }
    // A file that cannot be saved is said before the dialogue, not after twenty bits were typed.
    for (const std::string &path : options.saves)
        if (std::string refused = save_refused(path); !refused.empty()) {
            say(refused);
            return 1;
        }
    pc::set_display(options.display);
    save_screen_to(options.saves, options.scale);
    pc::set_keeper(keep);
    int status = program(options.run);
    if (pc::output_error() != 0) {
        say(output_lost(pc::output_error()));
        status = 1;
    }
    for (const std::string &error : save_errors()) {
        say(error);
        status = 1;
    }
    return status;
}
