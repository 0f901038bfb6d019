#include "sys/OutputFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sys/ErrorText.h"

namespace orvant {
namespace {

// The temporary file that a signal handler removes. Written only while the
// signals are blocked, read only by the handler.
char gTempPath[PATH_MAX];
volatile std::sig_atomic_t gHasTemp = 0;

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTempAndDie(int signal) {
    if (gHasTemp)
        ::unlink(gTempPath);
    // Die of the same signal, so that the parent sees how the run ended.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

// Blocks the cleanup signals for as long as it lives.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : kCleanupSignals)
            sigaddset(&set, s);
        ::sigprocmask(SIG_BLOCK, &set, &saved_);
    }
    ~SignalsBlocked() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t saved_;
};

void InstallCleanupHandlers() {
    for (const int s : kCleanupSignals) {
        struct sigaction old {};
        ::sigaction(s, nullptr, &old);
        if (old.sa_handler == SIG_IGN)
            continue;  // a signal ignored by whoever started us stays ignored
        struct sigaction action {};
        action.sa_handler = RemoveTempAndDie;
        sigemptyset(&action.sa_mask);
        for (const int other : kCleanupSignals)
            sigaddset(&action.sa_mask, other);
        ::sigaction(s, &action, nullptr);
    }
}

// Flushes the folder that holds `path`, so that a rename in it lasts.
int SyncFolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        return errno;
    // Some file systems cannot flush a folder; the rename stands anyway.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
    struct stat st {};
    const bool exists = ::stat(name_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        file_ = FileHandle(::open(name_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
        if (file_.Get() < 0)
            throw FileError(FileAction::Open, name_, errno);
        return;
    }
    target_ = name_;
    if (exists) {
        // Refused as a shell's redirection would refuse it, not replaced.
        if (::faccessat(AT_FDCWD, name_.c_str(), W_OK, AT_EACCESS) != 0)
            throw FileError(FileAction::Open, name_, errno);
        // Replace the file a symbolic link names, not the link.
        if (char* real = ::realpath(name_.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
    }
    const auto slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    temp_ = folder + "." + base + ".XXXXXX";
    if (temp_.size() >= sizeof gTempPath)
        throw FileError(FileAction::Create, name_, ENAMETOOLONG);
    {
        const SignalsBlocked blocked;
        file_ = FileHandle(::mkstemp(temp_.data()));
        if (file_.Get() < 0) {
            const int error = errno;
            temp_.clear();
            if (exists)  // the file is there: the folder is what refuses
                throw TempFileError(name_,
                                    folder.empty()       ? "."
                                    : folder.size() == 1 ? "/"
                                                         : folder.substr(0, slash),
                                    error);
            throw FileError(FileAction::Create, name_, error);
        }
        std::memcpy(gTempPath, temp_.c_str(), temp_.size() + 1);
        gHasTemp = 1;
        InstallCleanupHandlers();
    }
    mode_t mode = 0;
    if (exists) {
        // Keep the owner and group where the user may; failing that, the
        // group alone. Set-ID bits would hand the new content the owner's
        // rights, so they never come along.
        if (::fchown(file_.Get(), st.st_uid, st.st_gid) != 0 &&
            ::fchown(file_.Get(), static_cast<uid_t>(-1), st.st_gid) != 0) {
            // Neither may be kept: the new file is the user's own.
        }
        mode = st.st_mode & 01777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(file_.Get(), mode);
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() noexcept {
    file_.Close();
    if (!temp_.empty()) {
        const SignalsBlocked blocked;
        ::unlink(temp_.c_str());
        gHasTemp = 0;
        temp_.clear();
    }
}

// The error number of putting the temporary file in place, or 0.
int OutputFile::Replace() noexcept {
    // On the disk before it takes the target's name, so that a crash
    // leaves the old file or the whole new one.
    if (::fsync(file_.Get()) != 0)
        return errno;
    if (const int error = file_.Close())
        return error;
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        return errno;
    {
        const SignalsBlocked blocked;
        gHasTemp = 0;
        temp_.clear();
    }
    return SyncFolderOf(target_);
}

}  // namespace orvant
