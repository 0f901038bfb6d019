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

namespace {
HWND mainWindow = nullptr;
}  // namespace

void SetMainWindow(HWND hwnd) noexcept { mainWindow = hwnd; }

HWND OwnerWindow() noexcept {
    if (const HWND active = ::GetActiveWindow())
        return active;
    if (mainWindow && ::IsWindow(mainWindow))
        return ::GetLastActivePopup(mainWindow);
    return nullptr;
}

void ShowCurrentException() noexcept {
    try {
        const ErrorBox error = CurrentErrorBox(ProgramPath());
        const HWND focus = ::GetFocus();
        ::MessageBoxW(OwnerWindow(), Wide(ToUtf16(error.text)), Wide(ToUtf16(error.title)), MB_ICONERROR | MB_OK);
        if (focus && ::IsWindow(focus) && ::IsWindowVisible(focus))
            ::SetFocus(focus);
    } catch (...) {
        // Showing failed too: the program goes on without the box.
    }
}

}  // namespace orvant::win
