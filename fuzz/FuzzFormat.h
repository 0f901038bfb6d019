// The line format that the first kFormatBytes of a fuzz input choose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DbLines.h"

namespace orvant::fuzz {

struct FuzzFormat {
    std::int32_t perLine;
    std::string lineEnd;
    LineFormat format;
};

inline constexpr std::size_t kFormatBytes = 4;

// data[0..1]: N, 1 to `mostPerLine`; data[2]: the line end (bit 0), the
// width of values (bits 1-2: 1, 2, 4, 1), big-endian values (bit 3), the
// base (bits 4-5), lower case (bit 6) and offset comments (bit 7);
// data[3]: the syntax, a whole byte modulo the number of syntaxes, so that
// every row of the table is drawn however many there are (up to 256). A
// width or order the syntax has not falls back to bytes.
inline FuzzFormat ChooseFormat(const std::uint8_t* data, int mostPerLine) {
    const auto syntaxes = Syntaxes();
    static_assert(kFormatBytes == 4);
    constexpr std::int32_t kWidths[] = {1, 2, 4, 1};
    FuzzFormat chosen{static_cast<std::int32_t>(((data[0] << 8) | data[1]) % mostPerLine + 1),
                      (data[2] & 1) ? "\r\n" : "\n",
                      {.syntax = &syntaxes[data[3] % syntaxes.size()],
                       .base = static_cast<Base>(((data[2] >> 4) & 3) % 3),
                       .lowerCase = (data[2] & 0x40) != 0,
                       .offsets = (data[2] & 0x80) != 0,
                       .width = kWidths[(data[2] >> 1) & 3],
                       .endian = (data[2] & 8) ? Endian::Big : Endian::Unsaid}};
    LineFormat& format = chosen.format;
    if (ValueHead(*format.syntax, format).empty() || !OrderError(*format.syntax, format.endian).empty()) {
        format.width = 1;
        format.endian = Endian::Unsaid;
    }
    return chosen;
}

}  // namespace orvant::fuzz
