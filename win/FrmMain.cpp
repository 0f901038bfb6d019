#include "win/FrmMain.h"

#include <commctrl.h>

#include <algorithm>

#include "win/Application.h"
#include "sys/Exception.h"
#include "form/Layout.h"
#include "text/Utf16.h"

namespace orvant::win {

TFormMain* FormMain = nullptr;

namespace {

// Each control's id is this plus its row's place in the layout: clear of
// IDOK and IDCANCEL, which the dialog keys send, for the window has no
// default button, and Esc closes nothing.
constexpr int kFirstControlId = 101;
static_assert(kFirstControlId > IDCANCEL && kFirstControlId > IDOK);

// How a row of the layout is made on this system: a window class and its
// styles.
struct ChildKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ChildKind KindOf(layout::Kind kind) {
    switch (kind) {
        case layout::Kind::Label:
            return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
        case layout::Kind::Button:
            return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
        case layout::Kind::TextArea:
            // Multi-line, wrapped at the right edge (no horizontal
            // scrolling), with a vertical scroll bar only.
            return {L"EDIT", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE};
        case layout::Kind::Field:
            return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case layout::Kind::ChoiceList:
            return {L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    }
    return {L"STATIC", 0, 0};
}

// The edit control holds its text in UTF-16 beside line data: measured
// under Wine (bench/EditMemoryWin32.cpp) at 2.6 to 3.0 bytes a character
// once it has the text, and 5.6 to 5.9 at the peak of the hand-over, when
// the text's bytes and their UTF-16 copy are still held beside it.
constexpr TextMemoryCost kTextCost{.whileBuilding = 3, .held = 6};

// Functions of Windows 10 and later, looked up so that older systems run
// the program at the system's DPI.
UINT DpiOf(HWND hwnd) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow)
        if (const UINT dpi = getDpiForWindow(hwnd))
            return dpi;
    const HDC dc = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(nullptr, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

RECT WindowRectFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi) {
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT rect{0, 0, clientWidth, clientHeight};
    if (!adjustForDpi || !adjustForDpi(&rect, style, FALSE, exStyle, dpi))
        ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return rect;
}

HWND CreateChild(HWND parent, const wchar_t* kind, const std::u16string& text, DWORD style, DWORD exStyle, int id) {
    const HWND child =
        ::CreateWindowExW(exStyle, kind, Wide(text), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    if (!child)
        throw Exception("Cannot create the window's controls");
    return child;
}

}  // namespace

TFormMain::TFormMain() {
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;  // sizeable, system menu, minimise and maximise
    constexpr DWORD exStyle = WS_EX_CONTROLPARENT;
    if (!Create(Wide(ToUtf16(layout::kCaption)), style, exStyle, CW_USEDEFAULT, CW_USEDEFAULT))
        throw Exception("Cannot create the main window");

    // Created in the layout's order; placed for the window's DPI below.
    for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
        const layout::ControlRow& row = layout::kControls[i];
        const ChildKind kind = KindOf(row.kind);
        Slot(row.id) = CreateChild(hwnd_, kind.className, ToUtf16(row.caption), kind.style, kind.exStyle,
                                        kFirstControlId + static_cast<int>(i));
    }
    // Tab follows the order of the children, as the layout gives it.
    HWND previous = HWND_TOP;
    for (const layout::Control control : layout::kTabOrder) {
        const HWND child = Component(control);
        ::SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child;
    }
    ::SetWindowSubclass(Memo1, Memo1KeyCodes, 0, 0);
    focus_ = Button1;  // first in the tab order
    // No length limit in either control (0 means the largest there is).
    ::SendMessageW(Memo1, EM_SETLIMITTEXT, 0, 0);
    ::SendMessageW(Edit1, EM_SETLIMITTEXT, 0, 0);

    OpenDialog1 = std::make_unique<Win32OpenDialog>(hwnd_);
    edit1Field_ = std::make_unique<Win32EditField>(Edit1);
    memo1Area_ = std::make_unique<Win32TextArea>(Memo1);
    comboBox1List_ = std::make_unique<Win32ChoiceList>(ComboBox1);
    logic_ = std::make_unique<FormMainLogic>(*edit1Field_, *memo1Area_, *OpenDialog1, *comboBox1List_, kTextCost,
                                             [](bool busy) {
        ::SetCursor(::LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
    });

    // The client area is designed at 96 dpi; the system places the window.
    ApplyDpi(DpiOf(hwnd_));
    const RECT frame = WindowRectFor(Scale(layout::kClientWidth), Scale(layout::kClientHeight), style, exStyle, dpi_);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TFormMain::~TFormMain() {
    if (Memo1)
        ::RemoveWindowSubclass(Memo1, Memo1KeyCodes, 0);
    if (hwnd_)
        ::DestroyWindow(hwnd_);
    if (font_)
        ::DeleteObject(font_);
}

HWND TFormMain::Component(layout::Control control) const {
    return const_cast<TFormMain*>(this)->Slot(control);
}

HWND& TFormMain::Slot(layout::Control control) {
    switch (control) {
        case layout::Control::Label1:
            return Label1;
        case layout::Control::Button1:
            return Button1;
        case layout::Control::Memo1:
            return Memo1;
        case layout::Control::Edit1:
            return Edit1;
        case layout::Control::Label2:
            return Label2;
        case layout::Control::ComboBox1:
            return ComboBox1;
    }
    return Label1;  // not reached: every control is named above
}

int TFormMain::Scale(int pixels) const { return ::MulDiv(pixels, static_cast<int>(dpi_), 96); }

void TFormMain::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    const HFONT font = ::CreateFontW(-::MulDiv(layout::kFontPoints, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL,
                                     FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(ToUtf16(layout::kFontName)));
    for (const layout::ControlRow& row : layout::kControls)
        ::SendMessageW(Component(row.id), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (font_)
        ::DeleteObject(font_);
    font_ = font;

    // Labels grow to their text, as labels size themselves, so that a wider
    // font does not cut them off.
    const auto textWidth = [this](HWND label) {
        const std::u16string caption = WindowText(label);
        SIZE extent{};
        const HDC dc = ::GetDC(label);
        const HGDIOBJ old = ::SelectObject(dc, font_);
        ::GetTextExtentPoint32W(dc, Wide(caption), static_cast<int>(caption.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(label, dc);
        return static_cast<int>(extent.cx);
    };
    for (const layout::ControlRow& row : layout::kControls) {
        const HWND child = Component(row.id);
        const layout::Rect r = row.place;
        switch (row.kind) {
            case layout::Kind::Label:
                ::MoveWindow(child, Scale(r.left), Scale(r.top), std::max(Scale(r.width), textWidth(child)),
                             Scale(r.height), TRUE);
                break;
            case layout::Kind::TextArea:
                break;  // PlaceMemo: it follows the window's edges
            case layout::Kind::ChoiceList:
                // A drop-down list's height is its list's, opened; its field
                // is its item height and a 3-pixel border above and below.
                ::SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                               static_cast<LPARAM>(Scale(r.height) - 6));
                ::MoveWindow(child, Scale(r.left), Scale(r.top), Scale(r.width), Scale(r.height * 10), TRUE);
                ::SendMessageW(child, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(Scale(r.width * 2)), 0);
                break;
            case layout::Kind::Button:
            case layout::Kind::Field:
                ::MoveWindow(child, Scale(r.left), Scale(r.top), Scale(r.width), Scale(r.height), TRUE);
                break;
        }
    }
    PlaceMemo();
}

void TFormMain::PlaceMemo() {
    // Memo1 follows all four edges; everything else stays put.
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const int left = Scale(layout::kMemo1.left);
    const int top = Scale(layout::kMemo1.top);
    ::MoveWindow(Memo1, left, top,
                 std::max(0, static_cast<int>(client.right) - left - Scale(layout::kMemo1RightMargin)),
                 std::max(0, static_cast<int>(client.bottom) - top - Scale(layout::kMemo1BottomMargin)), TRUE);
}

LRESULT CALLBACK TFormMain::Memo1KeyCodes(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
    LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
    if (message == WM_GETDLGCODE && (wParam == VK_TAB || wParam == VK_ESCAPE))
        result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
    return result;
}

void TFormMain::Button1Click(HWND /*Sender*/) { logic_->Button1Click(); }

void TFormMain::OpenFile(const std::string& path) { logic_->OpenFile(path); }

void TFormMain::Edit1Change(HWND /*Sender*/) { logic_->Edit1Change(); }

void TFormMain::FilterNumericEdit(HWND Edit) {
    Win32EditField field(Edit);
    orvant::FilterNumericEdit(field);
}

LRESULT TFormMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const auto sender = reinterpret_cast<HWND>(lParam);
            // IDOK and IDCANCEL, from Enter and Esc, name no control here.
            if (sender && sender == Button1 && HIWORD(wParam) == BN_CLICKED) {
                Guarded([&] { Button1Click(sender); });
                return 0;
            }
            if (sender && sender == Edit1 && HIWORD(wParam) == EN_CHANGE && logic_) {
                Guarded([&] { Edit1Change(sender); });
                return 0;
            }
            if (sender && sender == Memo1 && HIWORD(wParam) == EN_ERRSPACE && memo1Area_) {
                memo1Area_->NoteOutOfSpace();
                return 0;
            }
            break;
        }
        case WM_ACTIVATE:
            // Keep the focus of a window that is left, and give it back.
            if (LOWORD(wParam) == WA_INACTIVE) {
                const HWND focus = ::GetFocus();
                if (focus && ::IsChild(hwnd_, focus))
                    focus_ = focus;
            } else if (focus_ && !HIWORD(wParam)) {  // not while minimised
                ::SetFocus(focus_);
            }
            return 0;
        case WM_SETFOCUS:
            if (focus_)
                ::SetFocus(focus_);
            return 0;
        case WM_SIZE:
            if (Memo1)
                PlaceMemo();
            return 0;
        case 0x02E0: {  // WM_DPICHANGED: rescale, and take the size the system suggests
            ApplyDpi(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            ::SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                           suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            // The label on the window's own button-face colour.
            ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
        case WM_DESTROY:
            if (this == FormMain)
                ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace orvant::win
