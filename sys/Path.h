// Paths as the system spells them.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvant {

// The characters that separate folders in a path: "/" everywhere, and "\"
// too on Windows.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "/\\";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The last part of `path`, after its last separator: "/usr/bin/orvant"
// gives "orvant".
constexpr std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of(kPathSeparators);
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace orvant
