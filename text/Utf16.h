// UTF-8 to UTF-16 and back, for the system's wide-character interfaces.
#pragma once

#include <string>
#include <string_view>

namespace orvant {

// Invalid sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

#ifdef _WIN32
// wchar_t is UTF-16 on Windows: the view the wide-character APIs take.
inline const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
#endif

}  // namespace orvant
