// An owned file handle and the loops that read from and write to one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <exception>
#include <vector>

namespace orvant {

// The system's handle of an open file: a descriptor on POSIX systems, a
// HANDLE on Windows.
#ifdef _WIN32
using NativeHandle = void*;
#else
using NativeHandle = int;
#endif

// A failed read or write, with the system's error number (errno, or
// GetLastError on Windows). The caller knows which file it was and turns
// it into a message.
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

// True for the error of writing to a pipe whose reader has gone.
bool IsBrokenPipe(int error) noexcept;

// An open file handle, closed on destruction.
class FileHandle {
public:
    FileHandle() noexcept;
    explicit FileHandle(NativeHandle handle) noexcept : handle_(handle) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    [[nodiscard]] NativeHandle Get() const noexcept { return handle_; }
    [[nodiscard]] bool IsOpen() const noexcept;

    // Closes the handle now; returns 0, or the system's error number.
    int Close() noexcept;

private:
    NativeHandle handle_;
};

NativeHandle StandardInput() noexcept;
NativeHandle StandardOutput() noexcept;

// Reads up to `size` bytes; returns 0 only at the end of the input. Retries
// on interruption, and waits for data on a non-blocking descriptor (a parent
// process may hand over one). Throws ReadError on failure.
std::size_t ReadSome(NativeHandle handle, void* buffer, std::size_t size);

// Writes all `size` bytes, retrying on interruption and short writes and
// waiting on a non-blocking descriptor. Throws WriteError on failure,
// including a write that makes no progress.
void WriteAll(NativeHandle handle, const void* data, std::size_t size);

// Moves the input past its next `count` bytes: a seek where it can seek,
// reading and dropping the bytes where it cannot, such as a pipe. Stops at
// the end of the input; returns the bytes it moved past, fewer than `count`
// only when the input ended first. Throws ReadError.
std::uint64_t SkipInput(NativeHandle handle, std::uint64_t count, std::vector<std::uint8_t>& scratch);

// Moves a regular file's position `count` bytes forward, but not past its
// end; returns the bytes moved past. Nothing, having done nothing, where the
// input cannot seek or its size says nothing (files under /proc report 0).
std::optional<std::uint64_t> SeekForward(NativeHandle handle, std::uint64_t count) noexcept;

// Moves a file's position back to its start; false where it cannot.
bool Rewind(NativeHandle handle) noexcept;

// Asks for a pipe large enough that its reader can drain one block while
// the next is made. Does nothing where that cannot be asked.
void EnlargePipe(NativeHandle handle, std::size_t size) noexcept;

}  // namespace orvant
