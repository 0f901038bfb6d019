// Paths as the system spells them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvant {

// The characters that separate folders in a path: "/" everywhere, and "\"
// too on Windows.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "/\\";
inline constexpr bool kDriveLetters = true;  // "C:\" is a root
#else
inline constexpr std::string_view kPathSeparators = "/";
inline constexpr bool kDriveLetters = false;
#endif

// The last part of `path`, after its last separator: "/usr/bin/orvant"
// gives "orvant".
constexpr std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of(kPathSeparators);
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The folder part of `path`, without the separator after it; a root keeps
// its separator ("/", "C:\"). Empty when `path` has no separator.
inline std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.find_last_of(kPathSeparators);
    if (slash == std::string_view::npos)
        return {};
    const bool root = slash == 0 || (kDriveLetters && slash == 2 && path[1] == ':');
    return std::string(path.substr(0, root ? slash + 1 : slash));
}

}  // namespace orvant
