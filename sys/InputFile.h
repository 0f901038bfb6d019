// Opening files for reading, with the program's error messages:
//   Cannot open file "NAME". REASON
//   Stream read error
//   Out of memory
//   Out of memory while expanding memory stream
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sys/FileHandle.h"

namespace orvant {

// The largest file the in-memory copy holds: its size is a signed 32-bit
// count, and it asks for memory in whole 8 KiB blocks, so 2^31 - 8192.
inline constexpr std::uint64_t kMaxInMemorySize = 0x7FFFE000;

// Throws "Out of memory while expanding memory stream" when `size` bytes do
// not fit the in-memory copy.
void RequireInMemorySize(std::uint64_t size);

// A regular file opened for reading whole, shared with other readers. On
// Windows no writer may hold it: a file open for writing is refused, and
// none can open it for writing while it is read. POSIX has no such share
// rule: there, only a file under another process's exclusive lock (flock)
// is refused, and a writer that takes no lock is not kept out. Opening
// never waits: a FIFO, a device, a directory or a locked file is refused at
// once with "Cannot open file".
class InputFile {
public:
    explicit InputFile(const std::string& path);

    // The size the file reported when it was opened. Files such as those
    // under /proc report 0 and still have content.
    [[nodiscard]] std::uint64_t Size() const noexcept { return size_; }

    // Reads the whole file. A file that reported a size must yield exactly
    // that many bytes; one that reported 0 is read to its end. Throws the
    // in-memory size message first, then "Out of memory" when the bytes
    // cannot be held, and "Stream read error" when the file yields fewer
    // bytes than its size or reading fails.
    [[nodiscard]] std::vector<std::uint8_t> ReadAll();

    // Reads `count` bytes from `start`, of a file that reported a size of
    // at least start + count: the part of it that a caller chose, with the
    // same errors as ReadAll.
    [[nodiscard]] std::vector<std::uint8_t> ReadAt(std::uint64_t start, std::uint64_t count);

private:
    std::vector<std::uint8_t> ReadToEnd();

    FileHandle file_;
    std::uint64_t size_ = 0;
};

// Opens `path` as a stream of bytes for reading front to back: a regular
// file, a FIFO, a device or a socket. A directory is refused.
FileHandle OpenStream(const std::string& path);

}  // namespace orvant
