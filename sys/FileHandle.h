// An owned file descriptor and the loops that read from and write to one.
#pragma once

#include <cstddef>
#include <exception>

namespace orvant {

// A failed read or write, with the system's error number. The caller knows
// which file it was and turns it into a message.
class SystemError : public std::exception {
public:
    explicit SystemError(int error) noexcept : error_(error) {}
    [[nodiscard]] int Error() const noexcept { return error_; }
    [[nodiscard]] const char* what() const noexcept override { return "system error"; }

private:
    int error_;
};

class ReadError : public SystemError {
    using SystemError::SystemError;
};

class WriteError : public SystemError {
    using SystemError::SystemError;
};

// An open file descriptor, closed on destruction.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) noexcept : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    [[nodiscard]] int Fd() const noexcept { return fd_; }

    // Closes the descriptor now; returns 0, or the error number of close.
    int Close() noexcept;

private:
    int fd_ = -1;
};

// Reads up to `size` bytes; returns 0 only at the end of the input. Retries
// on interruption, and waits for data on a non-blocking descriptor (a parent
// process may hand over one). Throws ReadError on failure.
std::size_t ReadSome(int fd, void* buffer, std::size_t size);

// Writes all `size` bytes, retrying on interruption and short writes and
// waiting on a non-blocking descriptor. Throws WriteError on failure,
// including a write that makes no progress.
void WriteAll(int fd, const void* data, std::size_t size);

}  // namespace orvant
