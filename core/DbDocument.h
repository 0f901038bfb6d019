// A whole document of lines, as bin2db and the window write it: one file's
// data, or several files' one after another, each under its label, with
// NAME_end after its last byte and NAME_size after it; and, for a build,
// the lines that place the data in a section, align it and make its names
// visible to other objects. One writer, so that every front end writes the
// same document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbLines.h"

namespace orvant {

// How the data goes into a build: bin2db's --export, --section, --align,
// --nul and --split.
struct Placement {
    // Every label, NAME_end and NAME_size visible to other objects.
    bool exported = false;
    // The section that holds the data; empty: none, or the syntax's section
    // of read-only data when exported.
    std::string section = {};
    // Each label at a multiple of this many bytes (a power of two); 0 or 1:
    // where it falls.
    std::uint32_t align = 0;
    // A zero byte after each file's data, not counted in its size.
    bool nul = false;
    // A label every this many bytes: NAME_0, NAME_1, ...; with a section
    // named, a section each. 0: one label a file.
    std::uint64_t split = 0;

    bool operator==(const Placement&) const = default;
};

// The most bytes --align takes.
inline constexpr std::uint32_t kMaxAlign = 1u << 16;

// Why the assemblers of `format`'s syntax cannot take `placement` with
// `perLine` values a line, in bin2db's words: no object files to export
// from, no sections, no way to align, a split that cuts a value or a line
// that must stay even; `labelled` tells whether the data has labels, which
// a split and an export need. Empty when they can.
std::string PlacementError(const LineFormat& format, const Placement& placement, bool labelled);

// The label that data read from the file called `fileName` (no folder)
// gets: `prefix` and the name, each character that an identifier cannot
// hold (ASCII letters, digits and "_") turned into "_", and "_" before a
// name that would start with a digit. "font-8x8.bin" gives "font_8x8_bin".
std::string LabelOfFileName(std::string_view fileName, std::string_view prefix = {});

// Why the labels cannot stand together in `syntax`: two that are the same,
// or one's NAME_end or NAME_size another's, in any case (some assemblers
// take names in any case). `files` names the file of each label for the
// message: "'a-b.bin' and 'a_b.bin' would both define 'a_b_bin'". Empty
// when they can.
std::string LabelsError(const Syntax& syntax, std::span<const std::string> labels, std::span<const std::string> files);

// A piece of a document, for reading its text anywhere without writing it
// all (core/DbTextMap.h): text between the data, or a run of data lines,
// those that a DbLineWriter of the document's format writes of `count`
// bytes of file `file` from its byte `first`, sought to `first`, and then
// finished.
struct DocumentPart {
    std::string text;  // when count is 0
    std::size_t file = 0;
    std::uint64_t first = 0;
    std::uint64_t count = 0;
};

class DbDocumentWriter {
public:
    // One file's lines: those of DbLineWriter(bytesPerLine, lineEnd, format),
    // under `label` when there is one (an identifier the syntax takes: see
    // WritingError). Throws as DbLineWriter.
    DbDocumentWriter(std::int32_t bytesPerLine, std::string_view lineEnd, const LineFormat& format,
                     std::optional<std::string> label = std::nullopt, const Placement& placement = {});
    // Several files' lines, one after another, each under its label; none
    // when `labels` is empty, for one file's unlabelled lines.
    DbDocumentWriter(std::int32_t bytesPerLine, std::string_view lineEnd, const LineFormat& format,
                     std::vector<std::string> labels, const Placement& placement);

    // Writes the text of the current file's next bytes at `out`; returns the
    // end of what it wrote. Feed the data in chunks of any size; `out` holds
    // at least MaxTextSize(bytes.size()) characters.
    char* Write(std::span<const std::uint8_t> bytes, char* out);
    // Ends the current file: its open line, its label's closing lines (an
    // empty file's may differ), its zero byte; the next Write is the next
    // file's. `out` holds at least MaxEndSize() characters.
    char* EndFile(char* out);
    // Ends the document: the last file, if it is still open, and what closes
    // the document. `out` holds at least MaxEndSize() characters.
    char* End(char* out);

    // The most characters that Write of `inputSize` bytes can write from the
    // present state. SIZE_MAX when that does not fit a size_t.
    [[nodiscard]] std::size_t MaxTextSize(std::size_t inputSize) const noexcept;
    // The most characters that EndFile or End can write.
    [[nodiscard]] std::size_t MaxEndSize() const noexcept;
    // The most characters of the whole document of files of `sizes` bytes
    // (one file: TextSizeBound(size)), for a guard before reading them.
    // UINT64_MAX when that does not fit.
    [[nodiscard]] std::uint64_t TextSizeBound(std::uint64_t inputSize) const noexcept;
    [[nodiscard]] std::uint64_t TextSizeBound(std::span<const std::uint64_t> sizes) const noexcept;
    // Exactly the characters of the whole document of one file of `bytes`,
    // written from the start.
    [[nodiscard]] std::uint64_t ExactTextSize(std::span<const std::uint8_t> bytes) const;

    // What the whole document of files of `sizes` bytes is made of, in
    // order: exactly its text, with each run of data lines in place of its
    // text. Of a fresh writer, which it uses up.
    [[nodiscard]] std::vector<DocumentPart> Map(std::span<const std::uint64_t> sizes);
    // A line writer of the document's data lines.
    [[nodiscard]] DbLineWriter LineWriter() const;
    [[nodiscard]] std::string_view LineEnd() const noexcept { return lineEnd_; }

    // The longest line the document's data can have, without its end.
    [[nodiscard]] std::uint64_t LongestLineSize() const noexcept { return lines_.LongestLineSize(); }

    // The labels of the data written so far, in order: a file's, or with a
    // split each of its parts'.
    [[nodiscard]] const std::vector<std::string>& Written() const noexcept { return written_; }

private:
    // What one label's data begins and ends with; `size` is its bytes.
    [[nodiscard]] std::string BlockHead(const std::string& name, const std::string& section, std::uint64_t size) const;
    [[nodiscard]] std::string BlockTail(const std::string& name, const std::string& section, std::uint64_t size,
                                        bool zero) const;
    [[nodiscard]] std::string DocumentHead() const;
    // The lines that make the labels `names`, their NAME_end and NAME_size
    // visible to other objects.
    [[nodiscard]] std::string Exports(std::span<const std::string> names) const;
    [[nodiscard]] std::string DocumentTail() const;
    // The label and section of part `part` of file `file`.
    [[nodiscard]] std::string BlockName(std::size_t file, std::uint64_t part) const;
    [[nodiscard]] std::string BlockSection(std::uint64_t part) const;
    [[nodiscard]] bool Labelled() const noexcept { return !labels_.empty(); }
    // Write of `size` bytes at `bytes`; mapping, of their count alone.
    char* Advance(const std::uint8_t* bytes, std::uint64_t size, char* out);
    // Mapping: the text written from mapText_ to `out` becomes a part.
    void TakeMappedText(const char* out);
    // Opens the next block, writing the document's head first if due.
    char* OpenBlock(char* out);
    char* CloseBlock(char* out, bool last);
    // The most characters of a block's head and tail together, with the
    // line that ends its data.
    [[nodiscard]] std::size_t BlockBound() const noexcept { return blockBound_; }

    DbLineWriter lines_;
    std::int32_t perLine_;
    LineFormat format_;
    std::string zeroLine_;  // the line of a file's trailing zero byte
    const Syntax* syntax_;
    std::string lineEnd_;
    std::vector<std::string> labels_;
    Placement placement_;
    std::string section_;         // the section in effect, named or the syntax's; empty for none
    bool blockSections_ = false;  // a section for each label's data
    std::string documentHead_, documentTail_;
    std::size_t blockBound_ = 0;

    std::size_t file_ = 0;         // the current file
    std::uint64_t part_ = 0;       // its current part
    std::uint64_t fileBytes_ = 0;  // its bytes so far
    std::uint64_t partBytes_ = 0;  // the open block's bytes
    bool open_ = false;            // a block is open
    bool started_ = false;         // the document's head is written
    bool ended_ = false;
    std::vector<std::string> written_;
    // While Map runs: its parts, and where its text buffer starts.
    std::vector<DocumentPart>* map_ = nullptr;
    char* mapText_ = nullptr;
};

// The declarations of C that a header of the document's labels holds, as
// bin2db --header writes it: an include guard made of `guardName`, and the
// exported names of `format`'s syntax (C), each line followed by `lineEnd`.
std::string HeaderText(const LineFormat& format, std::string_view lineEnd, std::span<const std::string> labels,
                       std::string_view guardName);

}  // namespace orvant
