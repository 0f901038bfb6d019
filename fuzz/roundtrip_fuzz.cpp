// Any bytes in any format the writer has, with a label and its size line,
// written and read back in pieces of any size: the reader must give back
// the bytes.
//
// Input: 2 bytes of N (1 to 512); 1 byte choosing the line end (bit 0),
// the syntax (bits 1-3), the base (bits 4-5), lower case (bit 6) and offset
// comments (bit 7); 1 byte choosing the label (bit 0) and seeding the piece
// sizes; then the data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "tests/support/ReadLines.h"
#include "fuzz/FuzzFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const orvant::fuzz::FuzzFormat chosen = orvant::fuzz::ChooseFormat(data, 512);
    const std::string_view label = (data[3] & 1) ? "data" : "";
    const std::span<const std::uint8_t> bytes(data + 4, size - 4);

    const std::string text = orvant::test::WriterText(bytes, chosen.perLine, chosen.lineEnd, chosen.format, label);
    const orvant::test::ReadOutcome outcome =
        orvant::test::ReadInPieces(text, orvant::test::RandomPieces(data[3], text.size(), 200));
    if (!outcome.error.empty() || !std::equal(outcome.bytes.begin(), outcome.bytes.end(), bytes.begin(), bytes.end()))
        std::abort();
    return 0;
}
