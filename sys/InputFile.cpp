#include "InputFile.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AvailableMemory.h"
#include "ErrorText.h"

namespace orvant {
namespace {

Exception StreamReadError() { return Exception("Stream read error"); }
Exception OutOfMemory() { return Exception("Out of memory"); }

// Opens `path` for reading with `flags` added, fills `st`, refuses a folder.
FileHandle OpenForReading(const std::string& path, int flags, struct stat& st) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | flags));
    if (file.Fd() < 0 || ::fstat(file.Fd(), &st) != 0)
        throw FileError(FileAction::Open, path, errno);
    if (S_ISDIR(st.st_mode))
        throw FileError(FileAction::Open, path, EISDIR);
    return file;
}

// Resizes `bytes`, turning an allocation failure into "Out of memory".
void Resize(std::vector<std::uint8_t>& bytes, std::size_t size) {
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    } catch (const std::length_error&) {
        throw OutOfMemory();
    }
}

// Reads into `buffer`; a failed read is the stream's read error.
std::size_t Read(int fd, std::uint8_t* buffer, std::size_t size) {
    try {
        return ReadSome(fd, buffer, size);
    } catch (const ReadError&) {
        throw StreamReadError();
    }
}

}  // namespace

void RequireInMemorySize(std::uint64_t size) {
    if (size > kMaxInMemorySize)
        throw Exception("Out of memory while expanding memory stream");
}

InputFile::InputFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    struct stat st {};
    file_ = OpenForReading(path, O_NONBLOCK, st);
    if (!S_ISREG(st.st_mode))
        throw FileError(FileAction::Open, path, "Not a regular file");
    // Share with readers, not with a process that holds the file for itself.
    if (::flock(file_.Fd(), LOCK_SH | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw FileError(FileAction::Open, path, "The file is locked by another process");
        if (errno != ENOLCK && errno != EOPNOTSUPP)  // file systems without locks
            throw FileError(FileAction::Open, path, errno);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::uint8_t> InputFile::ReadAll() {
    if (size_ == 0)
        return ReadToEnd();
    RequireInMemorySize(size_);
    std::vector<std::uint8_t> bytes;
    Resize(bytes, static_cast<std::size_t>(size_));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t got = Read(file_.Fd(), bytes.data() + done, bytes.size() - done);
        if (got == 0)
            throw StreamReadError();  // the file shrank after it was opened
        done += got;
    }
    return bytes;
}

std::vector<std::uint8_t> InputFile::ReadToEnd() {
    // The size is known only at the end: grow the copy as the bytes come,
    // under the same limits as a file of known size.
    std::vector<std::uint8_t> bytes;
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // One byte beyond the limit is room enough to see it passed.
            RequireInMemorySize(done > kMaxInMemorySize ? done : 0);
            const std::uint64_t size =
                std::min(std::max<std::uint64_t>(64 * 1024, 2 * std::uint64_t{done}), kMaxInMemorySize + 1);
            if (size - done > AvailableMemory())
                throw OutOfMemory();
            Resize(bytes, static_cast<std::size_t>(size));
        }
        const std::size_t got = Read(file_.Fd(), bytes.data() + done, bytes.size() - done);
        if (got == 0)
            break;
        done += got;
    }
    RequireInMemorySize(done);
    bytes.resize(done);
    return bytes;
}

FileHandle OpenStream(const std::string& path) {
    struct stat st {};
    return OpenForReading(path, 0, st);
}

}  // namespace orvant
