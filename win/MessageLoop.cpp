#include "win/MessageLoop.h"

namespace orvant::win {

void ProcessMessage(HWND form, MSG& msg) {
    if (form && ::IsWindow(form) && ::IsDialogMessageW(form, &msg))
        return;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
}

void RunMessageLoop(HWND form) {
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0)
        ProcessMessage(form, msg);
}

}  // namespace orvant::win
