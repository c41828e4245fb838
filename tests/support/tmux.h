// A private tmux server with one session, "t": its socket in a directory of its own, so that
// it neither sees nor is seen by any other tmux; killed with the object.
#pragma once
#include <string>
#include <vector>

#include "support/run.h"

class Tmux {
  public:
    Tmux();
    ~Tmux();
    Tmux(const Tmux &) = delete;
    Tmux &operator=(const Tmux &) = delete;

    // Any tmux command on this server, for 10 s at the most.
    RunResult operator()(std::vector<std::string> args);
    // The session, running the shell command; options go before it, such as {"-x", "160"}.
    RunResult new_session(const std::string &command, const std::vector<std::string> &options = {});
    void send_keys(std::vector<std::string> keys);
    // What the pane shows, with its colours and attributes as escape sequences when asked.
    std::string capture(bool with_colours = false);
    // A tmux format of the pane, such as #{alternate_on}, without its line end.
    std::string format(const std::string &format);
    void kill_server();

  private:
    std::string socket_;
    bool started_ = false;
};

// A shell script for a pane that runs `command` in dir and keeps there the terminal's settings
// before and after it (the files before and after) and its exit status (status), then keeps
// the pane open. The script itself takes Ctrl+C for no more than a key.
std::string pane_script(const std::string &dir, const std::string &command);
