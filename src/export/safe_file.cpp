#include "export/safe_file.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pc {

namespace {

// A hidden name for the unfinished file, as short whatever the target's length: mkstemp's six
// letters after a fixed stem. O_EXCL, not the letters, keeps it from taking another's file.
std::string temp_name(unsigned attempt) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long v = static_cast<unsigned long long>(now.tv_nsec) * 2654435761u ^
                           static_cast<unsigned long long>(now.tv_sec) ^
                           static_cast<unsigned long long>(getpid()) << 32 ^
                           attempt * 0x9E3779B97F4A7C15ull;
    std::string name = ".linecodes-";
    for (int i = 0; i < 6; ++i, v /= 62) name += letters[v % 62];
    return name;
}

} // namespace

SafeFile::SafeFile(const char *path) {
    std::string whole = path;
    size_t slash = whole.rfind('/');
    std::string folder = slash == std::string::npos ? "." : whole.substr(0, slash ? slash : 1);
    name_ = slash == std::string::npos ? whole : whole.substr(slash + 1);
    // Every name is taken in the folder, opened once: a path as long as the system takes leaves
    // room for the temporary name.
    folder_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        error_ = errno;
        return;
    }
    // A file at the target is replaced only where it could be written in place, and the new one
    // takes its permissions, owner and group. A symbolic link there is replaced, not followed:
    // a link planted in a shared folder must not send the picture elsewhere.
    struct stat old {};
    bool replaces = fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replaces && errno != ENOENT) {
        error_ = errno;
        return;
    }
    if (replaces && S_ISDIR(old.st_mode)) {
        error_ = EISDIR;
        return;
    }
    bool keeps = replaces && S_ISREG(old.st_mode);
    if (keeps && faccessat(folder_, name_.c_str(), W_OK, 0) != 0) {
        error_ = errno;
        return;
    }
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp_ = temp_name(attempt);
        // Private until it has the permissions of the file it replaces, else as any new file.
        fd = openat(folder_, temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    keeps ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error_ = errno;
        return;
    }
    created_ = true;
    // Only root may give a file away; anyone else's new file stays theirs.
    if (keeps && ((fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) ||
                  fchmod(fd, old.st_mode & 0777) != 0)) {
        error_ = errno;
        close(fd);
        return;
    }
    out_ = fdopen(fd, "wb");
    if (!out_) {
        error_ = errno;
        close(fd);
    }
}

SafeFile::~SafeFile() {
    if (out_) fclose(out_);
    if (created_ && !done_) unlinkat(folder_, temp_.c_str(), 0);
    if (folder_ >= 0) close(folder_);
}

bool SafeFile::write(const void *data, size_t size) {
    if (!ok()) return false;
    errno = 0;
    if (std::fwrite(data, 1, size, out_) == size) return true;
    error_ = errno ? errno : EIO;
    return false;
}

bool SafeFile::commit(std::string &why) {
    if (out_) {
        if (fflush(out_) != 0 && !error_) error_ = errno ? errno : EIO;
        if (fclose(out_) != 0 && !error_) error_ = errno ? errno : EIO;
        out_ = nullptr;
    }
    if (!error_ && renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0) error_ = errno;
    if (error_) {
        why = reason(error_, folder_ >= 0);
        return false;
    }
    done_ = true;
    return true;
}

std::string reason(int err, bool folder_found) {
    switch (err) {
    case ENOENT:
        // A folder that is there but takes no new file: /proc, or one removed meanwhile.
        return folder_found ? "in acest director nu se pot crea fisiere" : "directorul nu exista";
    case ENOTDIR:
        return "o parte a caii nu este director";
    case EISDIR:
    case ENOTEMPTY: // renaming onto a folder
        return "este un director";
    case EACCES:
    case EPERM:
        return "acces interzis";
    case EROFS:
        return "sistemul de fisiere poate fi doar citit";
    case ENOSPC:
        return "nu mai este loc pe disc";
    case EDQUOT:
        return "cota de disc este depasita";
    case EFBIG:
        return "fisierul ar depasi marimea permisa";
    case ENAMETOOLONG:
        return "numele este prea lung";
    case ELOOP:
        return "prea multe legaturi simbolice in cale";
    case EIO:
        return "eroare de intrare/iesire";
    case ETXTBSY:
        return "fisierul este un program care ruleaza";
    case EEXIST:
        return "numele este deja folosit";
    case EMFILE:
    case ENFILE:
        return "prea multe fisiere deschise";
    case ENOMEM:
        return "memorie insuficienta";
    default:
        return "eroare de sistem " + std::to_string(err);
    }
}

} // namespace pc
