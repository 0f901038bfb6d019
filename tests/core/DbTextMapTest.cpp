// The text of a document read anywhere: the same characters, lines and
// line starts as the document written whole, in every syntax and format.
#include "core/DbTextMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Choices.h"
#include "core/DbDocument.h"
#include "core/Syntax.h"

namespace {

using orvant::DbDocumentWriter;
using orvant::DbTextMap;

// Bytes whose literals differ in size in every base: a fixed sequence.
std::vector<std::uint8_t> Bytes(std::size_t count, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 23);
    }
    return bytes;
}

struct Document {
    std::int32_t perLine;
    const char* lineEnd;
    orvant::LineFormat format;
    std::vector<std::string> labels;  // empty: one file without a label
    orvant::Placement placement;

    [[nodiscard]] DbDocumentWriter Writer() const {
        if (labels.empty())
            return {perLine, lineEnd, format, std::nullopt, placement};
        return {perLine, lineEnd, format, labels, placement};
    }
};

// The document written whole, file by file, as bin2db writes it.
std::string WholeText(const Document& d, const std::vector<std::vector<std::uint8_t>>& files) {
    DbDocumentWriter writer = d.Writer();
    std::string text;
    for (std::size_t f = 0; f < files.size(); ++f) {
        std::string buffer(writer.MaxTextSize(files[f].size()) + writer.MaxEndSize(), '\0');
        char* end = writer.Write(files[f], buffer.data());
        end = f + 1 < files.size() ? writer.EndFile(end) : writer.End(end);
        text.append(buffer.data(), end);
    }
    return text;
}

// Everything the map tells of its text against the text itself: its size
// and lines, where each line starts, the line of every character, and
// reads of every length from every place near a line's edges.
void ExpectSameText(const DbTextMap& map, const std::string& text, const std::string& what, bool everyCharacter) {
    ASSERT_EQ(map.Size(), text.size()) << what;
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    const std::size_t lines = starts.size() - 1;
    ASSERT_EQ(map.LineCount(), lines) << what;
    for (std::size_t line = 0; line <= lines; ++line)
        ASSERT_EQ(map.LineStart(line), starts[line]) << what << ", line " << line;
    std::size_t line = 0;
    for (std::size_t position = 0; position <= text.size(); ++position) {
        while (line < lines && starts[line + 1] <= position)
            ++line;
        const bool edge = position == starts[line] || position + 1 == starts[std::min(line + 1, lines)];
        if (everyCharacter || edge) {
            ASSERT_EQ(map.LineOf(position), position == text.size() ? lines : line) << what << ", at " << position;
        }
    }
    // The whole text, and its second half, at once.
    for (const std::size_t from : {std::size_t{0}, text.size() / 2}) {
        std::string got(text.size() - from, '?');
        map.Read(from, got);
        ASSERT_EQ(got, text.substr(from)) << what << ", from " << from;
    }
    for (const std::size_t start : starts)
        for (const std::size_t from : {start, start + 1, start > 0 ? start - 1 : 0})
            for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{100}}) {
                if (from > text.size())
                    continue;
                const std::size_t n = std::min(count, text.size() - from);
                std::string got(n, '?');
                map.Read(from, got);
                ASSERT_EQ(got, text.substr(from, n)) << what << ", " << n << " from " << from;
            }
}

// Every syntax, in formats whose lines differ in size from line to line
// (decimal, binary, offsets, values of several bytes with bytes too few for
// one at the end) and in documents of several files with their labels,
// sections, alignments, zeros and splits, with index entries from every
// line to every 64th.
TEST(DbTextMap, ReadsWhatTheDocumentWritesEverywhere) {
    using orvant::Base;
    using orvant::Endian;
    struct Form {
        const char* name;
        std::int32_t perLine;
        orvant::LineFormat format;
    };
    const Form forms[] = {
        {"hex", 16, {.base = Base::Hex}},
        {"dec, offsets", 3, {.base = Base::Dec, .offsets = true}},
        {"bin, lower", 5, {.base = Base::Bin, .lowerCase = true}},
        {"words, big-endian, offsets", 4, {.offsets = true, .width = 2, .endian = Endian::Big}},
        {"longs, dec", 2, {.base = Base::Dec, .width = 4}},
        {"one a line", 1, {.base = Base::Dec, .offsets = true}},
    };
    struct Files {
        const char* name;
        std::vector<std::vector<std::uint8_t>> bytes;
        std::vector<std::string> labels;
        orvant::Placement placement;
    };
    const Files fileSets[] = {
        {"one file", {Bytes(701, 1)}, {}, {}},
        {"no bytes", {{}}, {}, {}},
        {"one labelled", {Bytes(333, 2)}, {"sprite"}, {}},
        {"three, one empty", {Bytes(150, 3), {}, Bytes(7, 4)}, {"a", "b", "c"}, {.nul = true}},
        {"exported, aligned", {Bytes(90, 5), Bytes(1, 6)}, {"font", "tune"}, {.exported = true, .align = 4}},
        {"split into sections", {Bytes(250, 7), Bytes(64, 8)}, {"big", "small"},
         {.exported = true, .section = "data", .split = 64}},
    };
    for (const orvant::Syntax& syntax : orvant::Syntaxes())
        for (const Form& form : forms)
            for (const Files& files : fileSets)
                for (const char* lineEnd : {"\n", "\r\n"}) {
                    if (lineEnd[0] == '\r' && form.perLine != 16)
                        continue;  // the line end's size counts the same in every form
                    Document d{form.perLine, lineEnd, form.format, files.labels, files.placement};
                    d.format.syntax = &syntax;
                    const std::optional<std::string> label =
                        files.labels.size() == 1 ? std::optional(files.labels[0]) : std::nullopt;
                    if (!orvant::WritingError(d.format, d.perLine, label, d.placement, files.labels.size() > 1)
                             .empty())
                        continue;
                    const std::string text = WholeText(d, files.bytes);
                    std::vector<std::span<const std::uint8_t>> spans(files.bytes.begin(), files.bytes.end());
                    for (const std::uint64_t step : {std::uint64_t{1}, std::uint64_t{5}, std::uint64_t{64}}) {
                        const DbTextMap map(d.Writer(), spans, step);
                        ExpectSameText(map, text,
                                       std::string(syntax.name) + ", " + form.name + ", " + files.name +
                                           (lineEnd[0] == '\r' ? ", CR LF" : "") + ", step " + std::to_string(step),
                                       step == 5);
                        if (HasFatalFailure())
                            return;
                    }
                }
}

// Reads outside the text are refused, not made up.
TEST(DbTextMap, RefusesReadsPastItsEnd) {
    const std::vector<std::uint8_t> bytes{0x4D, 0x5A, 0x90};
    const DbTextMap map(DbDocumentWriter(16, "\n", {}), {std::span<const std::uint8_t>(bytes)});
    std::string out(2, '\0');
    EXPECT_THROW(map.Read(map.Size() - 1, out), std::out_of_range);
    EXPECT_THROW(map.Read(map.Size() + 1, {}), std::out_of_range);
    map.Read(map.Size() - 2, out);
    EXPECT_EQ(out, "0\n");
}

}  // namespace
