// What the web page asks of the core: the catalogue of its choices, and
// bin2db's work on bytes and text that the page hands over in pieces. The
// page writes none of the core's rules again: it builds bin2db's arguments
// from its controls and shows what comes back, messages included.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/Options.h"
#include "core/DbDocument.h"
#include "core/DbReader.h"

namespace orvant::web {

// The syntaxes, bases, byte orders and options, as JSON: every name, text
// and limit the page shows.
std::string CatalogueJson();

// The command that writes the lines `args` (bin2db's arguments, the files'
// names among them) ask for, quoted for Windows' cmd or for sh; empty when
// they cannot be followed or ask for the reverse.
std::string CommandLineOf(std::span<const std::string_view> args, bool windowsShell);

// Bytes into lines, as `bin2db ARGS` writes them, fed in pieces.
class Conversion {
public:
    // The conversion that `args` (bin2db's arguments; the files' names, which
    // label their data as bin2db labels it, but no output) asks for; none,
    // with bin2db's message in `error`, when they cannot be followed or ask
    // for the reverse. `inputName` names the first input in messages, as
    // bin2db names its file. The files' bytes come in turn, each file
    // ended with EndFile before the next.
    static std::unique_ptr<Conversion> Start(std::span<const std::string_view> args, std::string_view inputName,
                                             std::string& error);

    // The text of the next bytes of the input; valid until the next call.
    std::string_view Write(std::span<const std::uint8_t> bytes);
    // The text that ends the current file, of several, whose bytes were
    // written; the next bytes are those of the file `nextName`. Empty,
    // with the message in `error`, when the file ended before the start it
    // was told to skip to.
    std::string_view EndFile(std::string_view nextName, std::string& error);
    char* EndFileAt(char* out, std::string_view nextName, std::string& error);
    // The text that ends the document; empty, with the message in `error`,
    // when the input ended before the start it was told to skip to.
    std::string_view End(std::string& error);

    // The same, written at `out`, which holds at least MaxTextSize of the
    // bytes' count, or MaxEndSize, characters: the end of what was written;
    // EndAt returns nullptr with the message in `error`.
    char* WriteAt(std::span<const std::uint8_t> bytes, char* out);
    char* EndAt(char* out, std::string& error);
    [[nodiscard]] std::size_t MaxTextSize(std::size_t inputSize) const noexcept;
    [[nodiscard]] std::size_t MaxEndSize() const noexcept { return document_.MaxEndSize(); }
    // The most characters of the whole document of an input of `inputSize`
    // bytes, or of files of `sizes` bytes, each one's start and length taken
    // into account; UINT64_MAX when that does not fit.
    [[nodiscard]] std::uint64_t TextSizeBound(std::uint64_t inputSize) const noexcept;
    [[nodiscard]] std::uint64_t TextSizeBound(std::span<const std::uint64_t> sizes) const noexcept;

private:
    Conversion(const bin2db::Options& options, std::string_view inputName);
    char* Room(std::size_t size);

    bin2db::Options options_;
    std::string inputName_;
    DbDocumentWriter document_;
    std::uint64_t toSkip_;
    std::uint64_t left_;
    // The text of the last call, in a buffer that only grows (no zeros
    // written into it first, as a string's would be).
    std::unique_ptr<char[]> text_;
    std::size_t room_ = 0;
};

// Lines back into bytes, as `bin2db -r ARGS NAME` reads them: the text
// pulled from `source`, the bytes handed to `sink`. Returns an empty text,
// or bin2db's message ("NAME:LINE:COLUMN: reason", or why the arguments
// cannot be followed); "NAME: no data found" when the text held none.
std::string Reverse(std::span<const std::string_view> args, std::string_view inputName, TextSource& source,
                    ByteSink& sink);

}  // namespace orvant::web
