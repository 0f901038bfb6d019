#include "core/DbLiterals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace orvant {
void PrintTo(Literal literal, std::ostream* os) {
    constexpr const char* kNames[] = {"Byte",         "TooLarge",  "TooSmall",    "LeadingZero",
                                      "HashDecimal",  "NotANumber", "Unterminated", "Backslash",
                                      "StringValue",  "CString",   "CCharacters", "Ampersand"};
    *os << kNames[static_cast<int>(literal)];
}
void PrintTo(EscapeFault fault, std::ostream* os) {
    constexpr const char* kNames[] = {"None",        "NoOctal",       "OctalEightNine", "OverByte",
                                      "NoHexDigits", "ManyHexDigits", "Unknown"};
    *os << kNames[static_cast<int>(fault)];
}
}  // namespace orvant

namespace {

using orvant::Ampersand;
using orvant::EscapeFault;
using orvant::Escapes;
using orvant::Literal;
using orvant::LiteralRules;

constexpr LiteralRules kPlain{};
constexpr LiteralRules kSeparators{.digitSeparators = true};
constexpr LiteralRules kAmpersandHex{.ampersand = Ampersand::Hex};
constexpr LiteralRules kAmpersandOctal{.ampersand = Ampersand::Octal};
constexpr std::uint32_t kByte = 255;
constexpr std::uint32_t kWord = 65535;
constexpr std::uint32_t kLong = 4294967295;

struct LiteralCase {
    std::string_view text;
    LiteralRules rules;
    std::uint32_t max;
    Literal literal;
    std::uint32_t value;  // where it reads as a byte
};

constexpr LiteralCase kLiterals[] = {
    // Each base in each of its forms, in either case.
    {"$4D", kPlain, kByte, Literal::Byte, 0x4D},
    {"$4d", kPlain, kByte, Literal::Byte, 0x4D},
    {"0x4D", kPlain, kByte, Literal::Byte, 0x4D},
    {"0X4d", kPlain, kByte, Literal::Byte, 0x4D},
    {"4Dh", kPlain, kByte, Literal::Byte, 0x4D},
    {"4dH", kPlain, kByte, Literal::Byte, 0x4D},
    {"0FFh", kPlain, kByte, Literal::Byte, 0xFF},
    {"9h", kPlain, kByte, Literal::Byte, 9},
    {"%0101", kPlain, kByte, Literal::Byte, 5},
    {"0b0101", kPlain, kByte, Literal::Byte, 5},
    {"0B0101", kPlain, kByte, Literal::Byte, 5},
    {"0101b", kPlain, kByte, Literal::Byte, 5},
    {"0101B", kPlain, kByte, Literal::Byte, 5},
    {"%11111111", kPlain, kByte, Literal::Byte, 255},
    {"77", kPlain, kByte, Literal::Byte, 77},
    {"0", kPlain, kByte, Literal::Byte, 0},
    {"07", kPlain, kByte, Literal::Byte, 7},
    {"255", kPlain, kByte, Literal::Byte, 255},
    {"$ABCD", kPlain, kWord, Literal::Byte, 0xABCD},
    {"0xDEADBEEF", kPlain, kLong, Literal::Byte, 0xDEADBEEF},
    {"4294967295", kPlain, kLong, Literal::Byte, 4294967295},
    // Octal to some assemblers, decimal to others.
    {"010", kPlain, kByte, Literal::LeadingZero, 0},
    {"08", kPlain, kByte, Literal::LeadingZero, 0},
    // Negative decimals as their two's complement, down to the width's
    // smallest.
    {"-1", kPlain, kByte, Literal::Byte, 0xFF},
    {"-128", kPlain, kByte, Literal::Byte, 0x80},
    {"-129", kPlain, kByte, Literal::TooSmall, 0},
    {"-1", kPlain, kWord, Literal::Byte, 0xFFFF},
    {"-32768", kPlain, kWord, Literal::Byte, 0x8000},
    {"-32769", kPlain, kWord, Literal::TooSmall, 0},
    {"-1", kPlain, kLong, Literal::Byte, 0xFFFFFFFF},
    {"-2147483648", kPlain, kLong, Literal::Byte, 0x80000000},
    {"-999", kPlain, kByte, Literal::TooSmall, 0},
    {"-0x10", kPlain, kByte, Literal::NotANumber, 0},
    {"-", kPlain, kByte, Literal::NotANumber, 0},
    // Over the width, however long.
    {"256", kPlain, kByte, Literal::TooLarge, 0},
    {"$100", kPlain, kByte, Literal::TooLarge, 0},
    {"100h", kPlain, kByte, Literal::TooLarge, 0},
    {"%100000000", kPlain, kByte, Literal::TooLarge, 0},
    {"$10000", kPlain, kWord, Literal::TooLarge, 0},
    {"4294967296", kPlain, kLong, Literal::TooLarge, 0},
    {"99999999999999999999999", kPlain, kLong, Literal::TooLarge, 0},
    // "#" before a literal with its base, as SDCC writes data.
    {"#$1E", kPlain, kByte, Literal::Byte, 0x1E},
    {"#0x1E", kPlain, kByte, Literal::Byte, 0x1E},
    {"#9", kPlain, kByte, Literal::Byte, 9},
    {"#30", kPlain, kByte, Literal::HashDecimal, 0},
    // Not numbers.
    {"", kPlain, kByte, Literal::NotANumber, 0},
    {"$", kPlain, kByte, Literal::NotANumber, 0},
    {"0x", kPlain, kByte, Literal::NotANumber, 0},
    {"%", kPlain, kByte, Literal::NotANumber, 0},
    {"FFh", kPlain, kByte, Literal::NotANumber, 0},
    {"4D", kPlain, kByte, Literal::NotANumber, 0},
    {"%012", kPlain, kByte, Literal::NotANumber, 0},
    {"12b", kPlain, kByte, Literal::NotANumber, 0},
    {"$4G", kPlain, kByte, Literal::NotANumber, 0},
    {"1e3", kPlain, kByte, Literal::NotANumber, 0},
    // "&" as the rules say: hexadecimal where a letter leaves no other base.
    {"&4D", kPlain, kByte, Literal::Byte, 0x4D},
    {"&17", kPlain, kByte, Literal::Ampersand, 0},
    {"&17", kAmpersandHex, kByte, Literal::Byte, 0x17},
    {"&17", kAmpersandOctal, kByte, Literal::Byte, 15},
    {"&377", kAmpersandOctal, kByte, Literal::Byte, 255},
    {"&400", kAmpersandOctal, kByte, Literal::TooLarge, 0},
    {"&377", kAmpersandHex, kByte, Literal::TooLarge, 0},
    {"&18", kAmpersandOctal, kByte, Literal::NotANumber, 0},
    {"&4D", kAmpersandOctal, kByte, Literal::NotANumber, 0},
    {"&4D", kAmpersandHex, kByte, Literal::Byte, 0x4D},
    // "_" between two digits, where the rules take it.
    {"%0000_1111", kSeparators, kByte, Literal::Byte, 15},
    {"%0000_1111", kPlain, kByte, Literal::NotANumber, 0},
    {"$4_D", kSeparators, kByte, Literal::Byte, 0x4D},
    {"0x4_D", kSeparators, kByte, Literal::Byte, 0x4D},
    {"1_000", kSeparators, kWord, Literal::Byte, 1000},
    {"1_000", kSeparators, kByte, Literal::TooLarge, 0},
    {"_1", kSeparators, kByte, Literal::NotANumber, 0},
    {"1_", kSeparators, kByte, Literal::NotANumber, 0},
    {"1__0", kSeparators, kByte, Literal::NotANumber, 0},
    {"$_4D", kSeparators, kByte, Literal::NotANumber, 0},
    {"0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_0000_0001", kSeparators, kByte, Literal::NotANumber, 0},
};

TEST(ReadLiteral, ReadsEachBaseAndFormAsTheRulesSay) {
    for (const LiteralCase& c : kLiterals) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" up to " << c.max);
        // A digit after the end, which no scanner may read.
        const std::string text = std::string(c.text) + '9';
        std::uint32_t value = 12345;
        EXPECT_EQ(orvant::ReadLiteral(text.data(), text.data() + c.text.size(), c.rules, c.max, value), c.literal);
        if (c.literal == Literal::Byte) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// The quick paths take their common forms each followed at once by a
// comma or a line break, and give the value the general path gives; any
// other literal is left to the general path.
struct QuickCase {
    std::string_view text;
    bool quick;  // taken by QuickLiteral or QuickBinary
    Literal literal;
    std::uint32_t value;
};

constexpr QuickCase kQuick[] = {
    {"$4D", true, Literal::Byte, 0x4D},
    {"$4", true, Literal::Byte, 4},
    {"$ff", true, Literal::Byte, 0xFF},
    {"0x4D", true, Literal::Byte, 0x4D},
    {"0XF", true, Literal::Byte, 15},
    {"4Dh", true, Literal::Byte, 0x4D},
    {"9h", true, Literal::Byte, 9},
    {"0FFh", true, Literal::Byte, 0xFF},
    {"0ffH", true, Literal::Byte, 0xFF},
    {"77", true, Literal::Byte, 77},
    {"0", true, Literal::Byte, 0},
    {"7", true, Literal::Byte, 7},
    {"255", true, Literal::Byte, 255},
    {"%01001101", true, Literal::Byte, 0x4D},
    {"0b01001101", true, Literal::Byte, 0x4D},
    {"01001101b", true, Literal::Byte, 0x4D},
    {"11111111B", true, Literal::Byte, 0xFF},
    {"256", false, Literal::TooLarge, 0},
    {"999", false, Literal::TooLarge, 0},
    {"00", false, Literal::Byte, 0},
    {"010", false, Literal::LeadingZero, 0},
    {"$100", false, Literal::TooLarge, 0},
    {"$4D5", false, Literal::TooLarge, 0},
    {"0x", false, Literal::NotANumber, 0},
    {"4D", false, Literal::NotANumber, 0},
    {"1234", false, Literal::TooLarge, 0},
    {"%0101", false, Literal::Byte, 5},
    {"0101b", false, Literal::Byte, 5},
    {"%0100110", false, Literal::Byte, 0x26},
    {"%110011010", false, Literal::TooLarge, 0},
    {"0100110b", false, Literal::Byte, 0x26},
    {"-1", false, Literal::Byte, 0xFF},
    {"#$4D", false, Literal::Byte, 0x4D},
    {"&4D", false, Literal::Byte, 0x4D},
    {"%0100_1101", false, Literal::NotANumber, 0},
};

TEST(QuickLiteral, AgreesWithTheGeneralPathOnItsForms) {
    for (const QuickCase& c : kQuick) {
        for (const std::string_view after : {",", "\n", ";", " ,", "\r\n"}) {
            SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" before " << testing::PrintToString(after));
            // As the lexer's buffer holds a line: what follows the literal,
            // and room after the text that the quick paths read ahead into.
            std::string line(c.text);
            line += after;
            line.append(16, '\0');
            const char* const end = line.data() + c.text.size();
            std::uint32_t quick = 12345;
            // As the lexer tries them: before a comma, then before a line
            // break.
            const char* next = orvant::QuickLiteral<','>(line.data(), quick);
            if (!next)
                next = orvant::QuickBinary<','>(line.data(), quick);
            if (!next)
                next = orvant::QuickLiteral<'\n'>(line.data(), quick);
            if (!next)
                next = orvant::QuickBinary<'\n'>(line.data(), quick);
            // Only a comma or a line break right after it ends a quick form.
            EXPECT_EQ(next != nullptr, c.quick && (after == "," || after == "\n"));
            if (next) {
                EXPECT_EQ(next, end);
                EXPECT_EQ(quick, c.value);
            }
            std::uint32_t general = 12345;
            EXPECT_EQ(orvant::ReadLiteral(line.data(), end, kPlain, kByte, general), c.literal);
            if (c.literal == Literal::Byte) {
                EXPECT_EQ(general, c.value);
            }
        }
    }
}

// A string's text with its escapes read by each family: its bytes, or the
// escape refused, where it starts and why.
struct EscapeCase {
    Escapes family;
    std::string_view text;
    std::string_view bytes;  // where every escape is taken
    EscapeFault fault;
    std::size_t at;  // the refused escape's backslash
};

using namespace std::string_view_literals;

constexpr EscapeCase kEscapes[] = {
    // GNU as: its one-character escapes, octal codes with 8 and 9 refused,
    // hexadecimal ones of any length up to a byte, and \X.
    {Escapes::Gas, R"(A\n\t\\\")", "A\n\t\\\"", EscapeFault::None, 0},
    {Escapes::Gas, R"(\b\f\r)", "\b\f\r", EscapeFault::None, 0},
    {Escapes::Gas, R"(\101\7\0)", "A\7\0"sv, EscapeFault::None, 0},
    {Escapes::Gas, R"(\1010)", "A0", EscapeFault::None, 0},
    {Escapes::Gas, R"(\x41\X42\x7)", "AB\7", EscapeFault::None, 0},
    {Escapes::Gas, R"(\x041)", "", EscapeFault::ManyHexDigits, 0},
    {Escapes::Gas, R"(A\18)", "", EscapeFault::OctalEightNine, 1},
    {Escapes::Gas, R"(\400)", "", EscapeFault::OverByte, 0},
    {Escapes::Gas, R"(AB\xg)", "", EscapeFault::NoHexDigits, 2},
    {Escapes::Gas, R"(\a)", "", EscapeFault::Unknown, 0},
    {Escapes::Gas, R"(\')", "", EscapeFault::Unknown, 0},
    // C: \a \v \' \? besides, 8 and 9 end an octal code, no \X.
    {Escapes::C, R"(\a\v\'\?)", "\a\v'?", EscapeFault::None, 0},
    {Escapes::C, R"(\18)", "\x01"
                           "8",
     EscapeFault::None, 0},
    {Escapes::C, R"(\377)", "\xFF", EscapeFault::None, 0},
    {Escapes::C, R"(\X41)", "", EscapeFault::Unknown, 0},
    {Escapes::C, R"(\e)", "", EscapeFault::Unknown, 0},
    // ACME: \0 is a zero, and there are no octal or hexadecimal codes.
    {Escapes::Acme, R"(\0\t\n\r)", "\0\t\n\r"sv, EscapeFault::None, 0},
    {Escapes::Acme, R"(x\01)", "", EscapeFault::NoOctal, 1},
    {Escapes::Acme, R"(\101)", "", EscapeFault::Unknown, 0},
    {Escapes::Acme, R"(\x41)", "", EscapeFault::Unknown, 0},
    {Escapes::Acme, R"(\b)", "", EscapeFault::Unknown, 0},
    // NASM: \e and \`, and two hexadecimal digits at the most.
    {Escapes::Nasm, R"(\e\`\?)", "\x1B`?", EscapeFault::None, 0},
    {Escapes::Nasm, R"(\x414)", "A4", EscapeFault::None, 0},
    {Escapes::Nasm, R"(\101\0)", "A\0"sv, EscapeFault::None, 0},
    {Escapes::Nasm, R"(\X41)", "", EscapeFault::Unknown, 0},
    {Escapes::Nasm, R"(\xZ)", "", EscapeFault::NoHexDigits, 0},
};

TEST(Unescape, ReadsTheEscapesOfEachFamily) {
    for (const EscapeCase& c : kEscapes) {
        SCOPED_TRACE(testing::Message() << "family " << static_cast<int>(c.family) << ": " << c.text);
        std::string out;
        const orvant::EscapeRefusal refusal =
            orvant::Unescape(c.family, c.text.data(), c.text.data() + c.text.size(), out);
        EXPECT_EQ(refusal.fault, c.fault);
        if (c.fault == EscapeFault::None) {
            EXPECT_EQ(refusal.at, nullptr);
            EXPECT_EQ(out, c.bytes);
        } else {
            EXPECT_EQ(refusal.at, c.text.data() + c.at);
        }
    }
}

}  // namespace
