// Reads data lines with DbLineReader in pieces of chosen sizes, the way a
// stream arrives, for the reader's tests and fuzz targets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbDocument.h"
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

// Hands out a text in parts of the sizes given, the last size repeating,
// as a stream arrives.
class PiecesSource final : public TextSource {
public:
    PiecesSource(std::string_view text, const std::vector<std::size_t>& pieces) : text_(text), pieces_(pieces) {}
    std::size_t Read(char* to, std::size_t room) override {
        const std::size_t piece = std::max<std::size_t>(1, pieces_[std::min(next_, pieces_.size() - 1)]);
        ++next_;
        const std::size_t size = std::min({room, piece, text_.size()});
        std::copy_n(text_.data(), size, to);
        text_.remove_prefix(size);
        return size;
    }

private:
    std::string_view text_;
    std::vector<std::size_t> pieces_;
    std::size_t next_ = 0;
};

// Keeps every byte it is handed.
class BytesSink final : public ByteSink {
public:
    std::vector<std::uint8_t> bytes;
    bool Write(const std::uint8_t* data, std::size_t size) override {
        bytes.insert(bytes.end(), data, data + size);
        return true;
    }
};

// Reads `text` handed out in pieces of the sizes given, the last size
// repeating.
inline ReadOutcome ReadInPieces(std::string_view text, const std::vector<std::size_t>& pieces,
                                const ReadFormat& format = {}) {
    PiecesSource source(text, pieces);
    BytesSink sink;
    ReadOutcome outcome;
    try {
        DbLineReader(source, sink, format).Read();
        outcome.bytes = std::move(sink.bytes);
    } catch (const DataLineError& e) {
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

// What bin2db writes for `bytes`; with a label, the label's lines around
// the data.
inline std::string WriterText(std::span<const std::uint8_t> bytes, std::int32_t perLine, std::string_view lineEnd,
                              const LineFormat& format, std::string_view label = {}) {
    DbDocumentWriter document(perLine, lineEnd, format,
                              label.empty() ? std::nullopt : std::optional<std::string>(label));
    std::string text(static_cast<std::size_t>(document.ExactTextSize(bytes)), '\0');
    char* end = document.Write(bytes, text.data());
    end = document.End(end);
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

// What the reader is told of lines the writer wrote in `format`: its
// syntax and order. A row of the target's order settles none, and the
// writer writes low byte first unless told otherwise.
inline ReadFormat ToldFormat(const LineFormat& format) {
    const bool target = format.syntax->order == WordOrder::Target && format.endian == Endian::Unsaid;
    return {.syntax = format.syntax, .endian = target ? Endian::Little : format.endian};
}

}  // namespace orvant::test
