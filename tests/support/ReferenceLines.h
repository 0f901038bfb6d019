// Lines written the plain way, straight from the line format, one snprintf
// per literal: the independent reference that every test and fuzz target
// compares the engine's text with. It shares no code with core/'s writer;
// only the syntaxes' table is the same data.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbLines.h"
#include "core/Syntax.h"

namespace orvant::test {

// The lines of `bytes` at `perLine` (at least 1) bytes a line, without
// their ends.
inline std::vector<std::string> ReferenceDbLines(std::span<const std::uint8_t> bytes, std::int32_t perLine) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < bytes.size()) {
        std::string line = "\t\tdb\t";
        for (std::int32_t i = 0; i < perLine && p < bytes.size(); ++i) {
            char operand[8];
            std::snprintf(operand, sizeof operand, "%s $%02X", i == 0 ? "" : ",", bytes[p++]);
            line += operand;
        }
        lines.push_back(line);
    }
    return lines;
}

// A literal of `value` in `base` as `syntax` writes it after a separator,
// its leading space included.
inline std::string ReferenceLiteral(const Syntax& syntax, Base base, bool lower, std::uint8_t value) {
    char text[64];
    std::string prefix, suffix;
    switch (base) {
        case Base::Hex: {
            const bool zero = syntax.hexLeadingZero && value >= 0xA0;
            std::snprintf(text, sizeof text, lower ? "%.*s%s%02x%.*s" : "%.*s%s%02X%.*s",
                          static_cast<int>(syntax.hexPrefix.size()), syntax.hexPrefix.data(), zero ? "0" : "", value,
                          static_cast<int>(syntax.hexSuffix.size()), syntax.hexSuffix.data());
            return text;
        }
        case Base::Dec:
            std::snprintf(text, sizeof text, "%.*s%u", static_cast<int>(syntax.decPrefix.size()),
                          syntax.decPrefix.data(), static_cast<unsigned>(value));
            return text;
        case Base::Bin: {
            std::string bits;
            for (int bit = 7; bit >= 0; --bit)
                bits += static_cast<char>('0' + ((value >> bit) & 1));
            return std::string(syntax.binPrefix) + bits + std::string(syntax.binSuffix);
        }
    }
    return "";
}

// A literal of a value of `width` (2 or 4) bytes, as ReferenceLiteral.
inline std::string ReferenceValueLiteral(const Syntax& syntax, Base base, bool lower, std::size_t width,
                                         std::uint32_t value) {
    char text[96];
    const int digits = static_cast<int>(2 * width);
    switch (base) {
        case Base::Hex: {
            const bool zero = syntax.hexLeadingZero && (value >> (8 * width - 4)) >= 0xA;
            std::snprintf(text, sizeof text, lower ? "%.*s%s%0*lx%.*s" : "%.*s%s%0*lX%.*s",
                          static_cast<int>(syntax.hexPrefix.size()), syntax.hexPrefix.data(), zero ? "0" : "", digits,
                          static_cast<unsigned long>(value), static_cast<int>(syntax.hexSuffix.size()),
                          syntax.hexSuffix.data());
            return text;
        }
        case Base::Dec:
            std::snprintf(text, sizeof text, "%.*s%lu", static_cast<int>(syntax.decPrefix.size()),
                          syntax.decPrefix.data(), static_cast<unsigned long>(value));
            return text;
        case Base::Bin: {
            std::string bits;
            for (int bit = static_cast<int>(8 * width) - 1; bit >= 0; --bit)
                bits += static_cast<char>('0' + ((value >> bit) & 1));
            return std::string(syntax.binPrefix) + bits + std::string(syntax.binSuffix);
        }
    }
    return "";
}

// The comment that ends a line whose first byte is at `offset`.
inline std::string ReferenceOffsetComment(const Syntax& syntax, bool lower, std::uint64_t offset) {
    char digits[32];
    std::snprintf(digits, sizeof digits, lower ? "%04llx" : "%04llX", static_cast<unsigned long long>(offset));
    const bool zero = syntax.hexLeadingZero && !(digits[0] >= '0' && digits[0] <= '9');
    return std::string(syntax.commentOpen) + std::string(syntax.hexPrefix.substr(1)) + (zero ? "0" : "") + digits +
           std::string(syntax.hexSuffix) + std::string(syntax.commentClose);
}

// The text of `bytes` in `format`, each line followed by `lineEnd`.
inline std::string ReferenceText(std::span<const std::uint8_t> bytes, std::int32_t perLine, std::string_view lineEnd,
                                 const LineFormat& format) {
    const Syntax& syntax = format.syntax ? *format.syntax : Syntaxes().front();
    const bool big = format.endian == Endian::Big;
    std::string text;
    // Lines of `count` values of `width` bytes from bytes [from, to), after
    // `head`.
    const auto lines = [&](std::size_t from, std::size_t to, std::size_t width, std::size_t count,
                           std::string_view head) {
        const std::size_t lineBytes = width * count;
        for (std::size_t start = from; start < to; start += lineBytes) {
            text += head;
            for (std::size_t at = start; at < to && at < start + lineBytes; at += width) {
                if (at > start)
                    text += syntax.separator;
                std::uint32_t value = 0;
                for (std::size_t i = 0; i < width; ++i)
                    value |= std::uint32_t{bytes[at + i]} << (8 * (big ? width - 1 - i : i));
                text += width == 1
                            ? ReferenceLiteral(syntax, format.base, format.lowerCase, static_cast<std::uint8_t>(value))
                            : ReferenceValueLiteral(syntax, format.base, format.lowerCase, width, value);
                text += syntax.terminator;
            }
            if (format.offsets)
                text += ReferenceOffsetComment(syntax, format.lowerCase, start);
            text += lineEnd;
        }
    };
    // Values, perLine a line, then the bytes left over as bytes, on a line
    // of their own.
    const auto width = static_cast<std::size_t>(format.width);
    const bool ownBig = big && syntax.order == WordOrder::Little;
    const std::string_view head = width == 1   ? syntax.head
                                  : width == 2 ? (ownBig ? syntax.bigWordHead : syntax.wordHead)
                                               : (ownBig ? syntax.bigLongHead : syntax.longHead);
    const std::size_t whole = bytes.size() / width * width;
    const auto count = static_cast<std::size_t>(perLine);
    lines(0, whole, width, count, head);
    lines(whole, bytes.size(), 1, width == 1 ? count : width, syntax.head);
    return text;
}

// The default (db) lines as one text, each followed by `lineEnd`.
inline std::string ReferenceDbText(std::span<const std::uint8_t> bytes, std::int32_t perLine,
                                   std::string_view lineEnd = "\n") {
    return ReferenceText(bytes, perLine, lineEnd, {});
}

}  // namespace orvant::test
