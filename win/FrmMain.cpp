#include "win/FrmMain.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "win/Application.h"
#include "sys/Exception.h"
#include "form/FormViews.h"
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

ChildKind KindOf(const layout::ControlRow& row) {
    switch (row.kind) {
        case layout::Kind::Label:
            // A label with a control shows its access key; others show "&".
            return {L"STATIC", row.buddy ? DWORD{SS_LEFT} : DWORD{SS_LEFT | SS_NOPREFIX}, 0};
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
        case layout::Kind::CheckBox:
            return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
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

struct TFormMain::Views : FormViews<Win32EditField, Win32TextArea, Win32ChoiceList, Win32CheckBox> {
    using FormViews::FormViews;
};

TFormMain::TFormMain() {
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;  // sizeable, system menu, minimise and maximise
    constexpr DWORD exStyle = WS_EX_CONTROLPARENT;
    if (!Create(Wide(ToUtf16(layout::kCaption)), style, exStyle, CW_USEDEFAULT, CW_USEDEFAULT))
        throw Exception("Cannot create the main window");

    // Created in the layout's order; placed for the window's DPI below.
    for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
        const layout::ControlRow& row = layout::kControls[i];
        const ChildKind kind = KindOf(row);
        Slot(row.id) = CreateChild(hwnd_, kind.className, ToUtf16(row.caption), kind.style, kind.exStyle,
                                        kFirstControlId + static_cast<int>(i));
    }
    // Tab follows the order of the children, as the layout gives it; a
    // label goes just before its control, where the dialog manager looks
    // for the control of a label's access key.
    HWND previous = HWND_TOP;
    const auto follow = [&](HWND child) {
        ::SetWindowPos(child, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = child;
    };
    for (const layout::Control control : layout::kTabOrder) {
        for (const layout::ControlRow& row : layout::kControls)
            if (row.buddy == control)
                follow(Component(row.id));
        follow(Component(control));
    }
    // A field's grey hint while it is empty, shown even with the focus.
    for (const layout::ControlRow& row : layout::kControls)
        if (row.hint)
            ::SendMessageW(Component(row.id), EM_SETCUEBANNER, TRUE,
                           reinterpret_cast<LPARAM>(Wide(ToUtf16(row.hint))));
    ::DragAcceptFiles(hwnd_, TRUE);
    ::SetWindowSubclass(Memo1, Memo1KeyCodes, 0, 0);
    focus_ = Button1;  // first in the tab order
    // No length limit in either control (0 means the largest there is).
    ::SendMessageW(Memo1, EM_SETLIMITTEXT, 0, 0);
    ::SendMessageW(Edit1, EM_SETLIMITTEXT, 0, 0);

    OpenDialog1 = std::make_unique<Win32OpenDialog>(hwnd_);
    views_ = std::make_unique<Views>(*this);
    Views& v = *views_;
    logic_ = std::make_unique<FormMainLogic>(v.edit1, v.memo1, *OpenDialog1, v.comboBox1, v.Options(), kTextCost,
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
        case layout::Control::Label3:
            return Label3;
        case layout::Control::ComboBox2:
            return ComboBox2;
        case layout::Control::CheckBox1:
            return CheckBox1;
        case layout::Control::Label4:
            return Label4;
        case layout::Control::ComboBox3:
            return ComboBox3;
        case layout::Control::Label5:
            return Label5;
        case layout::Control::ComboBox4:
            return ComboBox4;
        case layout::Control::Label6:
            return Label6;
        case layout::Control::Edit2:
            return Edit2;
        case layout::Control::Label7:
            return Label7;
        case layout::Control::Edit3:
            return Edit3;
        case layout::Control::Label8:
            return Label8;
        case layout::Control::Edit4:
            return Edit4;
        case layout::Control::CheckBox2:
            return CheckBox2;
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

    PlaceControls();
}

void TFormMain::PlaceControls() {
    // Labels and boxes grow to their text, as labels size themselves, so
    // that a wider font does not cut them off; the mark of an access key
    // takes no room.
    const auto textWidth = [this](const layout::ControlRow& row) {
        const HWND child = Component(row.id);
        const bool box = row.kind == layout::Kind::CheckBox;
        std::u16string caption = WindowText(child);
        if (const auto mark = caption.find(u'&'); mark != std::u16string::npos && (row.buddy || box))
            caption.erase(mark, 1);
        SIZE extent{};
        const HDC dc = ::GetDC(child);
        const HGDIOBJ old = ::SelectObject(dc, font_);
        ::GetTextExtentPoint32W(dc, Wide(caption), static_cast<int>(caption.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(child, dc);
        // A box's square and the gap after it.
        return static_cast<int>(extent.cx) + (box ? Scale(20) : 0);
    };
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    for (const layout::ControlRow& row : layout::kControls) {
        const HWND child = Component(row.id);
        const layout::Rect r = layout::PlaceIn(row, static_cast<int>(client.right), static_cast<int>(client.bottom),
                                               [this](int pixels) { return Scale(pixels); });
        switch (row.kind) {
            case layout::Kind::Label:
            case layout::Kind::CheckBox:
                ::MoveWindow(child, r.left, r.top, std::max(r.width, textWidth(row)),
                             r.height, TRUE);
                break;
            case layout::Kind::ChoiceList:
                // A drop-down list's height is its list's, opened; its field
                // is its item height and a 3-pixel border above and below.
                ::SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), static_cast<LPARAM>(r.height - 6));
                ::MoveWindow(child, r.left, r.top, r.width, Scale(row.place.height * 10), TRUE);
                ::SendMessageW(child, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(Scale(row.place.width * 2)), 0);
                break;
            case layout::Kind::Button:
            case layout::Kind::Field:
            case layout::Kind::TextArea:
                ::MoveWindow(child, r.left, r.top, r.width, r.height, TRUE);
                break;
        }
    }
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

void TFormMain::FormDragDrop(HDROP Drop) {
    // The names first, and the drop's memory freed on every way out.
    std::vector<std::string> paths;
    try {
        const UINT count = ::DragQueryFileW(Drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            std::u16string name(::DragQueryFileW(Drop, i, nullptr, 0) + 1, u'\0');
            const UINT length = ::DragQueryFileW(Drop, i, reinterpret_cast<wchar_t*>(name.data()),
                                                 static_cast<UINT>(name.size()));
            name.resize(length);
            paths.push_back(ToUtf8(name));
        }
    } catch (...) {
        ::DragFinish(Drop);
        throw;
    }
    ::DragFinish(Drop);
    logic_->DropFiles(paths);
}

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
            if (sender && sender == Memo1 && HIWORD(wParam) == EN_ERRSPACE && views_) {
                views_->memo1.NoteOutOfSpace();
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
            if (logic_)  // not while the components are made
                PlaceControls();
            return 0;
        case WM_NEXTDLGCTL: {
            // The dialog manager's request for the next control, as a
            // label's access key makes it: the window is no dialog, so
            // this does what a dialog's default procedure does.
            const HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                               : ::GetNextDlgTabItem(hwnd_, ::GetFocus(), wParam != 0);
            if (target)
                ::SetFocus(target);
            return 0;
        }
        case WM_DROPFILES: {
            const auto drop = reinterpret_cast<HDROP>(wParam);
            Guarded([&] { FormDragDrop(drop); });
            return 0;
        }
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
