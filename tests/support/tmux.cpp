/*
 * Each operation is one run of the tmux client through operator(), which puts the private socket
 * before the arguments. Keys, captures and formats all name session "t", so new_session has to
 * succeed first. Success there also sets started_, without which kill_server sends nothing.
 */
#include "support/tmux.h"

#include "support/files.h"

Tmux::Tmux() : socket_(temp_dir() + "/tmux") {}

Tmux::~Tmux() {
    kill_server();
}

RunResult Tmux::operator()(std::vector<std::string> args) {
    args.insert(args.begin(), {"tmux", "-S", socket_});
    return run(args, "", {}, 10000);
}

RunResult Tmux::new_session(const std::string &command, const std::vector<std::string> &options) {
    std::vector<std::string> args{"new-session", "-d", "-s", "t"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(command);
    RunResult r = (*this)(args);
    // A later session that fails leaves the flag set, since the server of an earlier one may still
    // run.
    started_ = started_ || r.status == 0;
    return r;
}

void Tmux::send_keys(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"send-keys", "-t", "t"});
    (*this)(keys);
}

std::string Tmux::capture(bool with_colours) {
    if (with_colours) return (*this)({"capture-pane", "-p", "-e", "-t", "t"}).out;
    return (*this)({"capture-pane", "-p", "-t", "t"}).out;
}

std::string Tmux::format(const std::string &format) {
    std::string out = (*this)({"display-message", "-p", "-t", "t", format}).out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

void Tmux::kill_server() {
    if (started_) (*this)({"kill-server"});
    started_ = false;
}

std::string pane_script(const std::string &dir, const std::string &command) {
    // A trapped signal returns to its default in the command, whereas an ignored one would stay
    // ignored there.
    std::string script = "trap true INT\n";
    script += "cd '" + dir + "'\n";
    script += "stty -g > before\n";
    script += command + "\n";
    // This must directly follow the command, as $? holds only the latest status.
    script += "echo $? > status\n";
    script += "stty -g > after\n";
    script += "exec sleep 600\n";
    return script;
}
