#include "Application.h"

#include <new>
#include <vector>

#include "Exception.h"
#include "FormRules.h"
#include "Utf16.h"
#include "Win32Controls.h"

namespace orvant::win {

std::string ApplicationTitle() {
    std::vector<wchar_t> path(32768, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return TitleFromProgramPath(ToUtf8(std::u16string(reinterpret_cast<const char16_t*>(path.data()), length)));
}

void ShowException(const std::string& message) {
    const std::u16string text = ToUtf16(WithClosingPeriod(message));
    const std::u16string title = ToUtf16(ApplicationTitle());
    ::MessageBoxW(::GetActiveWindow(), Wide(text), Wide(title), MB_ICONERROR | MB_OK);
}

void ShowCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& e) {
            ShowException(e.what());
        } catch (const std::bad_alloc&) {
            ShowException("Out of memory");
        } catch (const std::exception& e) {
            ShowException(e.what());
        } catch (...) {
            ShowException("");
        }
    } catch (...) {
        // Showing failed too: nothing more can be done.
    }
}

}  // namespace orvant::win
