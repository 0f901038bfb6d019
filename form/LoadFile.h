// The Load command's work below the window: open the chosen file, check its
// size and the memory it will take, read it whole and format its lines.
#pragma once

#include <cstdint>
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

// The lines of the whole file at `path` in `format`, each followed by
// `lineEnd`, as one ASCII text.
//
// Throws, in this order of checks:
// - "Cannot open file "PATH". REASON" when the file cannot be opened or is
//   not a regular file;
// - "Out of memory while expanding memory stream" when it is too large for
//   the in-memory copy;
// - "Out of memory" when the file and its text (the most this syntax can
//   write for its size), as `cost` counts them, do not fit in the memory
//   this process can still obtain;
// - "Stream read error" when it yields fewer bytes than its size.
// A file that reports size 0 is read to its end and then checked the same way.
std::string LoadDbText(const std::string& path, std::int32_t bytesPerLine, std::string_view lineEnd,
                       const TextMemoryCost& cost = {}, const LineFormat& format = {});

// Throws "Out of memory" unless a file of `fileSize` bytes whose text has
// `textSize` characters fits in `available` bytes as `cost` counts them.
void RequireMemoryFor(std::uint64_t fileSize, std::uint64_t textSize, const TextMemoryCost& cost,
                      std::uint64_t available);

}  // namespace orvant
