// Whether a desktop answers, found out with a bounded wait before SDL is asked to open a window
// on it: a server that takes the connection and then never replies would keep SDL, and the
// program, waiting for ever.
//
// An X server answers the first bytes a client sends, the connection setup, at once, also when it
// refuses them. The setup carries the desktop's cookie from the authority file, as every X client
// sends it, so that neither the server nor an ssh that forwards it takes the probe for an intruder.
// A Wayland compositor answers a sync request on its socket.
#include "display/desktop.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netdb.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pc {

namespace {

using Clock = std::chrono::steady_clock;

int left_ms(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool wait_for(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    for (;;) {
        int r = poll(&p, 1, left_ms(deadline));
        if (r > 0) return (p.revents & events) != 0;
        if (r == 0 || errno != EINTR) return false;
    }
}

constexpr int refused = -1, timed_out = -2;

// A connected socket, refused, or timed_out; connected without blocking, within the deadline.
int connect_by(int family, const sockaddr *address, socklen_t length, Clock::time_point deadline) {
    int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return refused;
    if (connect(fd, address, length) == 0) return fd;
    int result = refused, err = 0;
    socklen_t size = sizeof err;
    if (errno == EAGAIN) // a local server that takes no more connections
        result = timed_out;
    else if (errno == EINPROGRESS) {
        if (!wait_for(fd, POLLOUT, deadline))
            result = timed_out;
        else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &size) == 0 && err == 0)
            return fd;
    }
    close(fd);
    return result;
}

// A local socket by its path; abstract (the kernel's own names, no file) when it starts with @.
int connect_local(const std::string &path, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return refused;
    std::memcpy(address.sun_path, path.data(), path.size());
    socklen_t length = sizeof(sa_family_t) + path.size() + 1;
    if (path[0] == '@') {
        address.sun_path[0] = '\0';
        length = sizeof(sa_family_t) + path.size();
    }
    return connect_by(AF_UNIX, reinterpret_cast<sockaddr *>(&address), length, deadline);
}

// A host whose name cannot be looked up is left to SDL: it may know a way this does not.
constexpr int unknown_host = -3;

int connect_tcp(const std::string &host, int port, Clock::time_point deadline) {
    addrinfo hints{}, *found = nullptr;
    hints.ai_socktype = SOCK_STREAM;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return unknown_host;
    int fd = refused;
    for (addrinfo *a = found; a && fd < 0; a = a->ai_next)
        fd = connect_by(a->ai_family, a->ai_addr, a->ai_addrlen, deadline);
    freeaddrinfo(found);
    return fd;
}

// Sends request on the connection fd and waits for the first byte of the answer.
Answer answer_to(int fd, const std::string &request, Clock::time_point deadline) {
    if (fd == unknown_host) return Answer::Unknown;
    if (fd == timed_out) return Answer::Silent;
    if (fd < 0) return Answer::No;
    size_t sent = 0;
    bool ready = true;
    while (sent < request.size() && (ready = wait_for(fd, POLLOUT, deadline))) {
        ssize_t w = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (w < 0 && errno != EINTR && errno != EAGAIN) break;
        if (w > 0) sent += static_cast<size_t>(w);
    }
    Answer answer = Answer::No;
    char byte;
    if (!ready || (sent == request.size() && !wait_for(fd, POLLIN, deadline)))
        answer = Answer::Silent;
    else if (sent == request.size() && recv(fd, &byte, 1, 0) == 1)
        answer = Answer::Yes;
    close(fd);
    return answer;
}

// A DISPLAY taken apart: [host]:number[.screen], or a socket path before the last colon.
struct XDisplay {
    bool understood = false;
    std::string host; // empty, or "unix", for the local socket
    std::string socket_path;
    int number = 0;
};

XDisplay parse_display(const std::string &display) {
    XDisplay d;
    size_t colon = display.rfind(':');
    if (colon == std::string::npos || colon + 1 >= display.size()) return d;
    if (colon > 0 && display[colon - 1] == ':') return d; // another network than TCP/IP
    const char *digits = display.c_str() + colon + 1;
    char *end = nullptr;
    long number = std::strtol(digits, &end, 10);
    if (end == digits || number < 0 || number > 59535 || (*end && *end != '.')) return d;
    d.number = static_cast<int>(number);
    d.host = display.substr(0, colon);
    if (!d.host.empty() && d.host[0] == '/') d.socket_path = d.host, d.host.clear();
    d.understood = true;
    return d;
}

std::string big_endian_field(std::ifstream &in) {
    unsigned char size[2];
    if (!in.read(reinterpret_cast<char *>(size), 2)) return {};
    std::string field(size[0] << 8 | size[1], '\0');
    in.read(field.data(), static_cast<std::streamsize>(field.size()));
    return field;
}

struct Cookie {
    std::string name, data;
};

// The cookie of display number from the authority file: the entry of this machine (or of any
// machine) for that number, else any entry for it.
Cookie cookie_for(int number) {
    const char *file = std::getenv("XAUTHORITY");
    std::string path = file && *file ? file : "";
    if (path.empty() && std::getenv("HOME"))
        path = std::string(std::getenv("HOME")) + "/.Xauthority";
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    Cookie best, any;
    std::ifstream in(path, std::ios::binary);
    const std::string wanted = std::to_string(number);
    for (;;) {
        unsigned char family[2];
        if (!in.read(reinterpret_cast<char *>(family), 2)) break;
        std::string address = big_endian_field(in), num = big_endian_field(in);
        Cookie c{big_endian_field(in), big_endian_field(in)};
        if (!in) break;
        if (!num.empty() && num != wanted) continue;
        bool wild = family[0] == 0xFF && family[1] == 0xFF;
        if (best.name.empty() && (wild || address == host)) best = c;
        if (any.name.empty()) any = c;
    }
    return best.name.empty() ? any : best;
}

// The connection setup of an X client: little-endian, protocol 11.0, with its cookie.
std::string x_setup(const Cookie &cookie) {
    auto pad = [](std::string s) {
        s.resize((s.size() + 3) / 4 * 4, '\0');
        return s;
    };
    std::string setup = {'l', 0, 11, 0, 0, 0};
    for (size_t n : {cookie.name.size(), cookie.data.size()}) {
        setup += static_cast<char>(n & 0xFF);
        setup += static_cast<char>(n >> 8);
    }
    setup += std::string(2, '\0');
    return setup + pad(cookie.name) + pad(cookie.data);
}

} // namespace

Answer x11_answers(const char *display, int timeout_ms) {
    XDisplay d = parse_display(display);
    if (!d.understood) return Answer::Unknown;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    int fd = -1;
    if (!d.socket_path.empty())
        fd = connect_local(d.socket_path, deadline);
    else if (d.host.empty() || d.host == "unix") {
        std::string path = "/tmp/.X11-unix/X" + std::to_string(d.number);
        fd = connect_local(path, deadline);
        if (fd == refused) fd = connect_local("@" + path, deadline);
    } else
        fd = connect_tcp(d.host, 6000 + d.number, deadline);
    return answer_to(fd, x_setup(cookie_for(d.number)), deadline);
}

Answer wayland_answers(const char *display, int timeout_ms) {
    std::string path = display;
    if (path.empty()) return Answer::No;
    if (path[0] != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return Answer::No;
        path = std::string(runtime) + "/" + path;
    }
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // wl_display.sync(new callback 2): object 1, opcode 0, 12 bytes, in the machine's order.
    uint32_t sync[3] = {1, 12u << 16, 2};
    std::string request(reinterpret_cast<const char *>(sync), sizeof sync);
    return answer_to(connect_local(path, deadline), request, deadline);
}

} // namespace pc
