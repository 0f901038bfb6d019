/*
 * Writes a text through an OutputFile and commits it only after the last write has succeeded, so a
 * write error leaves by exception before Commit. A plain string goes out in one call, while a
 * TextBuffer is visited in order, its ASCII passed on as it is and its UTF-16 converted. The last
 * function only derives a file name.
 */
#include "form/SaveFile.h"

#include "sys/ErrorText.h"
#include "sys/FileHandle.h"
#include "sys/OutputFile.h"
#include "sys/Path.h"
#include "text/Utf16.h"

namespace orvant {

void SaveText(const std::string& path, std::string_view text) {
    OutputFile output(path);
    try {
        WriteAll(output.Handle(), text.data(), text.size());
    } catch (const WriteError& e) {
        throw FileError(FileAction::Write, path, e.Error());
    }
    output.Commit();
}

void SaveText(const std::string& path, const TextBuffer& text) {
    OutputFile output(path);
    // Small pieces (typed text among made lines) gathered into writes of
    // about a megabyte.
    constexpr std::size_t kWrite = std::size_t{1} << 20;
    std::string pending;
    const auto flush = [&] {
        WriteAll(output.Handle(), pending.data(), pending.size());
        pending.clear();
    };
    try {
        text.Visit(
            0, text.Size(),
            [&](std::string_view ascii) {
                // Flushing first keeps the order: a block of kWrite or more bypasses `pending`,
                // which must be empty by then.
                if (pending.size() + ascii.size() > kWrite)
                    flush();
                if (ascii.size() >= kWrite)
                    WriteAll(output.Handle(), ascii.data(), ascii.size());
                else
                    pending.append(ascii);
            },
            [&](std::u16string_view wide) {
                pending += ToUtf8(wide);
                if (pending.size() >= kWrite)
                    flush();
            });
        // What is still gathered must go out before Commit.
        flush();
    } catch (const WriteError& e) {
        throw FileError(FileAction::Write, path, e.Error());
    }
    output.Commit();
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    std::string_view name = FileNameOf(path);
    // Only the last "." counts: "a.tar.gz" with ".asm" gives "a.tar.asm".
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name).append(extension);
}

}  // namespace orvant
