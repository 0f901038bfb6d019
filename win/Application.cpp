/*
 * Derives the error-box title from the running program's path, and shows the current exception in
 * a message box.
 */
#include "win/Application.h"

#include <vector>

#include "form/FormRules.h"
#include "text/Utf16.h"

namespace orvant::win {
namespace {

std::string ProgramPath() {
    std::vector<wchar_t> path(32768, L'\0');
    // Returns 0 on failure, which leaves the path empty.
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(path.data()), length));
}

}  // namespace

std::string ApplicationTitle() { return TitleFromProgramPath(ProgramPath()); }

void ShowCurrentException() noexcept {
    try {
        // The converted strings below are temporaries that live until MessageBoxW returns; with no
        // active window, the box has no owner.
        const ErrorBox error = CurrentErrorBox(ProgramPath());
        ::MessageBoxW(::GetActiveWindow(), Wide(ToUtf16(error.text)), Wide(ToUtf16(error.title)),
                      MB_ICONERROR | MB_OK);
    } catch (...) {
        // Showing failed too: the program goes on without the box.
    }
}

}  // namespace orvant::win
