// Lines of byte data for assemblers: each byte becomes a literal of a
// directive, a fixed number of bytes to a line. The default is the "db"
// format,
//
//     \t\tdb\t $4D, $5A
//
// and core/Syntax.h has the others. One engine serves every caller.
// FormatDbLines returns default lines as a list; DbLineWriter streams the
// text of any syntax, line ends included, into a caller's buffer and can
// carry a line across input chunks of any size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Syntax.h"

namespace orvant {

// The lines in input order, each without an end-of-line mark.
using DbLineList = std::vector<std::string>;

// Formats `bytes` as ceil(size / bytesPerLine) db lines, every line but the
// last holding exactly bytesPerLine operands; no lines for empty input.
// Throws std::invalid_argument when bytesPerLine is below 1, and
// std::length_error when a line is longer than a string can be here.
DbLineList FormatDbLines(std::span<const std::uint8_t> bytes, std::int32_t bytesPerLine);

// How the lines are written: the syntax, the base of the literals, the case
// of hexadecimal digits, and whether each line ends with a comment that
// holds the offset of its first byte.
struct LineFormat {
    const Syntax* syntax = nullptr;  // nullptr: the default, db
    Base base = Base::Hex;
    bool lowerCase = false;
    bool offsets = false;
    // The bytes that one value holds: 1, 2 or 4. The last bytes of an input
    // whose size is no multiple of it are written as byte values, on a line
    // of their own, so that nothing is lost.
    std::int32_t width = 1;
    // The order of a value's bytes; Unsaid is little-endian.
    Endian endian = Endian::Unsaid;
};

// Why the syntax's assemblers cannot take lines of `format` with
// `perLine` (1 or more) values a line: no directive for values of that
// width or in that byte order, an odd number of bytes where they need an
// even one, or lines longer than they read. Empty when they can.
std::string FormatError(const LineFormat& format, std::int32_t perLine);

// Why the syntax's assemblers cannot store values in `endian` order: they
// store them little-endian only. Empty when they can.
std::string OrderError(const Syntax& syntax, Endian endian);

// The head of the lines of `format`'s values: the syntax's directive for
// that width and byte order; empty when it has none.
std::string_view ValueHead(const Syntax& syntax, const LineFormat& format);

// Streams lines as one text, each line followed by `lineEnd`.
//
// Feed the input in chunks of any size with Write, then call Finish once to
// end a line that is still open. The caller provides the output memory: a
// buffer of at least MaxTextSize(n) characters takes the text of n input
// bytes together with the Finish that may follow. Nothing is stored past the
// end of the text written, so for a whole input written from the start a
// buffer of exactly ExactTextSize(bytes) characters is enough.
class DbLineWriter {
public:
    // `bytesPerLine` counts values, of format.width bytes each. Throws
    // std::invalid_argument when it is below 1, when lineEnd is longer than
    // 8 characters, or when the syntax has no directive for the width and
    // order (FormatError says so first).
    explicit DbLineWriter(std::int32_t bytesPerLine, std::string_view lineEnd = "\n", const LineFormat& format = {});

    // Upper bound of the characters that Write of `inputSize` bytes, followed
    // by Finish, can produce from the writer's present state. SIZE_MAX when
    // the bound does not fit a size_t: no buffer can be that large.
    [[nodiscard]] std::size_t MaxTextSize(std::size_t inputSize) const noexcept;

    // The most characters that Write of `inputSize` bytes from the start,
    // followed by Finish, can produce: exact when every literal has the same
    // width and there are no offset comments (hexadecimal in every syntax
    // but masm). UINT64_MAX when that does not fit.
    [[nodiscard]] std::uint64_t TextSizeBound(std::uint64_t inputSize) const noexcept;

    // Exactly the characters that Write of `bytes` from the start, followed
    // by Finish, produces; after Seek(firstOffset) when it is given.
    [[nodiscard]] std::uint64_t ExactTextSize(std::span<const std::uint8_t> bytes,
                                              std::uint64_t firstOffset = 0) const noexcept;
    // The lines that Write of `inputSize` bytes from a line's start, then
    // Finish, writes: a line of values each bytesPerLine values, the last
    // one perhaps shorter, and one of byte values for bytes too few for a
    // value.
    [[nodiscard]] std::uint64_t LineCount(std::uint64_t inputSize) const noexcept;
    // The first of those bytes that line `line` (below LineCount) holds.
    [[nodiscard]] std::uint64_t LineByteStart(std::uint64_t line, std::uint64_t inputSize) const noexcept;

    // Writes the text of `bytes` at `out`; returns the end of what it wrote.
    char* Write(std::span<const std::uint8_t> bytes, char* out) noexcept;

    // Ends the open line, if any; returns the end of what it wrote.
    char* Finish(char* out) noexcept;

    // After Finish: the next bytes are another input's, whose offset
    // comments count from 0 again.
    void Restart() noexcept { Seek(0); }
    // After Finish, or before the first Write: the next bytes are those at
    // `offset` of an input, and their offset comments count from there.
    void Seek(std::uint64_t offset) noexcept { offset_ = lineStart_ = offset; }

    // Appends the text of `bytes` to `text`.
    void Append(std::span<const std::uint8_t> bytes, std::string& text);
    void Finish(std::string& text);

    [[nodiscard]] std::int32_t BytesPerLine() const noexcept { return perLine_; }

    // The most characters that a line, without its end, can hold: a full
    // line of the widest literals, with the widest offset comment.
    [[nodiscard]] std::uint64_t LongestLineSize() const noexcept;

    // A literal with the separator before it; the first of a line skips the
    // separator. 16 bytes can be copied from either start. Its size is in
    // sizes_.
    struct Literal {
        char text[32];
    };

    // The same literals where every one, with its separator, fits 8 bytes
    // (hexadecimal and decimal in every syntax): four times as many to a
    // cache line.
    struct NarrowLiteral {
        char text[8];
    };

    // The literals of values of several bytes, from their most significant
    // byte down: the first piece holds the separator, the prefix and that
    // byte's digits; the last, its digits and the suffix. Store bytes are
    // copied of each; the first of a line is copied from past its separator.
    template <std::size_t Store>
    struct ValuePieces {
        struct Entry {
            char text[2 * Store];
        };
        std::array<Entry, 256> first, middle, last;
        std::array<std::uint8_t, 256> firstSizes;  // with the separator
        std::uint8_t middleSize = 0, lastSize = 0;
        bool fixed = false;  // every first piece has the same size
    };

private:
    // Write without the exact tail: stores may reach kSpill bytes past the
    // end of the text.
    char* WriteWide(const std::uint8_t* p, const std::uint8_t* end, char* out) noexcept;
    // The same for values of several bytes: [p, end) holds whole values.
    char* WriteValues(const std::uint8_t* p, const std::uint8_t* end, char* out) noexcept;
    // Lines of values of Width bytes; `put` writes each one's literal.
    template <std::size_t Width, typename PutValue>
    char* WriteValueLines(const std::uint8_t* p, const std::uint8_t* end, char* out, PutValue put) noexcept;
    // Write and Finish for values of several bytes.
    void SetUpValues(const LineFormat& format);
    char* WriteValuesExactly(const std::uint8_t* p, const std::uint8_t* end, char* out) noexcept;
    char* FinishValues(char* out) noexcept;
    [[nodiscard]] std::uint32_t ValueOf(const std::uint8_t* p) const noexcept;
    [[nodiscard]] std::size_t ValueSize(const std::uint8_t* p) const noexcept;
    template <typename Entry, std::size_t StoreSize>
    char* WriteLines(const Entry* entries, const std::uint8_t* p, const std::uint8_t* end, char* out) noexcept;
    char* EndLine(char* out) noexcept;
    char* PutOffset(char* out, std::uint64_t offset) const noexcept;
    [[nodiscard]] std::size_t OffsetSize(std::uint64_t offset) const noexcept;

    std::int32_t perLine_;
    std::int32_t column_ = 0;      // literals on the open line; 0 when none is open
    std::uint64_t offset_ = 0;     // bytes written so far
    std::uint64_t lineStart_ = 0;  // the offset of the open line's first byte
    const Syntax* syntax_;
    bool offsets_;
    bool lowerCase_;
    std::size_t literalSize_ = 0;  // every literal's size with its separator, or 0 when they differ
    std::size_t maxLiteralSize_ = 0;
    std::size_t separatorSize_;
    std::array<Literal, 256> literals_{};
    // One entry more than there are bytes: the first literal of a line is
    // copied from past its separator, 8 bytes that may reach the next one.
    std::array<NarrowLiteral, 257> narrow_{};
    std::array<std::uint8_t, 256> sizes_{};  // each literal's, with its separator
    char head_[kMaxHeadSize] = {};
    std::size_t headSize_;
    char lineEnd_[8] = {};
    std::size_t lineEndSize_ = 0;

    // Values of several bytes (width_ above 1).
    std::int32_t width_ = 1;
    bool bigEndian_ = false;
    Base base_ = Base::Hex;
    std::size_t maxValueSize_ = 0;  // with the separator
    char valueHead_[kMaxHeadSize] = {};
    std::size_t valueHeadSize_ = 0;
    static const std::uint64_t* DecimalTable();
    const std::uint64_t* decimalTable_ = nullptr;  // decimal values: DecimalTable()
    char decimalPrefix_[16] = {};                  // the separator and the prefix of a decimal value
    std::size_t decimalPrefixSize_ = 0;
    std::unique_ptr<ValuePieces<8>> narrowValues_;  // hexadecimal
    std::unique_ptr<ValuePieces<16>> wideValues_;   // binary
    std::uint8_t pending_[4] = {};                  // a value's first bytes, until the rest come
    std::size_t pendingSize_ = 0;
};

}  // namespace orvant
