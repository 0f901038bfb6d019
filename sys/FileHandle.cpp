/*
 * Moves an input forward by seeking if possible, otherwise by reading into a scratch buffer and
 * dropping the bytes.
 */
#include "sys/FileHandle.h"

#include <algorithm>

namespace orvant {

std::uint64_t SkipInput(NativeHandle handle, std::uint64_t count, std::vector<std::uint8_t>& scratch) {
    if (count == 0)
        return 0;
    if (const std::optional<std::uint64_t> sought = SeekForward(handle, count))
        return *sought;
    std::uint64_t left = count;
    while (left > 0) {
        // `scratch` must not be empty: a zero-byte read would look like the end of input.
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, scratch.size()));
        const std::size_t got = ReadSome(handle, scratch.data(), want);
        if (got == 0)
            break;
        left -= got;
    }
    return count - left;
}

}  // namespace orvant
