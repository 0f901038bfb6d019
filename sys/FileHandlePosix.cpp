/*
 * Implements the owned handle and its transfer loops on POSIX descriptors, with -1 standing for no
 * handle. Reads and writes try the system call first; when a non-blocking descriptor is not ready,
 * they sleep in WaitFor and try again. Other failures leave them as ReadError or WriteError with
 * the errno value, while the seeking functions tell of failure through their return value.
 */
#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sys/FileHandle.h"

namespace orvant {
namespace {

// Waits until `fd` is ready for `events`; false when it cannot wait.
bool WaitFor(int fd, short events) noexcept {
    struct pollfd ready {
        fd, events, 0
    };
    for (;;) {
        // The timeout of -1 waits without limit. A hang-up or error on the descriptor also ends
        // the wait with true, and the caller's repeated read or write then meets it.
        if (::poll(&ready, 1, -1) >= 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

}  // namespace

bool IsBrokenPipe(int error) noexcept { return error == EPIPE; }

FileHandle::FileHandle() noexcept : handle_(-1) {}

FileHandle::FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() { Close(); }

bool FileHandle::IsOpen() const noexcept { return handle_ >= 0; }

int FileHandle::Close() noexcept {
    if (handle_ < 0)
        return 0;
    const int result = ::close(handle_);
    // Forgotten even when close fails, so that the destructor cannot close a number the system has
    // since given to another file.
    handle_ = -1;
    // Linux closes the descriptor even when close reports EINTR.
    return result == 0 || errno == EINTR ? 0 : errno;
}

NativeHandle StandardInput() noexcept { return STDIN_FILENO; }
NativeHandle StandardOutput() noexcept { return STDOUT_FILENO; }

std::size_t ReadSome(NativeHandle fd, void* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // Saved before WaitFor, whose poll may overwrite errno: the exception must carry the error
        // of the read.
        const int error = errno;
        if (error == EINTR)
            continue;
        if ((error == EAGAIN || error == EWOULDBLOCK) && WaitFor(fd, POLLIN))
            continue;
        throw ReadError(error);
    }
}

void WriteAll(NativeHandle fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(fd, p, size);
        if (put < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if ((error == EAGAIN || error == EWOULDBLOCK) && WaitFor(fd, POLLOUT))
                continue;
            throw WriteError(error);
        }
        // A write that takes nothing would repeat for ever.
        if (put == 0)
            throw WriteError(EIO);
        // After a short write of 4096 out of 10000 bytes, the next round offers the remaining
        // 5904.
        p += put;
        size -= static_cast<std::size_t>(put);
    }
}

std::optional<std::uint64_t> SeekForward(NativeHandle fd, std::uint64_t count) noexcept {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
        return std::nullopt;
    const off_t here = ::lseek(fd, 0, SEEK_CUR);
    if (here < 0)
        return std::nullopt;
    // With size 1000, position 900 and count 300, left and step are 100. A position beyond the end
    // gives a negative difference, which without the clamp would turn into a huge unsigned count.
    const auto left = static_cast<std::uint64_t>(std::max<off_t>(st.st_size - here, 0));
    const std::uint64_t step = std::min(count, left);
    if (::lseek(fd, static_cast<off_t>(step), SEEK_CUR) < 0)
        return std::nullopt;
    return step;
}

bool Rewind(NativeHandle fd) noexcept { return ::lseek(fd, 0, SEEK_SET) == 0; }

void EnlargePipe([[maybe_unused]] NativeHandle fd, [[maybe_unused]] std::size_t size) noexcept {
#ifdef F_SETPIPE_SZ
    (void)::fcntl(fd, F_SETPIPE_SZ, static_cast<int>(size));
#endif
}

}  // namespace orvant
