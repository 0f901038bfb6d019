/*
 * Checks the two ways of turning bytes into db lines, the list from FormatDbLines and the text
 * from DbLineWriter, against lines written by hand and against a reference formatter. Joined turns
 * a list into the text that a writer should give, and Streamed feeds the same bytes to a writer in
 * random pieces, so both forms can be compared as strings. A writer keeps an unfinished line from
 * one piece to the next, so Finish has to come after the last one. Further tests cover refused
 * arguments, size figures near overflow and decimal values. The random generators have fixed
 * seeds.
 */
#include "core/DbLines.h"

#include <gtest/gtest.h>

#include "support/ReferenceLines.h"

#include <cstdio>
#include <memory>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using orvant::DbLineList;
using orvant::DbLineWriter;
using orvant::FormatDbLines;
using Bytes = std::vector<std::uint8_t>;

using orvant::test::ReferenceDbLines;

// The list's lines carry no end mark; each gets one here, the last included, as the writer does
// it. An empty list gives an empty text.
std::string Joined(const DbLineList& lines, const std::string& end) {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

// Runs the streaming writer over `bytes` in random chunk sizes, each chunk
// into a buffer of exactly MaxTextSize so that an overrun shows up under
// AddressSanitizer.
std::string Streamed(const Bytes& bytes, std::int32_t n, const std::string& end, std::mt19937& rng) {
    // One writer serves all chunks, so a line may begin in one chunk and go on in the next.
    DbLineWriter writer(n, end);
    std::string text;
    std::size_t p = 0;
    while (p < bytes.size()) {
        // The range starts at 0 on purpose: an empty Write in the middle of the data must change
        // nothing. The loop advances once a later draw is larger.
        std::uniform_int_distribution<std::size_t> chunkSize(0, std::min<std::size_t>(bytes.size() - p, 70));
        // About one chunk in eight takes all the rest, so long writes over many lines occur
        // besides those of at most 70 bytes.
        const std::size_t size = rng() % 8 == 0 ? bytes.size() - p : chunkSize(rng);
        std::vector<char> out(writer.MaxTextSize(size));
        char* const outEnd = writer.Write({bytes.data() + p, size}, out.data());
        // MaxTextSize is an upper limit; the text really written ends at the pointer that Write
        // returns.
        text.append(out.data(), outEnd);
        p += size;
    }
    // Finish adds no bytes of data but may have to end an open line, so the limit for zero bytes
    // must leave room for that.
    std::vector<char> out(writer.MaxTextSize(0));
    text.append(out.data(), writer.Finish(out.data()));
    return text;
}

struct Case {
    // Becomes part of the test's name, so it must be unique and may hold only letters, digits and
    // underscores.
    const char* name;
    Bytes bytes;
    std::int32_t n;
    DbLineList lines;
};

// GoogleTest finds this through the namespace of Case, so it has to stay beside it. Without it a
// failure would print the object's raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FormatDbLinesCase : public testing::TestWithParam<Case> {};

TEST_P(FormatDbLinesCase, GivesExactLines) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatDbLines(c.bytes, c.n), c.lines);
    std::mt19937 rng(1);
    // The same lines are expected however the writer's input is cut, so the list serves as the
    // answer for both forms.
    EXPECT_EQ(Streamed(c.bytes, c.n, "\n", rng), Joined(c.lines, "\n"));
}

// The counts sit around the line's limit: with three per line, three bytes fill one line and four
// give a second line with a single operand and no comma.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatDbLinesCase,
    testing::Values(
        Case{"EmptyInputGivesNoLines", {}, 16, {}},
        Case{"ThreeBytesTwoPerLine", {0x4D, 0x5A, 0x90}, 2, {"\t\tdb\t $4D, $5A", "\t\tdb\t $90"}},
        Case{"LengthEqualsN_OneFullLineNoTrailingComma", {1, 2, 3}, 3, {"\t\tdb\t $01, $02, $03"}},
        Case{"LengthIsNPlusOne_LoneLastOperand", {1, 2, 3, 4}, 3, {"\t\tdb\t $01, $02, $03", "\t\tdb\t $04"}},
        Case{"OneByteALine", {0x00, 0xFF}, 1, {"\t\tdb\t $00", "\t\tdb\t $FF"}},
        Case{"NLargerThanInput_OneLine", {0x0A, 0xA0}, 9999, {"\t\tdb\t $0A, $A0"}},
        Case{"LeadingZeroAndUpperCase", {0, 10, 171, 255}, 4, {"\t\tdb\t $00, $0A, $AB, $FF"}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(FormatDbLines, WritesEveryByteValueAsTwoUpperCaseDigits) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint8_t>(i);
    // With one byte per line the index of a line is also the value it shows.
    const DbLineList lines = FormatDbLines(all, 1);
    ASSERT_EQ(lines.size(), 256u);
    for (std::size_t i = 0; i < 256; ++i) {
        // Large enough for a line of one operand: two tabs, db, a tab, a blank, $ and two digits
        // are 9 characters, and the closing zero makes 10.
        char expected[16];
        std::snprintf(expected, sizeof expected, "\t\tdb\t $%02X", static_cast<unsigned>(i));
        EXPECT_EQ(lines[i], expected);
    }
}

TEST(FormatDbLines, RejectsBytesPerLineBelowOne) {
    const Bytes bytes{1, 2, 3};
    for (const std::int32_t n : {0, -1, INT32_MIN}) {
        EXPECT_THROW((void)FormatDbLines(bytes, n), std::invalid_argument) << n;
        // The writer needs a name here: DbLineWriter(n); as a statement would declare a new
        // variable n instead of passing n to the constructor.
        EXPECT_THROW(DbLineWriter writer(n), std::invalid_argument) << n;
    }
}

// A line's size is 5 * operands + 4: with a 32-bit size_t that wraps from
// 858,993,460 operands on, and a short buffer would take a long line.
TEST(FormatDbLines, RefusesALineLongerThanAStringCanHold) {
    if (sizeof(std::size_t) > 4)
        GTEST_SKIP() << "only a 32-bit size_t wraps at these sizes";
    // The smallest count that wraps: 5 * 858,993,460 + 4 is 4,294,967,304, which leaves 8 in 32
    // bits.
    const std::size_t count = 858'993'460;
    // Never written or read: the line is refused before a byte is looked at.
    const std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[count]);
    if (!bytes)
        GTEST_SKIP() << "no room for the input here";
    // The count per line is the largest there is, so all the bytes fall on one line.
    EXPECT_THROW((void)orvant::FormatDbLines({bytes.get(), count}, 2147483647), std::length_error);
}

// Uses the forms of Append and Finish that add to a string, where the caller needs no buffer. The
// short last line gets the same mark as the full one.
TEST(DbLineWriter, EndsLinesWithTheGivenMark) {
    DbLineWriter writer(2, "\r\n");
    std::string text;
    writer.Append(Bytes{1, 2, 3}, text);
    writer.Finish(text);
    EXPECT_EQ(text, "\t\tdb\t $01, $02\r\n\t\tdb\t $03\r\n");
}

// The engine fed in random chunks, and the list form, against the
// reference, byte for byte, with the predicted text size.
TEST(DbLineWriter, MatchesReferenceOnRandomInputInRandomChunks) {
    std::mt19937 rng(20261215);
    std::vector<std::int32_t> ns{1, 2, 3, 15, 16, 17, 255, 9999};
    for (int i = 0; i < 12; ++i)
        ns.push_back(std::uniform_int_distribution<std::int32_t>(1, 300)(rng));
    for (const std::int32_t n : ns) {
        for (int round = 0; round < 6; ++round) {
            // The first round stays at 0 to 3 bytes to cover empty and tiny inputs. The others
            // reach past three full lines: for n = 16 up to 88 bytes, five lines and a half.
            std::uniform_int_distribution<std::size_t> size(0, round == 0 ? 3 : 3 * static_cast<std::size_t>(n) + 40);
            Bytes bytes(size(rng));
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(rng());
            const DbLineList expected = ReferenceDbLines(bytes, n);
            ASSERT_EQ(FormatDbLines(bytes, n), expected) << "n=" << n << " size=" << bytes.size();
            const std::string text = Streamed(bytes, n, "\n", rng);
            ASSERT_EQ(text, Joined(expected, "\n")) << "n=" << n << " size=" << bytes.size();
            // The whole input into a buffer of exactly the predicted size.
            DbLineWriter whole(n);
            std::vector<char> exact(static_cast<std::size_t>(whole.TextSizeBound(bytes.size())));
            // Finish goes on at the place where Write stopped, so the two calls fill one buffer
            // without a gap.
            char* const end = whole.Finish(whole.Write(bytes, exact.data()));
            ASSERT_EQ(std::string(exact.data(), end), text) << "n=" << n << " size=" << bytes.size();
            // For a new writer given the whole input the bound is exact. Three bytes at two per
            // line take 3 * 5 characters, plus 4 and a newline for each of two lines: 25.
            ASSERT_EQ(end, exact.data() + exact.size()) << "n=" << n;
        }
    }
}

}  // namespace

TEST(DbLineWriter, SizesStopAtTheLargestValueInsteadOfWrapping) {
    const orvant::DbLineWriter one(1, "\r\n");
    const orvant::DbLineWriter wide(9999);
    // 2^61 bytes at 5 characters or more each no longer fit 64 bits.
    EXPECT_EQ(one.TextSizeBound(std::uint64_t{1} << 61), UINT64_MAX);
    EXPECT_EQ(one.TextSizeBound(UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(wide.TextSizeBound(UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(one.MaxTextSize(SIZE_MAX), SIZE_MAX);
    // Five characters a byte would just fit here; the 4 and the two-character end mark of each
    // line push the sum over the limit.
    EXPECT_EQ(one.MaxTextSize(SIZE_MAX / 5), SIZE_MAX);
    // Just below the edge the exact figure still comes out.
    const std::uint64_t lines = std::uint64_t{1} << 58;
    // One byte per line costs 11 characters, and 11 * 2^58 is below 2^64, which is 64 * 2^58.
    EXPECT_EQ(one.TextSizeBound(lines), lines * (5 + 4 + 2));
    // Two full lines of 49,995 + 4 + 1 = 50,000 characters each.
    EXPECT_EQ(wide.TextSizeBound(2 * 9999), 2 * (5 * 9999 + 4 + 1));
}

// Decimal values at the edges of their digits: the writer builds them from
// a table of five digits, and a long's lower five keep their zeros.
TEST(DbLineWriter, WritesDecimalValuesAtTheEdgesOfTheirDigits) {
    struct Case {
        std::uint32_t value;
        const char* text;
    };
    // Values on both sides of five digits: 100001 splits into 1 and 00001, and 4200000005 into
    // 42000 and 00005, where losing the zeros would give 420005.
    const Case longs[] = {
        {0, "0"},           {9, "9"},           {10, "10"},         {99999, "99999"},
        {100000, "100000"}, {100001, "100001"}, {1000000, "1000000"}, {4200000005, "4200000005"},
        {4294967295, "4294967295"}, {123456789, "123456789"},
    };
    const orvant::LineFormat format{.syntax = orvant::FindSyntax("nasm"), .base = orvant::Base::Dec, .width = 4};
    for (const Case& c : longs) {
        // The lowest byte goes first, the order in which this syntax's values are read: 100000 is
        // 0x000186A0 and is fed as A0 86 01 00.
        const Bytes bytes{static_cast<std::uint8_t>(c.value), static_cast<std::uint8_t>(c.value >> 8),
                          static_cast<std::uint8_t>(c.value >> 16), static_cast<std::uint8_t>(c.value >> 24)};
        DbLineWriter writer(1, "\n", format);
        std::string text;
        writer.Append(bytes, text);
        writer.Finish(text);
        EXPECT_EQ(text, "\tdd " + std::string(c.text) + "\n") << c.value;
    }
    // A word reaches 65535 at most, so its digits never need a second group of five.
    const Case words[] = {{0, "0"}, {7, "7"}, {10, "10"}, {9999, "9999"}, {10000, "10000"}, {65535, "65535"}};
    for (const Case& c : words) {
        DbLineWriter writer(1, "\n", {.syntax = format.syntax, .base = orvant::Base::Dec, .width = 2});
        std::string text;
        writer.Append(Bytes{static_cast<std::uint8_t>(c.value), static_cast<std::uint8_t>(c.value >> 8)}, text);
        writer.Finish(text);
        EXPECT_EQ(text, "\tdw " + std::string(c.text) + "\n") << c.value;
    }
}
