#include "sys/InputFile.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "sys/AvailableMemory.h"
#include "sys/Exception.h"

namespace orvant {
namespace {

Exception StreamReadError() { return Exception("Stream read error"); }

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
std::size_t Read(NativeHandle fd, std::uint8_t* buffer, std::size_t size) {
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

std::vector<std::uint8_t> InputFile::ReadAll() { return size_ == 0 ? ReadToEnd() : ReadAt(0, size_); }

std::vector<std::uint8_t> InputFile::ReadAt(std::uint64_t start, std::uint64_t count, const ReadStep& step,
                                            std::size_t stepSize) {
    RequireInMemorySize(count);
    std::vector<std::uint8_t> bytes;
    Resize(bytes, static_cast<std::size_t>(count));
    if (start > 0 && SeekForward(file_.Get(), start) != start)
        throw StreamReadError();  // the file shrank after it was opened
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t most = step ? std::min(std::max<std::size_t>(stepSize, 1), bytes.size() - done)
                                      : bytes.size() - done;
        const std::size_t got = Read(file_.Get(), bytes.data() + done, most);
        if (got == 0)
            throw StreamReadError();  // the file shrank after it was opened
        done += got;
        if (step && !step(done)) {
            bytes.resize(done);
            break;
        }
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
        const std::size_t got = Read(file_.Get(), bytes.data() + done, bytes.size() - done);
        if (got == 0)
            break;
        done += got;
    }
    RequireInMemorySize(done);
    bytes.resize(done);
    return bytes;
}

}  // namespace orvant
