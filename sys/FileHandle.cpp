#include "FileHandle.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace orvant {
namespace {

// Waits until `fd` is ready for `events`; false when it cannot wait.
bool WaitFor(int fd, short events) noexcept {
    struct pollfd ready {
        fd, events, 0
    };
    for (;;) {
        if (::poll(&ready, 1, -1) >= 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() { Close(); }

int FileHandle::Close() noexcept {
    if (fd_ < 0)
        return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    // Linux closes the descriptor even when close reports EINTR.
    return result == 0 || errno == EINTR ? 0 : errno;
}

std::size_t ReadSome(int fd, void* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        const int error = errno;
        if (error == EINTR)
            continue;
        if ((error == EAGAIN || error == EWOULDBLOCK) && WaitFor(fd, POLLIN))
            continue;
        throw ReadError(error);
    }
}

void WriteAll(int fd, const void* data, std::size_t size) {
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
        p += put;
        size -= static_cast<std::size_t>(put);
    }
}

}  // namespace orvant
