// linecodes: reads the command line, picks how the screen is shown, runs the program.
#include <cstdio>
#include <string>

#include "display/display.h"
#include "export/export.h"
#include "flow/program.h"
#include "options.h"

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

int main(int argc, char **argv) {
    Options options;
    std::string message;
    switch (parse_options(argc, argv, options, message)) {
    case Parsed::Message:
        std::fputs(message.c_str(), stdout);
        return 0;
    case Parsed::Error:
        std::fputs(message.c_str(), stderr);
        return 2;
    case Parsed::Run:
        break;
    }
    pc::set_display(options.display);
    pc::save_screen_to(options.save);
    int status = program();
    if (!pc::save_error().empty()) {
        std::fprintf(stderr, "%s\n", pc::save_error().c_str());
        if (status == 0) status = 1;
    }
    return status;
}
