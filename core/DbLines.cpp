#include "core/DbLines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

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
// Values of several bytes: the most characters one takes with its
// separator (32 binary digits and their prefix), and how many Write passes
// through its buffer, as kTailBytes: each, with the space before it, has
// two characters or more.
constexpr std::size_t kMaxValueSize = 48;
constexpr std::size_t kTailValues = 8;
static_assert(kTailValues * (kMaxHeadSize + kMaxValueSize + kMaxCommentSize + 8) + 2 * kSpill <= kTailRoom);
static_assert(kMaxHeadSize + 3 * kMaxLiteralSize + kMaxCommentSize + 8 + kSpill <=
                  kTailRoom - (kMaxHeadSize + kMaxValueSize + kMaxCommentSize + 8),
              "the open line's end and a line of the last bytes fit the buffer");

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

std::size_t MakeBareLiteral(char* text, std::string_view separator, const Syntax& syntax, Base base, bool lower,
                            std::uint8_t b);

// The literal of `b` with `separator` before it and the terminator after
// it, in `text`; returns its size.
std::size_t MakeLiteral(char* text, std::string_view separator, const Syntax& syntax, Base base, bool lower,
                        std::uint8_t b) {
    char* const start = text;
    const std::size_t size = MakeBareLiteral(text, separator, syntax, base, lower, b);
    return Put(start, size, syntax.terminator);
}

// MakeLiteral without the terminator.
std::size_t MakeBareLiteral(char* text, std::string_view separator, const Syntax& syntax, Base base, bool lower,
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

// A byte's digits in `base` (hexadecimal or binary), in `text`; returns
// their count.
std::size_t ByteDigits(char* text, Base base, bool lower, std::uint8_t b) {
    if (base == Base::Hex) {
        const char* digits = lower ? kLowerDigits : kUpperDigits;
        text[0] = digits[b >> 4];
        text[1] = digits[b & 15];
        return 2;
    }
    for (int bit = 7; bit >= 0; --bit)
        text[7 - bit] = static_cast<char>('0' + ((b >> bit) & 1));
    return 8;
}

// Fills the pieces of hexadecimal or binary values; returns the most
// characters a value takes, with its separator.
template <std::size_t Store>
std::size_t MakeValuePieces(DbLineWriter::ValuePieces<Store>& pieces, const Syntax& syntax, const LineFormat& format,
                            std::size_t width) {
    const bool hex = format.base == Base::Hex;
    const std::string_view prefix = hex ? syntax.hexPrefix : syntax.binPrefix;
    const std::string_view suffix = hex ? syntax.hexSuffix : syntax.binSuffix;
    std::size_t most = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        char* first = pieces.first[b].text;
        std::size_t size = Put(first, Put(first, 0, syntax.separator), prefix);
        if (hex && syntax.hexLeadingZero && (byte >> 4) >= 10)
            first[size++] = '0';
        size += ByteDigits(first + size, format.base, format.lowerCase, byte);
        const std::size_t middle = ByteDigits(pieces.middle[b].text, format.base, format.lowerCase, byte);
        const std::size_t last =
            Put(pieces.last[b].text, ByteDigits(pieces.last[b].text, format.base, format.lowerCase, byte), suffix);
        // The first piece is copied from past its separator too.
        if (size > Store || last > Store || syntax.separator.size() + Store > sizeof pieces.first[b].text)
            throw std::invalid_argument("a value's literal is too long");
        pieces.firstSizes[b] = static_cast<std::uint8_t>(size);
        pieces.middleSize = static_cast<std::uint8_t>(middle);
        pieces.lastSize = static_cast<std::uint8_t>(last);
        most = std::max(most, size);
    }
    pieces.fixed = std::all_of(pieces.firstSizes.begin(), pieces.firstSizes.end(),
                               [&](std::uint8_t size) { return size == pieces.firstSizes[0]; });
    return most + (width - 2) * pieces.middleSize + pieces.lastSize;
}

std::size_t DecimalDigits(std::uint32_t value) noexcept {
    std::size_t count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

}  // namespace

// Each number below 100000 as 8 bytes in memory: its decimal digits, and
// their count in the last byte. Built once, on first use, 800 KB: a table
// reads faster than dividing every value.
const std::uint64_t* DbLineWriter::DecimalTable() {
    static const std::vector<std::uint64_t> table = [] {
        std::vector<std::uint64_t> numbers(100000);
        for (std::uint32_t n = 0; n < numbers.size(); ++n) {
            char text[8] = {};
            const std::string digits = std::to_string(n);
            std::memcpy(text, digits.data(), digits.size());
            text[7] = static_cast<char>(digits.size());
            std::memcpy(&numbers[n], text, 8);
        }
        return numbers;
    }();
    return table.data();
}

namespace {

inline std::size_t CountOf(std::uint64_t entry) noexcept {
    char text[8];
    std::memcpy(text, &entry, 8);
    return static_cast<std::size_t>(text[7]);
}

// The decimal digits of `value` at `out`, from the table; returns their
// end. Stores 16 bytes at most.
inline char* PutDecimal(const std::uint64_t* table, char* out, std::uint32_t value) noexcept {
    if (value < 100000) {
        const std::uint64_t digits = table[value];
        std::memcpy(out, &digits, 8);
        return out + CountOf(digits);
    }
    // The digits above the last five, then those five with their zeros.
    const std::uint32_t high = value / 100000;
    const std::uint64_t highDigits = table[high];
    const std::uint64_t lowDigits = table[value - high * 100000];
    std::memcpy(out, &highDigits, 8);
    out += CountOf(highDigits);
    std::memcpy(out, "00000000", 8);
    std::memcpy(out + 5 - CountOf(lowDigits), &lowDigits, 8);
    return out + 5;
}

}  // namespace

std::string_view ValueHead(const Syntax& syntax, const LineFormat& format) {
    const bool big = format.endian == Endian::Big && syntax.order == WordOrder::Little;
    switch (format.width) {
        case 1:
            return syntax.head;
        case 2:
            return big ? syntax.bigWordHead : syntax.wordHead;
        case 4:
            return big ? syntax.bigLongHead : syntax.longHead;
        default:
            return {};
    }
}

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
    if (format.width != 1)
        SetUpValues(format);
}

void DbLineWriter::SetUpValues(const LineFormat& format) {
    if (format.width != 2 && format.width != 4)
        throw std::invalid_argument("a value holds 1, 2 or 4 bytes, not " + std::to_string(format.width));
    const std::string_view head = ValueHead(*syntax_, format);
    if (head.empty() || head.size() > sizeof valueHead_)
        throw std::invalid_argument("the syntax has no directive for these values");
    width_ = format.width;
    bigEndian_ = format.endian == Endian::Big;
    base_ = format.base;
    std::memcpy(valueHead_, head.data(), head.size());
    valueHeadSize_ = head.size();
    const auto width = static_cast<std::size_t>(width_);
    const Syntax& syntax = *syntax_;
    const std::string_view separator = syntax.separator;
    switch (format.base) {
        case Base::Dec:
            decimalTable_ = DecimalTable();
            decimalPrefixSize_ = Put(decimalPrefix_, Put(decimalPrefix_, 0, separator), syntax.decPrefix);
            maxValueSize_ = decimalPrefixSize_ + (width == 2 ? 5 : 10);
            break;
        case Base::Hex:
            narrowValues_ = std::make_unique<ValuePieces<8>>();
            maxValueSize_ = MakeValuePieces(*narrowValues_, syntax, format, width);
            break;
        case Base::Bin:
            wideValues_ = std::make_unique<ValuePieces<16>>();
            maxValueSize_ = MakeValuePieces(*wideValues_, syntax, format, width);
            break;
    }
    if (maxValueSize_ > kMaxValueSize)
        throw std::invalid_argument("a value's literal is too long");
}

std::size_t DbLineWriter::MaxTextSize(std::size_t inputSize) const noexcept {
    if (width_ > 1) {
        // As below, for values; one more may complete a kept one, and the
        // kept bytes may end as a line of byte values.
        const std::size_t values = SaturatingAdd(inputSize / static_cast<std::size_t>(width_), std::size_t{1});
        const std::size_t lines = SaturatingAdd(values / static_cast<std::size_t>(perLine_), std::size_t{3});
        const std::size_t perLine =
            std::max(headSize_, valueHeadSize_) + lineEndSize_ + (offsets_ ? kMaxCommentSize : 0);
        const std::size_t bytes = maxLiteralSize_ * static_cast<std::size_t>(width_ - 1);
        return SaturatingAdd(SaturatingAdd(SaturatingMul(maxValueSize_, values), SaturatingMul(lines, perLine)), bytes);
    }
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
    if (width_ > 1) {
        const auto width = static_cast<std::uint64_t>(width_);
        const std::uint64_t values = inputSize / width;
        const std::uint64_t rest = inputSize % width;
        const std::uint64_t comment = offsets_ ? OffsetSize(inputSize - 1) : 0;
        std::uint64_t size = 0;
        if (values > 0) {
            const std::uint64_t lines = (values - 1) / static_cast<std::uint64_t>(perLine_) + 1;
            size = SaturatingAdd(SaturatingMul(std::uint64_t{maxValueSize_}, values),
                                 SaturatingMul(lines, valueHeadSize_ - separatorSize_ + lineEndSize_ + comment));
        }
        if (rest > 0)
            size = SaturatingAdd(size, headSize_ - separatorSize_ + rest * maxLiteralSize_ + lineEndSize_ + comment);
        return size;
    }
    const std::uint64_t lines = (inputSize - 1) / static_cast<std::uint64_t>(perLine_) + 1;
    std::uint64_t perLine = headSize_ - separatorSize_ + lineEndSize_;
    if (offsets_)
        perLine += OffsetSize(inputSize - 1);  // the longest comment
    return SaturatingAdd(SaturatingMul(std::uint64_t{maxLiteralSize_}, inputSize), SaturatingMul(lines, perLine));
}

std::uint64_t DbLineWriter::LineCount(std::uint64_t inputSize) const noexcept {
    const auto width = static_cast<std::uint64_t>(width_);
    const std::uint64_t values = inputSize / width;
    const std::uint64_t lines = values == 0 ? 0 : (values - 1) / static_cast<std::uint64_t>(perLine_) + 1;
    return lines + (inputSize % width > 0 ? 1 : 0);
}

std::uint64_t DbLineWriter::LineByteStart(std::uint64_t line, std::uint64_t inputSize) const noexcept {
    const auto width = static_cast<std::uint64_t>(width_);
    // Every line of values but the last is full; the bytes too few for a
    // value follow the last value.
    const std::uint64_t values = inputSize / width;
    return std::min(line * static_cast<std::uint64_t>(perLine_), values) * width;
}

std::uint64_t DbLineWriter::ExactTextSize(std::span<const std::uint8_t> bytes,
                                          std::uint64_t firstOffset) const noexcept {
    if (bytes.empty())
        return 0;
    if (width_ > 1) {
        const auto width = static_cast<std::size_t>(width_);
        const std::size_t values = bytes.size() / width;
        std::uint64_t size = 0;
        for (std::size_t v = 0; v < values; ++v)
            size += ValueSize(bytes.data() + v * width);
        const std::uint64_t perLine = static_cast<std::uint64_t>(perLine_);
        const std::uint64_t lines = values == 0 ? 0 : (values - 1) / perLine + 1;
        size += lines * (valueHeadSize_ - separatorSize_ + lineEndSize_);
        if (offsets_)
            for (std::uint64_t line = 0; line < lines; ++line)
                size += OffsetSize(firstOffset + line * perLine * width);
        if (const std::size_t rest = bytes.size() % width; rest > 0) {
            size += headSize_ - separatorSize_ + lineEndSize_;
            for (std::size_t i = values * width; i < bytes.size(); ++i)
                size += sizes_[bytes[i]];
            if (offsets_)
                size += OffsetSize(firstOffset + values * width);
        }
        return size;
    }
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
            size += OffsetSize(firstOffset + line * static_cast<std::uint64_t>(perLine_));
    return size;
}

std::uint64_t DbLineWriter::LongestLineSize() const noexcept {
    const std::uint64_t comment = offsets_ ? OffsetSize(UINT64_MAX) : 0;
    if (width_ > 1) {
        // A line of values, or the line of the last bytes.
        const std::uint64_t values =
            valueHeadSize_ - separatorSize_ + std::uint64_t{maxValueSize_} * static_cast<std::uint64_t>(perLine_);
        const std::uint64_t bytes =
            headSize_ - separatorSize_ + std::uint64_t{maxLiteralSize_} * static_cast<std::uint64_t>(width_ - 1);
        return std::max(values, bytes) + comment;
    }
    return headSize_ - separatorSize_ + std::uint64_t{maxLiteralSize_} * static_cast<std::uint64_t>(perLine_) + comment;
}

std::string OrderError(const Syntax& syntax, Endian endian) {
    if (endian == Endian::Big && syntax.order == WordOrder::Little && syntax.bigWordHead.empty() &&
        syntax.bigLongHead.empty())
        return "the " + std::string(syntax.name) + " syntax's assemblers store values little-endian, not big-endian";
    return {};
}

std::string FormatError(const LineFormat& format, std::int32_t perLine) {
    const Syntax& syntax = format.syntax ? *format.syntax : Syntaxes().front();
    const std::string name(syntax.name);
    const std::string width = std::to_string(format.width);
    if (format.width != 1 && format.width != 2 && format.width != 4)
        return "a value holds 1, 2 or 4 bytes, not " + width;
    if (std::string error = OrderError(syntax, format.endian); !error.empty())
        return error;
    if (ValueHead(syntax, format).empty())
        return "the " + name + " syntax has no values of " + width + " bytes: " +
               (syntax.noValues.empty() ? "its assemblers have no directive for them" : std::string(syntax.noValues));
    if (format.base == Base::Bin && !syntax.noBinary.empty())
        return "the " + name + " syntax has no binary literals: " + std::string(syntax.noBinary);
    if (syntax.evenPerLine && format.width == 1 && perLine % 2 != 0)
        return "the " + name + " syntax takes an even number of bytes per line, not " + std::to_string(perLine) +
               ": its assemblers pad a line of an odd number of bytes with a zero byte";
    if (syntax.maxLineSize == 0)
        return {};
    const auto longest = [&](std::int32_t n) {
        return DbLineWriter(n, "\n", format).LongestLineSize();
    };
    if (longest(perLine) <= syntax.maxLineSize)
        return {};
    // Lines grow with each value: the most that fit, found by halving.
    std::int32_t most = 0;
    std::int32_t over = perLine;
    while (over - most > 1) {
        const std::int32_t mid = most + (over - most) / 2;
        (longest(mid) <= syntax.maxLineSize ? most : over) = mid;
    }
    if (syntax.evenPerLine && format.width == 1)
        most -= most % 2;
    return "the " + name + " syntax's assemblers read lines of at most " + std::to_string(syntax.maxLineSize) +
           " characters: take at most " + std::to_string(most) + (format.width == 1 ? " bytes" : " values") +
           " per line in this form, not " + std::to_string(perLine);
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

std::uint32_t DbLineWriter::ValueOf(const std::uint8_t* p) const noexcept {
    std::uint32_t value = 0;
    const auto width = static_cast<std::size_t>(width_);
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | p[bigEndian_ ? i : width - 1 - i];
    return value;
}

std::size_t DbLineWriter::ValueSize(const std::uint8_t* p) const noexcept {
    const auto width = static_cast<std::size_t>(width_);
    const std::uint8_t top = p[bigEndian_ ? 0 : width - 1];
    const auto size = [&](const auto& pieces) {
        return pieces.firstSizes[top] + (width - 2) * pieces.middleSize + pieces.lastSize;
    };
    switch (base_) {
        case Base::Dec:
            return decimalPrefixSize_ + DecimalDigits(ValueOf(p));
        case Base::Hex:
            return size(*narrowValues_);
        case Base::Bin:
            return size(*wideValues_);
    }
    return 0;
}

template <std::size_t Width, typename PutValue>
char* DbLineWriter::WriteValueLines(const std::uint8_t* p, const std::uint8_t* const end, char* out,
                                    const PutValue put) noexcept {
    // Locals, as in WriteLines: stores through char* may alias any member.
    // `put` is taken by value for the same reason.
    const auto perLine = static_cast<std::size_t>(perLine_);
    const bool big = bigEndian_;
    char head[sizeof valueHead_];
    std::memcpy(head, valueHead_, sizeof head);
    const std::size_t headSize = valueHeadSize_;
    auto column = static_cast<std::size_t>(column_);
    std::uint64_t offset = offset_;
    // The bytes of the value at `at`, from the most significant down.
    const auto bytesAt = [big](const std::uint8_t* at) {
        std::array<std::uint8_t, Width> bytes;
        for (std::size_t i = 0; i < Width; ++i)
            bytes[i] = at[big ? i : Width - 1 - i];
        return bytes;
    };
    while (p != end) {
        if (column == 0) {
            lineStart_ = offset;
            std::memcpy(out, head, sizeof head);
            out = put(out + headSize, bytesAt(p), true);
            p += Width;
            offset += Width;
            column = 1;
        }
        // The rest of the line, or of the input, without a check between.
        const std::size_t count = std::min(perLine - column, static_cast<std::size_t>(end - p) / Width);
        for (const std::uint8_t* const stop = p + count * Width; p != stop; p += Width)
            out = put(out, bytesAt(p), false);
        offset += count * Width;
        column += count;
        if (column == perLine) {
            out = EndLine(out);
            column = 0;
        }
    }
    column_ = static_cast<std::int32_t>(column);
    offset_ = offset;
    return out;
}

namespace {

// A value's literal from its pieces, with its separator unless it is the
// line's first. Store bytes are stored of each piece.
template <std::size_t Store>
struct PutPieces {
    const DbLineWriter::ValuePieces<Store>* pieces;
    std::size_t separatorSize;
    std::size_t middleSize;
    std::size_t lastSize;

    template <std::size_t Width>
    char* operator()(char* out, const std::array<std::uint8_t, Width>& bytes, bool first) const noexcept {
        const std::size_t skip = first ? separatorSize : 0;
        std::memcpy(out, pieces->first[bytes[0]].text + skip, Store);
        out += pieces->firstSizes[bytes[0]] - skip;
        // A middle piece is its digits alone: 8 at the most.
        for (std::size_t i = 1; i + 1 < Width; ++i) {
            std::memcpy(out, pieces->middle[bytes[i]].text, 8);
            out += middleSize;
        }
        std::memcpy(out, pieces->last[bytes[Width - 1]].text, Store);
        return out + lastSize;
    }
};

// A decimal value's literal: the prefix, then the digits from the table.
struct PutDecimalValue {
    char prefix[16];
    std::size_t prefixSize;
    std::size_t separatorSize;
    const std::uint64_t* table;

    template <std::size_t Width>
    char* operator()(char* out, const std::array<std::uint8_t, Width>& bytes, bool first) const noexcept {
        std::uint32_t value = 0;
        for (const std::uint8_t b : bytes)
            value = value << 8 | b;
        const std::size_t skip = first ? separatorSize : 0;
        std::memcpy(out, prefix + skip, 8);
        return PutDecimal(table, out + prefixSize - skip, value);
    }
};

template <std::size_t Store>
PutPieces<Store> PiecesOf(const DbLineWriter::ValuePieces<Store>& pieces, std::size_t separatorSize) {
    return {&pieces, separatorSize, pieces.middleSize, pieces.lastSize};
}

}  // namespace

char* DbLineWriter::WriteValues(const std::uint8_t* p, const std::uint8_t* end, char* out) noexcept {
    const bool four = width_ == 4;
    const auto write = [&](const auto put) {
        return four ? WriteValueLines<4>(p, end, out, put) : WriteValueLines<2>(p, end, out, put);
    };
    switch (base_) {
        case Base::Dec: {
            PutDecimalValue put{{}, decimalPrefixSize_, separatorSize_, decimalTable_};
            std::memcpy(put.prefix, decimalPrefix_, sizeof put.prefix);
            return write(put);
        }
        case Base::Hex:
            return write(PiecesOf(*narrowValues_, separatorSize_));
        case Base::Bin:
            return write(PiecesOf(*wideValues_, separatorSize_));
    }
    return out;
}

char* DbLineWriter::WriteValuesExactly(const std::uint8_t* p, const std::uint8_t* const end, char* out) noexcept {
    // (2 or 4: the bound tells the compiler that pending_ holds a value.)
    const std::size_t width = std::min(static_cast<std::size_t>(width_), sizeof pending_);
    char tail[kTailRoom];
    const auto exactly = [&](const std::uint8_t* from, const std::uint8_t* to) {
        const auto size = static_cast<std::size_t>(WriteValues(from, to, tail) - tail);
        std::memcpy(out, tail, size);
        out += size;
    };
    // A value begun in an earlier chunk.
    if (pendingSize_ > 0) {
        while (pendingSize_ < width && p != end)
            pending_[pendingSize_++] = *p++;
        if (pendingSize_ < width)
            return out;
        pendingSize_ = 0;
        exactly(pending_, pending_ + width);
    }
    // Whole values; the last kTailValues through the buffer, as in Write.
    const std::uint8_t* const wholeEnd = p + static_cast<std::size_t>(end - p) / width * width;
    const std::size_t tailBytes = std::min(static_cast<std::size_t>(wholeEnd - p), kTailValues * width);
    if (wholeEnd - p > static_cast<std::ptrdiff_t>(tailBytes)) {
        out = WriteValues(p, wholeEnd - tailBytes, out);
        p = wholeEnd - tailBytes;
    }
    if (p != wholeEnd)
        exactly(p, wholeEnd);
    // The first bytes of a value that the next chunk completes.
    pendingSize_ = static_cast<std::size_t>(end - wholeEnd);
    std::copy(wholeEnd, end, pending_);
    return out;
}

char* DbLineWriter::FinishValues(char* out) noexcept {
    // The last bytes, too few for a value: byte values on a line of their
    // own, after the open line.
    char tail[kTailRoom];
    char* t = tail;
    if (column_ > 0)
        t = EndLine(t);
    lineStart_ = offset_;
    std::memcpy(t, head_, sizeof head_);
    t += headSize_;
    for (std::size_t i = 0; i < pendingSize_; ++i) {
        const std::uint8_t b = pending_[i];
        const std::size_t skip = i == 0 ? separatorSize_ : 0;
        std::memcpy(t, literals_[b].text + skip, kSpill);
        t += sizes_[b] - skip;
    }
    offset_ += pendingSize_;
    pendingSize_ = 0;
    t = EndLine(t);
    const auto size = static_cast<std::size_t>(t - tail);
    std::memcpy(out, tail, size);
    return out + size;
}

char* DbLineWriter::Write(std::span<const std::uint8_t> bytes, char* out) noexcept {
    const std::uint8_t* p = bytes.data();
    const std::uint8_t* const end = p + bytes.size();
    if (width_ > 1)
        return WriteValuesExactly(p, end, out);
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
    if (pendingSize_ > 0)
        return FinishValues(out);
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

}  // namespace orvant
