/*
 * Shows the progress of work that runs on the window's own thread, by having that work call Step,
 * which handles the waiting messages. The first Step starts a clock, and once shownAfter has
 * passed a later one calls Show, which disables the owner and builds the dialog. DialogProc merely
 * records a cancel in cancelled_, and Step reports it by returning false. Finish enables the
 * owner, destroys the dialog and resets the state, so that the object can serve another run.
 */
#include "win/Progress.h"

#include <commctrl.h>

#include "form/Layout.h"
#include "sys/Exception.h"
#include "sys/Path.h"
#include "text/Utf16.h"
#include "win/Win32Controls.h"

namespace orvant::win {
namespace {

// Without WS_VISIBLE the dialog stays hidden until Show has laid it out, and without WS_SYSMENU it
// has no close box.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
constexpr int kWidth = 300, kHeight = 92;  // the client area at 96 dpi
constexpr int kSteps = 1000;

}  // namespace

bool Win32Progress::Step(const std::string& what, std::uint64_t done, std::uint64_t total) {
    // Until the delay is over no messages are handled either, so short work runs without a pause.
    if (!Handle) {
        const ULONGLONG now = ::GetTickCount64();
        if (start_ == 0)
            start_ = now;
        if (now - start_ < shownAfter)
            return true;
        Show(what);
    }
    // 3 of 8 gives 3 * 1000 / 8 = 375. A total of 0 counts as complete, which also avoids the
    // division by zero.
    const int value = total == 0 ? kSteps : static_cast<int>(done * kSteps / total);
    // The bar gets a message only when its position moves; value_ starts at -1, so that even a
    // first 0 is sent.
    if (value != value_) {
        value_ = value;
        ::SendMessageW(Bar, PBM_SETPOS, static_cast<WPARAM>(value), 0);
    }
    MSG msg;
    // Once cancelled, the messages still waiting are left in the queue.
    while (!cancelled_ && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            cancelled_ = true;
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // Tab, Enter and Esc are handled in here; a message it has taken must not be dispatched a
        // second time.
        if (!::IsDialogMessageW(Handle, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return !cancelled_;
}

void Win32Progress::Show(const std::string& what) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    EmptyDialog empty{};
    empty.dialog.style = kStyle;
    // The owner takes no input from here on; enabled again before the
    // dialog goes, so that it takes the activation back.
    ::EnableWindow(owner_, FALSE);
    // DialogProc already runs during this call, while Handle is still null.
    Handle = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), &empty.dialog, owner_, DialogProc,
                                          reinterpret_cast<LPARAM>(this));
    // Finish leaves the owner alone when there is no dialog, so the owner has to be enabled here
    // before the exception leaves.
    if (!Handle) {
        ::EnableWindow(owner_, TRUE);
        throw Exception("Cannot show the dialog");
    }
    const int dpi = static_cast<int>(*dpi_);
    const auto scale = [dpi](int pixels) { return ::MulDiv(pixels, dpi, 96); };
    ::SetWindowTextW(Handle, Wide(ToUtf16(layout::kCaption)));
    struct Part {
        HWND* slot;
        const wchar_t* kind;
        std::u16string text;
        DWORD style;
        int id;
        layout::Rect place;
    };
    // Places are in pixels at 96 dpi with a margin of 12 on both sides: the button starts at 300 -
    // 87 = 213 and ends at 288.
    const Part parts[] = {
        {&Label, L"STATIC", ToUtf16(texts::kLoading.In(language)) + ToUtf16(std::string(FileNameOf(what))), SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS,
         -1, {12, 10, kWidth - 24, 16}},
        {&Bar, PROGRESS_CLASSW, u"", PBS_SMOOTH, -1, {12, 32, kWidth - 24, 18}},
        {&Cancel, L"BUTTON", ToUtf16(texts::kCancel.In(language)), WS_TABSTOP | BS_DEFPUSHBUTTON, IDCANCEL, {kWidth - 87, 59, 75, 25}},
    };
    for (const Part& part : parts) {
        *part.slot = ::CreateWindowExW(0, part.kind, Wide(part.text), WS_CHILD | WS_VISIBLE | part.style,
                                       scale(part.place.left), scale(part.place.top), scale(part.place.width),
                                       scale(part.place.height), Handle,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(part.id)),
                                       ::GetModuleHandleW(nullptr), nullptr);
        ::SendMessageW(*part.slot, WM_SETFONT, reinterpret_cast<WPARAM>(*font_), FALSE);
    }
    ::SendMessageW(Bar, PBM_SETRANGE32, 0, kSteps);
    // The client area as designed, centred over the owner.
    CentreOver(owner_, Handle, kStyle, scale(kWidth), scale(kHeight));
    ::ShowWindow(Handle, SW_SHOW);
    ::SetFocus(Cancel);
}

// May be called with no dialog shown, and more than once; the destructor relies on that.
void Win32Progress::Finish() {
    if (Handle) {
        ::EnableWindow(owner_, TRUE);
        ::DestroyWindow(Handle);
    }
    Handle = Label = Bar = Cancel = nullptr;
    start_ = 0;
    value_ = -1;
    cancelled_ = false;
}

INT_PTR CALLBACK Win32Progress::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Progress*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            ::SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
            return FALSE;  // the focus is set by Show
        case WM_COMMAND:
            // Cancel, and Esc anywhere in the dialog.
            if (self && LOWORD(wParam) == IDCANCEL) {
                // The dialog stays up until Finish; the Step that is handling this message returns
                // false.
                self->cancelled_ = true;
                return TRUE;
            }
            return FALSE;
        case WM_CTLCOLORSTATIC:
            ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<INT_PTR>(::GetSysColorBrush(COLOR_BTNFACE));
        default:
            return FALSE;
    }
}

}  // namespace orvant::win
