// Any bytes in any format the writer has, with a label and its size line,
// written and read back in pieces of any size, told the syntax and order:
// the reader must give back the bytes.
//
// Input: the format's bytes (fuzz/FuzzFormat.h: N up to 512, the line end,
// the base, the case, offset comments and the syntax); 1 byte choosing the label (bit 0) and seeding the piece sizes;
// then the data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "tests/support/ReadLines.h"
#include "fuzz/FuzzFormat.h"

// The format's bytes and this target's own.
constexpr std::size_t kHead = orvant::fuzz::kFormatBytes + 1;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHead)
        return 0;
    const orvant::fuzz::FuzzFormat chosen = orvant::fuzz::ChooseFormat(data, 512);
    // What the syntax's assemblers cannot take (binary C, long lines for
    // DASM) is refused before anything is written.
    if (!orvant::FormatError(chosen.format, chosen.perLine).empty())
        return 0;
    const std::string_view label = (data[kHead - 1] & 1) ? "data" : "";
    const std::span<const std::uint8_t> bytes(data + kHead, size - kHead);

    const std::string text = orvant::test::WriterText(bytes, chosen.perLine, chosen.lineEnd, chosen.format, label);
    const orvant::test::ReadOutcome outcome = orvant::test::ReadInPieces(
        text, orvant::test::RandomPieces(data[kHead - 1], text.size(), 200), orvant::test::ToldFormat(chosen.format));
    if (!outcome.error.empty() || !std::equal(outcome.bytes.begin(), outcome.bytes.end(), bytes.begin(), bytes.end()))
        std::abort();
    return 0;
}
