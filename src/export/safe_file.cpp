#include "export/safe_file.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "texts/texts.h"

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

// The signals that end the program by default and come from outside it wait while a file is
// unfinished, then arrive and do what they would have done, through the handler of before: the
// saving thread blocks them, and one that the system hands to another thread meanwhile is
// passed on to the saving one. The file size limit is ignored instead, so that a write over it
// fails with EFBIG rather than ending the program. One save at a time, as the program makes.
const int held[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, SIGXCPU};
constexpr int held_count = sizeof held / sizeof held[0];

pthread_t saver;
sigset_t mask_before;
struct sigaction action_before[held_count], size_limit_before;

void pass_to_saver(int sig) {
    pthread_kill(saver, sig);
}

void hold_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : held) sigaddset(&set, sig);
    pthread_sigmask(SIG_BLOCK, &set, &mask_before);
    saver = pthread_self();
    struct sigaction pass {};
    pass.sa_handler = pass_to_saver;
    pass.sa_mask = set;
    pass.sa_flags = SA_RESTART;
    for (int k = 0; k < held_count; ++k) {
        sigaction(held[k], nullptr, &action_before[k]);
        if (action_before[k].sa_handler != SIG_IGN) sigaction(held[k], &pass, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &size_limit_before);
}

void release_signals() {
    for (int k = 0; k < held_count; ++k) sigaction(held[k], &action_before[k], nullptr);
    sigaction(SIGXFSZ, &size_limit_before, nullptr);
    pthread_sigmask(SIG_SETMASK, &mask_before, nullptr); // what came meanwhile arrives here
}

// 0, or why the file at the target may not be replaced. A file there is replaced only where it
// could be written in place, and the new one then takes its permissions, owner and group
// (keeps). A symbolic link is replaced, not followed: a link planted in a shared folder must
// not send the picture elsewhere.
int check_target(int folder, const char *name, struct stat &old, bool &keeps) {
    if (fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(old.st_mode)) return EISDIR;
    keeps = S_ISREG(old.st_mode);
    return keeps && faccessat(folder, name, W_OK, 0) != 0 ? errno : 0;
}

// The unfinished file under a name of its own in the folder; -1 with errno if none.
int create_temp(int folder, std::string &name, mode_t mode) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        name = temp_name(attempt);
        int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// 0, or why the new file could not take the older one's permissions. Only root may give a file
// away: anyone else's new file stays theirs.
int take_over(int fd, const struct stat &old) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) return errno;
    return fchmod(fd, old.st_mode & 0777) != 0 ? errno : 0;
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
    struct stat old {};
    bool keeps = false;
    error_ = check_target(folder_, name_.c_str(), old, keeps);
    if (error_) return;
    hold_signals();
    holding_ = true;
    // Private until it has the permissions of the file it replaces, else as any new file.
    int fd = create_temp(folder_, temp_, keeps ? 0600 : 0666);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    created_ = true;
    if (keeps) error_ = take_over(fd, old);
    if (!error_ && !(out_ = fdopen(fd, "wb"))) error_ = errno;
    if (!out_) close(fd);
}

SafeFile::~SafeFile() {
    if (out_) fclose(out_);
    if (created_ && !done_) unlinkat(folder_, temp_.c_str(), 0);
    if (folder_ >= 0) close(folder_);
    if (holding_) release_signals();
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
        return text(folder_found ? Text::why_no_new_files : Text::why_no_folder);
    case ENOTDIR:
        return text(Text::why_not_folder);
    case EISDIR:
    case ENOTEMPTY: // renaming onto a folder
        return text(Text::why_is_folder);
    case EACCES:
    case EPERM:
        return text(Text::why_denied);
    case EROFS:
        return text(Text::why_read_only);
    case ENOSPC:
        return text(Text::why_no_space);
    case EDQUOT:
        return text(Text::why_quota);
    case EFBIG:
        return text(Text::why_too_big);
    case ENAMETOOLONG:
        return text(Text::why_name_too_long);
    case ELOOP:
        return text(Text::why_link_loop);
    case EIO:
        return text(Text::why_io);
    case ETXTBSY:
        return text(Text::why_running_program);
    case EEXIST:
        return text(Text::why_name_taken);
    case EMFILE:
    case ENFILE:
        return text(Text::why_too_many_open);
    case ENOMEM:
        return text(Text::why_no_memory);
    default:
        return text(Text::why_system_error, {std::to_string(err)});
    }
}

} // namespace pc
