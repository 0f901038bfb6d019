// The "db" line format: each byte becomes a " $HH" operand of a db directive,
// a fixed number of bytes to a line:
//
//     \t\tdb\t $4D, $5A
//
// One engine serves every caller. FormatDbLines returns the lines as a list;
// DbLineWriter streams the same text, line ends included, into a caller's
// buffer and can carry a line across input chunks of any size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvant {

// The lines in input order, each without an end-of-line mark.
using DbLineList = std::vector<std::string>;

// Formats `bytes` as ceil(size / bytesPerLine) lines, every line but the
// last holding exactly bytesPerLine operands; no lines for empty input.
// Throws std::invalid_argument when bytesPerLine is below 1, and
// std::length_error when a line is longer than a string can be here.
DbLineList FormatDbLines(std::span<const std::uint8_t> bytes, std::int32_t bytesPerLine);

// Streams db lines as one text, each line followed by `lineEnd`.
//
// Feed the input in chunks of any size with Write, then call Finish once to
// end a line that is still open. The caller provides the output memory: a
// buffer of at least MaxTextSize(n) characters takes the text of n input
// bytes together with the Finish that may follow. Nothing is stored past the
// end of the text written, so for a whole input written from the start a
// buffer of exactly TextSize(n) characters is enough.
class DbLineWriter {
public:
    // Throws std::invalid_argument when bytesPerLine is below 1 or lineEnd
    // is longer than 8 characters.
    explicit DbLineWriter(std::int32_t bytesPerLine, std::string_view lineEnd = "\n");

    // Upper bound of the characters that Write of `inputSize` bytes, followed
    // by Finish, can produce from the writer's present state. SIZE_MAX when
    // the bound does not fit a size_t: no buffer can be that large.
    [[nodiscard]] std::size_t MaxTextSize(std::size_t inputSize) const noexcept;

    // Exact number of characters that Write of `inputSize` bytes from the
    // start, followed by Finish, produces; UINT64_MAX when that does not fit.
    [[nodiscard]] std::uint64_t TextSize(std::uint64_t inputSize) const noexcept;

    // Writes the text of `bytes` at `out`; returns the end of what it wrote.
    char* Write(std::span<const std::uint8_t> bytes, char* out) noexcept;

    // Ends the open line, if any; returns the end of what it wrote.
    char* Finish(char* out) noexcept;

    // Appends the text of `bytes` to `text`.
    void Append(std::span<const std::uint8_t> bytes, std::string& text);
    void Finish(std::string& text);

    [[nodiscard]] std::int32_t BytesPerLine() const noexcept { return perLine_; }

private:
    std::int32_t perLine_;
    std::int32_t column_ = 0;  // operands on the open line; 0 when none is open
    char lineEnd_[8] = {};
    std::size_t lineEndSize_ = 0;
};

}  // namespace orvant
