// A file written beside its final name and put in place only once it is whole, so that a
// failed write never leaves half a picture, nor destroys the file that was there before. A file
// it replaces keeps its mode and, as far as the program may set them, its owner and group; one
// the user could not write in place is not replaced. While the file is unfinished, the signals
// that would end the program wait, so that none leaves it behind.
#pragma once
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

namespace pc {

// The reason for a failed system call on a file, in the program's language. A name not found
// means a missing folder, or, once the folder was found, one where no file can be made.
std::string reason(int err, bool folder_found);

class SafeFile {
  public:
    explicit SafeFile(const char *path);
    ~SafeFile(); // removes the unfinished file unless commit succeeded, then lets signals in
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;

    // Whether the file was created and every write so far went through.
    bool ok() const { return out_ && !error_; }
    // Why not, in the program's words.
    std::string failure() const { return reason(error_ ? error_ : EIO, folder_ >= 0); }
    // Appends the bytes; false, and nothing more written, once a write has failed.
    bool write(const void *data, size_t size);
    // Flushes and closes the file and gives it its final name; false with the reason of the
    // first failure otherwise, from the file's creation on.
    bool commit(std::string &why);

  private:
    std::string name_; // the file's name in its folder
    std::string temp_; // the unfinished file's name there
    int folder_ = -1;  // the folder, open once it was found
    FILE *out_ = nullptr;
    int error_ = 0; // errno of the first failure, 0 if none
    bool holding_ = false;
    bool created_ = false;
    bool done_ = false;
};

} // namespace pc
