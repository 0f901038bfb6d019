/*
 * Turns the texts of Linux's /proc and control group files into byte counts of memory left.
 * FindMemoryCgroup picks the memory group's folder out of two such texts, and CgroupMemoryLeft
 * walks from that folder up to the mount point, reading limit and usage at each level. What cannot
 * be read or parsed becomes nullopt, so that a caller can leave that source out.
 */
#include "sys/AvailableMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace orvant {
namespace {

// The largest value, so that it never wins a std::min against a known amount.
constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

}  // namespace

// The parts that read texts, on every system: the tests run them on
// fixtures everywhere. AvailableMemory itself is in the *Posix and *Win32
// files.

std::optional<std::string> ReadSystemFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Files under /proc report size 0, so the text is read to its end rather than by its reported
    // size.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::uint64_t> ParseLeadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    std::uint64_t value = 0;
    // Stops at the first character that is no digit, so "123 kB" gives 123. No digit at all, or a
    // number past 64 bits, gives nullopt.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data())
        return std::nullopt;
    return value;
}

namespace {

// The value after "KEY" at the start of a line of `text`.
std::optional<std::uint64_t> FindKey(std::string_view text, std::string_view key) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        // The key must start the line and carries its own separator: "inactive_file " does not
        // match a "total_inactive_file 5" line. The first match decides, even when no number
        // follows it.
        if (line.starts_with(key))
            return ParseLeadingNumber(line.substr(key.size()));
        at = end + 1;
    }
    return std::nullopt;
}

// Keeps empty parts: "a,,b" gives three and an empty text gives one. A text ending in a separator
// therefore yields a last empty part, which the loops over lines must skip.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos)
            return parts;
        at = end + 1;
    }
}

// Mount info writes blanks and backslashes in paths as octal escapes.
std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto octal = [&](std::size_t at) {
            return at < text.size() && text[at] >= '0' && text[at] <= '7';
        };
        // Three octal digits make one byte: "\040" is 0 * 64 + 4 * 8 + 0 = 32, a blank. A
        // backslash without three such digits after it is copied as it is.
        if (text[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The group's folder under a hierarchy mounted at `mountPoint` whose root
// is `mountRoot`. A group outside what is mounted maps to the mount point.
std::string GroupFolder(std::string_view group, const std::string& mountRoot, const std::string& mountPoint) {
    // With "/" mounted at "/sys/fs/cgroup", group "/a" is "/sys/fs/cgroup/a". The root group adds
    // nothing, which avoids a trailing slash.
    if (mountRoot == "/")
        return group == "/" ? mountPoint : mountPoint + std::string(group);
    if (group == mountRoot)
        return mountPoint;
    // The slash keeps root "/a" from claiming group "/ab". The index is in range because an equal
    // group has already returned, so this one is longer than the root.
    if (group.starts_with(mountRoot) && group[mountRoot.size()] == '/')
        return mountPoint + std::string(group.substr(mountRoot.size()));
    return mountPoint;
}

// What one level of the hierarchy leaves under its limit, if it sets one.
std::optional<std::uint64_t> LevelLeft(const std::string& folder, bool unified) {
    const auto limitText = ReadSystemFile(folder + (unified ? "/memory.max" : "/memory.limit_in_bytes"));
    const auto usageText = ReadSystemFile(folder + (unified ? "/memory.current" : "/memory.usage_in_bytes"));
    if (!limitText || !usageText)
        return std::nullopt;
    const auto limit = ParseLeadingNumber(*limitText);  // v2 writes "max" for none
    const auto usage = ParseLeadingNumber(*usageText);
    if (!limit || !usage)
        return std::nullopt;
    std::uint64_t used = *usage;
    if (const auto stat = ReadSystemFile(folder + "/memory.stat")) {
        const auto cache = FindKey(*stat, unified ? "inactive_file " : "total_inactive_file ");
        // The min keeps the unsigned subtraction from wrapping when the cache figure exceeds the
        // usage. With limit 100, usage 80 and cache 30, 50 count as used and 50 are left.
        if (cache)
            used -= std::min(used, *cache);
    }
    return *limit > used ? *limit - used : 0;
}

}  // namespace

std::optional<std::uint64_t> ParseMemAvailable(std::string_view meminfo) {
    const auto kib = FindKey(meminfo, "MemAvailable:");
    if (!kib)
        return std::nullopt;
    // The figure is in units of 1024 bytes; one too large to multiply is capped instead of
    // wrapping.
    return *kib > kUnknown / 1024 ? kUnknown : *kib * 1024;
}

std::optional<MemoryCgroup> FindMemoryCgroup(std::string_view cgroups, std::string_view mountinfo) {
    // Each line of /proc/self/cgroup is "ID:CONTROLLERS:PATH"; v2 has ID 0
    // and no controllers.
    std::optional<std::string_view> v1Group;
    std::optional<std::string_view> v2Group;
    for (const std::string_view line : Split(cgroups, '\n')) {
        // Only the first two colons split the line, so a path may hold colons itself.
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string_view path = line.substr(second + 1);
        if (line.substr(0, first) == "0" && controllers.empty())
            v2Group = path;
        for (const std::string_view controller : Split(controllers, ','))
            if (controller == "memory")
                v1Group = path;
    }

    // Each line of mountinfo is "ID PARENT DEV ROOT MOUNTPOINT OPTIONS
    // [OPTIONAL...] - TYPE SOURCE SUPEROPTIONS".
    std::optional<MemoryCgroup> unified;
    for (const std::string_view line : Split(mountinfo, '\n')) {
        // The number of optional fields varies, so the type and what follows it are found from the
        // dash, not by counting from the start.
        const std::size_t dash = line.find(" - ");
        if (dash == std::string_view::npos)
            continue;
        const auto fields = Split(line.substr(0, dash), ' ');
        const auto tail = Split(line.substr(dash + 3), ' ');
        if (fields.size() < 5 || tail.size() < 3)
            continue;
        // Unescaped only after the split, since a decoded blank would otherwise break a path into
        // two fields.
        const std::string root = Unescape(fields[3]);
        const std::string mountPoint = Unescape(fields[4]);
        // A v1 mount with the memory controller is returned at once, while a v2 mount is only
        // remembered until all lines are seen. Where both are mounted, v1 thus wins whatever their
        // order.
        if (tail[0] == "cgroup" && v1Group) {
            const auto options = Split(tail[2], ',');
            if (std::find(options.begin(), options.end(), "memory") != options.end())
                return MemoryCgroup{GroupFolder(*v1Group, root, mountPoint), mountPoint, false};
        } else if (tail[0] == "cgroup2" && v2Group && !unified) {
            unified = MemoryCgroup{GroupFolder(*v2Group, root, mountPoint), mountPoint, true};
        }
    }
    return unified;
}

std::optional<std::uint64_t> CgroupMemoryLeft(const MemoryCgroup& group) {
    std::optional<std::uint64_t> least;
    std::string folder = group.folder;
    // A limit on an ancestor also binds the groups below it, so each level counts. From
    // "/sys/fs/cgroup/a/b" the walk reads that folder, then "/sys/fs/cgroup/a", then the mount
    // point "/sys/fs/cgroup". Levels without a readable limit are passed over.
    for (;;) {
        if (const auto left = LevelLeft(folder, group.unified))
            least = std::min(least.value_or(kUnknown), *left);
        if (folder.size() <= group.mountPoint.size())
            return least;
        const std::size_t slash = folder.rfind('/');
        // Ends the walk before the cut could shorten the folder to something above the mount
        // point.
        if (slash == std::string::npos || slash < group.mountPoint.size())
            return least;
        folder.resize(slash);
    }
}

}  // namespace orvant
