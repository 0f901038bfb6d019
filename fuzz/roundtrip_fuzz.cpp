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

#include "../tests/support/ReadLines.h"
#include "DbLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const auto perLine = static_cast<std::int32_t>(((data[0] << 8) | data[1]) % 512 + 1);
    const std::string lineEnd = (data[2] & 1) ? "\r\n" : "\n";
    const auto syntaxes = orvant::Syntaxes();
    const orvant::LineFormat format{.syntax = &syntaxes[((data[2] >> 1) & 7) % syntaxes.size()],
                                    .base = static_cast<orvant::Base>(((data[2] >> 4) & 3) % 3),
                                    .lowerCase = (data[2] & 0x40) != 0,
                                    .offsets = (data[2] & 0x80) != 0};
    const bool label = (data[3] & 1) != 0;
    unsigned seed = data[3];
    const std::span<const std::uint8_t> bytes(data + 4, size - 4);

    orvant::DbLineWriter writer(perLine, lineEnd, format);
    std::string text = label ? writer.LabelLine("data") : "";
    writer.Append(bytes, text);
    writer.Finish(text);
    if (label)
        text += writer.SizeLine("data", bytes.size());

    std::vector<std::size_t> pieces;
    for (std::size_t covered = 0; covered < text.size();) {
        seed = seed * 1103515245u + 12345u;
        pieces.push_back((seed >> 16) % 200 + 1);
        covered += pieces.back();
    }
    if (pieces.empty())
        pieces.push_back(1);
    const orvant::test::ReadOutcome outcome = orvant::test::ReadInPieces(text, pieces);
    if (!outcome.error.empty() || !std::equal(outcome.bytes.begin(), outcome.bytes.end(), bytes.begin(), bytes.end()))
        std::abort();
    return 0;
}
