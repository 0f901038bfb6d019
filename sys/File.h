// Opening and reading input files, with the program's error messages:
//   Cannot open file "NAME". REASON
//   Stream read error
//   Out of memory
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Exception.h"

namespace orvant {

// The system's description of an error number, without trailing blanks,
// line breaks and periods.
std::string SystemErrorText(int error);

// "Cannot open file "NAME". REASON" as an Exception.
Exception CannotOpenFile(const std::string& name, const std::string& reason);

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

private:
    int fd_ = -1;
};

// A regular file opened for reading whole, while other readers may share it
// and no writer holds it. Opening never waits: a FIFO, a device, a
// directory or a file that another process has locked for itself is
// refused at once with CannotOpenFile.
class InputFile {
public:
    explicit InputFile(const std::string& path);

    // The size the file had when it was opened.
    [[nodiscard]] std::uint64_t Size() const noexcept { return size_; }

    // Reads exactly Size() bytes. Throws "Out of memory while expanding
    // memory stream" when Size(), rounded up to 8 KiB, exceeds 2^31 - 1,
    // "Out of memory" when the bytes cannot be held, and "Stream read error" when the file yields fewer bytes or
    // reading fails.
    [[nodiscard]] std::vector<std::uint8_t> ReadAll();

private:
    FileHandle file_;
    std::uint64_t size_ = 0;
};

// Opens `path` as a stream of bytes for reading front to back: a regular
// file, a FIFO, a device or a socket. A directory is refused.
FileHandle OpenStream(const std::string& path);

// Reads up to `size` bytes, retrying on interruption; returns 0 at the end.
// Throws "Stream read error" on failure.
std::size_t ReadSome(int fd, void* buffer, std::size_t size);

// Memory this process can still obtain, in bytes: the smaller of what the
// system has available and what the address-space limit leaves. UINT64_MAX
// when neither is known.
std::uint64_t AvailableMemory();

}  // namespace orvant
