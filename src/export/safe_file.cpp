#include "export/safe_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace pc {

SafeFile::SafeFile(const char *path) : path_(path), temp_(std::string(path) + ".XXXXXX") {
    int fd = mkstemp(temp_.data());
    if (fd < 0) {
        error_ = errno;
        return;
    }
    created_ = true;
    // mkstemp makes the file private; a saved picture gets the usual permissions.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    out_ = fdopen(fd, "wb");
    if (!out_) {
        error_ = errno;
        close(fd);
    }
}

SafeFile::~SafeFile() {
    if (out_) fclose(out_);
    if (created_ && !done_) unlink(temp_.c_str());
}

bool SafeFile::commit(std::string &reason_text) {
    if (!out_) return false;
    bool ok = fflush(out_) == 0 && !ferror(out_);
    if (!ok && !error_) error_ = errno ? errno : EIO;
    if (fclose(out_) != 0 && ok) {
        ok = false;
        error_ = errno;
    }
    out_ = nullptr;
    if (ok && rename(temp_.c_str(), path_.c_str()) != 0) {
        ok = false;
        error_ = errno;
    }
    if (!ok) {
        reason_text = reason(error_);
        return false;
    }
    done_ = true;
    return true;
}

std::string reason(int err) {
    switch (err) {
    case ENOENT:
        return "directorul nu exista";
    case EACCES:
    case EPERM:
        return "acces interzis";
    case EISDIR:
        return "este un director";
    case ENOTDIR:
        return "o parte a caii nu este director";
    case ENOSPC:
        return "nu mai este loc pe disc";
    case EROFS:
        return "sistemul de fisiere poate fi doar citit";
    case ENAMETOOLONG:
        return "numele este prea lung";
    case EDQUOT:
        return "cota de disc este depasita";
    case EIO:
        return "eroare de intrare/iesire";
    default:
        return std::strerror(err);
    }
}

} // namespace pc
