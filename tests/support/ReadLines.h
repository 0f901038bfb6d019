// Reads data lines with DbLineReader in pieces of chosen sizes, the way a
// stream arrives, for the reader's tests and fuzz targets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbLines.h"
#include "core/DbReader.h"

namespace orvant::test {

// The bytes read, or the error as "LINE:COLUMN: message".
struct ReadOutcome {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool operator==(const ReadOutcome&) const = default;
};

// As a failing test shows it: the bytes in hexadecimal, then the error.
inline void PrintTo(const ReadOutcome& outcome, std::ostream* os) {
    constexpr char kHex[] = "0123456789ABCDEF";
    *os << "{bytes: \"";
    for (std::size_t i = 0; i < outcome.bytes.size() && i < 64; ++i)
        *os << (i ? " " : "") << kHex[outcome.bytes[i] >> 4] << kHex[outcome.bytes[i] & 15];
    if (outcome.bytes.size() > 64)
        *os << " ... (" << outcome.bytes.size() << " bytes)";
    *os << "\", error: \"" << outcome.error << "\"}";
}

// Reads `text` in pieces of the sizes given, the last size repeating.
inline ReadOutcome ReadInPieces(std::string_view text, const std::vector<std::size_t>& pieces,
                                const ReadFormat& format = {}) {
    DbLineReader reader(format);
    ReadOutcome outcome;
    try {
        std::size_t at = 0;
        for (std::size_t i = 0; at < text.size(); ++i) {
            const std::size_t size = std::min(text.size() - at, std::max<std::size_t>(1, pieces[std::min(i, pieces.size() - 1)]));
            const std::size_t old = outcome.bytes.size();
            outcome.bytes.resize(old + reader.MaxBytes(size));
            const std::uint8_t* const end = reader.Read(text.substr(at, size), outcome.bytes.data() + old);
            outcome.bytes.resize(static_cast<std::size_t>(end - outcome.bytes.data()));
            at += size;
        }
        const std::size_t old = outcome.bytes.size();
        outcome.bytes.resize(old + reader.MaxBytes(0));
        const std::uint8_t* const end = reader.Finish(outcome.bytes.data() + old);
        outcome.bytes.resize(static_cast<std::size_t>(end - outcome.bytes.data()));
    } catch (const DataLineError& e) {
        outcome.bytes.clear();
        outcome.error = std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " + e.what();
    }
    return outcome;
}

inline ReadOutcome ReadWhole(std::string_view text, const ReadFormat& format = {}) {
    return ReadInPieces(text, {text.size() + 1}, format);
}

// Piece sizes from 1 to `most` that cover `size` characters, drawn from
// `seed`; never none.
inline std::vector<std::size_t> RandomPieces(unsigned seed, std::size_t size, std::size_t most) {
    std::vector<std::size_t> pieces;
    for (std::size_t covered = 0; covered < size || pieces.empty();) {
        seed = seed * 1103515245u + 12345u;
        pieces.push_back((seed >> 16) % most + 1);
        covered += pieces.back();
    }
    return pieces;
}

// What bin2db writes for `bytes`; with a label, the label line before the
// data and the size line after it.
inline std::string WriterText(std::span<const std::uint8_t> bytes, std::int32_t perLine, std::string_view lineEnd,
                              const LineFormat& format, std::string_view label = {}) {
    DbLineWriter writer(perLine, lineEnd, format);
    std::string text = label.empty() ? "" : writer.LabelLine(label, bytes.size());
    writer.Append(bytes, text);
    writer.Finish(text);
    if (!label.empty())
        text += writer.SizeLine(label, bytes.size());
    return text;
}

}  // namespace orvant::test
