// A file written beside its final name and put in place only once it is whole, so that a
// failed write never leaves half a picture, nor destroys the file that was there before.
#pragma once
#include <cstdio>
#include <string>

namespace pc {

class SafeFile {
  public:
    explicit SafeFile(const char *path);
    ~SafeFile(); // removes the unfinished file unless commit succeeded
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    FILE *out() const { return out_; }   // null when it could not be created
    int error() const { return error_; } // errno of the first failure, 0 if none
    // Flushes and closes the file and gives it its final name; false with a reason otherwise.
    bool commit(std::string &reason_text);

  private:
    std::string path_, temp_;
    FILE *out_ = nullptr;
    int error_ = 0;
    bool created_ = false;
    bool done_ = false;
};

// The reason for a failed system call on a file, in the program's language.
std::string reason(int err);

} // namespace pc
