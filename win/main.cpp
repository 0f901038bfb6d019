#include <windows.h>

#include <commctrl.h>

#include "win/Application.h"
#include "win/FrmMain.h"
#include "win/MessageLoop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    try {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&controls);
        orvant::win::TFormMain form;
        orvant::win::FormMain = &form;
        ::ShowWindow(form.Handle(), show);
        ::UpdateWindow(form.Handle());
        orvant::win::RunMessageLoop(form.Handle());
        orvant::win::FormMain = nullptr;
    } catch (...) {
        // What escaped the message loop: shown, and the program ends normally.
        orvant::win::ShowCurrentException();
    }
    return 0;
}
