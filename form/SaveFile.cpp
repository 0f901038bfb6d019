/*
 * Writes text through an OutputFile and commits it last, turning a WriteError, which carries only
 * the system's error, into a FileError that also names the path.
 */
#include "form/SaveFile.h"

#include "sys/ErrorText.h"
#include "sys/FileHandle.h"
#include "sys/OutputFile.h"
#include "sys/Path.h"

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

std::string WithExtension(std::string_view path, std::string_view extension) {
    std::string_view name = FileNameOf(path);
    // Only the last extension goes: "a.tar.gz" with ".asm" gives "a.tar.asm".
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name).append(extension);
}

}  // namespace orvant
