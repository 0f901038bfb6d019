/*
 * Checks the web conversion interface by comparing what it produces, or the reason it refuses,
 * with texts written out by hand. A conversion runs in a fixed order: Start with the arguments and
 * the first file's name, the bytes in pieces, EndFile between one file and the next, then End. The
 * helpers fold a refusal into their result as "error: " plus the reason, so one expected string
 * serves both outcomes. Single files go through twice, once collecting returned text and once
 * writing into a caller's buffer. The remaining tests read lines back into bytes and look for
 * fragments in the JSON catalogue.
 */
#include "web/WebApi.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/HandWrittenLines.h"
#include "support/ReadLines.h"

namespace {

using Args = std::vector<std::string_view>;
using Bytes = std::vector<std::uint8_t>;

// The whole text of `bytes` fed in pieces of `piece` bytes, or the error.
std::string Convert(const Args& args, const Bytes& bytes, std::size_t piece) {
    std::string error;
    auto conversion = orvant::web::Conversion::Start(args, "x.bin", error);
    // A refused start gives no conversion to call, and the reason is then in `error`.
    if (!conversion)
        return "error: " + error;
    std::string text;
    // The minimum keeps the last subspan inside the input: 3 bytes in pieces of 2 give (0, 2),
    // then (2, 1). `piece` must not be 0, or `at` would never advance. Empty input skips the loop
    // and goes straight to End.
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        text += conversion->Write(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
    // An error found while converting is looked for only here, and the text gathered before it is
    // then dropped. The view is copied into the result while the conversion still exists.
    const std::string_view end = conversion->End(error);
    return error.empty() ? text + std::string(end) : "error: " + error;
}

// The same written at one buffer of the document's bound, as the page's
// module keeps a document's lines: the text, or the error.
std::string ConvertAt(const Args& args, const Bytes& bytes, std::size_t piece) {
    std::string error;
    auto conversion = orvant::web::Conversion::Start(args, "x.bin", error);
    if (!conversion)
        return "error: " + error;
    // The bound is taken for the whole input before the first write, because the buffer must not
    // be resized while `out` points into it.
    const std::uint64_t bound = conversion->TextSizeBound(bytes.size());
    std::string buffer(static_cast<std::size_t>(bound), '\0');
    char* out = buffer.data();
    // Each call returns the position after its text, which is where the next one starts.
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        out = conversion->WriteAt(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)), out);
    // A string's data pointer is never null, even with a bound of 0, so null can stand for failure
    // alone.
    out = conversion->EndAt(out, error);
    if (!out)
        return "error: " + error;
    if (out - buffer.data() > static_cast<std::ptrdiff_t>(bound))
        return "more than the bound of " + std::to_string(bound);
    // Cuts off the unused zero bytes, which would otherwise count in the comparison.
    buffer.resize(static_cast<std::size_t>(out - buffer.data()));
    return buffer;
}

// The cases say their line ends: the default is CR LF on Windows.
TEST(WebApi, ConvertsAsBin2dbWritesInAnyPieces) {
    struct Case {
        Args args;
        Bytes bytes;
        std::string_view text;
    };
    // In the first case three bytes at two per line leave a short second line, and the size is 3.
    // In the second, skipping one byte and taking one leaves only 0x5A.
    const Case cases[] = {
        {{"--lf", "-n", "2", "--syntax", "nasm", "--label", "font"},
         {0x4D, 0x5A, 0x01},
         "font:\n\tdb 0x4D, 0x5A\n\tdb 0x01\nfont_end:\nfont_size equ 3\n"},
        {{"--lf", "--skip", "1", "--length", "1"}, {0x4D, 0x5A, 0x01}, "\t\tdb\t $5A\n"},
        {{"--crlf", "-n", "1"}, {0x00, 0xFF}, "\t\tdb\t $00\r\n\t\tdb\t $FF\r\n"},
        {{}, {}, ""},
        {{"--skip", "4"}, {0x4D}, "error: offset 4 is past the end of \"x.bin\", which has 1 byte"},
        {{"--syntax", "foo"},
         {},
         "error: unknown syntax 'foo'; the syntaxes are db, ca65, acme, dasm, nasm, masm, gas, sdcc, avr, rgbds, c"},
        {{"-r"}, {}, "error: the reverse reads text: give it to Reverse"},
        {{"--help"}, {}, "error: the page runs no --help, --version or --list-syntaxes"},
    };
    // Pieces of 1 break up the two-value line, pieces of 2 leave a remainder of the three bytes,
    // and 64 holds any of these inputs whole.
    for (const Case& c : cases)
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{64}}) {
            EXPECT_EQ(Convert(c.args, c.bytes, piece), c.text) << "piece " << piece;
            EXPECT_EQ(ConvertAt(c.args, c.bytes, piece), c.text) << "piece " << piece;
        }
}

// Several files, named among the arguments as bin2db's are, their bytes
// handed over in turn: bin2db's text for them (written out), each file
// past its own start; and bin2db's refusals.
TEST(WebApi, ConvertsSeveralFilesAsBin2dbWritesThem) {
    const auto convert = [](const Args& args, const std::vector<Bytes>& files, std::size_t piece) {
        std::string error;
        auto conversion = orvant::web::Conversion::Start(args, "a.bin", error);
        if (!conversion)
            return "error: " + error;
        std::string text;
        for (std::size_t f = 0; f < files.size(); ++f) {
            if (f > 0) {
                // EndFile closes the file just written and names the next one; Start has already
                // named the first. Its error is checked at once, before any byte of the next file
                // is written.
                text += conversion->EndFile(f == 1 ? "b-1.bin" : "c.bin", error);
                if (!error.empty())
                    return "error: " + error;
            }
            // A piece never spans two files, and an empty file writes nothing here.
            for (std::size_t at = 0; at < files[f].size(); at += piece)
                text += conversion->Write(std::span(files[f]).subspan(at, std::min(piece, files[f].size() - at)));
        }
        const std::string_view end = conversion->End(error);
        return error.empty() ? text + std::string(end) : "error: " + error;
    };
    const Args gas{"--lf", "--syntax", "gas", "--export", "--nul", "--", "a.bin", "b-1.bin"};
    for (const std::size_t piece : {std::size_t{1}, std::size_t{64}}) {
        // The byte added by --nul comes after the end label, so the sizes stay 2 and 1. The
        // exports of both files precede the first byte, and "b-1.bin" becomes the label b_1_bin.
        EXPECT_EQ(convert(gas, {{0x41, 0x42}, {0x43}}, piece),
                  "\t.global a_bin\n\t.global a_bin_end\n\t.global a_bin_size\n\t.global b_1_bin\n"
                  "\t.global b_1_bin_end\n\t.global b_1_bin_size\n\t.section \".note.GNU-stack\",\"\"\n"
                  "\t.section .rodata,\"a\"\na_bin:\n\t.byte 0x41, 0x42\na_bin_end:\n\t.byte 0x00\n"
                  "\t.set a_bin_size, 2\nb_1_bin:\n\t.byte 0x43\nb_1_bin_end:\n\t.byte 0x00\n\t.set b_1_bin_size, 1\n");
        EXPECT_EQ(convert({"--lf", "-s", "1", "--", "a.bin", "b-1.bin"}, {{1, 2}, {3, 4}}, piece),
                  "a_bin:\n\t\tdb\t $02\na_bin_end:\na_bin_size:\tequ\t1\nb_1_bin:\n\t\tdb\t $04\nb_1_bin_end:\n"
                  "b_1_bin_size:\tequ\t1\n");
        // An offset equal to the size is accepted: a.bin has two bytes and passes, so the error
        // names b-1.bin.
        EXPECT_EQ(convert({"-s", "2", "--", "a.bin", "b-1.bin"}, {{1, 2}, {3}}, piece),
                  "error: offset 2 is past the end of \"b-1.bin\", which has 1 byte");
    }
    // The clashing names appear only in the arguments, not in what the lambda passes to Start and
    // EndFile, so the refusal has to come from the arguments.
    EXPECT_EQ(convert({"--", "a-b.bin", "a_b.bin"}, {{}, {}}, 1),
              "error: 'a-b.bin' and 'a_b.bin' would both define 'a_b_bin': rename one, or give --prefix");
    EXPECT_EQ(convert({"--syntax", "acme", "--export", "--", "a.bin"}, {{}}, 1),
              "error: the acme syntax cannot export its labels: ACME writes no object files to link");
    EXPECT_EQ(convert({"-o", "x.s"}, {{}}, 1), "error: the page takes the output itself");
}

TEST(WebApi, ReadsLinesBackAsBin2dbDoes) {
    // `bytes` is written as hex digits, and an empty `error` means the case must succeed.
    struct Case {
        Args args;
        std::string_view text;
        std::string_view bytes;
        std::string_view error;
    };
    const Case cases[] = {
        {{"-r"}, "\tdb 1, 2\n\tdb $FF", "01 02 FF", ""},
        {{"-r", "--skip", "1", "--length", "1"}, "\tdb 1, 2, 3", "02", ""},
        {{"-r"}, "\tdb 1\n\tdb 256", "", "x.inc:2:5: \"256\" is over 255, too large for a byte"},
        {{"-r"}, "; nothing\n", "", "x.inc: no data found"},
        {{}, "\tdb 1", "", "the page reads lines only with -r"},
    };
    for (const Case& c : cases) {
        orvant::StringSource source(c.text);
        orvant::test::BytesSink sink;
        EXPECT_EQ(orvant::web::Reverse(c.args, "x.inc", source, sink), c.error) << c.text;
        // After a refusal the sink's content is left unchecked, as values before the bad one may
        // have been read.
        if (c.error.empty()) {
            EXPECT_EQ(sink.bytes, orvant::test::HexBytes(c.bytes)) << c.text;
        }
    }
}

TEST(WebApi, CataloguesEverySyntaxAndOption) {
    const std::string json = orvant::web::CatalogueJson();
    EXPECT_TRUE(json.starts_with("{\"syntaxes\":[{\"name\":\"db\",\"brief\":\"Z80, 8080: Pasmo, z80asm\","));
    // These fragments may stand anywhere in the text; only the beginning and the end are pinned to
    // their place.
    for (const std::string_view part :
         {"{\"name\":\"c\",", "\"extension\":\".h\"", "\"bases\":[\"hex\",\"dec\",\"bin\"]", "{\"name\":\"m68k\",",
          "\"perLine\":{\"min\":1,\"max\":2147483647,\"default\":16}",
          "{\"long\":\"per-line\",\"short\":\"n\",\"value\":\"N\","})
        EXPECT_NE(json.find(part), std::string::npos) << part;
    EXPECT_TRUE(json.ends_with("}]}"));
}

// The page's words are the window's: each control's and menu item's
// Hungarian and English, without the access key's "&" and the "..." of a
// command that asks first; and each syntax's in both languages.
TEST(WebApi, TextsAreTheWindowsInBothLanguages) {
    const std::string json = orvant::web::CatalogueJson();
    // Accented letters are spelled as UTF-8 bytes, so the test does not depend on the source
    // file's encoding. A hex escape takes in every hex digit that follows, so a new text with a
    // digit or a letter from a to f right after one needs its literal split there.
    for (const std::string_view part : {
             "\"perLine\":{\"hu\":\"Egy sorba \xC3\xADrand\xC3\xB3 adatok:\",\"en\":\"Values per line:\"}",
             "\"save\":{\"hu\":\"Ment\xC3\xA9s\",\"en\":\"Save\"}",
             "\"copyCommand\":{\"hu\":\"A bin2db parancs m\xC3\xA1sol\xC3\xA1sa\",\"en\":\"Copy the bin2db command\"}",
             "\"offsets\":{\"hu\":\"Eltol\xC3\xA1sok megjegyz\xC3\xA9sben\",\"en\":\"Offsets in comments\"}",
             "\"length\":{\"hu\":\"Hossz:\",\"en\":\"Length:\"}",
             "\"startHint\":{\"hu\":\"a f\xC3\xA1jl eleje\",\"en\":\"the file's start\"}",
             "\"cancel\":{\"hu\":\"M\xC3\xA9gse\",\"en\":\"Cancel\"}",
             "\"language\":{\"hu\":\"Nyelv\",\"en\":\"Language\"}",
             "\"briefHu\":\"GNU as, minden c\xC3\xA9l\",\"descriptionHu\":\"GNU as minden c\xC3\xA9lra\"",
         })
        EXPECT_NE(json.find(part), std::string::npos) << part;
}

}  // namespace
