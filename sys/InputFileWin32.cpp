#include <windows.h>

#include "sys/ErrorText.h"
#include "sys/InputFile.h"
#include "text/Utf16.h"

namespace orvant {
namespace {

// Opens `path` for reading while others may read it but not write it. A
// folder, which Windows refuses as "access denied", is named as such.
FileHandle OpenShared(const std::string& path) {
    const std::u16string wide = ToUtf16(path);
    const wchar_t* name = Wide(wide);
    FileHandle file(::CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.IsOpen()) {
        const DWORD error = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(name);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw FileError(FileAction::Open, path, "Is a directory");
        throw FileError(FileAction::Open, path, static_cast<int>(error));
    }
    return file;
}

}  // namespace

InputFile::InputFile(const std::string& path) {
    file_ = OpenShared(path);
    // Devices, consoles and pipes are not files to be read whole.
    LARGE_INTEGER size;
    if (::GetFileType(file_.Get()) != FILE_TYPE_DISK || !::GetFileSizeEx(file_.Get(), &size))
        throw FileError(FileAction::Open, path, "Not a regular file");
    size_ = static_cast<std::uint64_t>(size.QuadPart);
}

FileHandle OpenStream(const std::string& path) { return OpenShared(path); }

}  // namespace orvant
