// Opening files for reading, with the program's error messages:
//   Cannot open file "NAME". REASON
//   Stream read error
//   Out of memory
//   Out of memory while expanding memory stream
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

    // Told the bytes read so far, after each step of a read; false stops it.
    using ReadStep = std::function<bool(std::uint64_t done)>;

    // Reads `count` bytes from `start`, of a file that reported a size of
    // at least start + count: the part of it that a caller chose, with the
    // same errors as ReadAll. With `step`, the bytes come in steps of at
    // most `stepSize`, and a step that says stop ends the read with the
    // bytes so far.
    static constexpr std::size_t kReadStep = std::size_t{8} << 20;
    [[nodiscard]] std::vector<std::uint8_t> ReadAt(std::uint64_t start, std::uint64_t count,
                                                   const ReadStep& step = {}, std::size_t stepSize = kReadStep);

private:
    std::vector<std::uint8_t> ReadToEnd();

    FileHandle file_;
    std::uint64_t size_ = 0;
};

// Opens `path` as a stream of bytes for reading front to back: a regular
// file, a FIFO, a device or a socket. A directory is refused.
FileHandle OpenStream(const std::string& path);

}  // namespace orvant
