#include "core/DbReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/HandWrittenLines.h"
#include "support/ReadLines.h"
#include "support/ReferenceLines.h"
#include "core/DbLines.h"

namespace orvant::test {
// GoogleTest finds PrintTo through the namespace of its argument, so these two stand beside the
// row types and not in the unnamed namespace below. A failed row is then shown by its name.
void PrintTo(const HandWrittenLines& row, std::ostream* os) { *os << row.name; }
void PrintTo(const HandWrittenValues& row, std::ostream* os) { *os << row.name; }
}  // namespace orvant::test

namespace {

using orvant::DbLineReader;
using Bytes = std::vector<std::uint8_t>;

using Outcome = orvant::test::ReadOutcome;
using orvant::test::ReadInPieces;
using orvant::test::ReadWhole;

// --- Hand-written lines -----------------------------------------------------

class HandWritten : public testing::TestWithParam<orvant::test::HandWrittenLines> {};

TEST_P(HandWritten, GiveTheirBytesOrTheirPlaceAndReason) {
    const auto& row = GetParam();
    // Bytes and error are compared together, so a row that expects an error also fails if the read
    // hands back bytes the row does not list.
    const Outcome expected{orvant::test::HexBytes(row.bytes), std::string(row.error)};
    EXPECT_EQ(ReadWhole(row.text), expected);
    // Wherever the pieces end, the outcome is the same.
    EXPECT_EQ(ReadInPieces(row.text, {1}), expected);
    // A text of n characters has n - 1 inner cuts, each leaving something on both sides. Texts of
    // one character or none skip the loop. ASSERT stops at the first bad cut, so one fault does
    // not print a failure for each place.
    for (std::size_t cut = 1; cut < row.text.size(); ++cut)
        ASSERT_EQ(ReadInPieces(row.text, {cut, row.text.size()}), expected) << "cut at " << cut;
}

// The row's name becomes part of the test's name, so names must be unique in the table and hold
// only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Table, HandWritten, testing::ValuesIn(orvant::test::kHandWrittenLines),
                         [](const auto& row) { return std::string(row.param.name); });

class HandWrittenValues : public testing::TestWithParam<orvant::test::HandWrittenValues> {};

TEST_P(HandWrittenValues, GiveTheirBytesOrTheirPlaceAndReason) {
    const auto& row = GetParam();
    // An empty name in the row means that the reader is not told the syntax or target, which a
    // null pointer stands for.
    const orvant::ReadFormat format{.syntax = row.syntax.empty() ? nullptr : orvant::FindSyntax(row.syntax),
                                    .endian = row.endian,
                                    .target = row.target.empty() ? nullptr : orvant::FindGasTarget(row.target)};
    // A misspelt name would also give a null pointer and turn the row into one where the reader is
    // told nothing. These two checks stop such a row before it tests the wrong thing.
    ASSERT_EQ(row.syntax.empty(), format.syntax == nullptr);
    ASSERT_EQ(row.target.empty(), format.target == nullptr);
    const Outcome expected{orvant::test::HexBytes(row.bytes), std::string(row.error)};
    EXPECT_EQ(ReadWhole(row.text, format), expected);
    for (std::size_t cut = 1; cut < row.text.size(); ++cut)
        ASSERT_EQ(ReadInPieces(row.text, {cut, row.text.size()}, format), expected) << "cut at " << cut;
}

INSTANTIATE_TEST_SUITE_P(Table, HandWrittenValues, testing::ValuesIn(orvant::test::kHandWrittenValues),
                         [](const auto& row) { return std::string(row.param.name); });

// Every syntax's own word and long directives read back what it writes,
// told the syntax, and in each order it takes.
TEST(DbLineReader, ReadsTheValuesOfEverySyntaxToldItsRow) {
    std::mt19937 rng(7);
    Bytes bytes(203);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(rng());
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const std::int32_t width : {2, 4}) {
            for (const orvant::Endian endian : {orvant::Endian::Unsaid, orvant::Endian::Big}) {
                for (const orvant::Base base : {orvant::Base::Hex, orvant::Base::Dec, orvant::Base::Bin}) {
                    const orvant::LineFormat format{
                        .syntax = &syntax, .base = base, .offsets = true, .width = width, .endian = endian};
                    if (!orvant::FormatError(format, 7).empty())
                        continue;
                    const std::string text = orvant::test::WriterText(bytes, 7, "\n", format);
                    EXPECT_EQ(ReadWhole(text, orvant::test::ToldFormat(format)), (Outcome{bytes, ""}))
                        << syntax.name << " width " << width << " endian " << static_cast<int>(endian) << " base "
                        << static_cast<int>(base);
                }
            }
        }
    }
}

// Literals in the middle of a long line are read by a quicker path than at
// the end of one: every short token must read the same on both.
TEST(DbLineReader, ReadsALiteralTheSameWhereverItStands) {
    constexpr std::string_view kAlphabet = "$01256789AFfhHxXb%";
    std::vector<std::string> tokens{""};
    for (std::size_t begin = 0, length = 1; length <= 4; ++length) {
        const std::size_t end = tokens.size();
        for (std::size_t i = begin; i < end; ++i)
            for (const char c : kAlphabet)
                tokens.push_back(tokens[i] + c);
        begin = end;
    }
    // Binary literals of eight digits have a quick path of their own.
    for (const char* binary :
         {"%01001101", "0b01001101", "0B11111111", "01001101b", "00000000B", "%0100110", "%010011011", "0b0100110b",
          "%01001101b", "01001102b", "0b01001101b", "%0100110x", "01001101", "00000001"})
        tokens.emplace_back(binary);
    for (const std::string& token : tokens) {
        if (token.empty())
            continue;
        Outcome alone = ReadWhole("\tdb " + token);
        if (alone.error.empty())
            alone.bytes.insert(alone.bytes.end(), {1, 2, 3});
        ASSERT_EQ(ReadWhole("\tdb " + token + ",1, 2, 3"), alone) << token;
    }
}

// Told how many bytes are wanted, the reader reads no line past the one
// that brings them: what follows is not judged. Wherever the text is cut.
TEST(DbLineReader, ReadsNoLinePastTheBytesWanted) {
    struct Case {
        std::string_view text;
        std::uint64_t wanted;
        Outcome expected;
    };
    constexpr std::string_view kLines = "\tdb 1, 2\n\tdb 3 ; c\n\tdb 4, 5 /* c */\n\tnop\n";
    constexpr std::string_view kArray = "const uint8_t a[] = {1, 2,\n  3, x};\n";
    const Case cases[] = {
        {kLines, 0, {{}, ""}},
        {kLines, 1, {{1, 2}, ""}},
        {kLines, 2, {{1, 2}, ""}},
        {kLines, 3, {{1, 2, 3}, ""}},
        {kLines, 4, {{1, 2, 3, 4, 5}, ""}},
        {kLines, 5, {{1, 2, 3, 4, 5}, ""}},
        {kLines, 6, {{}, "4:2: unknown directive \"nop\""}},
        {kArray, 2, {{1, 2}, ""}},
        {kArray, 3, {{}, "2:6: cannot read \"x\" as a byte"}},
        {"const uint8_t m[][2] = {{1, 2},\n {3}, x};", 2, {{1, 2}, ""}},
        {"const uint8_t m[][2] = {{1, 2},\n {3}, x};", 3, {{}, "2:7: expected \"{\" or \"}\", not \"x\""}},
        // A line that ends the text, and statements after ":" on one line.
        {"\tdb 1, 2", 1, {{1, 2}, ""}},
        {"\tdb 1 : db 2 : nop\n\tdb 3", 1, {{}, "1:16: unknown directive \"nop\""}},
    };
    for (const Case& c : cases) {
        for (std::size_t cut = 1; cut <= c.text.size(); ++cut) {
            orvant::test::PiecesSource source(c.text, {cut});
            orvant::test::BytesSink sink;
            Outcome outcome;
            try {
                DbLineReader reader(source, sink);
                reader.StopAfter(c.wanted);
                reader.Read();
                outcome.bytes = std::move(sink.bytes);
            } catch (const orvant::DataLineError& e) {
                outcome.error = std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " + e.what();
            }
            ASSERT_EQ(outcome, c.expected) << c.text << " wanted " << c.wanted << " cut at " << cut;
        }
    }
}

// --- The writer's lines, back -------------------------------------------------

Bytes EveryByteAndMore() {
    Bytes bytes(300);
    // 7 is odd, so the first 256 steps of i * 7 + 3 reach each byte value once (3, 10, 17 and so
    // on) and the last 44 repeat the beginning.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(DbLineReader, ReadsBackEveryFormatTheWriterHas) {
    const Bytes all = EveryByteAndMore();
    const std::vector<Bytes> inputs{{}, {0x4D}, Bytes(all.begin(), all.begin() + 17), all};
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const auto base : {orvant::Base::Hex, orvant::Base::Dec, orvant::Base::Bin}) {
            if (base == orvant::Base::Bin && !syntax.noBinary.empty())
                continue;
            for (const int options : {0, 1, 2, 3, 4, 5, 6, 7, 8, 15}) {
                const orvant::LineFormat format{&syntax, base, (options & 1) != 0, (options & 2) != 0};
                const std::string lineEnd = (options & 4) ? "\r\n" : "\n";
                const bool label = (options & 8) != 0;
                for (const std::int32_t perLine : {1, 7, 16}) {
                    if (!orvant::FormatError(format, perLine).empty())
                        continue;  // odd lines for avr: bin2db refuses them
                    for (const Bytes& input : inputs) {
                        const std::string text =
                            orvant::test::WriterText(input, perLine, lineEnd, format, label ? "font" : "");
                        SCOPED_TRACE(text.substr(0, 200));
                        // Bare values of C are read only as bytes of C, and
                        // odd lines of ".db" told whose they are: avra pads them.
                        const bool tell = (syntax.name == "c" && !label) || syntax.name == "sdcc" ||
                                          syntax.name == "avr";
                        const orvant::ReadFormat told{.syntax = tell ? &syntax : nullptr};
                        ASSERT_EQ(ReadWhole(text, told), (Outcome{input, ""}));
                        ASSERT_EQ(ReadInPieces(text, {1}, told), (Outcome{input, ""}));
                        ASSERT_EQ(ReadInPieces(text, {13, 5, 64}, told), (Outcome{input, ""}));
                    }
                }
            }
        }
    }
}

TEST(DbLineReader, ReadsTheDefaultLinesOfTheReference) {
    const Bytes all = EveryByteAndMore();
    for (const std::int32_t perLine : {1, 3, 16, 40}) {
        std::string text;
        // The reference gives its lines without line ends, so each one gets its own here. The
        // reader is told no syntax and must know these lines by their directive.
        for (const std::string& line : orvant::test::ReferenceDbLines(all, perLine))
            text += line + "\n";
        EXPECT_EQ(ReadWhole(text), (Outcome{all, ""}));
    }
}

// --- Constant memory ------------------------------------------------------------

// Hands out `head`, `count` copies of `repeat`, then `tail`, in parts of at
// most 64 KiB, as a file arrives.
class LongSource final : public orvant::TextSource {
public:
    // The source keeps views, not copies, so the three texts must outlive it.
    LongSource(std::string_view head, std::string_view repeat, std::size_t count, std::string_view tail)
        : head_(head), repeat_(repeat), count_(count), tail_(tail) {}
    // Copies what fits and keeps its place for the next call: head_ and tail_ shrink by what was
    // taken, and done_ counts the characters already given of the current copy of repeat_. With
    // head "\tdb $00" and repeat ", $4D", a first part of 64 KiB ends after ", $4" with done_ at
    // 4, and the next one starts with "D". Once everything is handed out it returns 0.
    std::size_t Read(char* to, std::size_t room) override {
        std::size_t size = 0;
        room = std::min<std::size_t>(room, 64 << 10);
        const auto put = [&](std::string_view text) {
            const std::size_t n = std::min(room - size, text.size());
            std::copy_n(text.data(), n, to + size);
            size += n;
            return n;
        };
        head_.remove_prefix(put(head_));
        while (size < room && count_ > 0) {
            const std::size_t n = put(repeat_.substr(done_));
            done_ += n;
            if (done_ == repeat_.size()) {
                done_ = 0;
                --count_;
            }
        }
        // The tail has to wait for the last copy. If the room ran out earlier, put copies nothing
        // and the tail stays whole.
        if (count_ == 0)
            tail_.remove_prefix(put(tail_));
        return size;
    }

private:
    std::string_view head_, repeat_;
    std::size_t count_;
    std::string_view tail_;
    std::size_t done_ = 0;
};

// Reads a long text, and tells the room the reader's buffer reached.
Outcome ReadLong(std::string_view head, std::string_view repeat, std::size_t count, std::string_view tail,
                 std::size_t& room) {
    LongSource source(head, repeat, count, tail);
    orvant::test::BytesSink sink;
    DbLineReader reader(source, sink);
    Outcome outcome;
    try {
        reader.Read();
        // Bytes are taken over only when the read succeeds, so after an error the outcome holds
        // the error text and no bytes.
        outcome.bytes = std::move(sink.bytes);
    } catch (const orvant::DataLineError& e) {
        outcome.error = std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " + e.what();
    }
    // This stands after the try block so that the buffer's size is also known for texts that were
    // refused.
    room = reader.Capacity();
    return outcome;
}

TEST(DbLineReader, HoldsBoundedTextOfLongLinesCommentsAndTokens) {
    constexpr std::size_t kMillion = 1'000'000;
    std::size_t kept = 0;

    // Short lines keep the buffer at its first size.
    Outcome outcome = ReadLong("", "\tdb $4D, 1 ; c\n", kMillion, "", kept);
    EXPECT_EQ(outcome.bytes.size(), 2 * kMillion);
    EXPECT_EQ(kept, std::size_t{128 << 10});

    // One line of a million literals.
    outcome = ReadLong("\tdb $00", ", $4D", kMillion, "\n", kept);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.bytes.size(), kMillion + 1);
    EXPECT_LE(kept, DbLineReader::kMaxBuffer);

    // A comment of 8 MB, and one that spans 100,000 lines. A line with no
    // end in sight takes room for the longest token at its start.
    outcome = ReadLong("\tdb 1 ; ", "comment ", kMillion, "\n\tdb 2", kept);
    EXPECT_EQ(outcome.bytes, (Bytes{1, 2}));
    EXPECT_LE(kept, DbLineReader::kMaxBuffer);
    outcome = ReadLong("\tdb 1 /* ", "a\n", 100'000, "*/, 2, x", kept);
    EXPECT_EQ(outcome.error, "100001:8: cannot read \"x\" as a byte");
    EXPECT_EQ(kept, std::size_t{128 << 10});

    // A string of a million characters is read whole; spaces run on.
    outcome = ReadLong("\tdb \"", "A", kMillion, "\", 1", kept);
    EXPECT_EQ(outcome.bytes.size(), kMillion + 1);
    EXPECT_LE(kept, DbLineReader::kMaxBuffer);
    outcome = ReadLong("\tdb 1", " ", 10 * kMillion, ", 2", kept);
    EXPECT_EQ(outcome.bytes, (Bytes{1, 2}));
    EXPECT_LE(kept, DbLineReader::kMaxBuffer);

    // A token beyond the longest is refused, however it arrives.
    outcome = ReadLong("\tdb \"", "A", DbLineReader::kMaxToken, "\"", kept);
    EXPECT_EQ(outcome.error, "1:5: \"\"" + std::string(63, 'A') + "...\" is longer than 1048576 characters");
    EXPECT_LE(kept, DbLineReader::kMaxBuffer);
    outcome = ReadLong("\tdb $", "0", 2 * DbLineReader::kMaxToken, "1", kept);
    EXPECT_NE(outcome.error.find("1:5: \"$000"), std::string::npos) << outcome.error;
    EXPECT_LE(kept, DbLineReader::kMaxBuffer);

    // What is looked at past a token's start is bounded, so that a line
    // longer than the buffer reads as it would whole: a string after FCC
    // longer than a token, and a "*" that sets the address, past more
    // spaces than are looked at.
    outcome = ReadLong("\tfcc /", "A", 2 * DbLineReader::kMaxToken, "/\n", kept);
    EXPECT_EQ(outcome.error, "1:6: \"/" + std::string(63, 'A') + "...\" is longer than 1048576 characters");
    outcome = ReadLong("*", " ", 2 * DbLineReader::kMaxToken, "= $100\n\tdb 2", kept);
    EXPECT_EQ(outcome.error, "1:1: unknown directive \"*\"");
    outcome = ReadLong("*", " ", 300, "= $100\n\tdb 2", kept);
    EXPECT_EQ(outcome.error, "1:1: unknown directive \"*\"");

    // A label as long as a token may be.
    outcome = ReadLong("", "a", DbLineReader::kMaxToken, ":\n\tdb 1", kept);
    EXPECT_EQ(outcome.bytes, (Bytes{1}));
}

TEST(DbLineReader, CountsLinesAndColumnsAcrossPieces) {
    // A thousand lines before the error, then columns in a line cut anywhere.
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "\tdb 1, 2 ; comment\r\n";
    text += "\tdb \"\xC3\xA9\xE2\x82\xAC\", 3,\tfont";
    const Outcome expected = ReadWhole(text);
    EXPECT_EQ(expected.error, "1001:14: cannot read \"font\" as a byte");
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::size_t> pieces;
        // Pieces of 1 to 97 characters also cut inside a CRLF or a multi-byte character, where a
        // count kept per piece would go wrong.
        for (int i = 0; i < 200; ++i)
            pieces.push_back(rng() % 97 + 1);
        ASSERT_EQ(ReadInPieces(text, pieces), expected);
    }
}

}  // namespace

// A repeat of many values goes to the sink in blocks, up to the most bytes
// a data table holds.
TEST(DbLineReader, RepeatsValuesPastABlock) {
    const orvant::ReadFormat masm{.syntax = orvant::FindSyntax("masm")};
    Bytes pairs;
    for (int i = 0; i < 50000; ++i)
        pairs.insert(pairs.end(), {1, 2});
    EXPECT_EQ(ReadWhole("\tdb 50000 dup (1, 2)", masm), (Outcome{pairs, ""}));
    EXPECT_EQ(ReadWhole("\tdb 70000 dup (0FFh)", masm), (Outcome{Bytes(70000, 0xFF), ""}));
    EXPECT_EQ(ReadWhole("\tdb 8388608 dup (1, 2)", masm).bytes.size(), 16777216u);
    EXPECT_EQ(ReadWhole("\tdb 8388609 dup (1, 2)", masm),
              (Outcome{{}, "1:5: \"8388609 dup\" makes more than 16777216 bytes"}));
}

// --- Every hint works -------------------------------------------------------

namespace hints {

// What a hint tells the reader: options given on top of the row's.
struct Told {
    const orvant::Syntax* syntax = nullptr;
    const orvant::GasTarget* target = nullptr;
    orvant::Endian endian = orvant::Endian::Unsaid;
    std::string shown;  // the options, for a failure
};

// The names of a list after an option, "db, nasm or masm", that `find`
// knows; the text is left past them.
template <typename Find>
auto NamesAfter(std::string_view& text, Find find) {
    std::vector<decltype(find(std::string_view()))> names;
    for (;;) {
        std::size_t size = 0;
        while (size < text.size() && ((text[size] >= 'a' && text[size] <= 'z') || (text[size] >= '0' && text[size] <= '9')))
            ++size;
        const auto found = find(text.substr(0, size));
        if (size == 0 || !found)
            return names;
        names.push_back(found);
        text.remove_prefix(size);
        for (const std::string_view joint : {", ", " or "})
            if (text.starts_with(joint) && !text.substr(joint.size()).starts_with("or ") &&
                find(text.substr(joint.size(), text.substr(joint.size()).find_first_of(" ,"))))
                text.remove_prefix(joint.size());
    }
}

// The alternatives that a message's hints name: "--syntax db or dasm",
// "--syntax gas --target x86 or m68k", "--target arm", "--big-endian or
// --little-endian". A hint of an option that names nothing is an empty
// alternative, which no reading passes.
std::vector<Told> HintsOf(std::string_view message) {
    std::vector<Told> told;
    const auto targets = [&](std::string_view& text, const orvant::Syntax* syntax) {
        const auto found = NamesAfter(text, [](std::string_view n) { return orvant::FindGasTarget(n); });
        for (const orvant::GasTarget* target : found)
            told.push_back({syntax, target, orvant::Endian::Unsaid,
                            (syntax ? "--syntax " + std::string(syntax->name) + " " : "") + "--target " +
                                std::string(target->name)});
        if (found.empty())
            told.push_back({nullptr, nullptr, orvant::Endian::Unsaid, "--target naming nothing"});
    };
    for (std::size_t at = message.find("--"); at != std::string_view::npos; at = message.find("--", at)) {
        std::string_view text = message.substr(at);
        if (text.starts_with("--big-endian")) {
            told.push_back({nullptr, nullptr, orvant::Endian::Big, "--big-endian"});
        } else if (text.starts_with("--little-endian")) {
            told.push_back({nullptr, nullptr, orvant::Endian::Little, "--little-endian"});
        } else if (text.starts_with("--target ")) {
            text.remove_prefix(9);
            targets(text, nullptr);
        } else if (text.starts_with("--syntax ")) {
            text.remove_prefix(9);
            const auto found = NamesAfter(text, [](std::string_view n) { return orvant::FindSyntax(n); });
            if (found.empty())
                told.push_back({nullptr, nullptr, orvant::Endian::Unsaid, "--syntax naming nothing"});
            if (found.size() == 1 && text.starts_with(" --target ")) {
                text.remove_prefix(10);
                targets(text, found.front());  // the --target is this hint's
            } else {
                for (const orvant::Syntax* syntax : found)
                    told.push_back({syntax, nullptr, orvant::Endian::Unsaid, "--syntax " + std::string(syntax->name)});
            }
        }
        at = std::max(at + 2, message.size() - text.size());
    }
    return told;
}

// The refusals that the hand-written tables do not hold, of each kind of
// hint.
struct Refused {
    std::string_view name;
    std::string_view syntax;
    std::string_view text;
    std::string_view target = "";
};
constexpr Refused kRefused[] = {
    {"no_bytes_of_one_row", "", "\t.area CODE"},
    {"long_of_gas_without_an_order", "gas", "\t.long 1"},
    {"word_of_gas_on_ppc", "gas", "\t.word 1", "ppc"},
    {"dw_of_dasm", "dasm", "\tdw 1"},
    {"at_comment_told_gas", "gas", "\t.byte 1 @ c", "x86"},
    {"bare_values_told_nasm", "nasm", "    1, 2"},
    {"alignment_zero_of_gas_untold_target", "gas", "\t.align 0"},
    {"dot_dw_of_sdcc", "sdcc", "\t.dw 1"},
    {"short_array", "c", "const short a[] = {1};"},
};

}  // namespace hints

// Every refusal whose message names options that would read the text, read
// again with each alternative it names, reads the text or refuses it for
// another reason: no hint sends the user round in a circle.
TEST(DbLineReader, ReadsWhatEachHintNamesOrRefusesItOtherwise) {
    struct Case {
        std::string name;
        std::string_view text;
        orvant::ReadFormat format;
    };
    std::vector<Case> cases;
    for (const auto& row : orvant::test::kHandWrittenLines)
        if (!row.error.empty())
            cases.push_back({std::string(row.name), row.text, {}});
    const auto syntaxOf = [](std::string_view name) { return name.empty() ? nullptr : orvant::FindSyntax(name); };
    const auto targetOf = [](std::string_view name) { return name.empty() ? nullptr : orvant::FindGasTarget(name); };
    for (const auto& row : orvant::test::kHandWrittenValues)
        if (!row.error.empty())
            cases.push_back({std::string(row.name), row.text, {syntaxOf(row.syntax), row.endian, targetOf(row.target)}});
    for (const hints::Refused& row : hints::kRefused)
        cases.push_back({std::string(row.name), row.text, {syntaxOf(row.syntax), orvant::Endian::Unsaid, targetOf(row.target)}});
    std::size_t hinted = 0;
    for (const Case& c : cases) {
        const Outcome refused = ReadWhole(c.text, c.format);
        ASSERT_FALSE(refused.error.empty()) << c.name;
        const std::vector<hints::Told> told = hints::HintsOf(refused.error);
        hinted += !told.empty();
        for (const hints::Told& option : told) {
            orvant::ReadFormat format = c.format;
            if (option.syntax)
                format.syntax = option.syntax;
            if (option.target)
                format.target = option.target;
            if (!format.syntax || !format.syntax->targets)
                format.target = nullptr;  // as the program takes --target only with gas
            if (option.endian != orvant::Endian::Unsaid)
                format.endian = option.endian;
            const bool names = option.syntax || option.target || option.endian != orvant::Endian::Unsaid;
            const Outcome again = ReadWhole(c.text, format);
            EXPECT_TRUE(names && again.error != refused.error)
                << c.name << ": " << refused.error << "\n  given " << option.shown << ": "
                << (again.error.empty() ? "read" : again.error);
        }
    }
    // The tables hold hints of every kind.
    EXPECT_GE(hinted, 40u);
}
