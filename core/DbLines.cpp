#include "DbLines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "Saturating.h"

namespace orvant {
namespace {

constexpr std::string_view kLineHead = "\t\tdb\t";
constexpr std::size_t kOperandSize = 4;  // " $HH"

// " $HH" for every byte value, so the hot loop copies instead of converting.
constexpr auto kOperands = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<std::array<char, kOperandSize>, 256> table{};
    for (std::size_t b = 0; b < 256; ++b)
        table[b] = {' ', '$', digits[b >> 4], digits[b & 15]};
    return table;
}();

// Stores eight bytes; the operand that always follows a head overwrites the
// three after it.
inline char* PutHead(char* out) noexcept {
    std::memcpy(out, "\t\tdb\t\0\0", 8);
    return out + kLineHead.size();
}

inline char* PutOperand(char* out, std::uint8_t b) noexcept {
    std::memcpy(out, kOperands[b].data(), kOperandSize);
    return out + kOperandSize;
}

// ", $HH" in the first five bytes of eight, for one 8-byte store per operand.
constexpr auto kSeparatedOperands = [] {
    std::array<std::array<char, 8>, 256> table{};
    for (std::size_t b = 0; b < 256; ++b)
        table[b] = {',', kOperands[b][0], kOperands[b][1], kOperands[b][2], kOperands[b][3], 0, 0, 0};
    return table;
}();

// Operands of bytes [first, last) that follow an operand already written.
inline char* PutMoreOperands(char* out, const std::uint8_t* first, const std::uint8_t* last) noexcept {
    if (first == last)
        return out;
    // Each wide store spills three bytes that the next operand overwrites;
    // the last operand is stored exactly, so nothing is written past the text.
    for (; first + 1 != last; ++first) {
        std::memcpy(out, kSeparatedOperands[*first].data(), 8);
        out += 5;
    }
    std::memcpy(out, kSeparatedOperands[*first].data(), 5);
    return out + 5;
}

// A whole line of `count` >= 1 operands, without its end.
inline char* PutLine(char* out, const std::uint8_t* bytes, std::size_t count) noexcept {
    out = PutHead(out);
    out = PutOperand(out, bytes[0]);
    return PutMoreOperands(out, bytes + 1, bytes + count);
}

void RequirePositive(std::int32_t bytesPerLine) {
    if (bytesPerLine < 1)
        throw std::invalid_argument("bytes per line must be at least 1, not " + std::to_string(bytesPerLine));
}

}  // namespace

DbLineList FormatDbLines(std::span<const std::uint8_t> bytes, std::int32_t bytesPerLine) {
    RequirePositive(bytesPerLine);
    const auto perLine = static_cast<std::size_t>(bytesPerLine);
    DbLineList lines;
    lines.reserve(bytes.size() / perLine + 1);
    for (std::size_t p = 0; p < bytes.size(); p += perLine) {
        const std::size_t count = std::min(perLine, bytes.size() - p);
        // Where size_t has 32 bits, 5 * count wraps from 858,993,460 on.
        const std::size_t size = SaturatingAdd(SaturatingMul(std::size_t{5}, count), kLineHead.size() - 1);
        if (size > std::string().max_size())
            throw std::length_error("A line of " + std::to_string(count) + " bytes is too long for this system");
        std::string line(size, '\0');
        PutLine(line.data(), bytes.data() + p, count);
        lines.push_back(std::move(line));
    }
    return lines;
}

DbLineWriter::DbLineWriter(std::int32_t bytesPerLine, std::string_view lineEnd) : perLine_(bytesPerLine) {
    RequirePositive(bytesPerLine);
    if (lineEnd.size() > sizeof lineEnd_)
        throw std::invalid_argument("line end too long");
    std::memcpy(lineEnd_, lineEnd.data(), lineEnd.size());
    lineEndSize_ = lineEnd.size();
}

std::size_t DbLineWriter::MaxTextSize(std::size_t inputSize) const noexcept {
    // Every byte costs at most an operand and a comma; every line that is
    // begun or ended costs at most its head and its end. The bytes start at
    // most inputSize / perLine + 1 lines, and one more end may be pending.
    const std::size_t lines = SaturatingAdd(inputSize / static_cast<std::size_t>(perLine_), std::size_t{2});
    return SaturatingAdd(SaturatingMul(std::size_t{5}, inputSize),
                         SaturatingMul(lines, kLineHead.size() + lineEndSize_));
}

std::uint64_t DbLineWriter::TextSize(std::uint64_t inputSize) const noexcept {
    if (inputSize == 0)
        return 0;
    const std::uint64_t lines = (inputSize - 1) / static_cast<std::uint64_t>(perLine_) + 1;
    return SaturatingAdd(SaturatingMul(std::uint64_t{5}, inputSize),
                         SaturatingMul(lines, std::uint64_t{kLineHead.size() - 1 + lineEndSize_}));
}

char* DbLineWriter::Write(std::span<const std::uint8_t> bytes, char* out) noexcept {
    const std::uint8_t* p = bytes.data();
    const std::uint8_t* const end = p + bytes.size();
    const auto perLine = static_cast<std::size_t>(perLine_);

    // Complete the line left open by the previous chunk.
    if (column_ > 0 && p != end) {
        const std::size_t take =
            std::min(perLine - static_cast<std::size_t>(column_), static_cast<std::size_t>(end - p));
        out = PutMoreOperands(out, p, p + take);
        p += take;
        column_ += static_cast<std::int32_t>(take);
        if (column_ == perLine_) {
            std::memcpy(out, lineEnd_, lineEndSize_);
            out += lineEndSize_;
            column_ = 0;
        }
    }
    // Whole lines. A line end followed by another line is stored as eight
    // bytes, and the next line's head and operand overwrite what it spills.
    while (static_cast<std::size_t>(end - p) >= perLine) {
        out = PutLine(out, p, perLine);
        p += perLine;
        std::memcpy(out, lineEnd_, p != end ? sizeof lineEnd_ : lineEndSize_);
        out += lineEndSize_;
    }
    // The start of a line that the next chunk or Finish completes.
    if (p != end) {
        out = PutLine(out, p, static_cast<std::size_t>(end - p));
        column_ = static_cast<std::int32_t>(end - p);
    }
    return out;
}

char* DbLineWriter::Finish(char* out) noexcept {
    if (column_ > 0) {
        std::memcpy(out, lineEnd_, lineEndSize_);
        out += lineEndSize_;
        column_ = 0;
    }
    return out;
}

void DbLineWriter::Append(std::span<const std::uint8_t> bytes, std::string& text) {
    const std::size_t old = text.size();
    text.resize(old + MaxTextSize(bytes.size()));
    char* const end = Write(bytes, text.data() + old);
    text.resize(static_cast<std::size_t>(end - text.data()));
}

void DbLineWriter::Finish(std::string& text) {
    const std::size_t old = text.size();
    text.resize(old + lineEndSize_);
    char* const end = Finish(text.data() + old);
    text.resize(static_cast<std::size_t>(end - text.data()));
}

}  // namespace orvant
