#include <windows.h>

#include <commctrl.h>

#include "Application.h"
#include "FrmMain.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    try {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&controls);
        orvant::win::TFormMain form;
        orvant::win::FormMain = &form;
        ::ShowWindow(form.Handle(), show);
        ::UpdateWindow(form.Handle());
        MSG msg;
        while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            // Tab and Shift+Tab move the focus between the components.
            if (form.Handle() && ::IsDialogMessageW(form.Handle(), &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        orvant::win::FormMain = nullptr;
    } catch (...) {
        // What escaped the message loop: shown, and the program ends normally.
        orvant::win::ShowCurrentException();
    }
    return 0;
}
