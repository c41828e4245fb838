// linecodes: reads the command line, picks how the screen is shown, runs the program.
#include <cstdio>
#include <string>

#include "flow/program.h"
#include "options.h"
#include "platform/display.h"
#include "platform/export.h"

namespace {

const pc::Display *choose_display(DisplayMode mode) {
    switch (mode) {
    case DisplayMode::Window:
        std::fputs("linecodes: fereastra nu este inca disponibila; ecranul nu se arata\n", stderr);
        break;
    case DisplayMode::Terminal:
        std::fputs("linecodes: afisarea in terminal nu este inca disponibila; ecranul nu se "
                   "arata\n",
                   stderr);
        break;
    case DisplayMode::Auto:
    case DisplayMode::None:
        break;
    }
    return &pc::display_none;
}

} // namespace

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
    pc::set_display(choose_display(options.display));
    pc::save_screen_to(options.save);
    int status = program();
    if (!pc::save_error().empty()) {
        std::fprintf(stderr, "%s\n", pc::save_error().c_str());
        if (status == 0) status = 1;
    }
    return status;
}
