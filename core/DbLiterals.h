// The scanners of the data line reader's literals: numbers in each base
// and form, the escapes of strings, UTF-8 sequences, and the classes of
// characters the lexer ends them by. Each reads the characters [p, end)
// and what the rules it is given say, and holds no state: the lexer
// (core/DbLexer.h) finds where a literal ends and what to make of the
// outcome.
//
// The scanners of every literal are here whole, inline: on the path of
// every operand, a call costs more than most of their bodies.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Syntax.h"
#include "text/Utf16.h"

namespace orvant {

// Character classes, one table built once; the lexer keeps a copy with
// its rules' own comment and separator characters.
enum : std::uint8_t {
    kSpace = 1,      // between tokens; CR too, so CR LF ends a line as LF does
    kStop = 2,       // ends a literal: a space, a line end, a comma or a comment
    kWordStart = 4,  // starts a label or a directive
    kWordChar = 8,   // continues one
    kLabelStart = 16,
    kOperator = 32,  // makes an operand an expression
    kPunct = 64,     // a token of its own, which ends a word: = [ ] { } * # , : ( ) ;
    kEnds = 128,     // the rules' comment and separator characters: end a statement
};

inline constexpr std::array<std::uint8_t, 256> kClass = [] {
    std::array<std::uint8_t, 256> table{};
    for (const char c : std::string_view(" \t\r\v\f"))
        table[static_cast<unsigned char>(c)] |= kSpace | kStop;
    for (const char c : std::string_view("\n,;/}:"))
        table[static_cast<unsigned char>(c)] |= kStop;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || c == '_' || c == '.' || c == '@' || c == '?')
            table[static_cast<std::size_t>(c)] |= kWordStart | kWordChar | kLabelStart;
        if (digit || c == '$')
            table[static_cast<std::size_t>(c)] |= kWordChar;
    }
    // UTF-8 letters of labels in the author's language; IsLabel checks
    // that they are UTF-8.
    for (int c = 0x80; c < 256; ++c)
        table[static_cast<std::size_t>(c)] |= kWordStart | kWordChar | kLabelStart;
    table['!'] |= kWordStart | kWordChar;  // acme's directives
    for (const char c : std::string_view("=[]{}*#,:();"))
        table[static_cast<unsigned char>(c)] |= kPunct;
    for (const char c : std::string_view("+-*/()<>|^~="))
        table[static_cast<unsigned char>(c)] |= kOperator;
    return table;
}();

inline std::uint8_t Class(char c) { return kClass[static_cast<unsigned char>(c)]; }

// Each character's value as a digit, 0xFF for none.
inline constexpr std::array<std::uint8_t, 256> kDigit = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    for (int c = 0; c < 10; ++c)
        table[static_cast<std::size_t>('0' + c)] = static_cast<std::uint8_t>(c);
    for (int c = 0; c < 6; ++c) {
        table[static_cast<std::size_t>('A' + c)] = static_cast<std::uint8_t>(10 + c);
        table[static_cast<std::size_t>('a' + c)] = static_cast<std::uint8_t>(10 + c);
    }
    return table;
}();

// The size of the UTF-8 sequence of the character at `p`; 0 when it is not
// valid UTF-8 (or the text ends inside it).
inline std::size_t Utf8Size(const char* p, const char* end) {
    char32_t c = 0;
    return DecodeUtf8({p, static_cast<std::size_t>(end - p)}, c);
}

// What a literal reads as.
enum class Literal : std::uint8_t {
    Byte,      // a value that fits (of any width)
    TooLarge,  // over the largest value of the width
    TooSmall,  // a negative decimal below the width's smallest (-128 for a byte)
    LeadingZero,
    HashDecimal,  // "#30": decimal to some assemblers, hexadecimal to others
    NotANumber,
    Unterminated,
    Backslash,
    StringValue,  // a string where values of several bytes are due
    CString,      // a string among C's values
    CCharacters,  // a C character constant of other than one character
    Ampersand,    // "&17": hexadecimal to some assemblers, octal or decimal to others
};

// The largest value of `size` (1, 2 or 4) bytes.
constexpr std::uint32_t MaxValue(std::size_t size) {
    return size >= 4 ? UINT32_MAX : (std::uint32_t{1} << (8 * size)) - 1;
}

// How the assemblers of the text read a number, where they differ.
struct LiteralRules {
    bool digitSeparators = false;             // "_" between digits: %0000_1111
    Ampersand ampersand = Ampersand::Unsure;  // the base of "&17"
};

inline bool AllDecimal(const char* p, const char* end) {
    return p != end && std::all_of(p, end, [](char c) { return c >= '0' && c <= '9'; });
}

// The digits [p, end) in `base` into `value`, up to `max`; TooLarge clamps
// the value. Inlined into each caller: on the path of every line's last
// literal, a call costs more than its body.
[[gnu::always_inline]] inline Literal Digits(const char* p, const char* end, unsigned base, std::uint32_t max,
                                             std::uint32_t& value) {
    if (p == end)
        return Literal::NotANumber;
    std::uint64_t v = 0;
    for (; p != end; ++p) {
        const unsigned d = kDigit[static_cast<unsigned char>(*p)];
        if (d >= base)
            return Literal::NotANumber;
        v = std::min<std::uint64_t>(v * base + d, std::uint64_t{max} + 1);
    }
    value = static_cast<std::uint32_t>(std::min<std::uint64_t>(v, max));
    return v > max ? Literal::TooLarge : Literal::Byte;
}

// The digits after "&" as `rule` reads them, given `hex`, what they gave
// read as hexadecimal (a byte, or too large for one).
inline Literal AmpersandLiteral(Ampersand rule, Literal hex, const char* p, const char* end, std::uint32_t max,
                                std::uint32_t& value) {
    if (rule == Ampersand::Hex)
        return hex;
    if (rule == Ampersand::Octal)
        return Digits(p, end, 8, max, value);
    // Decimal digits alone read in every base; a letter makes it hexadecimal.
    return std::all_of(p, end, [](char c) { return c >= '0' && c <= '9'; }) ? Literal::Ampersand : hex;
}

// A literal without a sign or "#": $4D &4D 0x4D 4Dh 0FFh %0101 0b0101
// 0101b 77, up to `max`.
inline Literal UnsignedNumber(const char* p, const char* end, std::uint32_t max, std::uint32_t& value) {
    const auto size = static_cast<std::size_t>(end - p);
    if (size == 0)
        return Literal::NotANumber;
    const char last = static_cast<char>(end[-1] | 0x20);
    const bool digitFirst = p[0] >= '0' && p[0] <= '9';
    if (last == 'h' && digitFirst)
        return Digits(p, end - 1, 16, max, value);
    if (p[0] == '$' || p[0] == '&')
        return Digits(p + 1, end, 16, max, value);
    if (p[0] == '%')
        return Digits(p + 1, end, 2, max, value);
    if (size > 2 && p[0] == '0' && (p[1] | 0x20) == 'x')
        return Digits(p + 2, end, 16, max, value);
    if (size > 2 && p[0] == '0' && (p[1] | 0x20) == 'b') {
        if (const Literal binary = Digits(p + 2, end, 2, max, value); binary != Literal::NotANumber)
            return binary;
    }
    if (last == 'b' && size > 1)
        return Digits(p, end - 1, 2, max, value);
    const Literal decimal = Digits(p, end, 10, max, value);
    // 010 is 8 to some assemblers and 10 to others, and 08 an error to
    // some; 00 to 07 are the same to all.
    if (decimal != Literal::NotANumber && p[0] == '0' && value > 7)
        return Literal::LeadingZero;
    return decimal;
}

// A number literal up to `max` (255, 65535 or 4294967295): $4D &4D 0x4D 4Dh
// 0FFh %0101 0b0101 0101b 77; negative decimals down to -(max + 1) / 2 as
// their two's complement, as most assemblers store them; and a literal with
// its base after "#", as SDCC writes data (#0x4D). "&" is read as
// hexadecimal here; ReadLiteral reads it as the rules say.
inline Literal Number(const char* p, const char* end, std::uint32_t max, std::uint32_t& value) {
    if (p != end && *p == '-' && AllDecimal(p + 1, end)) {
        const Literal magnitude = UnsignedNumber(p + 1, end, max, value);
        if (magnitude != Literal::Byte)
            return magnitude == Literal::TooLarge ? Literal::TooSmall : magnitude;
        if (value > max / 2 + 1)
            return Literal::TooSmall;
        value = static_cast<std::uint32_t>((std::uint64_t{max} + 1 - value) & max);
        return Literal::Byte;
    }
    if (p != end && *p == '#') {
        const Literal literal = UnsignedNumber(p + 1, end, max, value);
        // 0 to 9 are the same in either base.
        if (literal == Literal::Byte && AllDecimal(p + 1, end) && value > 9)
            return Literal::HashDecimal;
        return literal;
    }
    return UnsignedNumber(p, end, max, value);
}

// The number [p, end) with the "_" that separates two digits left out
// (%0000_1111), as Number reads it. Kept out of the literals' path.
Literal SeparatedNumber(const char* p, const char* end, std::uint32_t max, std::uint32_t& value);

// The literal [p, end), which holds no space or stop, as `rules` read it,
// up to `max`.
inline Literal ReadLiteral(const char* p, const char* end, const LiteralRules& rules, std::uint32_t max,
                           std::uint32_t& value) {
    Literal literal = Number(p, end, max, value);
    if (literal == Literal::NotANumber && rules.digitSeparators && end - p < 64 && std::find(p, end, '_') != end)
        literal = SeparatedNumber(p, end, max, value);
    // Read as hexadecimal above: "&377" is too large so, yet an octal byte.
    if (p != end && *p == '&' && (literal == Literal::Byte || literal == Literal::TooLarge))
        literal = AmpersandLiteral(rules.ampersand, literal, p + 1, end, max, value);
    return literal;
}

// The quick paths below end a literal at `End` right after it: a comma,
// or the line break after a line's last literal. The lexer tries the comma
// first, so that the literals before it take no second test.
template <char End>
constexpr bool QuickEnd(char c) noexcept {
    return c == End;
}

// The common literals, $4D 0x4D 4Dh 0FFh 77, each followed at once by
// End, read without the general path: the same value, faster. Returns that
// End, or nullptr for the general path. Reads 5 characters at `p`.
template <char End>
inline const char* QuickLiteral(const char* p, std::uint32_t& value) {
    const auto digit = [](char c) {
        return kDigit[static_cast<unsigned char>(c)];
    };
    if (p[0] == '$' || (p[0] == '0' && (p[1] | 0x20) == 'x')) {
        p += p[0] == '$' ? 1 : 2;
        const unsigned high = digit(p[0]);
        const unsigned low = digit(p[1]);
        if (high < 16 && low < 16 && QuickEnd<End>(p[2])) {
            value = high << 4 | low;
            return p + 2;
        }
        if (high < 16 && QuickEnd<End>(p[1])) {
            value = high;
            return p + 1;
        }
        return nullptr;
    }
    // 9h 4Dh 0FFh
    if (digit(p[0]) < 10) {
        const auto isH = [](char c) {
            return (c | 0x20) == 'h';
        };
        if (isH(p[1]) && QuickEnd<End>(p[2])) {
            value = digit(p[0]);
            return p + 2;
        }
        if (digit(p[1]) < 16 && isH(p[2]) && QuickEnd<End>(p[3])) {
            value = 16u * digit(p[0]) + digit(p[1]);
            return p + 3;
        }
        if (p[0] == '0' && digit(p[1]) < 16 && digit(p[2]) < 16 && isH(p[3]) && QuickEnd<End>(p[4])) {
            value = 16u * digit(p[1]) + digit(p[2]);
            return p + 4;
        }
    }
    // 1 to 3 decimal digits, no leading zero.
    unsigned v = digit(p[0]);
    if (v >= 10 || (v == 0 && !QuickEnd<End>(p[1])))
        return nullptr;
    int i = 1;
    for (; i < 3 && !QuickEnd<End>(p[i]); ++i) {
        const unsigned d = digit(p[i]);
        if (d >= 10)
            return nullptr;
        v = v * 10 + d;
    }
    if (!QuickEnd<End>(p[i]) || v > 255)
        return nullptr;
    value = v;
    return p + i;
}

// Binary literals of eight digits, %01001101 0b01001101 01001101b, each
// followed at once by a comma or a line break: the writer's binary lines,
// on the same quick path. Returns that comma or line break, or nullptr for
// the general path. Reads 12 characters at `p`.
template <char End>
inline const char* QuickBinary(const char* p, std::uint32_t& value) {
    const bool prefixed = p[0] == '%' || (p[0] == '0' && (p[1] | 0x20) == 'b');
    const char* digits = prefixed ? p + (p[0] == '%' ? 1 : 2) : p;
    unsigned v = 0;
    for (int i = 0; i < 8; ++i) {
        const auto bit = static_cast<unsigned>(digits[i] - '0');
        if (bit > 1)
            return nullptr;
        v = v << 1 | bit;
    }
    const char* after = digits + 8;
    if (!prefixed && (*after++ | 0x20) != 'b')
        return nullptr;
    if (!QuickEnd<End>(*after))
        return nullptr;
    value = v;
    return after;
}

// How a family of assemblers reads a backslash in a string: a row each,
// indexed by Escapes. The families that take escapes differ in their
// one-character escapes and in the codes of a byte they take.
struct EscapeRow {
    char c;
    std::uint8_t byte;
};
struct EscapeFamily {
    std::span<const EscapeRow> simple;  // "\n" and the like
    bool octal = false;                 // "\101": up to three octal digits
    // "\19": 8 and 9 are taken as octal digits, as GNU as does: refused.
    bool octalEightNine = false;
    bool hex = false;                   // "\x41": hexadecimal digits
    bool capitalX = false;              // "\X41" as "\x41"
    std::size_t hexDigits = 0;          // the most after "\x": 2, or 0 for any (more than two are refused)
    std::string_view noOctal = "";      // why "\0" before a digit is refused, where no octal is taken
};
const EscapeFamily& FamilyOf(Escapes escapes) noexcept;

// Why an escape is not taken.
enum class EscapeFault : std::uint8_t {
    None,
    NoOctal,         // "\01" where the family has no octal codes
    OctalEightNine,  // "\18", whose 8 GNU as reads as an octal digit
    OverByte,        // "\400"
    NoHexDigits,     // "\xG"
    ManyHexDigits,   // "\x414"
    Unknown,         // an escape the family does not read
};
// An escape not taken: [at, last), shown in its message, and why.
struct EscapeRefusal {
    const char* at = nullptr;
    const char* last = nullptr;
    EscapeFault fault = EscapeFault::None;
};

// Appends the bytes of a string's text [p, end), where every backslash is
// followed by a character, with the escapes of `escapes` read. An escape
// that two assemblers of the family could read as different bytes, or
// that they do not read, is not taken: then the refusal, whose fault is
// None where every escape was taken. Kept out of the literals' path,
// which few strings take.
EscapeRefusal Unescape(Escapes escapes, const char* p, const char* end, std::string& out);

}  // namespace orvant
