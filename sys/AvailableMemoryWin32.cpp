#include <windows.h>

#include <algorithm>

#include "sys/AvailableMemory.h"

namespace orvant {

std::uint64_t AvailableMemory() {
    // Physical memory, and the address space still free: in a 32-bit
    // process the latter runs out first.
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status))
        return UINT64_MAX;
    return std::min<std::uint64_t>(status.ullAvailPhys, status.ullAvailVirtual);
}

}  // namespace orvant
