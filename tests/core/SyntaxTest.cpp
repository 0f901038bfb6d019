// The output syntaxes: each one's lines as its assemblers' own examples
// write them, and the writer against the independent reference for every
// syntax, base, case, offset comment and line end, in chunks of any size,
// into buffers of exactly the size it promises.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/ReadLines.h"
#include "support/ReferenceLines.h"
#include "support/SyntaxExamples.h"
#include "core/DbLines.h"
#include "core/Syntax.h"

namespace {

using orvant::Base;
using orvant::DbLineWriter;
using orvant::LineFormat;
using Bytes = std::vector<std::uint8_t>;

std::string Lines(const Bytes& bytes, std::int32_t n, const LineFormat& format) {
    DbLineWriter writer(n, "\n", format);
    std::string text;
    writer.Append(bytes, text);
    writer.Finish(text);
    return text;
}

const orvant::Syntax* Named(const char* name) {
    const orvant::Syntax* syntax = orvant::FindSyntax(name);
    EXPECT_NE(syntax, nullptr) << name;
    return syntax;
}

struct LineCase {
    const char* name;
    const char* syntax;
    Base base;
    bool lower;
    bool offsets;
    const char* text;  // of the bytes 4D 5A FF 00 at 3 a line
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SyntaxLines : public testing::TestWithParam<LineCase> {};

TEST_P(SyntaxLines, AreWrittenAsTheirAssemblersWriteThem) {
    const LineCase& c = GetParam();
    const LineFormat format{.syntax = Named(c.syntax), .base = c.base, .lowerCase = c.lower, .offsets = c.offsets};
    EXPECT_EQ(Lines({0x4D, 0x5A, 0xFF, 0x00}, 3, format), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SyntaxLines, testing::Values(
    LineCase{"db", "db", Base::Hex, false, false, "\t\tdb\t $4D, $5A, $FF\n\t\tdb\t $00\n"},
    LineCase{"ca65", "ca65", Base::Hex, false, false, "\t.byte $4D, $5A, $FF\n\t.byte $00\n"},
    LineCase{"acme", "acme", Base::Hex, false, false, "\t!byte $4D, $5A, $FF\n\t!byte $00\n"},
    LineCase{"dasm", "dasm", Base::Hex, false, false, "\tdc.b $4D, $5A, $FF\n\tdc.b $00\n"},
    LineCase{"nasm", "nasm", Base::Hex, false, false, "\tdb 0x4D, 0x5A, 0xFF\n\tdb 0x00\n"},
    LineCase{"masm", "masm", Base::Hex, false, false, "\tDB 4Dh, 5Ah, 0FFh\n\tDB 00h\n"},
    LineCase{"gas", "gas", Base::Hex, false, false, "\t.byte 0x4D, 0x5A, 0xFF\n\t.byte 0x00\n"},
    LineCase{"sdcc", "sdcc", Base::Hex, false, false, "\t.db 0x4D, 0x5A, 0xFF\n\t.db 0x00\n"},
    LineCase{"db_lower", "db", Base::Hex, true, false, "\t\tdb\t $4d, $5a, $ff\n\t\tdb\t $00\n"},
    LineCase{"masm_lower", "masm", Base::Hex, true, false, "\tDB 4dh, 5ah, 0ffh\n\tDB 00h\n"},
    LineCase{"db_decimal", "db", Base::Dec, false, false, "\t\tdb\t 77, 90, 255\n\t\tdb\t 0\n"},
    LineCase{"ca65_binary", "ca65", Base::Bin, false, false,
             "\t.byte %01001101, %01011010, %11111111\n\t.byte %00000000\n"},
    LineCase{"nasm_binary", "nasm", Base::Bin, false, false,
             "\tdb 0b01001101, 0b01011010, 0b11111111\n\tdb 0b00000000\n"},
    LineCase{"masm_binary", "masm", Base::Bin, false, false, "\tDB 01001101b, 01011010b, 11111111b\n\tDB 00000000b\n"},
    LineCase{"db_offsets", "db", Base::Hex, false, true, "\t\tdb\t $4D, $5A, $FF\t; $0000\n\t\tdb\t $00\t; $0003\n"},
    LineCase{"gas_offsets", "gas", Base::Hex, false, true,
             "\t.byte 0x4D, 0x5A, 0xFF\t/* 0x0000 */\n\t.byte 0x00\t/* 0x0003 */\n"},
    LineCase{"masm_offsets", "masm", Base::Dec, false, true, "\tDB 77, 90, 255\t; 0000h\n\tDB 0\t; 0003h\n"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// Every syntax has its lines written out, and the writer and the reference
// both give exactly those in every base.
TEST(Syntaxes, WriteTheirExamplesInEveryBase) {
    std::vector<std::string_view> examples;
    for (const auto& example : orvant::test::kSyntaxExamples)
        examples.push_back(example.syntax);
    std::vector<std::string_view> names;
    for (const orvant::Syntax& syntax : orvant::Syntaxes())
        names.push_back(syntax.name);
    EXPECT_EQ(examples, names);

    const Bytes bytes(std::begin(orvant::test::kExampleBytes), std::end(orvant::test::kExampleBytes));
    for (const auto& example : orvant::test::kSyntaxExamples) {
        const std::pair<Base, std::string_view> bases[] = {
            {Base::Hex, example.hex}, {Base::Dec, example.dec}, {Base::Bin, example.bin}};
        for (const auto& [base, text] : bases) {
            const LineFormat format{.syntax = orvant::FindSyntax(example.syntax), .base = base, .offsets = true};
            ASSERT_NE(format.syntax, nullptr) << example.syntax;
            const DbLineWriter writer(orvant::test::kExamplePerLine, "\n", format);
            EXPECT_EQ(orvant::test::WriterText(bytes, orvant::test::kExamplePerLine, "\n", format,
                                               orvant::test::kExampleLabel),
                      text);
            EXPECT_EQ(writer.LabelLine(orvant::test::kExampleLabel) +
                          orvant::test::ReferenceText(bytes, orvant::test::kExamplePerLine, "\n", format) +
                          writer.SizeLine(orvant::test::kExampleLabel, bytes.size()),
                      text);
        }
    }
}

TEST(Syntaxes, HaveUniqueNamesDbFirstAndLabelAndSizeLinesOfTheirOwn) {
    const auto syntaxes = orvant::Syntaxes();
    ASSERT_FALSE(syntaxes.empty());
    EXPECT_EQ(syntaxes.front().name, "db");
    for (const orvant::Syntax& s : syntaxes) {
        EXPECT_EQ(orvant::FindSyntax(s.name), &s);
        EXPECT_FALSE(s.description.empty()) << s.name;
    }
    EXPECT_EQ(orvant::FindSyntax("tasm"), nullptr);
    EXPECT_EQ(orvant::FindSyntax("CA65"), orvant::FindSyntax("ca65"));
    EXPECT_EQ(orvant::FindSyntax("Db"), &syntaxes.front());
    EXPECT_EQ(orvant::FindSyntax("ca6"), nullptr);
    EXPECT_EQ(orvant::FindSyntax("ca655"), nullptr);

    struct Case {
        const char* syntax;
        const char* label;
        const char* size;
    };
    const Case cases[] = {
        {"db", "data:\r\n", "data_size:\tequ\t300\r\n"}, {"ca65", "data:\r\n", "data_size = 300\r\n"},
        {"acme", "data\r\n", "data_size = 300\r\n"},     {"dasm", "data\r\n", "data_size = 300\r\n"},
        {"nasm", "data:\r\n", "data_size equ 300\r\n"},  {"masm", "data:\r\n", "data_size EQU 300\r\n"},
        {"gas", "data:\r\n", "\t.set data_size, 300\r\n"}, {"sdcc", "data:\r\n", "data_size = 300\r\n"},
    };
    ASSERT_EQ(std::size(cases), syntaxes.size());
    for (const Case& c : cases) {
        const DbLineWriter writer(16, "\r\n", {.syntax = Named(c.syntax)});
        EXPECT_EQ(writer.LabelLine("data"), c.label) << c.syntax;
        EXPECT_EQ(writer.SizeLine("data", 300), c.size) << c.syntax;
    }
}

// Offsets past four digits take more, and MASM's a 0 before a letter.
TEST(DbLineWriter, OffsetCommentsGrowPastFourDigits) {
    const Bytes bytes(0xA0001, 0x5A);
    for (const char* name : {"db", "masm", "gas"}) {
        const LineFormat format{.syntax = Named(name), .offsets = true};
        const std::string text = Lines(bytes, 0xA0000, format);
        EXPECT_EQ(text, orvant::test::ReferenceText(bytes, 0xA0000, "\n", format)) << name;
        EXPECT_EQ(DbLineWriter(0xA0000, "\n", format).ExactTextSize(bytes), text.size()) << name;
        EXPECT_GE(DbLineWriter(0xA0000, "\n", format).TextSizeBound(bytes.size()), text.size()) << name;
    }
    const LineFormat masm{.syntax = Named("masm"), .offsets = true};
    EXPECT_TRUE(Lines(bytes, 0xA0000, masm).ends_with("\tDB 5Ah\t; 0A0000h\n"));
}

TEST(IsIdentifier, TakesLettersDigitsAndUnderscoreNotStartingWithADigit) {
    for (const char* name : {"data", "_x", "Sprite_1", "a9"})
        EXPECT_TRUE(orvant::IsIdentifier(name)) << name;
    for (const char* name : {"", "1up", "a-b", "a b", "a.b", "\xC3\xA1"})
        EXPECT_FALSE(orvant::IsIdentifier(name)) << name;
}

// Every syntax and option against the reference: streamed in random chunks,
// each into a heap buffer of exactly MaxTextSize, and whole into one buffer
// of exactly ExactTextSize(bytes), and into one of MaxTextSize with Write and
// Finish together. AddressSanitizer sees any store past a buffer.
TEST(DbLineWriter, EverySyntaxAndOptionMatchesTheReferenceWithinItsPromisedSizes) {
    std::mt19937 rng(20261215);
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const Base base : {Base::Hex, Base::Dec, Base::Bin}) {
            for (int options = 0; options < 8; ++options) {
                const LineFormat format{.syntax = &syntax,
                                        .base = base,
                                        .lowerCase = (options & 1) != 0,
                                        .offsets = (options & 2) != 0};
                const std::string lineEnd = (options & 4) ? "\r\n" : "\n";
                for (const std::int32_t n : {1, 3, 7, 16, 255}) {
                    std::uniform_int_distribution<std::size_t> size(0, 3 * static_cast<std::size_t>(n) + 40);
                    Bytes bytes(size(rng));
                    for (auto& b : bytes)
                        b = static_cast<std::uint8_t>(rng());
                    const std::string expected = orvant::test::ReferenceText(bytes, n, lineEnd, format);
                    const std::string where = std::string(syntax.name) + " base " +
                                              std::to_string(static_cast<int>(base)) + " options " +
                                              std::to_string(options) + " n=" + std::to_string(n) +
                                              " size=" + std::to_string(bytes.size());

                    DbLineWriter streamed(n, lineEnd, format);
                    std::string text;
                    for (std::size_t at = 0; at <= bytes.size();) {
                        const std::size_t chunk = std::min<std::size_t>(bytes.size() - at, rng() % 40);
                        const std::size_t room = streamed.MaxTextSize(chunk);
                        const auto out = std::make_unique<char[]>(room);
                        char* end = streamed.Write({bytes.data() + at, chunk}, out.get());
                        at += chunk;
                        if (at == bytes.size())
                            end = streamed.Finish(end);
                        ASSERT_LE(static_cast<std::size_t>(end - out.get()), room) << where;
                        text.append(out.get(), end);
                        if (at == bytes.size())
                            break;
                    }
                    ASSERT_EQ(text, expected) << where;

                    DbLineWriter whole(n, lineEnd, format);
                    const auto exactSize = static_cast<std::size_t>(whole.ExactTextSize(bytes));
                    ASSERT_EQ(exactSize, expected.size()) << where;
                    ASSERT_GE(whole.TextSizeBound(bytes.size()), expected.size()) << where;
                    if (base == Base::Hex && !syntax.hexLeadingZero && !format.offsets) {
                        ASSERT_EQ(whole.TextSizeBound(bytes.size()), expected.size()) << where;
                    }
                    const auto exact = std::make_unique<char[]>(exactSize + 1);
                    char* const end = whole.Finish(whole.Write(bytes, exact.get()));
                    ASSERT_EQ(std::string(exact.get(), end), expected) << where;

                    DbLineWriter once(n, lineEnd, format);
                    const std::size_t room = once.MaxTextSize(bytes.size());
                    const auto bounded = std::make_unique<char[]>(room);
                    char* const boundedEnd = once.Finish(once.Write(bytes, bounded.get()));
                    ASSERT_EQ(std::string(bounded.get(), boundedEnd), expected) << where;
                }
            }
        }
    }
}

}  // namespace
