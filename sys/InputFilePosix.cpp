#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sys/ErrorText.h"
#include "sys/InputFile.h"

namespace orvant {
namespace {

// Opens `path` for reading with `flags` added, fills `st`, refuses a folder.
FileHandle OpenForReading(const std::string& path, int flags, struct stat& st) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | flags));
    if (file.Get() < 0 || ::fstat(file.Get(), &st) != 0)
        throw FileError(FileAction::Open, path, errno);
    if (S_ISDIR(st.st_mode))
        throw FileError(FileAction::Open, path, EISDIR);
    return file;
}

}  // namespace

InputFile::InputFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    struct stat st {};
    file_ = OpenForReading(path, O_NONBLOCK, st);
    if (!S_ISREG(st.st_mode))
        throw FileError(FileAction::Open, path, "Not a regular file");
    // Share with readers, not with a process that holds the file for itself.
    if (::flock(file_.Get(), LOCK_SH | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw FileError(FileAction::Open, path, "The file is locked by another process");
        if (errno != ENOLCK && errno != EOPNOTSUPP)  // file systems without locks
            throw FileError(FileAction::Open, path, errno);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

FileHandle OpenStream(const std::string& path) {
    struct stat st {};
    return OpenForReading(path, 0, st);
}

}  // namespace orvant
