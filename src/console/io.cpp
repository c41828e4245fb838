#include "console/io.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace pc {

namespace {

// Waits until fd is ready for events; a descriptor in blocking mode never gets here.
void wait_for(int fd, short events) {
    pollfd p{fd, events, 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

bool again(int err) {
    return err == EAGAIN || err == EWOULDBLOCK;
}

} // namespace

ssize_t read_some(int fd, char *buf, size_t len) {
    for (;;) {
        ssize_t r = ::read(fd, buf, len);
        if (r >= 0) return r;
        if (again(errno))
            wait_for(fd, POLLIN);
        else if (errno != EINTR)
            return -1;
    }
}

bool write_all(int fd, const char *s, size_t len) {
    while (len > 0) {
        ssize_t w = ::write(fd, s, len);
        if (w < 0) {
            if (again(errno))
                wait_for(fd, POLLOUT);
            else if (errno != EINTR)
                return false;
            continue;
        }
        if (w == 0) { // takes nothing and says no error: nowhere to write to
            errno = EIO;
            return false;
        }
        s += w;
        len -= static_cast<size_t>(w);
    }
    return true;
}

} // namespace pc
