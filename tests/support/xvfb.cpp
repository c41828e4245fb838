/*
 * The constructor starts the server with a pipe for its answer and blocks until a whole line, the
 * end of the pipe or the deadline. Only a whole, non-empty number sets display_; otherwise stop()
 * ends the child and leaves it empty.
 */
#include "support/xvfb.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "support/child.h"

Xvfb::Xvfb(const std::vector<std::string> &options) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    std::vector<std::string> argv{"Xvfb", "-displayfd", std::to_string(ready[1]), "-nolisten",
                                  "tcp"};
    argv.insert(argv.end(), options.begin(), options.end());
    server_ = std::make_unique<Child>(Spawn(argv, environment({})).keep(ready[1]));
    // With our copy of the write end open, a server that died would never show as end of file.
    close(ready[1]);
    // The server writes its display number and a new line once it takes connections; an end
    // of file before that is a server that has ended.
    std::string number;
    bool whole = false;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server_->started() && !whole) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        end - std::chrono::steady_clock::now())
                        .count();
        pollfd p{ready[0], POLLIN, 0};
        int r = left > 0 ? poll(&p, 1, static_cast<int>(left)) : 0;
        // An interrupted poll goes round again with the time left worked out afresh, so signals
        // don't extend the ten seconds.
        if (r < 0 && errno == EINTR) continue;
        char c;
        if (r <= 0 || read(ready[0], &c, 1) != 1) break;
        if (c == '\n')
            whole = true;
        else
            number += c;
    }
    close(ready[0]);
    if (!whole || number.empty()) {
        stop();
        return;
    }
    display_ = ":" + number;
}

Xvfb::~Xvfb() {
    stop();
}

void Xvfb::stop() {
    if (server_) {
        server_->signal(SIGTERM);
        server_->wait(5000);
        // Dropping the child lets the destructor call stop() again after an explicit one without
        // signalling twice.
        server_.reset();
    }
    display_.clear();
}
