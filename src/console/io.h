// Reading and writing standard input and output whole: through signals, and also when the
// caller left them non-blocking, where a call that would wait says "again" instead of waiting.
// Only calls that are safe inside a signal handler.
#pragma once
#include <cstddef>
#include <sys/types.h>

namespace pc {

// Bytes read into buf, waiting for some when there are none yet; 0 at the end, -1 with errno on
// an error.
ssize_t read_some(int fd, char *buf, size_t len);
// Writes every byte, waiting while the descriptor is full; false with errno on an error.
bool write_all(int fd, const char *s, size_t len);

} // namespace pc
