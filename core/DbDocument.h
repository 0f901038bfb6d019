// A whole document of lines, as bin2db and the window write it: the label's
// line before the data, the data's lines, and the line that sets the
// label's size after it. One writer, so that both write the same document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/DbLines.h"

namespace orvant {

class DbDocumentWriter {
public:
    // The lines of DbLineWriter(bytesPerLine, lineEnd, format), under
    // `label` when there is one (an identifier the syntax takes: see
    // WritingError). Throws as DbLineWriter.
    DbDocumentWriter(std::int32_t bytesPerLine, std::string_view lineEnd, const LineFormat& format,
                     std::optional<std::string> label = std::nullopt);

    // Writes the text of `bytes` at `out`, and the label's line before them
    // when they are the document's first; returns the end of what it wrote.
    // Feed the data in chunks of any size; `out` holds at least
    // MaxTextSize(bytes.size()) characters.
    char* Write(std::span<const std::uint8_t> bytes, char* out);
    // Ends the document: the open line, the label's line when no byte came
    // (an empty document's may differ), and the size line, with the bytes
    // written. `out` holds at least MaxEndSize() characters.
    char* End(char* out);

    // The most characters that Write of `inputSize` bytes can write from the
    // present state. SIZE_MAX when that does not fit a size_t.
    [[nodiscard]] std::size_t MaxTextSize(std::size_t inputSize) const noexcept;
    // The most characters that End can write.
    [[nodiscard]] std::size_t MaxEndSize() const noexcept;
    // The most characters of the whole document of `inputSize` bytes, for a
    // guard before reading them. UINT64_MAX when that does not fit.
    [[nodiscard]] std::uint64_t TextSizeBound(std::uint64_t inputSize) const noexcept;
    // Exactly the characters of the whole document of `bytes`, written from
    // the start.
    [[nodiscard]] std::uint64_t ExactTextSize(std::span<const std::uint8_t> bytes) const;

    // The longest line the document's data can have, without its end.
    [[nodiscard]] std::uint64_t LongestLineSize() const noexcept { return lines_.LongestLineSize(); }

private:
    // The label's lines around `size` bytes; empty without a label.
    [[nodiscard]] std::string Head(std::uint64_t size) const;
    [[nodiscard]] std::string Tail(std::uint64_t size) const;

    DbLineWriter lines_;
    std::optional<std::string> label_;
    std::string head_;  // the label's line before some data
    std::size_t longestHead_ = 0;
    std::size_t longestTail_ = 0;
    std::uint64_t written_ = 0;  // the data's bytes so far
};

}  // namespace orvant
