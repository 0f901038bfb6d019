#include "core/DbLines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/Saturating.h"

namespace orvant {
namespace {

// The wide stores below copy more than a piece and let the next piece
// overwrite the rest; a store never reaches further than this past the end
// of what it wrote.
constexpr std::size_t kSpill = 16;
// Write passes its last kTailBytes through a buffer of its own, so that the
// stores above never reach past the caller's text: every literal, with the
// space before it, has two characters or more, and 16 of them more than
// cover a spill.
constexpr std::size_t kTailBytes = 16;
// The text of kTailBytes, or of one line end, can take at most this much:
// each a line of its own with its head, literal, offset comment and end.
constexpr std::size_t kTailRoom = kTailBytes * (kMaxHeadSize + 2 * kMaxLiteralSize + kMaxCommentSize + 8) + 2 * kSpill;

constexpr char kUpperDigits[] = "0123456789ABCDEF";
constexpr char kLowerDigits[] = "0123456789abcdef";

// The hexadecimal digits of an offset comment: four at least.
std::size_t OffsetDigits(std::uint64_t offset) {
    std::size_t digits = 4;
    while (digits < 16 && (offset >> (4 * digits)) != 0)
        ++digits;
    return digits;
}

void RequirePositive(std::int32_t bytesPerLine) {
    if (bytesPerLine < 1)
        throw std::invalid_argument("bytes per line must be at least 1, not " + std::to_string(bytesPerLine));
}

std::size_t Put(char* to, std::size_t at, std::string_view piece) {
    std::memcpy(to + at, piece.data(), piece.size());
    return at + piece.size();
}

// The literal of `b` with `separator` before it, in `text`; returns its size.
std::size_t MakeLiteral(char* text, std::string_view separator, const Syntax& syntax, Base base, bool lower,
                        std::uint8_t b) {
    const char* digits = lower ? kLowerDigits : kUpperDigits;
    std::size_t size = Put(text, 0, separator);
    switch (base) {
        case Base::Hex:
            size = Put(text, size, syntax.hexPrefix);
            if (syntax.hexLeadingZero && (b >> 4) >= 10)
                text[size++] = '0';
            text[size++] = digits[b >> 4];
            text[size++] = digits[b & 15];
            return Put(text, size, syntax.hexSuffix);
        case Base::Dec: {
            size = Put(text, size, syntax.decPrefix);
            const std::string number = std::to_string(b);
            return Put(text, size, number);
        }
        case Base::Bin:
            size = Put(text, size, syntax.binPrefix);
            for (int bit = 7; bit >= 0; --bit)
                text[size++] = static_cast<char>('0' + ((b >> bit) & 1));
            return Put(text, size, syntax.binSuffix);
    }
    return size;
}

}  // namespace

DbLineList FormatDbLines(std::span<const std::uint8_t> bytes, std::int32_t bytesPerLine) {
    RequirePositive(bytesPerLine);
    const auto perLine = static_cast<std::size_t>(bytesPerLine);
    DbLineList lines;
    lines.reserve(bytes.size() / perLine + 1);
    DbLineWriter writer(bytesPerLine, "");
    for (std::size_t p = 0; p < bytes.size(); p += perLine) {
        const std::span<const std::uint8_t> line = bytes.subspan(p, std::min(perLine, bytes.size() - p));
        // Where size_t has 32 bits, 5 * count wraps from 858,993,460 on.
        const std::uint64_t size = writer.TextSizeBound(line.size());
        if (size > std::string().max_size())
            throw std::length_error("A line of " + std::to_string(line.size()) + " bytes is too long for this system");
        std::string text(static_cast<std::size_t>(size), '\0');
        writer.Finish(writer.Write(line, text.data()));
        lines.push_back(std::move(text));
    }
    return lines;
}

DbLineWriter::DbLineWriter(std::int32_t bytesPerLine, std::string_view lineEnd, const LineFormat& format)
    : perLine_(bytesPerLine),
      syntax_(format.syntax ? format.syntax : &Syntaxes().front()),
      offsets_(format.offsets),
      lowerCase_(format.lowerCase),
      separatorSize_(syntax_->separator.size()),
      headSize_(syntax_->head.size()) {
    RequirePositive(bytesPerLine);
    if (lineEnd.size() > sizeof lineEnd_)
        throw std::invalid_argument("line end too long");
    if (headSize_ > sizeof head_)
        throw std::invalid_argument("line head too long");
    std::memcpy(lineEnd_, lineEnd.data(), lineEnd.size());
    lineEndSize_ = lineEnd.size();
    std::memcpy(head_, syntax_->head.data(), headSize_);

    for (std::size_t b = 0; b < 256; ++b) {
        const std::size_t size = MakeLiteral(literals_[b].text, syntax_->separator, *syntax_, format.base,
                                             format.lowerCase, static_cast<std::uint8_t>(b));
        if (size > kMaxLiteralSize || size < separatorSize_ + 2)
            throw std::invalid_argument("a literal's size is out of range");
        sizes_[b] = static_cast<std::uint8_t>(size);
        std::memcpy(narrow_[b].text, literals_[b].text, sizeof narrow_[b].text);
        maxLiteralSize_ = std::max(maxLiteralSize_, size);
    }
    const bool fixed = std::all_of(sizes_.begin(), sizes_.end(), [&](std::uint8_t size) { return size == sizes_[0]; });
    literalSize_ = fixed ? sizes_[0] : 0;
}

std::size_t DbLineWriter::MaxTextSize(std::size_t inputSize) const noexcept {
    // Every byte costs at most a literal and a separator; every line that is
    // begun or ended costs at most its head, its comment and its end. The
    // bytes start at most inputSize / perLine + 1 lines, and one more end may
    // be pending.
    const std::size_t lines = SaturatingAdd(inputSize / static_cast<std::size_t>(perLine_), std::size_t{2});
    const std::size_t perLine = headSize_ + lineEndSize_ + (offsets_ ? kMaxCommentSize : 0);
    return SaturatingAdd(SaturatingMul(maxLiteralSize_, inputSize), SaturatingMul(lines, perLine));
}

std::uint64_t DbLineWriter::TextSizeBound(std::uint64_t inputSize) const noexcept {
    if (inputSize == 0)
        return 0;
    const std::uint64_t lines = (inputSize - 1) / static_cast<std::uint64_t>(perLine_) + 1;
    std::uint64_t perLine = headSize_ - separatorSize_ + lineEndSize_;
    if (offsets_)
        perLine += OffsetSize(inputSize - 1);  // the longest comment
    return SaturatingAdd(SaturatingMul(std::uint64_t{maxLiteralSize_}, inputSize), SaturatingMul(lines, perLine));
}

std::uint64_t DbLineWriter::ExactTextSize(std::span<const std::uint8_t> bytes) const noexcept {
    if (bytes.empty())
        return 0;
    std::uint64_t size = 0;
    if (literalSize_ > 0) {
        size = std::uint64_t{literalSize_} * bytes.size();
    } else {
        for (const std::uint8_t b : bytes)
            size += sizes_[b];
    }
    const std::uint64_t lines = (bytes.size() - 1) / static_cast<std::uint64_t>(perLine_) + 1;
    size += lines * (headSize_ - separatorSize_ + lineEndSize_);
    if (offsets_)
        for (std::uint64_t line = 0; line < lines; ++line)
            size += OffsetSize(line * static_cast<std::uint64_t>(perLine_));
    return size;
}

std::uint64_t DbLineWriter::LongestLineSize() const noexcept {
    return headSize_ - separatorSize_ + std::uint64_t{maxLiteralSize_} * static_cast<std::uint64_t>(perLine_) +
           (offsets_ ? OffsetSize(UINT64_MAX) : 0);
}

std::string PerLineError(const LineFormat& format, std::int32_t bytesPerLine) {
    const Syntax& syntax = format.syntax ? *format.syntax : Syntaxes().front();
    const std::string name(syntax.name);
    if (syntax.evenPerLine && bytesPerLine % 2 != 0)
        return "the " + name + " syntax takes an even number of bytes per line, not " + std::to_string(bytesPerLine) +
               ": its assemblers pad a line of an odd number of bytes with a zero byte";
    if (syntax.maxLineSize == 0)
        return {};
    const DbLineWriter writer(bytesPerLine, "\n", format);
    if (writer.LongestLineSize() <= syntax.maxLineSize)
        return {};
    // Lines grow by the same width with each byte: the most that fit.
    const DbLineWriter one(1, "\n", format);
    const std::uint64_t width = DbLineWriter(2, "\n", format).LongestLineSize() - one.LongestLineSize();
    const std::uint64_t most =
        one.LongestLineSize() > syntax.maxLineSize ? 0 : 1 + (syntax.maxLineSize - one.LongestLineSize()) / width;
    return "the " + name + " syntax's assemblers read lines of at most " + std::to_string(syntax.maxLineSize) +
           " characters: take at most " + std::to_string(most) + " bytes per line in this form, not " +
           std::to_string(bytesPerLine);
}

std::size_t DbLineWriter::OffsetSize(std::uint64_t offset) const noexcept {
    const std::size_t digits = OffsetDigits(offset);
    const bool zero = syntax_->hexLeadingZero && ((offset >> (4 * (digits - 1))) & 15) >= 10;
    return syntax_->commentOpen.size() + syntax_->hexPrefix.size() - 1 + (zero ? 1 : 0) + digits +
           syntax_->hexSuffix.size() + syntax_->commentClose.size();
}

char* DbLineWriter::PutOffset(char* out, std::uint64_t offset) const noexcept {
    // The offset as a hexadecimal literal of at least four digits; the
    // prefix's space is left out, the comment opener has its own.
    const char* digits = lowerCase_ ? kLowerDigits : kUpperDigits;
    const std::size_t count = OffsetDigits(offset);
    std::size_t at = Put(out, 0, syntax_->commentOpen);
    at = Put(out, at, syntax_->hexPrefix.substr(1));
    if (syntax_->hexLeadingZero && ((offset >> (4 * (count - 1))) & 15) >= 10)
        out[at++] = '0';
    for (std::size_t i = count; i-- > 0;)
        out[at++] = digits[(offset >> (4 * i)) & 15];
    at = Put(out, at, syntax_->hexSuffix);
    at = Put(out, at, syntax_->commentClose);
    return out + at;
}

namespace {

// The hot loop's view of the writer, in locals: stores through char* may
// alias any member, so members would be read again after every store.
template <typename Entry>
struct Pieces {
    const Entry* entries;
    const std::uint8_t* sizes;
    std::size_t fixedSize;  // 0 when literals differ in size
    std::size_t separatorSize;
};

// The literals of bytes [first, last), each after a separator. StoreSize
// bytes are stored for each; the next overwrites what it spills.
// Pieces is taken by value: a reference could alias the stores.
template <std::size_t StoreSize, typename Entry>
inline char* PutMore(char* out, const Pieces<Entry> pieces, const std::uint8_t* first,
                     const std::uint8_t* last) noexcept {
    const Entry* const entries = pieces.entries;
    const auto fixed = [&](const std::size_t size) {
        for (; first != last; ++first) {
            std::memcpy(out, entries[*first].text, StoreSize);
            out += size;
        }
    };
    // The common sizes as constants, which the compiler unrolls: ", $4D"
    // and ", 0x4D".
    if (pieces.fixedSize == 5) {
        fixed(5);
    } else if (pieces.fixedSize == 6) {
        fixed(6);
    } else if (pieces.fixedSize > 0) {
        fixed(pieces.fixedSize);
    } else {
        for (; first != last; ++first) {
            std::memcpy(out, entries[*first].text, StoreSize);
            out += pieces.sizes[*first];
        }
    }
    return out;
}

}  // namespace

char* DbLineWriter::EndLine(char* out) noexcept {
    if (offsets_)
        out = PutOffset(out, lineStart_);
    std::memcpy(out, lineEnd_, sizeof lineEnd_);
    column_ = 0;
    return out + lineEndSize_;
}

char* DbLineWriter::WriteWide(const std::uint8_t* p, const std::uint8_t* const end, char* out) noexcept {
    // Literals of up to 8 characters (hexadecimal and decimal in every
    // syntax) take one 8-byte store each, from the narrow table; the rest
    // one of 16.
    static_assert(sizeof(NarrowLiteral) == 8);
    return maxLiteralSize_ <= sizeof(NarrowLiteral) ? WriteLines<NarrowLiteral, 8>(narrow_.data(), p, end, out)
                                                    : WriteLines<Literal, 16>(literals_.data(), p, end, out);
}

template <typename Entry, std::size_t StoreSize>
char* DbLineWriter::WriteLines(const Entry* const entries, const std::uint8_t* p, const std::uint8_t* const end,
                               char* out) noexcept {
    const auto perLine = static_cast<std::size_t>(perLine_);
    const Pieces<Entry> pieces{entries, sizes_.data(), literalSize_, separatorSize_};
    char head[sizeof head_];
    std::memcpy(head, head_, sizeof head);
    const std::size_t headSize = headSize_;
    // A line's head and first literal; it writes no member, so the loop
    // keeps its locals in registers.
    const auto putFirst = [&](char* at, std::uint8_t first) {
        std::memcpy(at, head, sizeof head);
        at += headSize;
        std::memcpy(at, pieces.entries[first].text + pieces.separatorSize, StoreSize);
        const std::size_t size = pieces.fixedSize ? pieces.fixedSize : pieces.sizes[first];
        return at + size - pieces.separatorSize;
    };

    // Complete the line left open by the previous chunk.
    if (column_ > 0 && p != end) {
        const std::size_t take =
            std::min(perLine - static_cast<std::size_t>(column_), static_cast<std::size_t>(end - p));
        out = PutMore<StoreSize>(out, pieces, p, p + take);
        p += take;
        offset_ += take;
        column_ += static_cast<std::int32_t>(take);
        if (column_ == perLine_)
            out = EndLine(out);
    }
    // Whole lines.
    if (!offsets_) {
        char lineEnd[sizeof lineEnd_];
        std::memcpy(lineEnd, lineEnd_, sizeof lineEnd);
        const std::size_t lineEndSize = lineEndSize_;
        const std::uint8_t* const start = p;
        if (perLine == 1) {
            // A literal a line: nothing between the head and the end.
            for (; p != end; ++p) {
                out = putFirst(out, *p);
                std::memcpy(out, lineEnd, sizeof lineEnd);
                out += lineEndSize;
            }
        }
        while (static_cast<std::size_t>(end - p) >= perLine) {
            out = putFirst(out, *p);
            out = PutMore<StoreSize>(out, pieces, p + 1, p + perLine);
            p += perLine;
            std::memcpy(out, lineEnd, sizeof lineEnd);
            out += lineEndSize;
        }
        offset_ += static_cast<std::uint64_t>(p - start);
    } else {
        while (static_cast<std::size_t>(end - p) >= perLine) {
            lineStart_ = offset_;
            out = putFirst(out, *p);
            out = PutMore<StoreSize>(out, pieces, p + 1, p + perLine);
            p += perLine;
            offset_ += perLine;
            out = EndLine(out);
        }
    }
    // The start of a line that the next chunk or Finish completes.
    if (p != end) {
        const auto count = static_cast<std::size_t>(end - p);
        lineStart_ = offset_;
        out = putFirst(out, *p);
        out = PutMore<StoreSize>(out, pieces, p + 1, end);
        offset_ += count;
        column_ = static_cast<std::int32_t>(count);
    }
    return out;
}

char* DbLineWriter::Write(std::span<const std::uint8_t> bytes, char* out) noexcept {
    const std::uint8_t* p = bytes.data();
    const std::uint8_t* const end = p + bytes.size();
    if (bytes.size() > kTailBytes) {
        out = WriteWide(p, end - kTailBytes, out);
        p = end - kTailBytes;
    }
    // The tail's text goes through a buffer of its own and is copied exactly,
    // over what the stores before it spilled.
    if (p == end)
        return out;  // also where an empty vector's data and `out` are null
    char tail[kTailRoom];
    const char* const tailEnd = WriteWide(p, end, tail);
    const auto size = static_cast<std::size_t>(tailEnd - tail);
    std::memcpy(out, tail, size);
    return out + size;
}

char* DbLineWriter::Finish(char* out) noexcept {
    if (column_ == 0)
        return out;
    char tail[kTailRoom];
    const auto size = static_cast<std::size_t>(EndLine(tail) - tail);
    std::memcpy(out, tail, size);
    return out + size;
}

void DbLineWriter::Append(std::span<const std::uint8_t> bytes, std::string& text) {
    const std::size_t old = text.size();
    text.resize(old + MaxTextSize(bytes.size()));
    char* const end = Write(bytes, text.data() + old);
    text.resize(static_cast<std::size_t>(end - text.data()));
}

void DbLineWriter::Finish(std::string& text) {
    const std::size_t old = text.size();
    text.resize(old + MaxTextSize(0));
    char* const end = Finish(text.data() + old);
    text.resize(static_cast<std::size_t>(end - text.data()));
}

std::string DbLineWriter::LabelLine(std::string_view name) const {
    std::string line(name);
    line += syntax_->labelSuffix;
    line.append(lineEnd_, lineEndSize_);
    return line;
}

std::string DbLineWriter::SizeLine(std::string_view name, std::uint64_t size) const {
    std::string line(syntax_->sizeOpen);
    line += name;
    line += "_size";
    line += syntax_->sizeEquals;
    line += std::to_string(size);
    line.append(lineEnd_, lineEndSize_);
    return line;
}

}  // namespace orvant
