// The whole document: the label's line, the data, the size line.
#include "core/DbDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Syntax.h"

namespace {

// Writes `bytes` in chunks of `chunk` (0: at once) into buffers of the
// sizes the writer asks for.
std::string Written(orvant::DbDocumentWriter& document, const std::vector<std::uint8_t>& bytes, std::size_t chunk) {
    std::string text;
    std::size_t done = 0;
    do {
        const std::size_t count = chunk == 0 ? bytes.size() : std::min(chunk, bytes.size() - done);
        std::string buffer(document.MaxTextSize(count), '\0');
        char* const end = document.Write({bytes.data() + done, count}, buffer.data());
        EXPECT_LE(static_cast<std::size_t>(end - buffer.data()), buffer.size());
        text.append(buffer.data(), end);
        done += count;
    } while (done < bytes.size());
    std::string buffer(document.MaxEndSize(), '\0');
    text.append(buffer.data(), document.End(buffer.data()));
    return text;
}

// The label's lines go around the data whatever its chunks: before the
// first byte, and the size after the last; an empty document has its own
// form where the syntax has one. Written out as bin2db writes them.
TEST(DbDocumentWriter, PutsTheLabelAroundTheDataInAnyChunks) {
    struct Case {
        const char* syntax;
        std::vector<std::uint8_t> bytes;
        const char* label;
        std::string expected;
    };
    const Case cases[] = {
        {"db", {1, 2, 3}, nullptr, "\t\tdb\t $01, $02\n\t\tdb\t $03\n"},
        {"db", {}, nullptr, ""},
        {"db", {1, 2, 3}, "data", "data:\n\t\tdb\t $01, $02\n\t\tdb\t $03\ndata_end:\ndata_size:\tequ\t3\n"},
        {"db", {}, "data", "data:\ndata_end:\ndata_size:\tequ\t0\n"},
        {"c", {1, 2, 3}, "data",
         "#include <stddef.h>\nstatic const unsigned char data[] = {\n    0x01, 0x02,\n    0x03,\n};\n"
         "static const size_t data_size = 3;\n"},
        {"c", {}, "data",
         "#include <stddef.h>\nstatic const unsigned char *const data = (const unsigned char *)\"\";\n"
         "static const size_t data_size = 0;\n"},
    };
    for (const Case& c : cases)
        for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
            orvant::DbDocumentWriter document(2, "\n", {.syntax = orvant::FindSyntax(c.syntax)},
                                              c.label ? std::optional<std::string>(c.label) : std::nullopt);
            const std::uint64_t exact = document.ExactTextSize(c.bytes);
            EXPECT_LE(exact, document.TextSizeBound(c.bytes.size()));
            const std::string text = Written(document, c.bytes, chunk);
            EXPECT_EQ(text, c.expected) << c.syntax << ", " << c.bytes.size() << " bytes, chunks of " << chunk;
            EXPECT_EQ(text.size(), exact) << c.syntax << ", " << c.bytes.size() << " bytes";
        }
}

}  // namespace
