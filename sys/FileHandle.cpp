#include "sys/FileHandle.h"

#include <algorithm>

namespace orvant {

void SkipInput(NativeHandle handle, std::uint64_t count, std::vector<std::uint8_t>& scratch) {
    if (count == 0 || SeekForward(handle, count))
        return;
    while (count > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(count, scratch.size()));
        const std::size_t got = ReadSome(handle, scratch.data(), want);
        if (got == 0)
            return;
        count -= got;
    }
}

}  // namespace orvant
