// A build with no files of its own (the web page's, which hands its pictures to the browser to
// download): no file is made, and a save says so in one line.
#include "export/safe_file.h"
#include "texts/texts.h"

// The state of a file being written (safe_file.cpp) has nothing to keep here.
#pragma clang diagnostic ignored "-Wunused-private-field"

namespace pc {

SafeFile::SafeFile(const char *) : error_(ENOSYS) {}
SafeFile::~SafeFile() {}

bool SafeFile::write(const void *, size_t) {
    return false;
}

bool SafeFile::commit(std::string &why) {
    why = reason(error_, false);
    return false;
}

std::string reason(int, bool) {
    return text(Text::save_files_absent);
}

} // namespace pc
