#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "win/Application.h"
#include "win/FrmMain.h"
#include "win/MessageLoop.h"
#include "win/RegistryStore.h"
#include "text/Utf16.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    try {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&controls);
        // The choices of the last run, kept in the user's registry.
        orvant::win::RegistryChoiceStore choices;
        orvant::win::TFormMain form(&choices);
        orvant::win::FormMain = &form;
        ::ShowWindow(form.Handle(), show);
        ::UpdateWindow(form.Handle());
        // "orvant.exe FILE", as "Open with" starts it: the file loaded at
        // once, an error in the usual box over the open window.
        int count = 0;
        if (wchar_t** const args = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
            const std::string path =
                count > 1 ? orvant::ToUtf8(reinterpret_cast<const char16_t*>(args[1])) : std::string();
            ::LocalFree(args);
            if (!path.empty())
                orvant::win::Guarded([&] { form.OpenFile(path); });
        }
        orvant::win::RunMessageLoop(form.Handle(), form.Accelerators());
        orvant::win::FormMain = nullptr;
    } catch (...) {
        // What escaped the message loop: shown, and the program ends normally.
        orvant::win::ShowCurrentException();
    }
    return 0;
}
