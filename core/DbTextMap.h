// The text of a document of lines (core/DbDocument.h) whose files' bytes
// are in memory, read anywhere without being written whole: its size, where
// each line starts and any part of it, written when asked by the same
// writers that write it whole. What it keeps is an index of where every
// kIndexStep-th line of the data starts, at most kMaxIndex entries, so that
// a text of gigabytes costs a few megabytes beside its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/DbDocument.h"
#include "core/DbLines.h"

namespace orvant {

class DbTextMap {
public:
    // The lines between two entries of the index: at least this many, more
    // when the index would exceed kMaxIndex entries.
    static constexpr std::uint64_t kIndexStep = 64;
    static constexpr std::uint64_t kMaxIndex = std::uint64_t{1} << 20;

    // The document that `writer` (fresh) writes of `files`, whose bytes
    // outlive the map; its lines end with "\n" or "\r\n". `step` is the
    // least lines between two entries of the index. Throws as the writer
    // does.
    DbTextMap(DbDocumentWriter writer, std::vector<std::span<const std::uint8_t>> files,
              std::uint64_t step = kIndexStep);

    // Its characters, all ASCII.
    [[nodiscard]] std::uint64_t Size() const noexcept { return size_; }
    // Its lines, each ended by the line end: the text ends with one, or is
    // empty.
    [[nodiscard]] std::uint64_t LineCount() const noexcept { return lines_; }
    // Where line `line` starts; LineCount() gives Size(). `line` is at most
    // LineCount().
    [[nodiscard]] std::uint64_t LineStart(std::uint64_t line) const;
    // The line that holds the character at `position`, its end included:
    // the number of line ends before it. Size() gives LineCount().
    [[nodiscard]] std::uint64_t LineOf(std::uint64_t position) const;
    // Writes the characters from `position` on into `out`, all of it; the
    // text holds them (position + out.size() is at most Size()). Not to be
    // called from two threads at once: it writes through buffers of its own.
    void Read(std::uint64_t position, std::span<char> out) const;

private:
    // A piece of the document: a text, or a run of data lines.
    struct Run {
        std::uint64_t start = 0;      // the run's first character in the document
        std::uint64_t firstLine = 0;  // its first line
        std::uint64_t size = 0;       // its characters
        std::uint64_t lines = 0;      // its lines
        bool data = false;
        // A text: itself, and where each of its lines starts in it.
        std::string text;
        std::vector<std::uint64_t> lineStarts;
        // Data: file's bytes [first, first + count), and the run's entries
        // in index_ from `index`.
        std::size_t file = 0;
        std::uint64_t first = 0;
        std::uint64_t count = 0;
        std::size_t index = 0;
    };

    // The run that holds line `line`, or character `position`.
    [[nodiscard]] const Run& RunOfLine(std::uint64_t line) const;
    [[nodiscard]] const Run& RunOfPosition(std::uint64_t position) const;
    // The bytes of the run's line `line`, to the start of line `end` (the
    // run's end when it is the run's line count).
    [[nodiscard]] std::span<const std::uint8_t> LineBytes(const Run& run, std::uint64_t line,
                                                          std::uint64_t end) const;
    // The characters of the run's lines [line, end), as the line writer
    // writes them.
    [[nodiscard]] std::uint64_t LinesSize(const Run& run, std::uint64_t line, std::uint64_t end) const;
    // Where the run's line `line` starts, from the run's start.
    [[nodiscard]] std::uint64_t DataLineStart(const Run& run, std::uint64_t line) const;
    // The run's line that holds the character `offset` from the run's start.
    [[nodiscard]] std::uint64_t DataLineOf(const Run& run, std::uint64_t offset) const;

    std::vector<std::span<const std::uint8_t>> files_;
    std::vector<Run> runs_;
    // For each data run, where every step_-th of its lines starts, from the
    // run's start.
    std::vector<std::uint64_t> index_;
    std::uint64_t step_ = kIndexStep;
    std::uint64_t size_ = 0;
    std::uint64_t lines_ = 0;
    std::size_t lineEndSize_ = 0;
    // What Read writes the data lines with, and into.
    mutable DbLineWriter writer_;
    mutable std::vector<char> buffer_;
};

}  // namespace orvant
