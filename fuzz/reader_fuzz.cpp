// Any text: the reader must not crash or hang, and must give the same bytes
// or the same error wherever the pieces end. Text made of the hand-written
// table's rows must give the rows' bytes, or fail where the first refused
// row says, with its message: a line the table refuses is never taken.
//
// Input: 1 byte: bit 0 chooses rows (set) or plain text, the rest seeds the
// piece sizes and, for plain text, the syntax it is read as (or none);
// then the text, or one byte a row choosing it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/HandWrittenLines.h"
#include "tests/support/ReadLines.h"

namespace {

using orvant::test::HandWrittenLines;
using orvant::test::kHandWrittenLines;

// Rows that keep to their own lines: no comment left open for the rows
// after it, no byte order mark, which only starts a text, and no row whose
// bytes depend on standing last.
std::vector<const HandWrittenLines*> SelfContainedRows() {
    std::vector<const HandWrittenLines*> rows;
    for (const HandWrittenLines& row : kHandWrittenLines) {
        const auto open = row.text.rfind("/*");
        const bool leftOpen = open != std::string_view::npos && row.text.find("*/", open) == std::string_view::npos;
        if (!leftOpen && !row.text.starts_with("\xEF\xBB\xBF") && !row.last)
            rows.push_back(&row);
    }
    return rows;
}

// The rows that `choice` names, joined by line ends, and what reading them
// gives.
std::string Compose(const std::uint8_t* choice, std::size_t count, orvant::test::ReadOutcome& expected) {
    static const std::vector<const HandWrittenLines*> rows = SelfContainedRows();
    std::string text;
    std::size_t linesBefore = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const HandWrittenLines& row = *rows[choice[i] % rows.size()];
        if (i > 0)
            text += '\n';
        text += row.text;
        if (expected.error.empty()) {
            if (row.error.empty()) {
                const std::vector<std::uint8_t> bytes = orvant::test::HexBytes(row.bytes);
                expected.bytes.insert(expected.bytes.end(), bytes.begin(), bytes.end());
            } else {
                const std::size_t colon = row.error.find(':');
                expected.bytes.clear();
                expected.error = std::to_string(linesBefore + std::stoul(std::string(row.error.substr(0, colon)))) +
                                 std::string(row.error.substr(colon));
            }
        }
        linesBefore += static_cast<std::size_t>(std::count(row.text.begin(), row.text.end(), '\n')) + 1;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool rows = (data[0] & 1) != 0;
    orvant::test::ReadOutcome expected;
    const std::string text = rows ? Compose(data + 1, std::min<std::size_t>(size - 1, 64), expected)
                                  : std::string(reinterpret_cast<const char*>(data + 1), size - 1);

    // Plain text is read as each syntax reads it, or as none does.
    orvant::ReadFormat format;
    if (!rows) {
        const auto syntaxes = orvant::Syntaxes();
        const std::size_t pick = (data[0] >> 1) % (syntaxes.size() + 1);
        if (pick < syntaxes.size())
            format.syntax = &syntaxes[pick];
    }
    const orvant::test::ReadOutcome whole = orvant::test::ReadWhole(text, format);
    if (orvant::test::ReadInPieces(text, orvant::test::RandomPieces(data[0] >> 1, text.size(), 64), format) != whole)
        std::abort();
    if (rows && whole != expected)
        std::abort();
    return 0;
}
