// The Load command's work below the window: open the chosen file, check its
// size and the memory it will take, read it whole and format its lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DbLines.h"

namespace orvant {

// What the text costs in memory, in bytes for each character of it.
struct TextMemoryCost {
    // Held beside the file's bytes while the text is built and handed over
    // (the text itself and the toolkit's copy of it).
    std::uint64_t whileBuilding = 3;
    // Held by the text area once it has the text, with the text handed over.
    std::uint64_t held = 14;
};

// What Load writes: the values per line, their format, a label (with its
// size symbol after the data) when there is one, and the part of the file.
struct LoadChoices {
    std::int32_t perLine = 16;
    LineFormat format;
    std::optional<std::string> label;
    std::uint64_t start = 0;
    std::uint64_t length = UINT64_MAX;  // at most this many bytes from start
};

// The lines of the chosen part of the file at `path` in `choices`, each
// followed by `lineEnd`, as one ASCII text: the label's lines, the data,
// and the size symbol's, as bin2db writes them.
//
// Throws, in this order of checks:
// - "Cannot open file "PATH". REASON" when the file cannot be opened or is
//   not a regular file;
// - OffsetPastEndError when the start is past the file's end;
// - "Out of memory while expanding memory stream" when the part is too
//   large for the in-memory copy;
// - "Out of memory" when the part and its text (the most this format can
//   write for its size, label lines included), as `cost` counts them, do
//   not fit in the memory this process can still obtain;
// - "Stream read error" when it yields fewer bytes than its size.
// A file that reports size 0 is read to its end and then checked the same
// way.
std::string LoadDbText(const std::string& path, const LoadChoices& choices, std::string_view lineEnd,
                       const TextMemoryCost& cost = {});

// Throws "Out of memory" unless a file of `fileSize` bytes whose text has
// `textSize` characters fits in `available` bytes as `cost` counts them.
void RequireMemoryFor(std::uint64_t fileSize, std::uint64_t textSize, const TextMemoryCost& cost,
                      std::uint64_t available);

}  // namespace orvant
