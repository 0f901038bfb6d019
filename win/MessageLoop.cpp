/*
 * Offers each message to the form's shortcuts, then to its dialog keys, and dispatches what
 * neither took.
 */
#include "win/MessageLoop.h"

namespace orvant::win {

void ProcessMessage(HWND form, HACCEL accelerators, MSG& msg) {
    if (form && ::IsWindow(form) && accelerators && ::TranslateAcceleratorW(form, accelerators, &msg))
        return;
    if (form && ::IsWindow(form) && ::IsDialogMessageW(form, &msg))
        return;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
}

void RunMessageLoop(HWND form, HACCEL accelerators) {
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the loop.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0)
        ProcessMessage(form, accelerators, msg);
}

}  // namespace orvant::win
