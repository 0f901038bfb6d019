// How much memory this process can still obtain, so that a large request
// can be refused with a message instead of the process being killed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvant {

// Memory this process can still obtain, in bytes: the least of what the
// system has available, what the address-space limit leaves, and what the
// memory limits of its control group and that group's ancestors leave.
// UINT64_MAX when none of these is known.
std::uint64_t AvailableMemory();

// The pieces of AvailableMemory, apart so that they can be tested on
// fixture files.

// The whole text of a small system file such as /proc/meminfo; nullopt
// when it cannot be read.
std::optional<std::string> ReadSystemFile(const std::string& path);

// The leading decimal number of `text`, after blanks.
std::optional<std::uint64_t> ParseLeadingNumber(std::string_view text);

// MemAvailable of /proc/meminfo's text, in bytes.
std::optional<std::uint64_t> ParseMemAvailable(std::string_view meminfo);

// Where the process's memory control group lives in the file system.
struct MemoryCgroup {
    std::string folder;      // the group's own folder
    std::string mountPoint;  // the hierarchy's mount point: the walk up stops here
    bool unified = false;    // cgroup v2 (memory.max) rather than v1 (memory.limit_in_bytes)
};

// Finds the group from the texts of /proc/self/cgroup and
// /proc/self/mountinfo; nullopt when no memory controller is mounted.
std::optional<MemoryCgroup> FindMemoryCgroup(std::string_view cgroups, std::string_view mountinfo);

// The least that the group and its ancestors leave under their limits:
// limit minus usage, where usage does not count file cache that the kernel
// can drop. nullopt when no level sets a limit.
std::optional<std::uint64_t> CgroupMemoryLeft(const MemoryCgroup& group);

}  // namespace orvant
