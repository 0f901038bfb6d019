#include "File.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvant {
namespace {

Exception StreamReadError() { return Exception("Stream read error"); }

// Opens `path` for reading with `flags` added, fills `st`, refuses a folder.
FileHandle OpenForReading(const std::string& path, int flags, struct stat& st) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | flags));
    if (file.Fd() < 0 || ::fstat(file.Fd(), &st) != 0)
        throw CannotOpenFile(path, SystemErrorText(errno));
    if (S_ISDIR(st.st_mode))
        throw CannotOpenFile(path, SystemErrorText(EISDIR));
    return file;
}

}  // namespace

std::string SystemErrorText(int error) {
    std::string text = std::strerror(error);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.' || text.back() == '\r' || text.back() == '\n' ||
                             text.back() == '\t'))
        text.pop_back();
    return text;
}

Exception CannotOpenFile(const std::string& name, const std::string& reason) {
    return Exception("Cannot open file \"" + name + "\". " + reason);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

InputFile::InputFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    struct stat st {};
    file_ = OpenForReading(path, O_NONBLOCK, st);
    if (!S_ISREG(st.st_mode))
        throw CannotOpenFile(path, "Not a regular file");
    // Share with readers, not with a process that holds the file for itself.
    if (::flock(file_.Fd(), LOCK_SH | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw CannotOpenFile(path, "The file is locked by another process");
        if (errno != ENOLCK && errno != EOPNOTSUPP)  // file systems without locks
            throw CannotOpenFile(path, SystemErrorText(errno));
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

std::vector<std::uint8_t> InputFile::ReadAll() {
    // The copy counts its size as a signed 32-bit number and asks for its
    // memory in whole 8 KiB blocks.
    constexpr std::uint64_t block = 8192;
    if ((size_ + block - 1) / block * block > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw Exception("Out of memory while expanding memory stream");
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size_));
    } catch (const std::bad_alloc&) {
        throw Exception("Out of memory");
    } catch (const std::length_error&) {
        throw Exception("Out of memory");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t got = ReadSome(file_.Fd(), bytes.data() + done, bytes.size() - done);
        if (got == 0)
            throw StreamReadError();  // the file shrank after it was opened
        done += got;
    }
    return bytes;
}

FileHandle OpenStream(const std::string& path) {
    struct stat st {};
    return OpenForReading(path, 0, st);
}

std::size_t ReadSome(int fd, void* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw StreamReadError();
    }
}

std::uint64_t AvailableMemory() {
    std::uint64_t available = std::numeric_limits<std::uint64_t>::max();

    // What the system can hand out without swapping others away.
    std::ifstream meminfo("/proc/meminfo");
    for (std::string key; meminfo >> key;) {
        std::uint64_t kib = 0;
        if (key == "MemAvailable:" && meminfo >> kib) {
            available = kib * 1024;
            break;
        }
        meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }

    // What the address-space limit leaves beside what is mapped already.
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        std::uint64_t mapped = 0;
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        if (statm >> pages)
            mapped = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        const auto cap = static_cast<std::uint64_t>(limit.rlim_cur);
        available = std::min(available, cap > mapped ? cap - mapped : 0);
    }
    return available;
}

}  // namespace orvant
