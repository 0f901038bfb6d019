#include <windows.h>

#include <string>

#include "sys/ErrorText.h"
#include "sys/OutputFile.h"
#include "text/Utf16.h"

namespace orvant {
namespace {

// The temporary file that the console's Ctrl+C handler removes.
wchar_t gTempPath[MAX_PATH * 4];
volatile LONG gHasTemp = 0;

BOOL WINAPI RemoveTempOnInterrupt(DWORD) {
    if (::InterlockedCompareExchange(&gHasTemp, 0, 0))
        ::DeleteFileW(gTempPath);  // opened for sharing delete: gone once we end
    return FALSE;                  // and let the default handler end the process
}

}  // namespace

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
    const std::u16string wideName = ToUtf16(name_);
    // An existing target is opened for writing first, without changing it:
    // that refuses what the user may not write, and finds devices and pipes.
    FileHandle probe(::CreateFileW(Wide(wideName), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    const DWORD attributes = ::GetFileAttributesW(Wide(wideName));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        throw FileError(FileAction::Open, name_, ERROR_ACCESS_DENIED);  // as Windows itself refuses it
    if (probe.IsOpen()) {
        if (::GetFileType(probe.Get()) != FILE_TYPE_DISK) {
            file_ = std::move(probe);  // written directly
            return;
        }
        probe.Close();
    } else {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            throw FileError(FileAction::Open, name_, static_cast<int>(error));
    }

    target_ = name_;
    const auto slash = target_.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    DWORD error = ERROR_FILE_EXISTS;
    for (unsigned attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
        const unsigned long tag = (::GetTickCount() ^ (::GetCurrentProcessId() << 8)) + attempt * 7919u;
        std::string suffix = std::to_string(tag % 1000000u);
        temp_ = folder + "." + base + "." + suffix;
        const std::u16string wideTemp = ToUtf16(temp_);
        if (wideTemp.size() >= sizeof gTempPath / sizeof gTempPath[0])
            throw FileError(FileAction::Create, name_, ERROR_FILENAME_EXCED_RANGE);
        // Read too: a target that holds the same is left as it is.
        file_ = FileHandle(::CreateFileW(Wide(wideTemp), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                                         nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        error = file_.IsOpen() ? ERROR_SUCCESS : ::GetLastError();
        if (error == ERROR_SUCCESS) {
            wideTemp.copy(reinterpret_cast<char16_t*>(gTempPath), wideTemp.size());
            gTempPath[wideTemp.size()] = L'\0';
            ::InterlockedExchange(&gHasTemp, 1);
            ::SetConsoleCtrlHandler(RemoveTempOnInterrupt, TRUE);
        }
    }
    if (error != ERROR_SUCCESS) {
        temp_.clear();
        if (attributes != INVALID_FILE_ATTRIBUTES) {  // the file is there: the folder is what refuses
            const bool root = slash == 0 || (slash > 0 && target_[slash - 1] == ':');
            throw TempFileError(name_, folder.empty() ? "." : folder.substr(0, root ? slash + 1 : slash),
                                static_cast<int>(error));
        }
        throw FileError(FileAction::Create, name_, static_cast<int>(error));
    }
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() noexcept {
    file_.Close();
    if (!temp_.empty()) {
        ::DeleteFileW(Wide(ToUtf16(temp_)));
        ::InterlockedExchange(&gHasTemp, 0);
        temp_.clear();
    }
}

// The error number of putting the temporary file in place, or 0.
int OutputFile::Replace() noexcept {
    if (!::FlushFileBuffers(file_.Get()))
        return static_cast<int>(::GetLastError());
    if (const int error = file_.Close())
        return error;
    if (!::MoveFileExW(Wide(ToUtf16(temp_)), Wide(ToUtf16(target_)),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return static_cast<int>(::GetLastError());
    ::InterlockedExchange(&gHasTemp, 0);
    temp_.clear();
    return 0;
}

}  // namespace orvant
