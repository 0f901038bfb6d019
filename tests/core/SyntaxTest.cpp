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
using orvant::Endian;
using orvant::LineFormat;
using Bytes = std::vector<std::uint8_t>;

// Runs one writer over all the bytes with \n line ends and no label, so the result holds data
// lines only. Finish has to come after the last Append, since the bytes need not fill their last
// line. The writer lives for one call, so offsets count from 0 in each text.
std::string Lines(const Bytes& bytes, std::int32_t n, const LineFormat& format) {
    DbLineWriter writer(n, "\n", format);
    std::string text;
    writer.Append(bytes, text);
    writer.Finish(text);
    return text;
}

// Looks a syntax up for a test row. A failed EXPECT does not stop the test, and an ASSERT cannot
// stand in a function that returns a value, so for an unknown name the failure is recorded and
// null still goes back to the caller.
const orvant::Syntax* Named(const char* name) {
    const orvant::Syntax* syntax = orvant::FindSyntax(name);
    EXPECT_NE(syntax, nullptr) << name;
    return syntax;
}

// One row of the table below. The name becomes the suffix of the generated test, so it must be
// unique in the table and hold only ASCII letters, digits and underscores.
struct LineCase {
    const char* name;
    const char* syntax;
    Base base;
    bool lower;
    bool offsets;
    const char* text;  // of the bytes 4D 5A FF 00 at 3 a line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failing row would be shown as the raw bytes of the struct, which are
// mostly pointers.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SyntaxLines : public testing::TestWithParam<LineCase> {};

// Four bytes at 3 a line give one full line and one of a single byte. 5A and FF show the letter
// case, FF also the 0 that masm puts before a leading letter, and the last byte puts offset 3 in
// the second line's comment.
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
             "\tdb 01001101b, 01011010b, 11111111b\n\tdb 00000000b\n"},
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
    // The two lists of names are compared as whole vectors, so count and order both matter: a new
    // syntax needs its example at the same place in kSyntaxExamples as it has in Syntaxes().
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
            // FindSyntax is used here in place of Named because this is the test's own body, where
            // the ASSERT after it can end the test before a null syntax reaches FormatError or the
            // writer.
            const LineFormat format{.syntax = orvant::FindSyntax(example.syntax), .base = base, .offsets = true};
            ASSERT_NE(format.syntax, nullptr) << example.syntax;
            // An empty text stands for a refusal. The check asks for 2 bytes per line because avr
            // refuses odd counts of bytes: with an odd number the error could come from that rule
            // and hide a base wrongly taken.
            if (text.empty()) {  // a base the syntax has not
                EXPECT_NE(orvant::FormatError(format, 2), "") << example.syntax;
                continue;
            }
            // The writer gets the label and must match the whole example. The reference is run
            // without one, so its text can only be a part of the example and is searched for in
            // it.
            EXPECT_EQ(orvant::test::WriterText(bytes, orvant::test::kExamplePerLine, "\n", format,
                                               orvant::test::kExampleLabel),
                      text);
            // Between the label's lines, the reference's data lines.
            EXPECT_NE(
                std::string(text).find(orvant::test::ReferenceText(bytes, orvant::test::kExamplePerLine, "\n", format)),
                std::string::npos)
                << example.syntax;
        }
    }
}

TEST(Syntaxes, HaveUniqueNamesDbFirstAndLabelAndSizeLinesOfTheirOwn) {
    const auto syntaxes = orvant::Syntaxes();
    ASSERT_FALSE(syntaxes.empty());
    EXPECT_EQ(syntaxes.front().name, "db");
    for (const orvant::Syntax& s : syntaxes) {
        // Comparing addresses also proves the names unique: if two entries shared a name,
        // FindSyntax would return the same one for both and the other entry would fail. It also
        // means that FindSyntax must return a pointer into the table itself and not to a copy.
        EXPECT_EQ(orvant::FindSyntax(s.name), &s);
        EXPECT_FALSE(s.description.empty()) << s.name;
    }
    EXPECT_EQ(orvant::FindSyntax("tasm"), nullptr);
    // Lookup ignores letter case but takes whole names only: the lines after this try ca65 one
    // character short and one too long, and both must give null.
    EXPECT_EQ(orvant::FindSyntax("CA65"), orvant::FindSyntax("ca65"));
    EXPECT_EQ(orvant::FindSyntax("Db"), &syntaxes.front());
    EXPECT_EQ(orvant::FindSyntax("ca6"), nullptr);
    EXPECT_EQ(orvant::FindSyntax("ca655"), nullptr);

    // The label's lines of an empty document, as each syntax writes them.
    struct Case {
        const char* syntax;
        const char* lines;
    };
    // With no bytes there are no data lines, so the start and end labels follow each other
    // directly and the size is 0. Using \r\n shows that the label's lines take the writer's line
    // end as data lines do.
    const Case cases[] = {
        {"db", "data:\r\ndata_end:\r\ndata_size:\tequ\t0\r\n"},
        {"ca65", "data:\r\ndata_end:\r\ndata_size = 0\r\n"},
        {"acme", "data\r\ndata_end\r\ndata_size = 0\r\n"},
        {"dasm", "data\r\ndata_end\r\ndata_size = 0\r\n"},
        {"nasm", "data:\r\ndata_end:\r\ndata_size equ 0\r\n"},
        {"masm", "data:\r\ndata_end:\r\ndata_size EQU 0\r\n"},
        {"gas", "data:\r\ndata_end:\r\n\t.set data_size, 0\r\n"},
        {"sdcc", "data:\r\ndata_end:\r\ndata_size = 0\r\n"},
        {"avr", "data:\r\ndata_end:\r\n\t.equ data_size = 0\r\n"},
        {"rgbds", "data:\r\ndata_end:\r\nDEF data_size EQU 0\r\n"},
        // An array of C cannot be empty.
        {"c",
         "#include <stddef.h>\r\nstatic const unsigned char *const data = (const unsigned char *)\"\";\r\n"
         "static const size_t data_size = 0;\r\n"},
    };
    // Only the number of rows is compared, which makes a newly added syntax fail here until it has
    // a row. The names in the rows are checked one by one through Named.
    ASSERT_EQ(std::size(cases), syntaxes.size());
    for (const Case& c : cases) {
        const LineFormat format{.syntax = Named(c.syntax)};
        EXPECT_EQ(orvant::test::WriterText({}, 16, "\r\n", format, "data"), c.lines) << c.syntax;
    }
}

TEST(DbLineWriter, WritesValuesAsTheExamplesShow) {
    const Bytes bytes(std::begin(orvant::test::kValueBytes), std::end(orvant::test::kValueBytes));
    for (const auto& example : orvant::test::kValueExamples) {
        // Only examples marked big name a byte order. The others leave it Unsaid, so the text they
        // expect is in the order the syntax uses when none is asked for.
        const LineFormat format{.syntax = orvant::FindSyntax(example.syntax),
                                .base = example.decimal ? Base::Dec : Base::Hex,
                                .offsets = true,
                                .width = example.width,
                                .endian = example.big ? Endian::Big : Endian::Unsaid};
        // The 2 counts values, not bytes, once the width is above 1: a full line of words then
        // takes 4 bytes and one of longs 8.
        EXPECT_EQ(orvant::test::WriterText(bytes, 2, "\n", format, "font"), example.text) << example.syntax;
        // The data lines stand between the label's line and its two closing
        // lines, NAME_end and NAME_size.
        const std::size_t first = example.text.find('\n') + 1;
        // Starting at size - 2 skips the final \n, so the inner rfind gives the \n before the last
        // line and the outer one the \n before the line above it. For "L\nD\nE\nS\n", of size 8,
        // they give 5 and 3, so last is 4, first is 2, and the part cut out is "D\n". This relies
        // on exactly two lines closing the label.
        const std::size_t last = example.text.rfind('\n', example.text.rfind('\n', example.text.size() - 2) - 1) + 1;
        EXPECT_EQ(orvant::test::ReferenceText(bytes, 2, "\n", format), example.text.substr(first, last - first))
            << example.syntax;
    }
}

// Offsets past four digits take more, and MASM's a 0 before a letter.
TEST(DbLineWriter, OffsetCommentsGrowPastFourDigits) {
    // One byte more than a line of 0xA0000 holds, so the second line has a single byte at offset
    // 0xA0000. That offset needs five digits and starts with a letter, which brings in both the
    // growth and masm's extra 0.
    const Bytes bytes(0xA0001, 0x5A);
    for (const char* name : {"db", "masm", "gas"}) {
        const LineFormat format{.syntax = Named(name), .offsets = true};
        const std::string text = Lines(bytes, 0xA0000, format);
        EXPECT_EQ(text, orvant::test::ReferenceText(bytes, 0xA0000, "\n", format)) << name;
        // ExactTextSize is given the bytes themselves and must hit the size, while TextSizeBound
        // is given only their count and may lie above it but never below. Both are asked of new
        // writers that have written nothing.
        EXPECT_EQ(DbLineWriter(0xA0000, "\n", format).ExactTextSize(bytes), text.size()) << name;
        EXPECT_GE(DbLineWriter(0xA0000, "\n", format).TextSizeBound(bytes.size()), text.size()) << name;
    }
    const LineFormat masm{.syntax = Named("masm"), .offsets = true};
    EXPECT_TRUE(Lines(bytes, 0xA0000, masm).ends_with("\tDB 5Ah\t; 0A0000h\n"));
}

// What each syntax's assemblers take: directives for the width and order,
// an even count of bytes for avr, lines of at most 511 characters for dasm
// and 4095 for avr.
TEST(FormatError, RefusesWhatTheAssemblersCannotTake) {
    // Width and endian come last and have defaults, so rows about plain bytes can leave them out.
    // A row that names an order has to give the width too.
    struct Case {
        const char* syntax;
        Base base;
        bool offsets;
        std::int32_t perLine;
        const char* error;  // empty: taken
        std::int32_t width = 1;
        Endian endian = Endian::Unsaid;
    };
    const char* const odd = "the avr syntax takes an even number of bytes per line, not ";
    // Most limits are tested from both sides, with the largest count taken and one just past it.
    // For dasm with offsets, 97 bytes make 9 + 96 * 5 + 20 = 509 characters and fit in 511, while
    // 98 make 514. For avr in decimal, "\t.db 255" is 8 characters and each further ", 255" 5, so
    // 814 bytes make 4073 and leave 22 for the offset comment. The row with 2147483647 needs the
    // count to be right where the line's length no longer fits in 32 bits.
    const Case cases[] = {
        {"db", Base::Bin, true, 9999, ""},
        {"avr", Base::Hex, false, 2, ""},
        {"avr", Base::Hex, false, 254, ""},
        // "\t.db 0x4D" is 9 characters, each further ", 0x4D" 6: 682 bytes
        // make 4095; the most is even.
        {"avr", Base::Hex, false, 682, ""},
        {"avr", Base::Hex, false, 684,
         "the avr syntax's assemblers read lines of at most 4095 characters: take at most 682 bytes per line in "
         "this form, not 684"},
        // Each ", 0b01001101" is 12: 341 bytes make 4095, and 340 is even.
        {"avr", Base::Bin, false, 342,
         "the avr syntax's assemblers read lines of at most 4095 characters: take at most 340 bytes per line in "
         "this form, not 342"},
        {"avr", Base::Dec, true, 9998,
         "the avr syntax's assemblers read lines of at most 4095 characters: take at most 814 bytes per line in "
         "this form, not 9998"},
        // Words need no pad byte.
        {"avr", Base::Hex, false, 3, "", 2},
        // "\tdc.b $4D" is 9 characters, each further ", $4D" 5: 101 bytes make
        // 509. An offset comment, "\t; $" and up to 16 digits, takes 20 more.
        {"dasm", Base::Hex, false, 101, ""},
        {"dasm", Base::Hex, false, 102,
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 101 bytes per line in "
         "this form, not 102"},
        {"dasm", Base::Hex, true, 97, ""},
        {"dasm", Base::Hex, true, 98,
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 97 bytes per line in "
         "this form, not 98"},
        // The widest decimal, ", 255", is as wide as ", $FF".
        {"dasm", Base::Dec, false, 101, ""},
        {"dasm", Base::Dec, false, 102,
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 101 bytes per line in "
         "this form, not 102"},
        // " %01001101" is 10, each further ", %01001101" 11: 46 bytes make 510.
        {"dasm", Base::Bin, false, 46, ""},
        {"dasm", Base::Bin, false, 47,
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 46 bytes per line in "
         "this form, not 47"},
        {"dasm", Base::Bin, false, 2147483647,
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 46 bytes per line in "
         "this form, not 2147483647"},
        // "\tdc.w $4D5A" is 11, each further ", $4D5A" 7: 72 words make 508.
        {"dasm", Base::Hex, false, 72, "", 2},
        {"dasm", Base::Hex, false, 73,
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 72 values per line in "
         "this form, not 73",
         2},
        // "\tdc.l %" and 32 digits is 39, each further 35: 14 longs make 494.
        {"dasm", Base::Bin, false, 15,
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 14 values per line in "
         "this form, not 15",
         4},
        // Widths and orders.
        {"db", Base::Hex, false, 16, "a value holds 1, 2 or 4 bytes, not 3", 3},
        {"db", Base::Hex, false, 16, "", 2},
        {"db", Base::Hex, false, 16,
         "the db syntax has no values of 4 bytes: its assemblers have no directive for them", 4},
        {"sdcc", Base::Hex, false, 16,
         "the sdcc syntax has no values of 4 bytes: its assemblers have no directive for them", 4},
        {"ca65", Base::Hex, false, 16, "the ca65 syntax's assemblers store values little-endian, not big-endian", 2,
         Endian::Big},
        {"ca65", Base::Hex, false, 16, "the ca65 syntax's assemblers store values little-endian, not big-endian", 1,
         Endian::Big},
        {"ca65", Base::Hex, false, 16, "", 4, Endian::Little},
        {"acme", Base::Hex, false, 16, "", 4, Endian::Big},
        {"gas", Base::Hex, false, 16, "", 2, Endian::Big},
        {"sdcc", Base::Hex, false, 16, "", 2, Endian::Big},
        {"dasm", Base::Hex, false, 16, "", 4, Endian::Big},
    };
    for (const Case& c : cases) {
        const LineFormat format{
            .syntax = Named(c.syntax), .base = c.base, .offsets = c.offsets, .width = c.width, .endian = c.endian};
        // The whole message is compared, so the limit it names and its choice of "bytes" or
        // "values" are tested along with the refusal. An empty string means the format is taken.
        EXPECT_EQ(orvant::FormatError(format, c.perLine), c.error) << c.syntax << " " << c.perLine << " " << c.width;
    }
    // 2147483647 is odd and also far past avr's limit on line length, yet the message about the
    // odd count is expected. The check for an even count therefore has to come before the one for
    // length.
    for (const std::int32_t n : {1, 7, 255, 2147483647})
        EXPECT_EQ(orvant::FormatError({.syntax = Named("avr")}, n),
                  odd + std::to_string(n) + ": its assemblers pad a line of an odd number of bytes with a zero byte")
            << n;
}

// The widest line the writer makes is the one the limit counts.
TEST(DbLineWriter, LongestLineSizeIsTheLongestLineWritten) {
    // Forty bytes at 40 a line fill exactly one line, so the size of the whole text is the length
    // of that line.
    const Bytes widest(40, 0xFF);  // "255", "$FF", "0FFh" are each base's widest literals
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const Base base : {Base::Hex, Base::Dec, Base::Bin}) {
            // Offsets stay off because the line limit allows for up to 16 digits in an offset
            // comment, while this line's offset would be written with four. The lengths would then
            // differ with nothing wrong in the writer.
            const LineFormat format{.syntax = &syntax, .base = base};
            const std::string text = Lines(widest, 40, format);
            // The 1 taken off is the \n: LongestLineSize does not count the line end.
            EXPECT_EQ(DbLineWriter(40, "\n", format).LongestLineSize(), text.size() - 1) << syntax.name;
        }
    }
}

// With values, a line of the last bytes can be the longest: one long a
// line, and three bytes left.
TEST(DbLineWriter, LongestLineSizeCountsTheLineOfTheLastBytes) {
    // Seven bytes leave a rest at both widths: three words and one byte, or one long and three
    // bytes. Written as single bytes, three can need more room than one long: "$FF, $FF, $FF" is
    // 13 characters and "$FFFFFFFF" 9.
    const Bytes bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const std::int32_t width : {2, 4}) {
            const LineFormat format{.syntax = &syntax, .width = width};
            // Skips the widths a syntax has no directive for, such as longs in db and sdcc. One
            // value per line keeps the limits on line length out of the answer.
            if (!orvant::FormatError(format, 1).empty())
                continue;
            const std::string text = orvant::test::WriterText(bytes, 1, "\n", format);
            std::size_t longest = 0;
            // Measures each line without its \n. This relies on the last line ending in \n too:
            // find would otherwise return npos, and end + 1 would wrap to 0 and start the walk
            // again.
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = text.find('\n', at);
                longest = std::max(longest, end - at);
                at = end + 1;
            }
            EXPECT_EQ(DbLineWriter(1, "\n", format).LongestLineSize(), longest) << syntax.name << " width " << width;
        }
    }
}

// Three separate reasons to refuse a label are tested through their messages: it is no identifier,
// the syntax's assemblers reserve it, or the reader would take it for a directive.
TEST(LabelError, RefusesWhatIsNoIdentifierAndWhatTheAssemblersReserve) {
    struct Case {
        const char* syntax;
        const char* label;
        const char* error;  // empty: taken
    };
    // Reserved names belong to one syntax: hl is refused in db and taken in ca65, x the other way
    // round between ca65 and acme. Names match in any letter case, but the message quotes the
    // label as it was given. For masm, byte is reported as reserved, while dasm's Byte is reported
    // as a directive, so the check for reserved names has to come first.
    const Case cases[] = {
        {"db", "font", ""},
        {"db", "Font_2", ""},
        {"db", "9x", "the label must be ASCII letters, digits and _, not starting with a digit, not '9x'"},
        {"db", "\xC3\xA9", "the label must be ASCII letters, digits and _, not starting with a digit, not '\xC3\xA9'"},
        // Registers, instructions and directives, in any case.
        {"db", "hl", "the label cannot be 'hl': the assemblers of the db syntax reserve that name"},
        {"db", "A", "the label cannot be 'A': the assemblers of the db syntax reserve that name"},
        {"db", "Ld", "the label cannot be 'Ld': the assemblers of the db syntax reserve that name"},
        {"db", "org", "the label cannot be 'org': the assemblers of the db syntax reserve that name"},
        {"ca65", "x", "the label cannot be 'x': the assemblers of the ca65 syntax reserve that name"},
        {"ca65", "LDA", "the label cannot be 'LDA': the assemblers of the ca65 syntax reserve that name"},
        {"ca65", "hl", ""},
        {"ca65", "__data", "the label cannot be '__data': the assemblers of the ca65 syntax reserve that name"},
        {"ca65", "_", "the label cannot be '_': the assemblers of the ca65 syntax reserve that name"},
        {"ca65", "_data", ""},
        {"ca65", "xba", "the label cannot be 'xba': the assemblers of the ca65 syntax reserve that name"},
        {"acme", "lda", "the label cannot be 'lda': the assemblers of the acme syntax reserve that name"},
        {"acme", "x", ""},
        {"nasm", "eax", "the label cannot be 'eax': the assemblers of the nasm syntax reserve that name"},
        {"nasm", "mov", "the label cannot be 'mov': the assemblers of the nasm syntax reserve that name"},
        {"masm", "byte", "the label cannot be 'byte': the assemblers of the masm syntax reserve that name"},
        {"avr", "__DEVICE__", "the label cannot be '__DEVICE__': the assemblers of the avr syntax reserve that name"},
        {"rgbds", "ldh", "the label cannot be 'ldh': the assemblers of the rgbds syntax reserve that name"},
        {"rgbds", "hli", "the label cannot be 'hli': the assemblers of the rgbds syntax reserve that name"},
        {"gas", "eax", ""},
        {"gas", "lda", ""},
        {"dasm", "lda", ""},
        // What the reader takes for a directive, in every syntax.
        {"gas", "db", "the label cannot be 'db': reading the lines back takes it for a directive"},
        {"dasm", "Byte", "the label cannot be 'Byte': reading the lines back takes it for a directive"},
        {"sdcc", "DEFB", "the label cannot be 'DEFB': reading the lines back takes it for a directive"},
        {"sdcc", "def", "the label cannot be 'def': reading the lines back takes it for a directive"},
        {"sdcc", "equ", ""},
        {"gas", "dw", "the label cannot be 'dw': reading the lines back takes it for a directive"},
        {"acme", "DL", "the label cannot be 'DL': reading the lines back takes it for a directive"},
        {"ca65", "dd", "the label cannot be 'dd': reading the lines back takes it for a directive"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvant::LabelError(*Named(c.syntax), c.label), c.error) << c.syntax << " " << c.label;
}

TEST(IsIdentifier, TakesLettersDigitsAndUnderscoreNotStartingWithADigit) {
    for (const char* name : {"data", "_x", "Sprite_1", "a9"})
        EXPECT_TRUE(orvant::IsIdentifier(name)) << name;
    // The empty name must be refused as well, so the test of the first character cannot assume
    // there is one. The last name consists of bytes above 7F, which count as no letters whatever
    // the locale says.
    for (const char* name : {"", "1up", "a-b", "a b", "a.b", "\xC3\xA1"})
        EXPECT_FALSE(orvant::IsIdentifier(name)) << name;
}

// Every syntax and option against the reference: streamed in random chunks,
// each into a heap buffer of exactly MaxTextSize, and whole into one buffer
// of exactly ExactTextSize(bytes), and into one of MaxTextSize with Write and
// Finish together. AddressSanitizer sees any store past a buffer.
TEST(DbLineWriter, EverySyntaxAndOptionMatchesTheReferenceWithinItsPromisedSizes) {
    // The seed is fixed so that a failure comes back on the next run. The standard does not fix
    // how uniform_int_distribution uses the generator, so another standard library may draw other
    // sizes.
    std::mt19937 rng(20261215);
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const Base base : {Base::Hex, Base::Dec, Base::Bin}) {
            // One number holds all the options: bit 0 is lower case, bit 1 offsets, bit 2 the line
            // end, and options / 8 picks one of five pairs of width and order. 21, for example, is
            // 2 * 8 + 5: big-endian words, lower case, no offsets, \r\n.
            for (int options = 0; options < 8 * 5; ++options) {
                // Bytes, then words and longs in either order.
                const int value = options / 8;
                // Value 0 is single bytes, 1 and 2 are words and 3 and 4 longs, with the even ones
                // above 0 big-endian. Plain bytes are marked little-endian because ca65 refuses
                // big-endian even at width 1, and its byte cases would then all be skipped.
                const LineFormat format{.syntax = &syntax,
                                        .base = base,
                                        .lowerCase = (options & 1) != 0,
                                        .offsets = (options & 2) != 0,
                                        .width = value == 0   ? 1
                                                 : value <= 2 ? 2
                                                              : 4,
                                        .endian = value % 2 == 0 && value > 0 ? Endian::Big : Endian::Little};
                // Asked with 2 per line, so this skips only what a syntax cannot write at all. The
                // counts used below may be ones FormatError refuses, such as 255 bytes for dasm:
                // the writer does not apply those limits itself and must still match the
                // reference.
                if (!orvant::FormatError(format, 2).empty())
                    continue;
                const std::string lineEnd = (options & 4) ? "\r\n" : "\n";
                for (const std::int32_t n : {1, 3, 7, 16, 255}) {
                    // Sizes run from 0 to a little over three lines of bytes, up to 43 for n = 1
                    // and 805 for n = 255. That takes in empty input, a part of a line, and last
                    // lines both full and short.
                    std::uniform_int_distribution<std::size_t> size(0, 3 * static_cast<std::size_t>(n) + 40);
                    Bytes bytes(size(rng));
                    for (auto& b : bytes)
                        b = static_cast<std::uint8_t>(rng());
                    const std::string expected = orvant::test::ReferenceText(bytes, n, lineEnd, format);
                    // Names the whole combination in each failure message, since one test runs
                    // through all of them and the line of the ASSERT alone would not tell which
                    // one failed.
                    const std::string where =
                        std::string(syntax.name) + " base " + std::to_string(static_cast<int>(base)) + " options " +
                        std::to_string(options) + " n=" + std::to_string(n) + " size=" + std::to_string(bytes.size());

                    // This one writer goes through all the chunks, so it has to carry its place in
                    // the line, its offset and any bytes of an unfinished value from one Write to
                    // the next.
                    DbLineWriter streamed(n, lineEnd, format);
                    std::string text;
                    // The condition is <= so that empty input still gets one pass, in which Finish
                    // is called. The loop is left by the break at its end, once every byte is
                    // written.
                    for (std::size_t at = 0; at <= bytes.size();) {
                        // A chunk has 0 to 39 bytes, so a Write of nothing occurs in the middle of
                        // the stream too, and chunks end inside lines and inside values.
                        const std::size_t chunk = std::min<std::size_t>(bytes.size() - at, rng() % 40);
                        // Asked before the Write, while the writer is still in the state the chunk
                        // will meet.
                        const std::size_t room = streamed.MaxTextSize(chunk);
                        const auto out = std::make_unique<char[]>(room);
                        char* end = streamed.Write({bytes.data() + at, chunk}, out.get());
                        at += chunk;
                        // Finish writes into what is left of the last chunk's buffer, so
                        // MaxTextSize has to leave room for the end of the text as well as for the
                        // chunk.
                        if (at == bytes.size())
                            end = streamed.Finish(end);
                        // Catches a text longer than promised in builds without AddressSanitizer
                        // too, though only after it has been written.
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
                    // Here the bound has to be exact, because every literal is equally wide.
                    // Decimal values vary from 1 to 3 digits, a leading zero depends on the byte
                    // ("00h" but "0FFh"), and offset comments can vary in length, so those cases
                    // only get the check that the bound is not too small.
                    if (base == Base::Hex && !syntax.hexLeadingZero && !format.offsets) {
                        ASSERT_EQ(whole.TextSizeBound(bytes.size()), expected.size()) << where;
                    }
                    const auto exact = std::make_unique<char[]>(exactSize + 1);
                    // Write returns the end of what it wrote, and Finish goes on from there. The
                    // buffer gets no terminating zero, so the string is built from the two
                    // pointers.
                    char* const end = whole.Finish(whole.Write(bytes, exact.get()));
                    ASSERT_EQ(std::string(exact.get(), end), expected) << where;

                    // A new writer again, because the one above has already counted its bytes and
                    // would go on from their offset. MaxTextSize is asked once for the whole input
                    // and has to cover Write and Finish together.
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
