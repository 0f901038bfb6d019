#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "sys/AvailableMemory.h"

namespace orvant {
namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

}  // namespace

std::uint64_t AvailableMemory() {
    std::uint64_t available = kUnknown;

    // What the system can hand out without swapping others away.
    if (const auto meminfo = ReadSystemFile("/proc/meminfo"))
        available = ParseMemAvailable(*meminfo).value_or(kUnknown);

    // What the control group's limits leave: past them the kernel kills.
    const auto cgroups = ReadSystemFile("/proc/self/cgroup");
    const auto mountinfo = ReadSystemFile("/proc/self/mountinfo");
    if (cgroups && mountinfo)
        if (const auto group = FindMemoryCgroup(*cgroups, *mountinfo))
            available = std::min(available, CgroupMemoryLeft(*group).value_or(kUnknown));

    // What the address-space limit leaves beside what is mapped already.
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        std::uint64_t mapped = 0;
        if (const auto statm = ReadSystemFile("/proc/self/statm"))
            mapped = ParseLeadingNumber(*statm).value_or(0) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        const auto cap = static_cast<std::uint64_t>(limit.rlim_cur);
        available = std::min(available, cap > mapped ? cap - mapped : 0);
    }
    return available;
}

}  // namespace orvant
