#include "win/FrmMain.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "win/Application.h"
#include "sys/Exception.h"
#include "form/FormRules.h"
#include "form/FormViews.h"
#include "form/Layout.h"
#include "form/Texts.h"
#include "text/Utf16.h"
#include "win/TextAreaControl.h"

namespace orvant::win {

TFormMain* FormMain = nullptr;

namespace {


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

// The window's size for a client area of the size given, below a menu bar
// of one row.
RECT WindowRectFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi) {
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT rect{0, 0, clientWidth, clientHeight};
    if (!adjustForDpi || !adjustForDpi(&rect, style, TRUE, exStyle, dpi))
        ::AdjustWindowRectEx(&rect, style, TRUE, exStyle);
    return rect;
}

// A shortcut of the menu table, "Ctrl+Shift+C", as an accelerator.
ACCEL AcceleratorOf(std::string_view shortcut, WORD command) {
    ACCEL accel{FVIRTKEY, 0, command};
    for (;;) {
        const std::size_t plus = shortcut.find('+');
        if (plus == std::string_view::npos)
            break;
        const std::string_view modifier = shortcut.substr(0, plus);
        accel.fVirt = static_cast<BYTE>(accel.fVirt | (modifier == "Ctrl" ? FCONTROL : modifier == "Shift" ? FSHIFT : FALT));
        shortcut.remove_prefix(plus + 1);
    }
    if (shortcut.size() == 1)
        accel.key = static_cast<WORD>(shortcut.front());  // a letter's key code is the capital
    else if (shortcut.size() > 1 && shortcut.front() == 'F')
        accel.key = static_cast<WORD>(VK_F1 - 1 + std::stoi(std::string(shortcut.substr(1))));
    return accel;
}

}  // namespace

struct TFormMain::Views : FormViews<Win32EditField, Win32TextArea, Win32ChoiceList> {
    using FormViews::FormViews;
};

TFormMain::TFormMain(ChoiceStore* choices) {
    constexpr DWORD style = WS_OVERLAPPEDWINDOW;  // sizeable, system menu, minimise and maximise
    constexpr DWORD exStyle = WS_EX_CONTROLPARENT;
    if (!Create(Wide(ToUtf16(layout::kCaption)), style, exStyle, CW_USEDEFAULT, CW_USEDEFAULT))
        throw Exception("Cannot create the main window");
    SetMainWindow(hwnd_);

    // Created in the layout's order; placed for the window's DPI below.
    for (std::size_t i = 0; i < layout::kControls.size(); ++i) {
        const layout::ControlRow& row = layout::kControls[i];
        Slot(row.id) = CreateChild(hwnd_, row, ControlId(i));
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
    ::DragAcceptFiles(hwnd_, TRUE);
    focus_ = Button1;  // first in the tab order
    // No length limit in either control (0 means the largest there is).
    ::SendMessageW(Memo1, EM_SETLIMITTEXT, 0, 0);
    ::SendMessageW(Edit1, EM_SETLIMITTEXT, 0, 0);

    OpenDialog1 = std::make_unique<Win32OpenDialog>(hwnd_);
    SaveDialog1 = std::make_unique<Win32SaveDialog>(hwnd_);
    FormRange = std::make_unique<TFormRange>(hwnd_, &font_, &dpi_);
    Progress1 = std::make_unique<Win32Progress>(hwnd_, &font_, &dpi_);
    views_ = std::make_unique<Views>(*this);
    FormMainLogic::Parts parts = views_->Parts(*OpenDialog1, *FormRange, *SaveDialog1, kMemo1Cost, [](bool busy) {
        ::SetCursor(::LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
    }, choices, Progress1.get());
    parts.copyText = [this](const std::u16string& text) { SetClipboardText(hwnd_, text); };
    parts.showLanguage = [this](Language language) { ShowLanguage(language); };
    logic_ = std::make_unique<FormMainLogic>(std::move(parts));
    ShowLanguage(logic_->Lang());

    // The client area is designed at 96 dpi; the system places the window.
    ApplyDpi(DpiOf(hwnd_));
    const RECT frame = WindowRectFor(Scale(layout::kClientWidth), Scale(layout::kClientHeight), style, exStyle, dpi_);
    ::SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TFormMain::~TFormMain() {
    SetMainWindow(nullptr);
    if (accelerators_)
        ::DestroyAcceleratorTable(accelerators_);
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
#define ORVANT_SLOT(name)        \
    case layout::Control::name:  \
        return name;
        ORVANT_MAIN_CONTROLS(ORVANT_SLOT)
#undef ORVANT_SLOT
        default:
            break;  // the range dialog's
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
    // Labels grow to their text, as labels size themselves, so that a wider
    // font does not cut them off; the mark of an access key takes no room.
    const auto textWidth = [this](const layout::ControlRow& row) {
        const HWND child = Component(row.id);
        std::u16string caption = WindowText(child);
        if (const auto mark = caption.find(u'&'); mark != std::u16string::npos && row.buddy)
            caption.erase(mark, 1);
        SIZE extent{};
        const HDC dc = ::GetDC(child);
        const HGDIOBJ old = ::SelectObject(dc, font_);
        ::GetTextExtentPoint32W(dc, Wide(caption), static_cast<int>(caption.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(child, dc);
        return static_cast<int>(extent.cx);
    };
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    for (const layout::ControlRow& row : layout::kControls) {
        const HWND child = Component(row.id);
        const layout::Rect r = layout::PlaceIn(row, static_cast<int>(client.right), static_cast<int>(client.bottom),
                                               [this](int pixels) { return Scale(pixels); });
        switch (row.kind) {
            case layout::Kind::Label:
                ::MoveWindow(child, r.left, r.top, std::max(r.width, textWidth(row)),
                             r.height, TRUE);
                break;
            case layout::Kind::ChoiceList:
                // A drop-down list's height is its list's, opened; its field
                // is its item height and a 3-pixel border above and below.
                ::SendMessageW(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), static_cast<LPARAM>(r.height - 6));
                ::SendMessageW(child, CB_SETITEMHEIGHT, 0, static_cast<LPARAM>(r.height - 6));  // the open list's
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

void TFormMain::ShowLanguage(Language language) {
    for (const layout::ControlRow& row : layout::kControls)
        if (row.kind == layout::Kind::Label || row.kind == layout::Kind::Button)
            ::SetWindowTextW(Component(row.id), Wide(ToUtf16(row.caption.In(language))));
    BuildMenuBar(language);
    FormRange->language = language;
    Progress1->language = language;
    if (TextAreaControl* const area = TextAreaControl::Of(Memo1))
        area->SetLanguage(language);
    // The labels grow or shrink to their new words, once there is a font
    // to measure them in.
    if (font_)
        PlaceControls();
}

void TFormMain::BuildMenuBar(Language language) {
    // The menu that each depth's rows go into.
    std::array<HMENU, 3> menus{::CreateMenu(), nullptr, nullptr};
    std::vector<ACCEL> accelerators;
    for (const menu::Row& row : menu::kMenuBar) {
        const auto depth = static_cast<std::size_t>(row.depth);
        std::u16string caption = ToUtf16(row.caption.In(language));
        if (row.shortcut)
            caption += u'\t' + ToUtf16(row.shortcut);
        switch (row.kind) {
            case menu::Kind::Menu:
                menus[depth + 1] = ::CreatePopupMenu();
                ::AppendMenuW(menus[depth], MF_POPUP, reinterpret_cast<UINT_PTR>(menus[depth + 1]), Wide(caption));
                break;
            case menu::Kind::Separator:
                ::AppendMenuW(menus[depth], MF_SEPARATOR, 0, nullptr);
                break;
            case menu::Kind::Command:
            case menu::Kind::Radio:
            case menu::Kind::Check: {
                const auto id = static_cast<UINT_PTR>(row.command);
                ::AppendMenuW(menus[depth], MF_STRING, id, Wide(caption));
                if (row.kind == menu::Kind::Radio) {
                    // Shown with a dot when chosen.
                    MENUITEMINFOW item{};
                    item.cbSize = sizeof item;
                    item.fMask = MIIM_FTYPE;
                    item.fType = MFT_STRING | MFT_RADIOCHECK;
                    ::SetMenuItemInfoW(menus[depth], static_cast<UINT>(id), FALSE, &item);
                }
                if (row.shortcut)
                    accelerators.push_back(AcceleratorOf(row.shortcut, static_cast<WORD>(row.command)));
                break;
            }
        }
    }
    const HMENU before = ::GetMenu(hwnd_);
    if (!::SetMenu(hwnd_, menus[0])) {
        ::DestroyMenu(menus[0]);
        throw Exception("Cannot create the window's menu");
    }
    if (before)
        ::DestroyMenu(before);
    // The shortcuts are the same in every language, and the message loop
    // holds the table it was given: made once.
    if (!accelerators_)
        accelerators_ = ::CreateAcceleratorTableW(accelerators.data(), static_cast<int>(accelerators.size()));
}

std::u16string TFormMain::ComboBox1Shown() const { return views_->comboBox1.ShownText(views_->comboBox1.Selected()); }

void TFormMain::ShowOptions(HMENU popup) const {
    const int count = ::GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        const UINT id = ::GetMenuItemID(popup, i);
        if (id == static_cast<UINT>(-1) || id == 0)
            continue;
        const auto command = static_cast<menu::Command>(id);
        const menu::Kind kind = menu::RowOf(command).kind;
        if (kind == menu::Kind::Radio || kind == menu::Kind::Check)
            ::CheckMenuItem(popup, id, static_cast<UINT>(MF_BYCOMMAND | (logic_->Checked(command) ? MF_CHECKED : MF_UNCHECKED)));
    }
}

void TFormMain::MenuClick(menu::Command command) {
    switch (command) {
        case menu::Command::Exit:
            ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
            return;
        case menu::Command::About:
            ::MessageBoxW(hwnd_, Wide(ToUtf16(AboutText(logic_->Lang()))),
                          Wide(ToUtf16(texts::kAboutTitle.In(logic_->Lang()))), MB_ICONINFORMATION | MB_OK);
            return;
        case menu::Command::SelectAll:
            // Ctrl+A in Edit1 selects Edit1's text, as in any field.
            if (::GetFocus() == Edit1) {
                ::SendMessageW(Edit1, EM_SETSEL, 0, -1);
                return;
            }
            break;
        default:
            break;
    }
    logic_->MenuClick(command);
}

void TFormMain::Button1Click(HWND /*Sender*/) { logic_->Button1Click(); }

void TFormMain::OpenFile(const std::string& path) { logic_->OpenFile(path); }

void TFormMain::Edit1Change(HWND /*Sender*/) { logic_->Edit1Change(); }

void TFormMain::ComboBox1Change(HWND /*Sender*/) { logic_->ComboBox1Change(); }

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
            // A menu item (0) or its shortcut (1).
            if (!sender && HIWORD(wParam) <= 1 && LOWORD(wParam) >= static_cast<WORD>(menu::Command::Load) && logic_) {
                const auto command = static_cast<menu::Command>(LOWORD(wParam));
                Guarded([&] { MenuClick(command); });
                return 0;
            }
            // IDOK and IDCANCEL, from Enter and Esc, name no control here.
            if (sender && sender == Button1 && HIWORD(wParam) == BN_CLICKED) {
                Guarded([&] { Button1Click(sender); });
                return 0;
            }
            if (sender && sender == Edit1 && HIWORD(wParam) == EN_CHANGE && logic_) {
                Guarded([&] { Edit1Change(sender); });
                return 0;
            }
            if (sender && sender == ComboBox1 && HIWORD(wParam) == CBN_SELCHANGE && logic_) {
                Guarded([&] { ComboBox1Change(sender); });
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
        case WM_MEASUREITEM: {
            // The list's items before it is placed; PlaceControls sets them.
            auto* const item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (item->CtlType == ODT_COMBOBOX)
                item->itemHeight = static_cast<UINT>(Scale(15));
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto* const item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlType == ODT_COMBOBOX && item->hwndItem == ComboBox1 && views_) {
                views_->comboBox1.DrawItem(*item, font_);
                return TRUE;
            }
            break;
        }
        case WM_INITMENUPOPUP:
            if (logic_)
                ShowOptions(reinterpret_cast<HMENU>(wParam));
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
