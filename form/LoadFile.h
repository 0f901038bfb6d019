// The Load command's work below the window: open the chosen file, check its
// size and the memory it will take, read it whole and format its lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbDocument.h"
#include "core/DbLines.h"
#include "form/TextBuffer.h"

namespace orvant {

// What the text costs in memory, in bytes for each character of it.
struct TextMemoryCost {
    // Held beside the file's bytes while the text is built and handed over
    // (the text itself and the toolkit's copy of it).
    std::uint64_t whileBuilding = 3;
    // Held by the text area once it has the text, with the text handed over.
    std::uint64_t held = 14;
    // Held for each UTF-16 unit while Copy all puts the text on the
    // clipboard: the text as the clipboard takes it, and its own copy.
    std::uint64_t copied = 6;
};

// What Load writes: the values per line, their format, a label (with its
// size symbol after the data) when there is one, and the part of the file.
struct LoadChoices {
    std::int32_t perLine = 16;
    LineFormat format;
    std::optional<std::string> label;
    std::uint64_t start = 0;
    std::uint64_t length = UINT64_MAX;  // at most this many bytes from start, of each file
    // Several files: the label of each, in order (FileLabels), in place of
    // `label`; and how the data goes into a build.
    std::vector<std::string> labels;
    Placement placement;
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

// Told the bytes read of all the files' parts, and their total, while
// they are read; false stops the work.
using ReadProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// LoadDbText's text for the files `paths`, made only where it is read:
// each file's part is read whole, with its checks and messages, and held
// with an index of its lines (core/DbTextMap.h), which costs a few
// megabytes beside the bytes whatever their size. `progress` is told of
// the reading, after each `readStep` bytes of a file and at its end; none
// is returned when it stopped the work. Several files give one text that
// holds each file's lines in order, under the labels of `choices.labels`,
// as bin2db writes them; the in-memory copy holds them all, and its limit
// is their sum's. Throws as LoadDbText, naming the file, before anything
// is returned.
std::shared_ptr<const MadeText> LoadDbSource(const std::vector<std::string>& paths, const LoadChoices& choices,
                                               std::string_view lineEnd, const TextMemoryCost& cost,
                                               const ReadProgress& progress = {},
                                               std::size_t readStep = std::size_t{8} << 20);

// Throws "Out of memory" unless a file of `fileSize` bytes whose text has
// `textSize` characters fits in `available` bytes as `cost` counts them.
void RequireMemoryFor(std::uint64_t fileSize, std::uint64_t textSize, const TextMemoryCost& cost,
                      std::uint64_t available);

// Throws "Out of memory" unless a copy of a text of `units` UTF-16 units
// to the clipboard fits in `available` bytes, as `cost` counts them.
void RequireMemoryForCopy(std::uint64_t units, const TextMemoryCost& cost, std::uint64_t available);

}  // namespace orvant
