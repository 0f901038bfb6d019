// UTF-8 to UTF-16 and back, for the system's wide-character interfaces.
#pragma once

#include <string>
#include <string_view>

namespace orvant {

// Invalid sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace orvant
