// A long Load's progress on the Win32 API: a small modeless dialog over the
// window, with a bar and a Cancel button, that pumps the window's messages
// while it is shown.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "form/Controls.h"
#include "form/Texts.h"

namespace orvant::win {

class Win32Progress : public ProgressView {
public:
    // Over `owner`, laid out for its dots per inch `dpi` in its font `font`:
    // both read when the dialog shows, and both stay the owner's.
    Win32Progress(HWND owner, const HFONT* font, const UINT* dpi) : owner_(owner), font_(font), dpi_(dpi) {}
    ~Win32Progress() override { Finish(); }
    Win32Progress(const Win32Progress&) = delete;
    Win32Progress& operator=(const Win32Progress&) = delete;

    // How long the work goes on before the dialog shows, in milliseconds.
    unsigned shownAfter = 500;
    // The language of the dialog's words, as it is next shown.
    Language language = Language::Hungarian;

    // Once shown, the owner takes no input; each step moves the bar and
    // handles the messages waiting, so that the windows paint and Cancel or
    // Esc can stop the work. A WM_QUIT met there stops it
    // too, and is put back for the program's own loop.
    bool Step(const std::string& what, std::uint64_t done, std::uint64_t total) override;
    void Finish() override;

    // While shown: the dialog, and its parts.
    HWND Handle = nullptr;
    HWND Label = nullptr, Bar = nullptr, Cancel = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Show(const std::string& what);

    HWND owner_;
    const HFONT* font_;
    const UINT* dpi_;
    ULONGLONG start_ = 0;  // the first step's time; 0 before it
    int value_ = -1;
    bool cancelled_ = false;
};

}  // namespace orvant::win
