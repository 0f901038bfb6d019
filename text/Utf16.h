// UTF-8 to UTF-16 and back, for the system's wide-character interfaces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvant {

// The bytes that a UTF-8 sequence starting with `lead` claims: 1 to 4, or 0
// for a byte that starts none.
constexpr std::size_t Utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
}

// The character at the start of `utf8`: its size, with `c` set, when its
// bytes are valid UTF-8 (no overlong form, no surrogate, nothing past
// U+10FFFF); 0 when they are not, or when `utf8` ends inside them.
std::size_t DecodeUtf8(std::string_view utf8, char32_t& c);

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
