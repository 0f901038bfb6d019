/*
 * Describes a Windows error number as trimmed UTF-8, or by its number when the system has no text.
 */
#include <windows.h>

#include <string>

#include "sys/ErrorText.h"
#include "text/Utf16.h"

namespace orvant {

std::string SystemErrorText(int error) {
    wchar_t* buffer = nullptr;
    // Allocation makes the call store a pointer, hence the cast; inserts stay unexpanded because
    // no arguments are passed.
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return "System error " + std::to_string(static_cast<unsigned long>(error));
    std::u16string text(reinterpret_cast<const char16_t*>(buffer), length);
    ::LocalFree(buffer);
    return WithoutTrailingMarks(ToUtf8(text));
}

}  // namespace orvant
