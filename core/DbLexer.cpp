#include "core/DbLexer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "text/Utf16.h"

#ifdef ORVANT_CHECK_REFILLS
#include <sanitizer/asan_interface.h>
#endif

namespace orvant {
namespace {

// Character classes, one table built once.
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

constexpr std::array<std::uint8_t, 256> kClass = [] {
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

// Each character's value as a digit, 0xFF for none.
constexpr std::array<std::uint8_t, 256> kDigit = [] {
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

inline std::uint8_t Class(char c) { return kClass[static_cast<unsigned char>(c)]; }

// The keywords, each packed into an integer in lower case, one byte a
// character: a word is looked up with a few integer comparisons.
struct KeywordName {
    std::string_view name;
    Keyword keyword;
};
// The words besides the data directives, which core/Syntax.h lists.
constexpr KeywordName kKeywords[] = {
    {"equ", Keyword::Equ},        {".equ", Keyword::DotEqu},    {"hex", Keyword::Hex},
    {".set", Keyword::DotEqu},    {"def", Keyword::Def},        {"static", Keyword::CType},
    {"const", Keyword::CType},    {"volatile", Keyword::CType}, {"extern", Keyword::CType},
    {"unsigned", Keyword::CType}, {"signed", Keyword::CType},   {"char", Keyword::CType},
    {"short", Keyword::CType},    {"int", Keyword::CType},      {"long", Keyword::CType},
    {"uint8_t", Keyword::CType},  {"int8_t", Keyword::CType},   {"size_t", Keyword::CType},
    {"uint16_t", Keyword::CType}, {"int16_t", Keyword::CType},  {"uint32_t", Keyword::CType},
    {"int32_t", Keyword::CType},
};

constexpr std::uint64_t Packed(std::string_view word) {
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] + 32) : word[i];
        packed |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * i);
    }
    return packed;
}

constexpr auto kPackedKeywords = [] {
    std::array<std::uint64_t, std::size(kKeywords)> packed{};
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = Packed(kKeywords[i].name);
    return packed;
}();
static_assert(std::all_of(std::begin(kKeywords), std::end(kKeywords),
                          [](const KeywordName& k) { return !k.name.empty() && k.name.size() <= kMaxKeywordSize; }),
              "a keyword packs into 8 bytes");
constexpr auto kPackedDirectives = [] {
    std::array<std::uint64_t, std::size(kDirectives)> packed{};
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = Packed(kDirectives[i].name);
    return packed;
}();
static_assert(std::all_of(std::begin(kDirectives), std::end(kDirectives),
                          [](const Directive& d) {
                              return !d.name.empty() && d.name.size() <= kMaxKeywordSize &&
                                     (d.size == 1 || d.size == 2 || d.size == 4) &&
                                     (d.order == ValueOrder::Little || d.order == ValueOrder::Big ||
                                      !d.why.empty()) &&
                                     (d.size > 1 || d.order == ValueOrder::Little);
                          }),
              "a directive packs into 8 bytes, holds 1, 2 or 4, and says why where it depends");

}  // namespace

// Words hold no NUL, so packing keeps them apart.
Keyword KeywordOf(std::string_view word) {
    if (word.size() > kMaxKeywordSize)
        return Keyword::None;
    // The data directives first: the byte directives, which most lines
    // start with, lead the list.
    const std::uint64_t packed = Packed(word);
    for (std::size_t i = 0; i < kPackedDirectives.size(); ++i)
        if (kPackedDirectives[i] == packed)
            return kDirectives[i].size == 1 ? Keyword::Byte : Keyword::Value;
    for (std::size_t i = 0; i < kPackedKeywords.size(); ++i)
        if (kPackedKeywords[i] == packed)
            return kKeywords[i].keyword;
    if (SpaceDirectiveOf(word))
        return Keyword::Space;
    return Keyword::None;
}

const SpaceDirective* SpaceDirectiveOf(std::string_view word) {
    if (word.size() > kMaxKeywordSize)
        return nullptr;
    for (const SpaceDirective& space : kSpaceDirectives)
        if (space.name.size() == word.size() && Packed(space.name) == Packed(word))
            return &space;
    return nullptr;
}

const Directive* DirectiveOf(std::string_view word) {
    if (word.size() > kMaxKeywordSize)
        return nullptr;
    const std::uint64_t packed = Packed(word);
    for (std::size_t i = 0; i < kPackedDirectives.size(); ++i)
        if (kPackedDirectives[i] == packed)
            return &kDirectives[i];
    return nullptr;
}

namespace {

// Literals followed by more spaces than this are taken; what comes after
// the spaces is checked on its own.
constexpr std::size_t kSpaceLookahead = 256;
// A message shows this much of a token.
constexpr std::size_t kShown = 64;

// A byte's two hexadecimal digits, for messages: "4D".
std::string HexDigits(unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

std::string Hex(unsigned char byte) { return "0x" + HexDigits(byte); }

// A token as a message shows it: its first kShown characters, with
// control characters and bytes beyond ASCII as \xHH.
std::string Shown(std::string_view token) {
    while (!token.empty() && (Class(token.back()) & kSpace))
        token.remove_suffix(1);
    std::string text;
    for (const char c : token.substr(0, kShown)) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 0x20 && u < 0x7F) || c == '\t') {
            text += c;
        } else {
            text += "\\x" + HexDigits(u);
        }
    }
    if (token.size() > kShown)
        text += "...";
    return text;
}

std::string TooLong(const char* start) {
    return QuotedToken(std::string_view(start, kShown + 1)) + " is longer than " + std::to_string(DbLexer::kMaxToken) +
           " characters";
}

// The size of the UTF-8 sequence of the character at `p`; 0 when it is not
// valid UTF-8 (or the text ends inside it).
std::size_t Utf8Size(const char* p, const char* end) {
    char32_t c = 0;
    return DecodeUtf8({p, static_cast<std::size_t>(end - p)}, c);
}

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
constexpr EscapeRow kGasEscapes[] = {{'b', 8}, {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}, {'\\', '\\'}, {'"', '"'}};
constexpr EscapeRow kCEscapes[] = {{'a', 7},  {'b', 8},     {'f', 12},    {'n', 10},  {'r', 13}, {'t', 9},
                                   {'v', 11}, {'\\', '\\'}, {'\'', '\''}, {'"', '"'}, {'?', '?'}};
constexpr EscapeRow kAcmeEscapes[] = {{'0', 0}, {'t', 9}, {'n', 10}, {'r', 13}, {'\\', '\\'}, {'\'', '\''}, {'"', '"'}};
constexpr EscapeRow kNasmEscapes[] = {{'a', 7},  {'b', 8},     {'f', 12},    {'n', 10},  {'r', 13},
                                      {'t', 9},  {'v', 11},    {'e', 27},    {'\\', '\\'}, {'\'', '\''},
                                      {'"', '"'}, {'`', '`'}, {'?', '?'}};
constexpr EscapeFamily kEscapeFamilies[] = {
    {},  // Unsure: no escape is read
    {},  // None: a backslash is a character
    {.simple = kGasEscapes, .octal = true, .octalEightNine = true, .hex = true, .capitalX = true},
    {.simple = kCEscapes, .octal = true, .hex = true},
    {.simple = kAcmeEscapes, .noOctal = "ACME has no octal codes"},
    {.simple = kNasmEscapes, .octal = true, .hex = true, .hexDigits = 2},
};
static_assert(std::size(kEscapeFamilies) == static_cast<std::size_t>(Escapes::Nasm) + 1, "a row for each family");

// Appends the bytes of a string's text [p, end), where every backslash is
// followed by a character, with the escapes of `escapes` read. An escape
// that two assemblers of the family could read as different bytes, or
// that they do not read, is not taken: then its start, and why in `why`.
// Kept out of the literals' path, which few strings take.
[[gnu::noinline]] const char* Unescape(Escapes escapes, const char* p, const char* const end, std::string& out, std::string& why) {
    const EscapeFamily& family = kEscapeFamilies[static_cast<std::size_t>(escapes)];
    for (; p != end; ++p) {
        if (*p != '\\') {
            out += *p;
            continue;
        }
        const char* const at = p++;
        const char c = *p;
        const auto shown = [&](const char* last) {
            return QuotedToken({at, static_cast<std::size_t>(last - at)});
        };
        if (!family.noOctal.empty() && c == '0' && p + 1 != end && p[1] >= '0' && p[1] <= '9') {
            why = "cannot read the escape " + shown(p + 2) + ": " + std::string(family.noOctal);
            return at;
        }
        const auto simple = std::find_if(family.simple.begin(), family.simple.end(),
                                         [&](const EscapeRow& row) { return row.c == c; });
        if (simple != family.simple.end()) {
            out += static_cast<char>(simple->byte);
            continue;
        }
        if (c >= '0' && c <= '7' && family.octal) {
            // Up to three octal digits.
            const char* d = p;
            unsigned value = 0;
            while (d != end && d - p < 3 && *d >= '0' && *d <= '7')
                value = value * 8 + static_cast<unsigned>(*d++ - '0');
            if (family.octalEightNine && d != end && d - p < 3 && (*d == '8' || *d == '9')) {
                why = "the escape " + shown(d + 1) + " holds a digit that GNU as reads as octal";
                return at;
            }
            if (value > 255) {
                why = "the escape " + shown(d) + " is over 255, too large for a byte";
                return at;
            }
            out += static_cast<char>(value);
            p = d - 1;
            continue;
        }
        if (family.hex && (c == 'x' || (c == 'X' && family.capitalX))) {
            // Two hexadecimal digits; NASM stops there, GNU as and C go on.
            const char* d = p + 1;
            unsigned value = 0;
            while (d != end && kDigit[static_cast<unsigned char>(*d)] < 16 &&
                   (family.hexDigits == 0 || static_cast<std::size_t>(d - p) <= family.hexDigits))
                value = value * 16 + kDigit[static_cast<unsigned char>(*d++)];
            if (d == p + 1) {
                why = "the escape " + shown(p + 1) + " has no hex digits";
                return at;
            }
            if (d - p > 3) {
                why = "the escape " + shown(d) + " has more than two hex digits, too many for a byte";
                return at;
            }
            out += static_cast<char>(value);
            p = d - 1;
            continue;
        }
        why = "cannot read the escape " + shown(p + 1);
        return at;
    }
    return nullptr;
}

bool AllDecimal(const char* p, const char* end) {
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
Literal AmpersandLiteral(Ampersand rule, Literal hex, const char* p, const char* end, std::uint32_t max,
                         std::uint32_t& value) {
    if (rule == Ampersand::Hex)
        return hex;
    if (rule == Ampersand::Octal)
        return Digits(p, end, 8, max, value);
    // Decimal digits alone read in every base; a letter makes it hexadecimal.
    return std::all_of(p, end, [](char c) { return c >= '0' && c <= '9'; }) ? Literal::Ampersand : hex;
}

Literal UnsignedNumber(const char* p, const char* end, std::uint32_t max, std::uint32_t& value);

// A number literal up to `max` (255, 65535 or 4294967295): $4D &4D 0x4D 4Dh
// 0FFh %0101 0b0101 0101b 77; negative decimals down to -(max + 1) / 2 as
// their two's complement, as most assemblers store them; and a literal with
// its base after "#", as SDCC writes data (#0x4D).
Literal Number(const char* p, const char* end, std::uint32_t max, std::uint32_t& value) {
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

Literal UnsignedNumber(const char* p, const char* end, std::uint32_t max, std::uint32_t& value) {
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

// The common literals, $4D 0x4D 4Dh 0FFh 77, each followed at once by a
// comma, read without the general path: the same value, faster. Returns the
// comma, or nullptr for the general path. Reads 5 characters at `p`.
inline const char* QuickLiteral(const char* p, std::uint32_t& value) {
    const auto digit = [](char c) {
        return kDigit[static_cast<unsigned char>(c)];
    };
    if (p[0] == '$' || (p[0] == '0' && (p[1] | 0x20) == 'x')) {
        p += p[0] == '$' ? 1 : 2;
        const unsigned high = digit(p[0]);
        const unsigned low = digit(p[1]);
        if (high < 16 && low < 16 && p[2] == ',') {
            value = high << 4 | low;
            return p + 2;
        }
        if (high < 16 && p[1] == ',') {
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
        if (isH(p[1]) && p[2] == ',') {
            value = digit(p[0]);
            return p + 2;
        }
        if (digit(p[1]) < 16 && isH(p[2]) && p[3] == ',') {
            value = 16u * digit(p[0]) + digit(p[1]);
            return p + 3;
        }
        if (p[0] == '0' && digit(p[1]) < 16 && digit(p[2]) < 16 && isH(p[3]) && p[4] == ',') {
            value = 16u * digit(p[1]) + digit(p[2]);
            return p + 4;
        }
    }
    // 1 to 3 decimal digits, no leading zero.
    unsigned v = digit(p[0]);
    if (v >= 10 || (v == 0 && p[1] != ','))
        return nullptr;
    for (int i = 1; i < 3 && p[i] != ','; ++i) {
        const unsigned d = digit(p[i]);
        if (d >= 10)
            return nullptr;
        v = v * 10 + d;
    }
    const char* const comma = p + (p[1] == ',' ? 1 : p[2] == ',' ? 2 : 3);
    if (*comma != ',' || v > 255)
        return nullptr;
    value = v;
    return comma;
}

// Binary literals of eight digits, %01001101 0b01001101 01001101b, each
// followed at once by a comma: the writer's binary lines, on the same quick
// path. Returns the comma, or nullptr for the general path. Reads 12
// characters at `p`.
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
    if (*after != ',')
        return nullptr;
    value = v;
    return after;
}

// The largest value of `size` (1, 2 or 4) bytes.
constexpr std::uint32_t MaxValue(std::size_t size) {
    return size >= 4 ? UINT32_MAX : (std::uint32_t{1} << (8 * size)) - 1;
}

std::string WidthName(std::size_t size) { return size == 1 ? "a byte" : std::to_string(size) + " bytes"; }

// The syntaxes that say how to read "&": "db, acme or rgbds".
std::string AmpersandSyntaxes() {
    std::vector<std::string_view> names;
    for (const Syntax& syntax : Syntaxes())
        if (syntax.ampersand != Ampersand::Unsure)
            names.push_back(syntax.name);
    return Alternatives(names);
}

// The message for the operand at `start`, whose literal read as `literal`
// and was followed well or not, and the text it shows: from the start to
// the next comma, comment or line end outside quotes, or kShown characters.
void OperandMessage(const std::uint8_t* table, bool slashSlash, const char* start, const char* end, Literal literal,
                    bool followed, std::size_t size, bool braces, std::string_view& text, std::string& message) {
    const char* q = start;
    char quote = 0;
    bool expression = false;
    for (; q != end && static_cast<std::size_t>(q - start) <= kShown; ++q) {
        const char c = *q;
        if (c == '\n')
            break;
        if (quote) {
            quote = c == quote ? 0 : quote;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == ',' || (table[static_cast<unsigned char>(c)] & kEnds) || (braces && c == '}'))
            break;
        if (c == '/' && q + 1 != end && (q[1] == '*' || (q[1] == '/' && slashSlash)))
            break;
        if (Class(c) & kOperator)
            expression = true;
    }
    text = {start, static_cast<std::size_t>(q - start)};
    const std::string token = QuotedToken(text);
    if (literal == Literal::Unterminated)
        message = "the string " + Shown(text) + " is not closed on its line";
    else if (literal == Literal::Backslash)
        message = "the string " + Shown(text) + " holds a backslash, which assemblers read in different ways";
    else if (literal == Literal::CString)
        message = "the string " + Shown(text) +
                  " is among an array's values; C reads a string only as the whole initializer, with a zero after it";
    else if (literal == Literal::CCharacters)
        message = Shown(text) + " is not one character; a constant of several has a value of the compiler's choosing";
    else if (literal == Literal::StringValue)
        message = "the string " + Shown(text) + " is among values of " + std::to_string(size) +
                  " bytes, where assemblers store strings in different ways";
    else if (followed && literal == Literal::TooLarge)
        message = token + " is over " + std::to_string(MaxValue(size)) + ", too large for " + WidthName(size);
    else if (followed && literal == Literal::LeadingZero)
        message = token + " has a leading zero, which some assemblers read as octal";
    else if (literal == Literal::TooSmall)
        message = token + " is below -" + std::to_string(MaxValue(size) / 2 + 1) + ", too small for " + WidthName(size);
    else if (literal == Literal::HashDecimal)
        message = token +
                  " is decimal to sdas and hexadecimal to Amstrad CPC assemblers; after \"#\" only a number "
                  "with its base is read (#0x1E, #$1E, #%00011110)";
    else if (literal == Literal::Ampersand)
        message = token +
                  " is hexadecimal to Pasmo and BBC BASIC, octal to ACME and RGBDS, and decimal to lwasm: read it with "
                  "--syntax " +
                  AmpersandSyntaxes() + " where that is meant";
    else if (expression)
        message = token + " is an expression; only literal bytes and strings are read";
    else
        message = "cannot read " + token + " as a byte";
}

// The characters at `p` up to a space or the end of a token, for a
// message.
std::string_view RunOf(const std::uint8_t* table, const char* p, const char* end) {
    const char* q = p;
    while (q != end && static_cast<std::size_t>(q - p) <= kShown &&
           (q == p || !(table[static_cast<unsigned char>(*q)] & (kStop | kPunct))))
        ++q;
    return {p, static_cast<std::size_t>(q - p)};
}

}  // namespace

std::string QuotedToken(std::string_view token) {
    std::string text(1, '"');
    text += Shown(token);
    text += '"';
    return text;
}

std::size_t StringSource::Read(char* to, std::size_t room) {
    const std::size_t size = std::min(room, text_.size());
    std::memcpy(to, text_.data(), size);
    text_.remove_prefix(size);
    return size;
}

namespace {

constexpr std::size_t kLookahead = DbLexer::kLookahead;
constexpr std::size_t kChunk = DbLexer::kChunk;
constexpr std::size_t kBlock = DbLexer::kBlock;
// Room after the text: a NUL, and the characters the quick paths read
// ahead without looking where the text ends.
constexpr std::size_t kPad = 16;

static_assert(DbLexer::kMaxBuffer >= DbLexer::kMaxToken + kLookahead + kChunk);
static_assert(kLookahead > kSpaceLookahead + kShown + 2);

// The characters (UTF-8) of [from, to).
std::uint64_t Characters(const char* from, const char* to) {
    std::uint64_t count = 0;
    for (; from != to; ++from)
        count += (static_cast<unsigned char>(*from) & 0xC0) != 0x80;
    return count;
}

}  // namespace

DbLexer::DbLexer(TextSource& source, ByteSink& sink, const LexRules& rules)
    : source_(source), sink_(sink), rules_(rules), class_(kClass), block_(new std::uint8_t[kBlock + 8]) {
    // The rules' comment and separator characters end literals and words,
    // and start none.
    for (const char c : rules.lineComments)
        class_[static_cast<unsigned char>(c)] = kStop | kEnds;
    if (rules.separator)
        class_[static_cast<unsigned char>(rules.separator)] = kStop | kEnds;
    Grow(2 * kChunk);
    p_ = end_ = ready_ = lineStart_ = buffer_.get();
    out_ = block_.get();
}

void DbLexer::Grow(std::size_t size) {
    size = std::min(std::max(size, 2 * capacity_), kMaxBuffer);
    std::unique_ptr<char[]> bigger(new char[size + kPad]());
    const char* const old = buffer_.get();
    if (old) {
        std::memcpy(bigger.get(), old, static_cast<std::size_t>(end_ - old));
        const auto moved = [&](const char* p) {
            return bigger.get() + (p - old);
        };
        p_ = moved(p_);
        end_ = moved(end_);
        ready_ = moved(ready_);
        lineStart_ = moved(lineStart_);
    }
    buffer_ = std::move(bigger);
    capacity_ = size;
}

void DbLexer::Fill(bool token) {
    // Move what is kept to the front; the line's characters before it are
    // counted for the columns.
    column_ += Characters(lineStart_, p_);
    const auto kept = static_cast<std::size_t>(end_ - p_);
#ifdef ORVANT_CHECK_REFILLS
    // Checked builds move the text to the other of two buffers at every
    // refill and poison the one it left, so that the sanitizer reports any
    // pointer into it that is kept across a refill (a token's text, a
    // place for a message). The first fill has nothing to move.
    if (end_ != buffer_.get()) {
        if (!spare_ || spareCapacity_ != capacity_) {
            spare_.reset(new char[capacity_ + kPad]());
            spareCapacity_ = capacity_;
        }
        ASAN_UNPOISON_MEMORY_REGION(spare_.get(), capacity_ + kPad);
        std::memcpy(spare_.get(), p_, kept);
        std::swap(buffer_, spare_);
        ASAN_POISON_MEMORY_REGION(spare_.get(), capacity_ + kPad);
    }
    char* const front = buffer_.get();
#else
    char* const front = buffer_.get();
    std::memmove(front, p_, kept);
#endif
    p_ = lineStart_ = front;
    end_ = front + kept;
    while (!More() && token) {
    }
}

bool DbLexer::More() {
    // Pull until a line end comes, the text ends, or the longest token and
    // its lookahead fit after p_.
    const auto used = static_cast<std::size_t>(end_ - buffer_.get());
    if (capacity_ - used < kChunk)
        Grow(used + kChunk);
    char* const to = buffer_.get() + (end_ - buffer_.get());
    const std::size_t got = source_.Read(to, std::min(kChunk, capacity_ - used));
    to[got] = '\0';
    if (got == 0) {
        ended_ = true;
        ready_ = end_ + 1;
        return true;
    }
    end_ = to + got;
    for (const char* q = end_; q != to;)
        if (*--q == '\n') {
            ready_ = q + 1;
            return true;
        }
    if (static_cast<std::size_t>(end_ - p_) >= kMaxToken + kLookahead) {
        ready_ = end_ - (kMaxToken + kLookahead) + 1;
        return true;
    }
    // Not yet room for a token at p_: the next one to start pulls more.
    ready_ = p_;
    return false;
}

bool DbLexer::InLine(const char* p) const noexcept {
    // One comparison of addresses as numbers: a place in another object is
    // far from the line either way, and which way makes no other branch.
    const auto offset = reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(lineStart_);
    return offset <= static_cast<std::uintptr_t>(end_ - lineStart_);
}

std::uint64_t DbLexer::ColumnAt(const char* at) const noexcept {
    // Only a place in the current line has a column here: one before its
    // start in the buffer, or past the text, is a token kept too long.
    if (!InLine(at)) {
#ifdef ORVANT_CHECK_REFILLS
        std::abort();  // checked builds: a place kept past its line, or past a refill
#endif
        at = lineStart_;
    }
    return column_ + Characters(lineStart_, at) + 1;
}

void DbLexer::Fail(const char* at, const std::string& message) const {
    throw DataLineError(line_, ColumnAt(at), message);
}

void DbLexer::Fail(const char* at, std::string_view token, const std::string& message) const {
    // A file that is not text fails at its first bytes: say that, and where,
    // rather than show them as a directive. Only the token's own bytes are
    // judged, so that what follows it changes nothing.
    const char* const end = token.data() + token.size();
    // A token copied out of the buffer stands at `at`.
    const bool inBuffer = InLine(token.data()) && InLine(end);
    const auto column = [&](const char* p) {
        return inBuffer ? ColumnAt(p) : ColumnAt(at) + Characters(token.data(), p);
    };
    for (const char* p = token.data(); p < end;) {
        const auto u = static_cast<unsigned char>(*p);
        const std::size_t size = u < 0x80 ? 1 : Utf8Size(p, end);
        std::string why;
        if (u == 0)
            why = "it holds a NUL byte";
        else if ((u < 0x20 && !(Class(*p) & kSpace)) || u == 0x7F)
            why = "it holds the control character " + Hex(u);
        else if (size == 0 && static_cast<std::size_t>(end - p) >= Utf8Length(u))  // not cut by the token's end
            why = "it holds the byte " + Hex(u) + ", which is not UTF-8";
        if (!why.empty())
            throw DataLineError(line_, column(p), "the input does not look like text: " + why);
        p += std::max<std::size_t>(size, 1);
    }
    Fail(at, message);
}

std::string_view DbLexer::RunAt(const char* at) const noexcept { return RunOf(class_.data(), at, end_); }

bool DbLexer::ReadNumber(std::string_view text, std::uint32_t max, std::uint32_t& value) {
    // "&" is hexadecimal to some assemblers, octal or decimal to others.
    return !text.starts_with('&') && Number(text.data(), text.data() + text.size(), max, value) == Literal::Byte;
}

bool DbLexer::IsLabel(std::string_view word, bool colon) noexcept {
    // "!loop:", a label that Kick Assembler may define many times.
    if (colon && word.size() > 1 && word.front() == '!')
        word.remove_prefix(1);
    if (word.empty() || !(Class(word.front()) & kLabelStart) || (!colon && word.front() == '.'))
        return false;
    if (word.find('!') != std::string_view::npos)
        return false;
    // Letters beyond ASCII in UTF-8 ("tbl_блоки"), and no other bytes.
    const char* const end = word.data() + word.size();
    for (const char* p = word.data(); p != end;) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
            continue;
        }
        const std::size_t size = Utf8Size(p, end);
        if (size == 0)
            return false;
        p += size;
    }
    return true;
}

inline void DbLexer::PassLineBreak() {
    ++p_;
    ++line_;
    lineStart_ = p_;
    column_ = 0;
    blank_ = false;
}

void DbLexer::SkipLineComment() {
    // The comment and the line break that ends it.
    for (;;) {
        const void* const lineEnd = std::memchr(p_, '\n', static_cast<std::size_t>(end_ - p_));
        if (lineEnd) {
            p_ = static_cast<const char*>(lineEnd);
            PassLineBreak();
            skip_ = Skip::None;
            return;
        }
        p_ = end_;
        if (ended_)
            return;
        Fill(false);
    }
}

void DbLexer::SkipBlockComment() {
    for (;;) {
        for (; p_ != end_; ++p_) {
            if (*p_ == '\n') {
                ++line_;
                lineStart_ = p_ + 1;
                column_ = 0;
            } else if (*p_ == '*' && p_[1] == '/') {
                skip_ = Skip::None;
                p_ += 2;
                return;
            } else if (*p_ == '*' && p_ + 1 == end_) {
                break;  // "*/" may be cut
            }
        }
        if (ended_) {
            p_ = end_;
            return;  // open at the end of the text
        }
        Fill(false);
    }
}

inline void DbLexer::PassSpaces() {
    const char* p = p_;
    while (Cls(*p) & kSpace)
        ++p;
    if (p != p_) {
        blank_ = true;
        p_ = p;
    }
}

inline void DbLexer::SkipBlanks() {
    // Most tokens follow a line break, spaces or nothing: those are passed
    // here, comments and refills by the slow path.
    if (pending_ == Pending::LineBreak) {
        PassLineBreak();
        pending_ = Pending::None;
    } else if (pending_ == Pending::Separator) {
        ++p_;
        blank_ = true;
        pending_ = Pending::None;
    }
    if (pending_ == Pending::None && skip_ == Skip::None) {
        PassSpaces();
        if (p_ < ready_ && *p_ != '/')
            return;
    }
    SkipBlanksSlowly();
}

void DbLexer::SkipBlanksSlowly() {
    // SkipBlanks has passed a pending line break; a comment may be pending.
    if (pending_ == Pending::Comment) {
        if (afterStatement_)
            CheckSeparator();
        ++p_;
        skip_ = Skip::LineComment;
        pending_ = Pending::None;
    }
    for (;;) {
        if (skip_ == Skip::LineComment)
            SkipLineComment();
        else if (skip_ == Skip::BlockComment)
            SkipBlockComment();
        if (skip_ != Skip::None)
            return;  // the end of the text, inside a block comment
        PassSpaces();
        if (p_ >= ready_) {
            Fill();
            continue;
        }
        if (p_[0] != '/' || p_[1] != '*')
            return;
        skip_ = Skip::BlockComment;
        commentLine_ = line_;
        commentColumn_ = ColumnAt(p_);
        blank_ = true;
        p_ += 2;
    }
}

void DbLexer::CheckSeparator() {
    // GNU as on x86, ARM and RISC-V reads ";" as a statement separator:
    // ".byte 1; .byte 2" is two bytes there, and one byte and a comment to
    // other assemblers. A directive right after the ";" is refused rather
    // than dropped; words after it are taken as a comment.
    afterStatement_ = false;
    if (*p_ != ';' || !rules_.checkSeparator)  // a "//" comment, or ";" by rules that say what it is
        return;
    const char* p = p_ + 1;
    while ((*p == ' ' || *p == '\t') && static_cast<std::size_t>(p - p_) <= kShown)
        ++p;
    if (static_cast<std::size_t>(p - p_) > kShown)
        return;
    if (*p != '.' || !(Cls(p[1]) & kWordStart) || p[1] == '.' || static_cast<unsigned char>(p[1]) >= 0x80)
        return;
    const std::string_view directive = RunOf(class_.data(), p, end_);
    Fail(p_, directive,
         "\";\" starts a comment here, but GNU as reads it as a statement separator and " + QuotedToken(directive) +
             " after it as a statement: put each statement on a line of its own");
}

void DbLexer::FailCommentElsewhere(const char* at) const {
    // After a literal, a character that starts a comment to GNU as on some
    // targets: say which, rather than only that the operand is no byte.
    std::vector<std::string_view> targets;
    for (const GasTarget& target : kGasTargets)
        if (target.lineComments.find(*at) != std::string_view::npos)
            targets.push_back(target.name);
    if (targets.empty() || *at == ';')
        return;
    std::string list;
    for (std::size_t i = 0; i < targets.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == targets.size() ? " and " : ", ").append(targets[i]);
    const std::string told = rules_.gasNamed ? "" : "--syntax gas ";
    Fail(at, QuotedToken(std::string_view(at, 1)) + " starts a comment to GNU as on " + list +
                 ", and to no other: read it with " + told + "--target " +
                 Alternatives(targets) + " where that is meant");
}

void DbLexer::FailOpenComment() const {
    throw DataLineError(commentLine_, commentColumn_, "the comment \"/*\" is not closed");
}

inline bool DbLexer::AtStatementEnd(Token& token, Expect expect) {
    if (p_ == end_) {
        if (skip_ == Skip::BlockComment)
            FailOpenComment();
        token.kind = tok::kEnd;
        token.at = p_;
        return true;
    }
    const bool c = expect == Expect::C || expect == Expect::CValue;
    const bool ends = (Cls(*p_) & kEnds) && !(c && *p_ == ';');
    const bool separator = ends && *p_ == rules_.separator;
    const bool comment = (ends && !separator) || (*p_ == '/' && p_[1] == '/' && (rules_.slashSlash || c));
    if (*p_ != '\n' && !comment && !separator)
        return false;
    // The line break, or the comment and its line break, are passed over
    // before the next token, so that the line end's place is still known.
    pending_ = separator ? Pending::Separator : comment ? Pending::Comment : Pending::LineBreak;
    token.kind = tok::kLineEnd;
    token.at = p_;
    return true;
}

Token DbLexer::OtherAt(const char* p, bool wordStart) const {
    Token token{tok::kOther, p, RunOf(class_.data(), p, end_)};
    token.wordStart = wordStart;
    return token;
}

inline Token DbLexer::WordAt(const char* p) {
    const char* q = p + 1;
    while (Cls(*q) & kWordChar)
        ++q;
    if (static_cast<std::size_t>(q - p) > kMaxToken)
        Fail(p, TooLong(p));
    const char next = q == end_ ? '\n' : *q;
    if (!(Cls(next) & (kStop | kPunct)) && q != end_)
        return OtherAt(p, true);
    Token token{tok::kWord, p, std::string_view(p, static_cast<std::size_t>(q - p)), next};
    token.indented = blank_;
    token.keyword = KeywordOf(token.text);
    // And the spaces after it: the operands after a directive then start
    // at their first literal.
    while (Cls(*q) & kSpace)
        ++q;
    p_ = q;
    return token;
}

void DbLexer::SkipRest(bool c) {
    // Up to the line end, a comment or a ";"; a quoted ";" or "/*" is no
    // comment.
    for (;;) {
        const char* p = p_;
        bool cut = false;  // a quote that may close in the text to come
        while (p != end_ && *p != '\n' && *p != ';' && !(Cls(*p) & kEnds) && *p != '/') {
            if (*p == '"' || *p == '\'') {
                const char quote = *p;
                const char* q = p + 1;
                while (q != end_ && *q != quote && *q != '\n' && static_cast<std::size_t>(q - p) <= kMaxToken)
                    ++q;
                if (q == end_ && !ended_) {
                    cut = true;  // pull more, keeping the quote
                    break;
                }
                // A quote that is not closed on its line is a character.
                p = q != end_ && *q == quote ? q + 1 : p + 1;
                continue;
            }
            ++p;
        }
        p_ = p;
        if (!ended_ && (cut || p == end_ || (*p == '/' && p + 1 == end_))) {
            Fill(false);  // "/" may start a comment, or be a division
            continue;
        }
        if ((*p == '/' && p[1] != '*' && (p[1] != '/' || !rules_.slashSlash)) ||
            (*p == ';' && !(Cls(*p) & kEnds) && !c)) {
            ++p_;  // a division, or a ";" that ends nothing here: the value goes on
            continue;
        }
        return;
    }
}

bool DbLexer::StartsComment(const char* p) const {
    // A comment line: "*" or the rules' own characters in column 1; but
    // "*=" and "* =" set the address.
    if (*p == '*') {
        // Looked at as far as the buffer holds past any token's start: a
        // "*" that more spaces follow starts no comment, and is refused.
        const char* q = p + 1;
        while ((*q == ' ' || *q == '\t') && static_cast<std::size_t>(q - p) <= kSpaceLookahead)
            ++q;
        return *q != '=' && static_cast<std::size_t>(q - p) <= kSpaceLookahead;
    }
    return *p != '\0' && rules_.startComments.find(*p) != std::string_view::npos;
}

void DbLexer::Start() {
    // A byte order mark at the start of the text is no character.
    Ensure();
    if (std::string_view(p_, std::min<std::size_t>(static_cast<std::size_t>(end_ - p_), 3)) == "\xEF\xBB\xBF") {
        p_ += 3;
        lineStart_ = p_;
    }
    started_ = true;
}

Token DbLexer::Next(Expect expect) {
    if (!started_)
        Start();
    for (;;) {
        SkipBlanks();
        Token token{tok::kEnd, p_};
        const char* const p = p_;
        if ((expect == Expect::C || expect == Expect::CValue) && *p == ';')
            return {';', p_++, {p, 1}};
        if (AtStatementEnd(token, expect))
            return token;
        if (p == lineStart_ && column_ == 0 && expect == Expect::Statement && StartsComment(p)) {
            pending_ = Pending::Comment;
            return {tok::kLineEnd, p};
        }
        switch (expect) {
            case Expect::Statement:
            case Expect::C:
                if (Cls(*p) & kWordStart)
                    return WordAt(p);
                if (Cls(*p) & kPunct) {
                    // ":" or "::"
                    const std::size_t size = *p == ':' && p[1] == ':' ? 2 : 1;
                    p_ += size;
                    return {static_cast<unsigned char>(*p), p, {p, size}};
                }
                return OtherAt(p, false);
            case Expect::Rest:
            case Expect::CValue:
                SkipRest(expect == Expect::CValue);
                break;  // then spaces, a comment, the line end or the ";"
        }
    }
}

std::uint8_t* DbLexer::Drain(std::uint8_t* out) {
    std::uint8_t* const block = block_.get();
    handed_ += static_cast<std::uint64_t>(out - block);
    if (out != block && !stopped_ && !sink_.Write(block, static_cast<std::size_t>(out - block)))
        stopped_ = true;
    if (stopped_)
        throw StopReading{};
    return block;
}

bool DbLexer::Flush() {
    try {
        out_ = Drain(out_);
    } catch (const StopReading&) {
        return false;
    }
    return true;
}

void DbLexer::Repeat(std::uint64_t size, std::uint8_t byte) {
    while (size > 0) {
        std::uint8_t* out = out_;
        const auto room = static_cast<std::size_t>(block_.get() + kBlock - out);
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(size, room));
        std::memset(out, byte, n);
        out += n;
        size -= n;
        out_ = out >= block_.get() + kBlock ? Drain(out) : out;
    }
}

DbLexer::Taken DbLexer::Operand(const char* const p, std::uint8_t* out, std::size_t size, bool big, bool braces,
                                bool zero) {
    const char* q = p;
    const char* text = p;  // a string's bytes, [text, text + count)
    std::size_t count = 0;
    std::uint32_t value = 0;
    Literal literal = Literal::Byte;
    const bool string = *p == '"' || *p == '\'' || (*p == '`' && rules_.backquotes && !braces);
    if (string) {
        const char quote = *p;
        // Among braces, C's values: a character constant of one character
        // ('A', '\n'), but no string, whose zero C adds only to a whole
        // initializer.
        const Escapes escapes = braces ? Escapes::C : quote == '`' ? Escapes::Nasm : rules_.escapes;
        const bool escaping = escapes >= Escapes::Gas;
        q = p + 1;
        text = q;
        bool backslash = false;
        while (q != end_ && *q != quote && *q != '\n') {
            if (*q == '\\') {
                backslash = true;
                if (escaping && q + 1 != end_ && q[1] != '\n')
                    ++q;  // an escaped quote ends nothing
            }
            ++q;
        }
        if (static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, TooLong(p));
        count = static_cast<std::size_t>(q - text);
        if (q == end_ || *q == '\n') {
            literal = Literal::Unterminated;
        } else if (size > 1) {
            literal = Literal::StringValue;
        } else if (backslash && escapes == Escapes::Unsure) {
            literal = Literal::Backslash;
        } else if (backslash && escaping) {
            unescaped_.clear();
            std::string why;
            if (const char* const bad = Unescape(escapes, text, q, unescaped_, why))
                Fail(bad, why);
            text = unescaped_.data();
            count = unescaped_.size();
        }
        if (braces && literal == Literal::Byte)
            literal = quote == '"' ? Literal::CString : count != 1 ? Literal::CCharacters : literal;
        if (q != end_ && *q == quote)
            ++q;
    } else {
        while (q != end_ && !(Cls(*q) & kStop))
            ++q;
        if (static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, TooLong(p));
        literal = Number(p, q, MaxValue(size), value);
        if (literal == Literal::NotANumber && rules_.digitSeparators && q - p < 64 && std::find(p, q, '_') != q) {
            // %0000_1111: "_" between two digits separates them.
            char digits[64];
            std::size_t n = 0;
            for (const char* c = p; c != q; ++c)
                if (!(*c == '_' && c != p && c + 1 != q && std::isalnum(static_cast<unsigned char>(c[-1])) &&
                      std::isalnum(static_cast<unsigned char>(c[1]))))
                    digits[n++] = *c;
            literal = Number(digits, digits + n, MaxValue(size), value);
        }
        // Read as hexadecimal above: "&377" is too large so, yet an octal byte.
        if (*p == '&' && (literal == Literal::Byte || literal == Literal::TooLarge))
            literal = AmpersandLiteral(bbcStatement_ ? Ampersand::Hex : rules_.ampersand, literal, p + 1, q,
                                       MaxValue(size), value);
    }

    // What follows: spaces, then a comma, a comment, a line end, the end
    // of the text, or a ":" before the next statement.
    const char* r = q;
    while ((Cls(*r) & kSpace) && static_cast<std::size_t>(r - q) < kSpaceLookahead)
        ++r;
    const bool manySpaces = static_cast<std::size_t>(r - q) == kSpaceLookahead;
    bool followed = true;
    if (!manySpaces && r != end_ && *r != ',' && !(Cls(*r) & kEnds) && *r != '\n' && (braces ? *r != '}' : *r != ':')) {
        if (*r != '/')
            followed = false;
        else
            followed = r[1] == '*' || (r[1] == '/' && rules_.slashSlash);
    }
    // "3 dup (0)": the count of a repeat, which the statement layer reads
    // from here; nothing is written.
    if (!followed && !string && !braces && (literal == Literal::Byte || literal == Literal::TooLarge) &&
        (r[0] | 0x20) == 'd' && (r[1] | 0x20) == 'u' && (r[2] | 0x20) == 'p' && (r[3] == '(' || (Cls(r[3]) & kSpace)))
        return {p, out};
    if (literal == Literal::Byte && !followed && !manySpaces)
        FailCommentElsewhere(r);
    if (literal != Literal::Byte || !followed) {
        std::string_view shown;
        std::string message;
        OperandMessage(class_.data(), rules_.slashSlash, p, end_, literal, followed, size, braces, shown, message);
        Fail(p, shown, message);
    }

    if (string) {
        if (count <= static_cast<std::size_t>(block_.get() + kBlock - out)) {
            std::memcpy(out, text, count);
            out += count;
        } else {
            // A long string goes to the sink as it stands in the text.
            out = Drain(out);
            handed_ += count;
            if (!sink_.Write(reinterpret_cast<const std::uint8_t*>(text), count)) {
                stopped_ = true;
                throw StopReading{};
            }
        }
        if (zero)
            *out++ = 0;  // the block keeps room after its end
    } else if (size == 1) {
        *out++ = static_cast<std::uint8_t>(value);
    } else {
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<std::uint8_t>(value >> (8 * (big ? size - 1 - i : i)));
        out += size;
    }
    return {r, out};
}

bool DbLexer::ListEnds(Token& token, bool braces) {
    SkipBlanks();
    if (AtStatementEnd(token, braces ? Expect::C : Expect::Statement)) {
        token.at = p_;
        return true;
    }
    if (braces && (*p_ == '}' || *p_ == '{')) {
        token.kind = static_cast<unsigned char>(*p_);
        token.text = {p_, 1};
        token.at = p_++;
        return true;
    }
    if (*p_ != ',')
        return false;
    token.kind = ',';
    token.text = {p_, 1};
    token.at = p_;
    return true;
}

bool DbLexer::Delimited(Token& end) {
    SkipBlanks();
    // The characters that start no literal, string or comment.
    static constexpr std::string_view kDelimiters = "/|!.:*=^~\\?<>+";
    if (p_ == end_ || kDelimiters.find(*p_) == std::string_view::npos || (Cls(*p_) & kEnds))
        return false;
    const char* const open = p_;
    const char* q = open + 1;
    // No further than the longest token: the buffer may end there.
    while (q != end_ && *q != *open && *q != '\n' && static_cast<std::size_t>(q - open) <= kMaxToken)
        ++q;
    if (static_cast<std::size_t>(q - open) > kMaxToken)
        Fail(open, TooLong(open));
    const std::string_view text(open, static_cast<std::size_t>(q - open) + (q != end_ && *q == *open));
    if (q == end_ || *q != *open)
        Fail(open, text, "the string " + QuotedToken(text) + " is not closed on its line");
    for (const char* c = open + 1; c != q; ++c) {
        if (out_ >= block_.get() + kBlock)
            out_ = Drain(out_);
        *out_++ = static_cast<std::uint8_t>(*c);
    }
    p_ = q + 1;
    end = Token{tok::kEnd, p_};
    SkipBlanks();
    if (!AtStatementEnd(end, Expect::Statement)) {
        const std::string_view run = RunAt(p_);
        Fail(p_, run, "expected the line's end after the string " + QuotedToken(text) + ", not " + QuotedToken(run));
    }
    return true;
}

Token DbLexer::HexPairs() {
    Token token{tok::kEnd, p_};
    token.operandDue = true;
    for (;;) {
        SkipBlanks();
        if (AtStatementEnd(token, Expect::Statement))
            return token;
        const char* const p = p_;
        const char* q = p;
        while (kDigit[static_cast<unsigned char>(*q)] < 16)
            ++q;
        const std::string_view group = RunOf(class_.data(), p, end_);
        if (q == p || (q - p) % 2 != 0 || (q != end_ && !(Cls(*q) & kStop)) ||
            static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, group, "cannot read " + QuotedToken(group) + " as pairs of hexadecimal digits");
        for (const char* d = p; d != q; d += 2) {
            if (out_ >= block_.get() + kBlock)
                out_ = Drain(out_);
            *out_++ = static_cast<std::uint8_t>(kDigit[static_cast<unsigned char>(d[0])] << 4 |
                                                kDigit[static_cast<unsigned char>(d[1])]);
        }
        token.operandDue = false;
        p_ = q;
    }
}

Token DbLexer::Operands(std::size_t size, bool big, bool braces, bool zero) {
    // The hot loop works on locals: a byte store may alias any member, and
    // members would be read again after every store.
    std::uint8_t* out = out_;
    std::uint8_t* const full = block_.get() + kBlock;
    Token token{tok::kEnd, p_};
    token.operandDue = true;
    bool comma = false;
    const char* p = p_;
    // Spaces and comments before the first operand, or what ends the list
    // where an operand is due.
    if (skip_ != Skip::None || p >= ready_ || p == end_ || (Cls(*p) & kStop) || (braces && *p == '{')) {
        if (ListEnds(token, braces)) {
            out_ = out;
            return token;
        }
        p = p_;
    }
    for (;;) {
        if (out >= full)
            out = Drain(out);
        // Most literals of a line are a quick form and its comma. The quick
        // paths read ahead up to 12 characters: within the buffer's room
        // after the text, and never past its NUL.
        std::uint32_t quick = 0;
        const char* next = nullptr;
        if (size == 1) {
            next = QuickLiteral(p, quick);
            if (!next)
                next = QuickBinary(p, quick);
        }
        if (next) {
            *out++ = static_cast<std::uint8_t>(quick);
        } else {
            const Taken read = Operand(p, out, size, big, braces, zero);
            out = read.out;
            next = read.next;
            if (*next != ',' || next == end_) {
                // The list is complete: a line end, the end of the text, or
                // what the statement layer reads after it.
                p_ = next;
                token.operandDue = false;
                token.kind = tok::kListEnd;
                token.at = next;
                if (next < ready_)
                    AtStatementEnd(token, braces ? Expect::C : Expect::Statement);
                break;
            }
        }
        // Past the comma and its spaces, to the next operand.
        comma = true;
        p = next + 1;
        while (Cls(*p) & kSpace)
            ++p;
        if (p >= ready_ || p == end_ || (Cls(*p) & kStop) || (braces && *p == '{')) {
            p_ = p;
            out_ = out;
            if (ListEnds(token, braces))
                break;
            p = p_;
        }
    }
    token.afterComma = comma;
    out_ = out;
    return token;
}

}  // namespace orvant
