// Drives the real Win32 main window with messages, and answers the real
// file dialog and message box as a user would.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>

#include "support/FilterCases.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "support/WindowOptionCases.h"
#include "form/FormRules.h"
#include "win/Application.h"
#include "sys/ErrorText.h"
#include "sys/Exception.h"
#include "win/FrmMain.h"
#include "win/FrmRange.h"
#include "win/RegistryStore.h"
#include "win/TextAreaControl.h"
#include "win/Win32Controls.h"
#include "form/Layout.h"
#include "form/Menu.h"
#include "form/TextMenu.h"
#include "win/MessageLoop.h"
#include "core/Syntax.h"
#include "text/Utf16.h"

namespace {

using orvant::win::TFormMain;
using orvant::win::WindowText;

std::string Text(HWND hwnd) { return orvant::ToUtf8(WindowText(hwnd)); }

// The rectangle of a child in its parent's client coordinates.
RECT ChildRect(HWND child) {
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ExpectRect(HWND child, orvant::layout::Rect expected, const char* name) {
    const RECT r = ChildRect(child);
    EXPECT_EQ(r.left, expected.left) << name;
    EXPECT_EQ(r.top, expected.top) << name;
    EXPECT_EQ(r.right - r.left, expected.width) << name;
    EXPECT_EQ(r.bottom - r.top, expected.height) << name;
}

// The menu's shortcuts of the window `form`, as its program's loop has them.
HACCEL AcceleratorsOf(HWND form) {
    const auto* window = form ? reinterpret_cast<const TFormMain*>(::GetWindowLongPtrW(form, GWLP_USERDATA)) : nullptr;
    return window ? window->Accelerators() : nullptr;
}

// One message through the program's own loop step.
void Process(HWND form, MSG& msg) { orvant::win::ProcessMessage(form, AcceleratorsOf(form), msg); }

// Runs what is queued through the program's own loop step.
void Pump(HWND form = nullptr) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        Process(form, msg);
}

// Alt and a letter, as the keyboard sends them: a system key, which the
// loop step turns into the system character of an access key.
void PressAlt(HWND form, char letter) {
    const auto vk = static_cast<UINT>(letter);
    const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM alt = LPARAM{1} << 29;
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_MENU] = keys[VK_LMENU] = 0x80;
    keys[vk] = 0x80;
    ::SetKeyboardState(keys);
    MSG down{::GetFocus(), WM_SYSKEYDOWN, vk, scan | alt | 1, 0, {}};
    Process(form, down);
    Pump(form);
    keys[vk] = 0;
    keys[VK_MENU] = keys[VK_LMENU] = 0;
    ::SetKeyboardState(keys);
    MSG up{::GetFocus(), WM_SYSKEYUP, vk, scan | alt | 1 | (LPARAM{1} << 30) | static_cast<LPARAM>(0x80000000u), 0, {}};
    Process(form, up);
    Pump(form);
}

// Presses and releases a key ("Tab", "Shift+Tab", "Esc", "Enter", "Space",
// "Back", "Alt+X", "Ctrl+O", "Ctrl+Shift+C", "Ctrl+End", "Shift+PageDown")
// as the keyboard does: the key state of the thread says which keys are
// down, and the key's messages go to the control with the focus through the
// program's own loop step, with what that step posts in turn.
void Press(HWND form, std::string_view key) {
    if (key.starts_with("Alt+")) {
        PressAlt(form, key.back());
        return;
    }
    const bool control = key.starts_with("Ctrl+");
    if (control)
        key.remove_prefix(5);
    const bool shift = key.starts_with("Shift+");
    if (shift)
        key.remove_prefix(6);
    // The keys of the cursor block, which the keyboard marks as extended.
    static constexpr std::pair<std::string_view, UINT> kExtended[] = {
        {"Home", VK_HOME}, {"End", VK_END},       {"Up", VK_UP},         {"Down", VK_DOWN},     {"Left", VK_LEFT},
        {"Right", VK_RIGHT}, {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"Delete", VK_DELETE}, {"Insert", VK_INSERT},
    };
    UINT vk = key.size() == 1            ? static_cast<UINT>(key.front())
              : key == "Tab"             ? VK_TAB
              : key == "Esc"             ? VK_ESCAPE
              : key == "Enter"           ? VK_RETURN
              : key == "Back"            ? VK_BACK
                                         : VK_SPACE;
    LPARAM extended = 0;
    for (const auto& [name, code] : kExtended)
        if (key == name) {
            vk = code;
            extended = LPARAM{1} << 24;
        }
    const auto scan = (static_cast<LPARAM>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16) | extended;
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = keys[VK_LCONTROL] = control ? 0x80 : 0;
    keys[vk] = 0x80;
    ::SetKeyboardState(keys);
    MSG down{::GetFocus(), WM_KEYDOWN, vk, scan | 1, 0, {}};
    Process(form, down);
    Pump(form);
    keys[vk] = 0;
    ::SetKeyboardState(keys);
    MSG up{::GetFocus(), WM_KEYUP, vk, scan | 1 | (LPARAM{1} << 30) | static_cast<LPARAM>(0x80000000u), 0, {}};
    Process(form, up);
    Pump(form);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0;
    ::SetKeyboardState(keys);
}

// Answers the modal windows that a command opens, from a timer that their
// message loops run: the file dialogs with a typed name, the range dialog
// with typed texts and OK (then Cancel, when they are refused), and message
// boxes by noting their title and text and pressing OK, or Yes for a
// question.
class ModalWatcher {
public:
    std::u16string answer;  // the name to type into the next file dialog
    // The label, start and length to type into the range dialog; none
    // cancels it.
    std::optional<std::vector<std::u16string>> range;
    int fileDialogs = 0;
    int rangeDialogs = 0;
    int questions = 0;
    std::vector<std::string> hints;  // the range dialog's fields' grey hints
    // The range dialog's title, its labels' and its buttons' captions.
    std::vector<std::string> rangeWords;
    std::vector<std::string> titles;
    std::vector<std::string> messages;
    // The caption of the window each box was placed over.
    std::vector<std::string> owners;

    ModalWatcher() {
        current_ = this;
        timer_ = ::SetTimer(nullptr, 0, 50, OnTimer);
    }
    ~ModalWatcher() {
        ::KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        if (current_)
            ::EnumThreadWindows(::GetCurrentThreadId(), Visit, 0);
    }

    static BOOL CALLBACK Visit(HWND hwnd, LPARAM) {
        wchar_t kind[32] = {};
        ::GetClassNameW(hwnd, kind, 32);
        // A dialog under a box of its own is disabled: the box is answered.
        if (std::wstring_view(kind) != L"#32770" || !::IsWindowVisible(hwnd) || !::IsWindowEnabled(hwnd))
            return TRUE;
        if (const HWND message = ::GetDlgItem(hwnd, 0xFFFF)) {  // a message box's text
            if (::GetDlgItem(hwnd, IDYES)) {
                ++current_->questions;
                ::PostMessageW(hwnd, WM_COMMAND, IDYES, 0);
                return FALSE;
            }
            current_->titles.push_back(Text(hwnd));
            current_->messages.push_back(Text(message));
            current_->owners.push_back(Text(::GetWindow(hwnd, GW_OWNER)));
            ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
            return FALSE;
        }
        // The range dialog, known by its caption and its fields.
        using orvant::layout::Control;
        constexpr std::array fields{Control::Edit2, Control::Edit3, Control::Edit4, Control::Edit5, Control::Edit6};
        const auto field = [hwnd](Control control) { return ::GetDlgItem(hwnd, orvant::win::TFormRange::IdOf(control)); };
        const std::string title = Text(hwnd);
        if (field(Control::Edit2) && field(Control::Edit4) &&
            (title == orvant::layout::kRangeCaption.hu || title == orvant::layout::kRangeCaption.en)) {
            // Noted once, as it first shows.
            if (!::GetPropW(hwnd, L"noted")) {
                ::SetPropW(hwnd, L"noted", reinterpret_cast<HANDLE>(1));
                current_->rangeWords = {title};
                for (const Control control : {Control::Label6, Control::Label7, Control::Label8, Control::Label9,
                                              Control::Label10, Control::Button2, Control::Button3})
                    current_->rangeWords.push_back(Text(field(control)));
                current_->hints.clear();
                for (const Control control : fields) {
                    wchar_t hint[64] = {};
                    ::SendMessageW(field(control), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(hint), 64);
                    current_->hints.push_back(orvant::ToUtf8(reinterpret_cast<const char16_t*>(hint)));
                }
            }
            // Seen again after OK: the texts were refused.
            if (!current_->range || ::GetPropW(hwnd, L"answered")) {
                ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
                return FALSE;
            }
            ++current_->rangeDialogs;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const std::u16string typed = i < current_->range->size() ? current_->range->at(i) : u"";
                ::SetWindowTextW(field(fields[i]), orvant::Wide(typed));
            }
            ::SetPropW(hwnd, L"answered", reinterpret_cast<HANDLE>(1));
            ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
            return FALSE;
        }
        // The file name box of the Explorer-style dialog: a combo box (cmb13)
        // or an edit (edt1).
        HWND name = ::GetDlgItem(hwnd, 0x47C);
        if (!name)
            name = ::GetDlgItem(hwnd, 0x480);
        if (name) {
            ++current_->fileDialogs;
            ::SetWindowTextW(name, orvant::Wide(current_->answer));
            ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
            return FALSE;
        }
        return TRUE;
    }

    static inline ModalWatcher* current_ = nullptr;
    UINT_PTR timer_ = 0;
};

class Win32Window : public testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<TFormMain>();
        ::ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        Pump(form_->Handle());
    }
    void TearDown() override {
        form_.reset();
        Pump();
    }

    void SetField(const char* text) { ::SetWindowTextW(form_->Edit1, orvant::Wide(orvant::ToUtf16(text))); }
    void ClickLoad() { ::SendMessageW(form_->Button1, BM_CLICK, 0, 0); }

    orvant::test::TempDir dir_{"orvant-window"};
    std::unique_ptr<TFormMain> form_;
};

TEST_F(Win32Window, IsLaidOutAsDesignedInTahoma) {
    namespace layout = orvant::layout;
    ASSERT_EQ(form_->Dpi(), 96u) << "the figures below are for 96 dpi";
    EXPECT_EQ(Text(form_->Handle()), layout::kCaption);
    // The client area, below the menu bar: 635 x 325, with Memo1 at 8,56,
    // 617 x 257: 8 from the left, 10 from the right, 12 from the bottom.
    RECT client{};
    ::GetClientRect(form_->Handle(), &client);
    EXPECT_EQ(client.right, 635);
    EXPECT_EQ(client.bottom, 325);
    ExpectRect(form_->Memo1, {8, 56, 617, 257}, "Memo1");
    EXPECT_EQ(client.right - ChildRect(form_->Memo1).right, 10);
    EXPECT_EQ(client.bottom - ChildRect(form_->Memo1).bottom, 12);
    const HMENU bar = ::GetMenu(form_->Handle());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(::GetMenuItemCount(bar), 4);
    const LONG style = ::GetWindowLongW(form_->Handle(), GWL_STYLE);
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW) << "sizeable, with system menu, minimise, maximise";

    for (const layout::ControlRow& row : layout::kControls) {
        const HWND child = form_->Component(row.id);
        ASSERT_NE(child, nullptr);
        const RECT r = ChildRect(child);
        EXPECT_EQ(r.left, row.place.left) << row.caption.hu;
        EXPECT_EQ(r.top, row.place.top) << row.caption.hu;
        if (row.kind == layout::Kind::Label) {
            // Labels keep their place and height and grow to their text.
            EXPECT_EQ(r.bottom - r.top, row.place.height) << row.caption.hu;
            EXPECT_GE(r.right - r.left, row.place.width) << row.caption.hu;
        } else {
            EXPECT_EQ(r.right - r.left, row.place.width) << row.caption.hu;
            EXPECT_EQ(r.bottom - r.top, row.place.height) << row.caption.hu;
        }
        if (row.kind != layout::Kind::ChoiceList) {  // a list shows its chosen item
            EXPECT_EQ(Text(child), row.caption.hu);
        }
        EXPECT_EQ(::GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP ? 1 : 0, row.tab != layout::kNoTab ? 1 : 0)
            << row.caption.hu;
        if (row.kind == layout::Kind::ChoiceList) {
            EXPECT_EQ(::SendMessageW(child, CB_GETCURSEL, 0, 0), 0) << int(row.id);
        }
    }
    // No two controls overlap, and every one is inside the window.
    // A drop-down list's window is as tall as its list, opened: its field
    // is its row's height.
    const auto shown = [&](const layout::ControlRow& row) {
        RECT r = ChildRect(form_->Component(row.id));
        if (row.kind == layout::Kind::ChoiceList)
            r.bottom = r.top + row.place.height;
        return r;
    };
    for (const layout::ControlRow& a : layout::kControls) {
        const RECT ra = shown(a);
        EXPECT_TRUE(ra.left >= 0 && ra.top >= 0 && ra.right <= client.right && ra.bottom <= client.bottom) << int(a.id);
        for (const layout::ControlRow& b : layout::kControls) {
            const RECT rb = shown(b);
            if (a.id != b.id) {
                EXPECT_FALSE(ra.left < rb.right && rb.left < ra.right && ra.top < rb.bottom && rb.top < ra.bottom)
                    << int(a.id) << " overlaps " << int(b.id);
            }
        }
    }
    const RECT label = ChildRect(form_->Label1);
    EXPECT_EQ(::SendMessageW(form_->ComboBox1, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(orvant::Syntaxes().size()));
    // Closed, the syntax list shows each syntax's name and processors,
    // whole, in its field; open, it shows the whole description.
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(::GetComboBoxInfo(form_->ComboBox1, &info));
        const HDC dc = ::GetDC(form_->ComboBox1);
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(form_->ComboBox1, WM_GETFONT, 0, 0)));
        for (std::size_t i = 0; i < orvant::Syntaxes().size(); ++i) {
            ::SendMessageW(form_->ComboBox1, CB_SETCURSEL, i, 0);
            const std::u16string closed = form_->ComboBox1Shown();
            EXPECT_EQ(orvant::ToUtf8(closed), std::string(orvant::Syntaxes()[i].name) + " \xE2\x80\x93 " +
                                                  std::string(orvant::Syntaxes()[i].briefHu));
            SIZE extent{};
            ::GetTextExtentPoint32W(dc, orvant::Wide(closed), static_cast<int>(closed.size()), &extent);
            EXPECT_LE(extent.cx + 2, info.rcItem.right - info.rcItem.left) << orvant::ToUtf8(closed);
        }
        ::ReleaseDC(form_->ComboBox1, dc);
        ::SendMessageW(form_->ComboBox1, CB_SETCURSEL, 0, 0);
        std::u16string whole(256, u'\0');
        whole.resize(static_cast<std::size_t>(
            ::SendMessageW(form_->ComboBox1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(whole.data()))));
        EXPECT_EQ(orvant::ToUtf8(whole), "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm; sjasmplus soronk\xC3\xA9nt "
                                         "legfeljebb 128 b\xC3\xA1jtig");
    }
    EXPECT_EQ(::SendMessageW(form_->ComboBox1, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(::GetWindowLongW(form_->ComboBox1, GWL_STYLE) & 3, CBS_DROPDOWNLIST);

    // The whole label shows in the font it has.
    for (const HWND child : {form_->Label1, form_->Button1, form_->Memo1, form_->Edit1, form_->Label2, form_->ComboBox1}) {
        LOGFONTW font{};
        ASSERT_TRUE(::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0)), sizeof font, &font));
        EXPECT_EQ(font.lfHeight, -11);
        EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    }
    const HDC dc = ::GetDC(form_->Label1);
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(form_->Label1, WM_GETFONT, 0, 0)));
    const std::u16string caption = WindowText(form_->Label1);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, orvant::Wide(caption), static_cast<int>(caption.size()), &extent);
    ::ReleaseDC(form_->Label1, dc);
    EXPECT_GE(label.right - label.left, extent.cx);

    const LONG memo = ::GetWindowLongW(form_->Memo1, GWL_STYLE);
    EXPECT_TRUE(memo & ES_MULTILINE);
    EXPECT_TRUE(memo & WS_VSCROLL);
    EXPECT_FALSE(memo & WS_HSCROLL);
    EXPECT_FALSE(memo & ES_AUTOHSCROLL) << "lines wrap";
    EXPECT_FALSE(memo & ES_READONLY);
    // 0 set as the limit reads back as the largest a control takes.
    // The limit is a DWORD in an LRESULT: on 32-bit Windows it reads as -1
    // when taken as the signed number.
    EXPECT_GE(static_cast<DWORD>(::SendMessageW(form_->Memo1, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEu);
    EXPECT_GE(static_cast<DWORD>(::SendMessageW(form_->Edit1, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEu);

    // Tab order: Button1, Memo1, Edit1, ComboBox1, as the layout says.
    const HWND form = form_->Handle();
    for (std::size_t i = 0; i < layout::kTabOrder.size(); ++i)
        EXPECT_EQ(::GetNextDlgTabItem(form, form_->Component(layout::kTabOrder[i]), FALSE),
                  form_->Component(layout::kTabOrder[(i + 1) % layout::kTabOrder.size()]));
    EXPECT_EQ(::GetNextDlgTabItem(form, form_->Button1, FALSE), form_->Memo1);
    EXPECT_EQ(::GetNextDlgTabItem(form, form_->Memo1, FALSE), form_->Edit1);
    EXPECT_EQ(::GetNextDlgTabItem(form, form_->Edit1, FALSE), form_->ComboBox1);
    EXPECT_EQ(::GetNextDlgTabItem(form, form_->ComboBox1, FALSE), form_->Button1);
}

// The range dialog's fields' grey hints, which the common controls of
// version 6 show: in the activation context of the program's own manifest,
// as it runs.
TEST(Win32ProgramControls, FieldsShowTheirHints) {
    const std::u16string exe = orvant::ToUtf16(ORVANT_EXE);
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = orvant::Wide(exe);
    context.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE handle = ::CreateActCtxW(&context);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    ULONG_PTR cookie = 0;
    ASSERT_TRUE(::ActivateActCtx(handle, &cookie));
    {
        TFormMain form;
        ModalWatcher watcher;
        watcher.range = std::vector<std::u16string>{u"", u"", u"", u"", u""};
        form.MenuClick(orvant::menu::Command::Range);
        EXPECT_EQ(watcher.rangeDialogs, 1);
        std::vector<std::string> hints;
        for (const orvant::layout::ControlRow& row : orvant::layout::kRangeControls)
            if (!row.hint.None())
                hints.emplace_back(row.hint.hu);
        EXPECT_EQ(hints, (std::vector<std::string>{"nincs", "a f\xC3\xA1jl eleje", "a f\xC3\xA1jl v\xC3\xA9g\xC3\xA9ig",
                                                   "nincs", "nincs"}));
        EXPECT_EQ(watcher.hints, hints);
    }
    ::DeactivateActCtx(0, cookie);
    ::ReleaseActCtx(handle);
}

TEST_F(Win32Window, ResizingStretchesOnlyTheTextArea) {
    RECT frame{}, client{};
    ::GetWindowRect(form_->Handle(), &frame);
    ::GetClientRect(form_->Handle(), &client);
    const int extraWidth = (frame.right - frame.left) - client.right;
    const int extraHeight = (frame.bottom - frame.top) - client.bottom;
    ::SetWindowPos(form_->Handle(), nullptr, 0, 0, 900 + extraWidth, 600 + extraHeight, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    ExpectRect(form_->Memo1, {8, 56, 900 - 8 - 10, 600 - 56 - 12}, "Memo1");
    ExpectRect(form_->Button1, {8, 8, 75, 25}, "Button1");
    ExpectRect(form_->Edit1, {231, 8, 58, 21}, "Edit1");
    ExpectRect(form_->ComboBox1, {355, 8, 270, 21}, "ComboBox1");
}

TEST_F(Win32Window, LoadsAFileThroughTheRealDialogIntoCrLfLines) {
    const auto path = orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0x90});
    ModalWatcher watcher;
    watcher.answer = orvant::ToUtf16(path.string());
    SetField("2");
    ClickLoad();
    EXPECT_EQ(watcher.fileDialogs, 1);
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $4D, $5A\r\n\t\tdb\t $90\r\n");

    // A second load replaces the first.
    watcher.answer = orvant::ToUtf16(orvant::test::WriteFile(dir_ / "one.bin", orvant::test::Bytes{0x43}).string());
    SetField("16");
    ClickLoad();
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $43\r\n");
}

TEST_F(Win32Window, LoadsInTheSyntaxChosenInTheList) {
    const auto path = orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF});
    ModalWatcher watcher;
    watcher.answer = orvant::ToUtf16(path.string());
    SetField("2");
    const auto nasm = orvant::FindSyntax("nasm") - orvant::Syntaxes().data();
    ::SendMessageW(form_->ComboBox1, CB_SETCURSEL, static_cast<WPARAM>(nasm), 0);
    ClickLoad();
    EXPECT_EQ(Text(form_->Memo1), "\tdb 0x4D, 0x5A\r\n\tdb 0xFF\r\n");
}

TEST_F(Win32Window, FailuresAreShownInAnErrorBoxAndTheWindowGoesOn) {
    const std::string missing = (dir_ / "missing.bin").string();
    const std::string held = orvant::test::WriteFile(dir_ / "held.bin", std::string("x")).string();
    HANDLE writer = ::CreateFileW(orvant::Wide(orvant::ToUtf16(held)), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);

    ModalWatcher watcher;
    ::SetWindowTextW(form_->Memo1, L"earlier output");
    SetField("16");
    watcher.answer = orvant::ToUtf16(missing);
    ClickLoad();
    watcher.answer = orvant::ToUtf16(held);
    ClickLoad();
    ::CloseHandle(writer);

    const std::string title = orvant::win::ApplicationTitle();
    EXPECT_EQ(watcher.titles, (std::vector<std::string>{title, title}));
    // Over the window, wherever the focus is.
    EXPECT_EQ(watcher.owners, (std::vector<std::string>{orvant::layout::kCaption, orvant::layout::kCaption}));
    EXPECT_EQ(watcher.messages,
              (std::vector<std::string>{
                  "Cannot open file \"" + missing + "\". " + orvant::SystemErrorText(ERROR_FILE_NOT_FOUND) + ".",
                  "Cannot open file \"" + held + "\". " + orvant::SystemErrorText(ERROR_SHARING_VIOLATION) + "."}));
    EXPECT_EQ(Text(form_->Memo1), "");

    // Still working: the same file loads once the writer has gone.
    watcher.answer = orvant::ToUtf16(held);
    ClickLoad();
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $78\r\n");
}

TEST_F(Win32Window, ScalesEverythingWhenTheDpiChanges) {
    RECT suggested{};
    ::GetWindowRect(form_->Handle(), &suggested);
    suggested.right = suggested.left + 1000;
    suggested.bottom = suggested.top + 600;
    ::SendMessageW(form_->Handle(), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(144, 144),
                   reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(form_->Dpi(), 144u);
    LOGFONTW font{};
    ASSERT_TRUE(
        ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(form_->Edit1, WM_GETFONT, 0, 0)), sizeof font, &font));
    EXPECT_EQ(font.lfHeight, -16);                             // 8 points at 144 dpi
    ExpectRect(form_->Button1, {12, 12, 113, 38}, "Button1");  // 8, 8, 75, 25 times 1.5
    ExpectRect(form_->Edit1, {347, 12, 87, 32}, "Edit1");
    RECT client{};
    ::GetClientRect(form_->Handle(), &client);
    ExpectRect(form_->Memo1, {12, 84, client.right - 12 - 15, client.bottom - 84 - 18}, "Memo1");  // 12 * 1.5
}

// Key presses through the program's own message loop step, and where the
// focus goes.
struct KeyCase {
    const char* name;
    HWND TFormMain::*from;  // the control that has the focus first
    std::vector<std::string_view> keys;
    HWND TFormMain::*focus;  // the control that has it at the end
    const char* memo;        // Memo1's text at the end; it starts as "ab" with the caret at the end
    const char* answer;      // the file the dialog is given: "" for one that does not exist
    int dialogs;             // file dialogs opened
    int boxes;               // error boxes shown
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeyCases[] = {
    {"EscInMemo1ClosesNothing", &TFormMain::Memo1, {"Esc"}, &TFormMain::Memo1, "ab", "", 0, 0},
    {"TabInMemo1MovesOnToEdit1", &TFormMain::Memo1, {"Tab"}, &TFormMain::Edit1, "ab", "", 0, 0},
    {"ShiftTabInMemo1MovesBackToButton1", &TFormMain::Memo1, {"Shift+Tab"}, &TFormMain::Button1, "ab", "", 0, 0},
    {"TabGoesRoundInTheTabOrder", &TFormMain::Button1, {"Tab", "Tab", "Tab", "Tab"}, &TFormMain::Button1, "ab", "", 0,
     0},
    {"TabFromTheSyntaxListWrapsToButton1", &TFormMain::ComboBox1, {"Tab"}, &TFormMain::Button1, "ab", "", 0, 0},
    {"TabFromEdit1ReachesTheSyntaxList", &TFormMain::Edit1, {"Tab"}, &TFormMain::ComboBox1, "ab", "", 0, 0},
    {"TabFromButton1ReachesMemo1", &TFormMain::Button1, {"Tab"}, &TFormMain::Memo1, "ab", "", 0, 0},
    {"ShiftTabFromButton1WrapsToTheSyntaxList", &TFormMain::Button1, {"Shift+Tab"}, &TFormMain::ComboBox1, "ab", "",
     0, 0},
    {"CtrlOLoadsAsButton1Does", &TFormMain::Edit1, {"Ctrl+O"}, &TFormMain::Edit1, "\t\tdb\t $4D, $5A\r\n", "two.bin",
     1, 0},
    {"CtrlAInEdit1SelectsEdit1", &TFormMain::Edit1, {"Ctrl+A"}, &TFormMain::Edit1, "ab", "", 0, 0},
    {"CtrlAElsewhereSelectsMemo1", &TFormMain::Button1, {"Ctrl+A"}, &TFormMain::Memo1, "ab", "", 0, 0},
    {"EnterInEdit1DoesNothing", &TFormMain::Edit1, {"Enter"}, &TFormMain::Edit1, "ab", "", 0, 0},
    {"EscInEdit1ClosesNothing", &TFormMain::Edit1, {"Esc"}, &TFormMain::Edit1, "ab", "", 0, 0},
    {"EnterInMemo1StartsANewLine", &TFormMain::Memo1, {"Enter"}, &TFormMain::Memo1, "ab\r\n", "", 0, 0},
    {"SpaceOnButton1LoadsAndTheFocusComesBack", &TFormMain::Button1, {"Space"}, &TFormMain::Button1,
     "\t\tdb\t $4D, $5A\r\n", "two.bin", 1, 0},
    {"TheFocusComesBackAfterAnErrorBox", &TFormMain::Button1, {"Space", "Tab"}, &TFormMain::Memo1, "", "", 1, 1},
};

class Win32Keys : public Win32Window, public testing::WithParamInterface<KeyCase> {};

TEST_P(Win32Keys, MoveTheFocusAndCloseNothing) {
    const KeyCase& c = GetParam();
    const HWND form = form_->Handle();
    ModalWatcher watcher;
    const std::string two = orvant::test::WriteFile(dir_ / "two.bin", orvant::test::Bytes{0x4D, 0x5A}).string();
    watcher.answer = orvant::ToUtf16(*c.answer ? two : (dir_ / "missing.bin").string());
    ::SetWindowTextW(form_->Memo1, L"ab");
    ::SendMessageW(form_->Memo1, EM_SETSEL, 2, 2);
    ::SetFocus((*form_).*c.from);
    for (const std::string_view key : c.keys)
        Press(form, key);
    ASSERT_TRUE(::IsWindow(form)) << "the window was closed";
    EXPECT_EQ(::GetFocus(), (*form_).*c.focus);
    EXPECT_EQ(Text(form_->Memo1), c.memo);
    EXPECT_EQ(Text(form_->Edit1), "16");
    EXPECT_EQ(watcher.fileDialogs, c.dialogs);
    EXPECT_EQ(watcher.messages.size(), static_cast<std::size_t>(c.boxes));
}

INSTANTIATE_TEST_SUITE_P(Table, Win32Keys, testing::ValuesIn(kKeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Win32Window, Button1HasTheFocusAtStartAndTheFocusComesBackWithTheWindow) {
    const HWND form = form_->Handle();
    EXPECT_EQ(::GetFocus(), form_->Button1);

    // Another program's window comes to the front, then this one again.
    ::SetFocus(form_->Edit1);
    const HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                         nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::ShowWindow(other, SW_SHOWNORMAL);
    ::SetActiveWindow(other);
    Pump(form);
    EXPECT_NE(::GetFocus(), form_->Edit1);
    ::SetActiveWindow(form);
    Pump(form);
    EXPECT_EQ(::GetFocus(), form_->Edit1);
    ::DestroyWindow(other);
    Pump(form);
}

std::string ReadWhole(const std::filesystem::path& path);

// The menu's option items show the options as the form logic holds them
// when their menu opens, a dot on the chosen radio item and a tick on a
// check item; choosing one changes the option.
TEST_F(Win32Window, MenuItemsShowTheOptions) {
    using orvant::menu::Command;
    const HWND form = form_->Handle();
    const auto shown = [&](Command command) {
        // Each popup as the system asks before it opens it.
        const HMENU bar = ::GetMenu(form);
        std::vector<HMENU> popups;
        for (int i = 0; i < ::GetMenuItemCount(bar); ++i)
            popups.push_back(::GetSubMenu(bar, i));
        for (std::size_t i = 0; i < popups.size(); ++i) {
            ::SendMessageW(form, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popups[i]), 0);
            for (int k = 0; k < ::GetMenuItemCount(popups[i]); ++k)
                if (const HMENU sub = ::GetSubMenu(popups[i], k))
                    popups.push_back(sub);
        }
        return (::GetMenuState(bar, static_cast<UINT>(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    const auto choose = [&](Command command) {
        ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    };
    EXPECT_TRUE(shown(Command::BaseHex));
    EXPECT_TRUE(shown(Command::Width1));
    EXPECT_TRUE(shown(Command::OrderLittle));
    EXPECT_FALSE(shown(Command::LowerCase));
    choose(Command::BaseBin);
    choose(Command::LowerCase);
    choose(Command::Width2);
    EXPECT_FALSE(shown(Command::BaseHex));
    EXPECT_TRUE(shown(Command::BaseBin));
    EXPECT_TRUE(shown(Command::LowerCase));
    EXPECT_TRUE(shown(Command::Width2));
    choose(Command::LowerCase);
    EXPECT_FALSE(shown(Command::LowerCase));
    EXPECT_EQ(form_->Logic().Options().base, orvant::Base::Bin);
    EXPECT_EQ(form_->Logic().Options().width, 2);

    // Radio items show a dot; every item has an access key and the
    // shortcuts show after a tab.
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    ASSERT_TRUE(::GetMenuItemInfoW(::GetMenu(form), static_cast<UINT>(Command::BaseDec), FALSE, &item));
    EXPECT_TRUE(item.fType & MFT_RADIOCHECK);
    for (const orvant::menu::Row& row : orvant::menu::kMenuBar)
        if (row.command != Command::None) {
            wchar_t text[128] = {};
            ::GetMenuStringW(::GetMenu(form), static_cast<UINT>(row.command), text, 128, MF_BYCOMMAND);
            const std::string caption = orvant::ToUtf8(reinterpret_cast<const char16_t*>(text));
            // Built piece by piece: GCC 12 warns falsely about overlap in a + chain.
            std::string expected = row.caption.hu;
            if (row.shortcut)
                expected.append("\t").append(row.shortcut);
            EXPECT_EQ(caption, expected);
        }
}

// Copy all puts Memo1's whole text on the clipboard and changes nothing in
// Memo1; Save writes it, edits included, as Memo1 holds it (CR LF); a save
// that fails leaves the old file and Memo1 as they were.
TEST_F(Win32Window, CopiesAndSavesTheWholeText) {
    using orvant::menu::Command;
    const HWND form = form_->Handle();
    const std::u16string text = u"\t\tdb\t $4D\r\n; k\u00E9sz\r\n";
    ::SetWindowTextW(form_->Memo1, orvant::Wide(text));
    ::SendMessageW(form_->Memo1, EM_SETSEL, 2, 2);
    ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Command::CopyAll), 0), 0);
    ASSERT_TRUE(::OpenClipboard(form));
    const HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    const std::u16string copied(static_cast<const char16_t*>(::GlobalLock(data)));
    ::GlobalUnlock(data);
    ::CloseClipboard();
    EXPECT_EQ(copied, text);
    DWORD start = 0, end = 0;
    ::SendMessageW(form_->Memo1, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);

    ModalWatcher watcher;
    const std::filesystem::path saved = dir_ / "lines.asm";
    orvant::test::WriteFile(saved, std::string("old"));
    watcher.answer = orvant::ToUtf16(saved.string());
    ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Command::Save), 0), 0);
    EXPECT_EQ(watcher.fileDialogs, 1);
    EXPECT_EQ(watcher.questions, 1) << "replacing a file is asked";
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_EQ(ReadWhole(saved), "\t\tdb\t $4D\r\n; k\xC3\xA9sz\r\n");

    const std::string nowhere = (dir_ / "missing" / "lines.asm").string();
    watcher.answer = orvant::ToUtf16(nowhere);
    ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Command::Save), 0), 0);
    EXPECT_EQ(watcher.fileDialogs, 2);
    ASSERT_EQ(watcher.messages.size(), 1u);
    // The system's own words for the missing folder, after the file's name.
    EXPECT_TRUE(watcher.messages.front().starts_with("Cannot ") &&
                watcher.messages.front().find(" file \"" + nowhere + "\". ") != std::string::npos)
        << watcher.messages.front();
    EXPECT_EQ(WindowText(form_->Memo1), text);
}

// A key of its own under the user's registry for one test, gone after it.
class TestKey {
public:
    TestKey() : path_(L"Software\\Orvant\\KonverterTest" + std::to_wstring(::GetCurrentProcessId())) { Remove(); }
    ~TestKey() { Remove(); }
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    [[nodiscard]] const std::wstring& Path() const { return path_; }
    // A string value as the store wrote it; empty when there is none.
    [[nodiscard]] std::string Text(const wchar_t* name) const {
        wchar_t text[512] = {};
        DWORD bytes = sizeof text - sizeof(wchar_t);
        if (::RegGetValueW(HKEY_CURRENT_USER, path_.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &bytes) != ERROR_SUCCESS)
            return {};
        return orvant::ToUtf8(reinterpret_cast<const char16_t*>(text));
    }
    void Put(const wchar_t* name, DWORD type, const void* data, DWORD size) const {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ::RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
        ::RegCloseKey(key);
    }

private:
    void Remove() const { ::RegDeleteKeyW(HKEY_CURRENT_USER, path_.c_str()); }
    std::wstring path_;
};

// The choices are written to the registry as each is made, and a window
// made later with the same key starts with them: the syntax, the options
// but the range, and the last folder; Edit1 at 16.
TEST_F(Win32Window, KeepsTheChoicesInTheRegistry) {
    using orvant::menu::Command;
    const TestKey key;
    orvant::win::RegistryChoiceStore store(key.Path());
    form_ = std::make_unique<TFormMain>(&store);
    ::ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    Pump(form_->Handle());
    const auto choose = [&](Command command) {
        ::SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    };
    choose(Command::BaseDec);
    EXPECT_EQ(key.Text(L"base"), "dec") << "kept at once";
    choose(Command::LowerCase);
    choose(Command::Width4);
    choose(Command::OrderBig);
    choose(Command::Offsets);
    // As a person chooses in the list: the list tells its owner.
    const int gas = static_cast<int>(orvant::FindSyntax("gas") - orvant::Syntaxes().data());
    ::SendMessageW(form_->ComboBox1, CB_SETCURSEL, static_cast<WPARAM>(gas), 0);
    ::SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(form_->ComboBox1), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(form_->ComboBox1));
    EXPECT_EQ(key.Text(L"syntax"), "gas");
    {
        ModalWatcher watcher;
        watcher.range = std::vector<std::u16string>{u"part", u"", u""};
        choose(Command::Range);
        EXPECT_EQ(watcher.rangeDialogs, 1);
        std::filesystem::create_directory(dir_ / "kept");
        orvant::test::WriteFile(dir_ / "kept" / "four.bin", orvant::test::Bytes{1, 2, 3, 4});
        watcher.answer = orvant::ToUtf16((dir_ / "kept" / "four.bin").string());
        ClickLoad();
        EXPECT_EQ(watcher.fileDialogs, 1);
        EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    }
    EXPECT_EQ(key.Text(L"folder"), (dir_ / "kept").string());
    EXPECT_EQ(key.Text(L"width"), "4");
    EXPECT_EQ(key.Text(L"order"), "big");

    form_.reset();
    Pump();
    orvant::win::RegistryChoiceStore again(key.Path());
    form_ = std::make_unique<TFormMain>(&again);
    ::ShowWindow(form_->Handle(), SW_SHOWNORMAL);
    Pump(form_->Handle());
    EXPECT_EQ(::SendMessageW(form_->ComboBox1, CB_GETCURSEL, 0, 0), gas);
    for (const Command checked : {Command::BaseDec, Command::LowerCase, Command::Width4, Command::OrderBig, Command::Offsets})
        EXPECT_TRUE(form_->Logic().Checked(checked)) << static_cast<int>(checked);
    EXPECT_EQ(WindowText(form_->Edit1), u"16");
    EXPECT_EQ(form_->Logic().Options().range, orvant::RangeTexts{});
    EXPECT_EQ(form_->Logic().LastFolder(), (dir_ / "kept").string());
}

// Every text the window shows, in a fixed order: the controls, the syntax
// list's first item, the menu bar's captions in order without their
// shortcuts (a separator's empty), the range dialog's title, captions and
// hints, a long Load's progress, the text area's context menu without its
// keys, and the About box's title and text without the version.
std::vector<std::string> ShownTexts(TFormMain& form) {
    std::vector<std::string> texts{Text(form.Label1), Text(form.Button1), Text(form.Label2)};
    wchar_t item[256] = {};
    ::SendMessageW(form.ComboBox1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
    texts.push_back(orvant::ToUtf8(reinterpret_cast<const char16_t*>(item)));
    const auto untabbed = [](const wchar_t* caption) {
        const std::string text = orvant::ToUtf8(reinterpret_cast<const char16_t*>(caption));
        return text.substr(0, text.find('\t'));
    };
    const std::function<void(HMENU)> menu = [&](HMENU popup) {
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
            wchar_t caption[128] = {};
            ::GetMenuStringW(popup, static_cast<UINT>(i), caption, 128, MF_BYPOSITION);
            texts.push_back(untabbed(caption));
            if (const HMENU sub = ::GetSubMenu(popup, i))
                menu(sub);
        }
    };
    menu(::GetMenu(form.Handle()));
    {
        ModalWatcher watcher;  // cancels the dialog once it has noted it
        form.MenuClick(orvant::menu::Command::Range);
        texts.insert(texts.end(), watcher.rangeWords.begin(), watcher.rangeWords.end());
        texts.insert(texts.end(), watcher.hints.begin(), watcher.hints.end());
    }
    form.Progress1->shownAfter = 0;
    form.Progress1->Step("a.bin", 0, 2);
    texts.push_back(form.Progress1->Label ? Text(form.Progress1->Label) : "(no progress)");
    texts.push_back(form.Progress1->Cancel ? Text(form.Progress1->Cancel) : "(no Cancel)");
    form.Progress1->Finish();
    if (const orvant::win::TextAreaControl* const area = orvant::win::TextAreaControl::Of(form.Memo1)) {
        const HMENU context = area->MakeContextMenu();
        for (int i = 0; i < ::GetMenuItemCount(context); ++i) {
            wchar_t caption[128] = {};
            ::GetMenuStringW(context, static_cast<UINT>(i), caption, 128, MF_BYPOSITION);
            texts.push_back(untabbed(caption));
        }
        ::DestroyMenu(context);
    }
    {
        ModalWatcher watcher;
        form.MenuClick(orvant::menu::Command::About);
        texts.push_back(watcher.titles.empty() ? "(no About box)" : watcher.titles.front());
        const std::string about = watcher.messages.empty() ? "" : watcher.messages.front();
        texts.push_back(about.substr(0, about.rfind(' ') + 1));
    }
    return texts;
}

// The common controls of version 6, which show the fields' grey hints, in
// the activation context of the program's own manifest, as it runs; for as
// long as it lives.
class ProgramControls {
public:
    ProgramControls() {
        const std::u16string exe = orvant::ToUtf16(ORVANT_EXE);
        ACTCTXW context{};
        context.cbSize = sizeof context;
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = orvant::Wide(exe);
        context.lpResourceName = MAKEINTRESOURCEW(1);
        handle_ = ::CreateActCtxW(&context);
        active_ = handle_ != INVALID_HANDLE_VALUE && ::ActivateActCtx(handle_, &cookie_);
    }
    ~ProgramControls() {
        if (active_)
            ::DeactivateActCtx(0, cookie_);
        if (handle_ != INVALID_HANDLE_VALUE)
            ::ReleaseActCtx(handle_);
    }
    ProgramControls(const ProgramControls&) = delete;
    ProgramControls& operator=(const ProgramControls&) = delete;
    [[nodiscard]] bool Active() const noexcept { return active_; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

// Each text shown against the one expected at its place, named by it.
void ExpectTexts(const std::vector<std::string>& shown, const std::vector<std::string>& expected) {
    EXPECT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < std::min(shown.size(), expected.size()); ++i)
        EXPECT_EQ(shown[i], expected[i]) << "text " << i;
}

// The language menu switches every text of the window, its dialogs and its
// menus at once, and back to exactly the Hungarian words; the choice
// outlives the window.
TEST_F(Win32Window, EveryTextFollowsTheLanguage) {
    // clang-format off
    const std::vector<std::string> hungarian{
        "Egy sorba \u00EDrand\u00F3 adatok:", "Bet\u00F6lt\u00E9s", "Form\u00E1tum:",
        "db \u2013 Z80, 8080: Pasmo, z80asm; sjasmplus soronk\u00E9nt legfeljebb 128 b\u00E1jtig",
        "&F\u00E1jl", "&Bet\u00F6lt\u00E9s...", "&Ment\u00E9s...", "", "&Kil\u00E9p\u00E9s",
        "S&zerkeszt\u00E9s", "Minden sor &m\u00E1sol\u00E1sa", "Min&d kijel\u00F6l\u00E9se", "",
        "A bin2db &parancs m\u00E1sol\u00E1sa",
        "&Be\u00E1ll\u00EDt\u00E1sok", "&Sz\u00E1mrendszer", "&hexadecim\u00E1lis", "&decim\u00E1lis",
        "&bin\u00E1ris", "&Kisbet\u0171s hexa", "\u00C9r&t\u00E9kek", "&1 b\u00E1jt", "&2 b\u00E1jt",
        "&4 b\u00E1jt", "&B\u00E1jtsorrend", "&alacsony b\u00E1jt el\u00F6l", "&magas b\u00E1jt el\u00F6l",
        "&Eltol\u00E1sok megjegyz\u00E9sben", "", "C\u00EDmk\u00E9k e&xport\u00E1l\u00E1sa",
        "&Nulla b\u00E1jt az adatok ut\u00E1n", "&C\u00EDmke, r\u00E9sz, elhelyez\u00E9s...",
        "&S\u00FAg\u00F3", "&N\u00E9vjegy", "Nyel&v / Language", "&magyar", "&English",
        "C\u00EDmke, r\u00E9sz, elhelyez\u00E9s",
        "&C\u00EDmke:", "Kez&det:", "&Hossz:", "&Szakasz:", "&Igaz\u00EDt\u00E1s:", "OK", "M\u00E9gse",
        "nincs", "a f\u00E1jl eleje", "a f\u00E1jl v\u00E9g\u00E9ig", "nincs", "nincs",
        "Bet\u00F6lt\u00E9s: a.bin", "M\u00E9gse",
        "&Visszavon\u00E1s", "&Ism\u00E9tl\u00E9s", "", "&Kiv\u00E1g\u00E1s", "&M\u00E1sol\u00E1s",
        "&Beilleszt\u00E9s", "&T\u00F6rl\u00E9s", "", "&Az \u00F6sszes kijel\u00F6l\u00E9se",
        "N\u00E9vjegy", "Orvant konverter\nVerzi\u00F3: ",
    };
    const std::vector<std::string> english{
        "Values per line:", "Load", "Format:",
        "db \u2013 Z80, 8080: Pasmo, z80asm; sjasmplus up to 128 bytes a line",
        "&File", "&Load...", "&Save...", "", "E&xit",
        "&Edit", "&Copy all lines", "Select &all", "", "Copy the bin2db co&mmand",
        "&Options", "Number &base", "&hexadecimal", "&decimal", "&binary", "&Lower-case hex",
        "&Values", "&1 byte", "&2 bytes", "&4 bytes", "Byte &order", "&low byte first", "&high byte first",
        "O&ffsets in comments", "", "E&xport labels", "&Zero byte after the data", "Label, &part, placement...",
        "&Help", "&About", "&Language / Nyelv", "&magyar", "&English",
        "Label, part, placement",
        "&Label:", "&Start:", "L&ength:", "Se&ction:", "&Alignment:", "OK", "Cancel",
        "none", "the file's start", "to the file's end", "none", "none",
        "Loading: a.bin", "Cancel",
        "&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste", "&Delete", "", "Select &all",
        "About", "Orvant konverter\nVersion: ",
    };
    // clang-format on
    using orvant::menu::Command;
    const ProgramControls controls;  // for the hints
    ASSERT_TRUE(controls.Active());
    const TestKey key;
    const auto open = [&](orvant::win::RegistryChoiceStore& store) {
        form_.reset();
        Pump();
        form_ = std::make_unique<TFormMain>(&store);
        ::ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        Pump(form_->Handle());
    };
    const auto choose = [&](Command command) {
        ::SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
        Pump(form_->Handle());
    };
    {
        orvant::win::RegistryChoiceStore store(key.Path());
        open(store);
        ExpectTexts(ShownTexts(*form_), hungarian);
        EXPECT_TRUE(form_->Logic().Checked(Command::LanguageHungarian));
        const HACCEL shortcuts = form_->Accelerators();
        choose(Command::LanguageEnglish);
        EXPECT_EQ(form_->Accelerators(), shortcuts) << "the message loop's table stays the window's";
        EXPECT_GT(::CopyAcceleratorTableW(shortcuts, nullptr, 0), 0) << "and stays alive";
        ExpectTexts(ShownTexts(*form_), english);
        EXPECT_EQ(key.Text(L"language"), "en");
    }
    {
        orvant::win::RegistryChoiceStore store(key.Path());
        open(store);
        EXPECT_TRUE(form_->Logic().Checked(Command::LanguageEnglish));
        ExpectTexts(ShownTexts(*form_), english);  // the next run starts in English
        choose(Command::LanguageHungarian);
        ExpectTexts(ShownTexts(*form_), hungarian);
        EXPECT_EQ(key.Text(L"language"), "hu");
        // The labels are where they were designed, and clear of the field.
        const RECT label = ChildRect(form_->Label1);
        EXPECT_EQ(label.left, 104);
        EXPECT_LE(label.right, ChildRect(form_->Edit1).left);
    }
}

// Values of other types, or texts that name no choice, give the defaults.
TEST_F(Win32Window, ADamagedRegistryKeyGivesTheDefaults) {
    using orvant::menu::Command;
    const TestKey key;
    const DWORD number = 2;
    key.Put(L"width", REG_DWORD, &number, sizeof number);
    key.Put(L"base", REG_BINARY, "dec", 3);
    key.Put(L"order", REG_SZ, L"sideways", sizeof L"sideways");
    key.Put(L"syntax", REG_MULTI_SZ, L"gas\0", sizeof L"gas\0");
    key.Put(L"lowerCase", REG_SZ, L"tr", 4);  // no null at the end
    orvant::win::RegistryChoiceStore store(key.Path());
    form_ = std::make_unique<TFormMain>(&store);
    EXPECT_EQ(::SendMessageW(form_->ComboBox1, CB_GETCURSEL, 0, 0), 0);
    for (const Command checked : {Command::BaseHex, Command::Width1, Command::OrderLittle})
        EXPECT_TRUE(form_->Logic().Checked(checked)) << static_cast<int>(checked);
    EXPECT_FALSE(form_->Logic().Checked(Command::LowerCase));
    // A value without its null is read whole.
    key.Put(L"lowerCase", REG_SZ, L"true", 8);
    orvant::win::RegistryChoiceStore again(key.Path());
    form_ = std::make_unique<TFormMain>(&again);
    EXPECT_TRUE(form_->Logic().Checked(Command::LowerCase));
}

// Runs bin2db.exe with `args` and `input`, as a command prompt would: its
// output from -o, its messages from its standard error.
struct Bin2dbRun {
    DWORD status = 0;
    std::string out, err;
};

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bin2dbRun RunBin2db(const std::vector<std::string>& args, const std::filesystem::path& input,
                    const std::filesystem::path& work) {
    const std::filesystem::path out = work / "out.txt", err = work / "err.txt";
    std::filesystem::remove(out);
    // Built piece by piece: GCC 12 warns falsely about overlap in a + chain.
    std::u16string command;
    const auto quoted = [&](const std::string& arg) {
        command += command.empty() ? u"\"" : u" \"";
        command += orvant::ToUtf16(arg);
        command += u'"';
    };
    quoted(BIN2DB_EXE);
    for (const std::string& arg : args)
        quoted(arg);
    quoted("-o");
    quoted(out.string());
    quoted(input.string());
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE errFile = ::CreateFileW(orvant::Wide(orvant::ToUtf16(err.string())), GENERIC_WRITE, FILE_SHARE_READ,
                                         &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    Bin2dbRun run;
    if (::CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(command.data()), nullptr, nullptr, TRUE,
                         CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
        ::WaitForSingleObject(process.hProcess, INFINITE);  // CTest ends a hang
        ::GetExitCodeProcess(process.hProcess, &run.status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    } else {
        run.status = 255;
        run.err = "bin2db: cannot start " + std::string(BIN2DB_EXE) + "\n";
    }
    ::CloseHandle(errFile);
    run.out = ReadWhole(out);
    if (run.err.empty())
        run.err = ReadWhole(err);
    return run;
}

// What choosing bin2db's options in the window met: the range dialogs
// that opened, and the error boxes their OK showed.
struct Chosen {
    int rangeDialogs = 0;
    std::vector<std::string> refused;
    std::vector<std::string> refusalOwners;  // the window each refusal was placed over
};

// Chooses the options of bin2db's `args` in `form` as a user does: the
// syntax in the list, the writing options in the menu, the bytes per line
// typed in Edit1 character by character, the label, start, length, section
// and alignment typed in the range dialog.
Chosen ChooseOptions(TFormMain& form, const std::vector<std::string>& args) {
    Chosen chosen;
    const auto type = [](HWND field, const std::string& text) {
        ::SendMessageW(field, EM_SETSEL, 0, -1);
        ::SendMessageW(field, WM_CHAR, VK_BACK, 1);
        for (const char c : text)
            ::SendMessageW(field, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
    };
    const auto choose = [](HWND list, std::ptrdiff_t index) {
        ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    };
    // A menu item chosen, as the menu sends it.
    using orvant::menu::Command;
    const auto menu = [&](Command command) {
        ::SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    };
    std::vector<std::u16string> range(5);  // typed in the range dialog
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto next = [&]() -> const std::string& { return args.at(++i); };
        if (a == "--syntax") {
            choose(form.ComboBox1, orvant::FindSyntax(next()) - orvant::Syntaxes().data());
        } else if (a == "--base") {
            const std::string& base = next();
            menu(base == "hex" ? Command::BaseHex : base == "dec" ? Command::BaseDec : Command::BaseBin);
        } else if (a == "-w") {
            const std::string& width = next();
            menu(width == "1" ? Command::Width1 : width == "2" ? Command::Width2 : Command::Width4);
        } else if (a == "--big-endian") {
            menu(Command::OrderBig);
        } else if (a == "--lower") {
            menu(Command::LowerCase);
        } else if (a == "--offsets") {
            menu(Command::Offsets);
        } else if (a == "-n") {
            type(form.Edit1, next());
        } else if (a == "--label") {
            range[0] = orvant::ToUtf16(next());
        } else if (a == "-s") {
            range[1] = orvant::ToUtf16(next());
        } else if (a == "-l") {
            range[2] = orvant::ToUtf16(next());
        } else if (a == "--section") {
            range[3] = orvant::ToUtf16(next());
        } else if (a == "--align") {
            range[4] = orvant::ToUtf16(next());
        } else if (a == "--export") {
            menu(Command::Export);
        } else if (a == "--nul") {
            menu(Command::Nul);
        } else {
            ADD_FAILURE() << "no control for " << a;
            return chosen;
        }
    }
    if (range != std::vector<std::u16string>(3)) {
        ModalWatcher typist;
        typist.range = range;
        menu(Command::Range);
        chosen.rangeDialogs = typist.rangeDialogs;
        chosen.refused = typist.messages;
        chosen.refusalOwners = typist.owners;
    }
    return chosen;
}

// The window against bin2db.exe: the options chosen in the menu and typed
// in the range dialog, the field typed character by character, Load, and
// Memo1 holds exactly
// what bin2db.exe writes for the same file and options; or, where bin2db
// refuses them, the error box says what it says, and Memo1 is empty.
class Win32AgainstBin2db : public Win32Window, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(Win32AgainstBin2db, WritesWhatBin2dbWritesForTheSameOptions) {
    const std::vector<std::string>& args = GetParam();
    const std::filesystem::path input = orvant::test::WriteFile(dir_ / "in.bin", orvant::test::WindowOptionInput());
    const Bin2dbRun expected = RunBin2db(args, input, dir_.Path());

    const Chosen chosen = ChooseOptions(*form_, args);
    ASSERT_EQ(chosen.rangeDialogs, 1);
    // A number refused at OK is what bin2db refuses.
    if (!chosen.refused.empty()) {
        ASSERT_TRUE(expected.err.starts_with("bin2db: ")) << expected.err;
        const std::string message = expected.err.substr(8, expected.err.find_first_of("\r\n") - 8);
        EXPECT_EQ(chosen.refused, std::vector<std::string>{orvant::WithClosingPeriod(message)});
        EXPECT_EQ(chosen.refusalOwners, std::vector<std::string>{orvant::layout::kRangeCaption.hu}) << "over the dialog";
        EXPECT_NE(expected.status, 0u);
        return;
    }
    ModalWatcher watcher;
    watcher.answer = orvant::ToUtf16(input.string());
    ::SetWindowTextW(form_->Memo1, L"earlier output");
    ClickLoad();
    if (expected.status == 0) {
        EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
        EXPECT_EQ(Text(form_->Memo1), expected.out);
    } else {
        // "bin2db: MESSAGE", and for a usage error a line that points at
        // --help.
        ASSERT_TRUE(expected.err.starts_with("bin2db: ")) << expected.err;
        const std::string message = expected.err.substr(8, expected.err.find_first_of("\r\n") - 8);
        EXPECT_EQ(watcher.messages, std::vector<std::string>{orvant::WithClosingPeriod(message)});
        EXPECT_EQ(Text(form_->Memo1), "");
    }
}

// Every form and every syntax, but not every pair, as the Qt window's test
// takes them: a window and a program start take seconds each under Wine.
INSTANTIATE_TEST_SUITE_P(Table, Win32AgainstBin2db, testing::ValuesIn(orvant::test::FewerWindowOptionCases()),
                         [](const auto& row) {
                             std::string name;
                             for (const std::string& arg : row.param)
                                 for (const char c : arg)
                                     name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + "_" + std::to_string(row.index);
                         });

// Posts WM_DROPFILES with `paths`, as the shell does, and lets the
// program's loop take it.
void DropFiles(HWND form, const std::vector<std::string>& paths) {
    std::u16string names;
    for (const std::string& path : paths)
        names += orvant::ToUtf16(path) + u'\0';
    names += u'\0';
    const HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(char16_t));
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(names.begin(), names.end(), reinterpret_cast<char16_t*>(drop + 1));
    ::GlobalUnlock(memory);
    ::PostMessageW(form, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    Pump(form);
}

// A dropped file loads with the choices the controls hold; several load
// each under the label of its name, as bin2db writes them; a folder is an
// error.
TEST_F(Win32Window, DroppedFilesLoadEachUnderItsName) {
    const HWND form = form_->Handle();
    EXPECT_TRUE(::GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    const std::string three =
        orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0x90}).string();
    SetField("2");
    ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(orvant::menu::Command::LowerCase), 0), 0);
    ModalWatcher watcher;
    DropFiles(form, {three});
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $4d, $5a\r\n\t\tdb\t $90\r\n");
    const std::string other = orvant::test::WriteFile(dir_ / "other-1.bin", orvant::test::Bytes{0x01}).string();
    DropFiles(form, {three, other});
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_EQ(Text(form_->Memo1),
              "three_bin:\r\n\t\tdb\t $4d, $5a\r\n\t\tdb\t $90\r\nthree_bin_end:\r\nthree_bin_size:\tequ\t3\r\n"
              "other_1_bin:\r\n\t\tdb\t $01\r\nother_1_bin_end:\r\nother_1_bin_size:\tequ\t1\r\n");
    DropFiles(form, {three, three});
    EXPECT_EQ(watcher.messages,
              std::vector<std::string>{"'three.bin' and 'three.bin' would both define 'three_bin': rename one."});
    EXPECT_EQ(Text(form_->Memo1), "");
    DropFiles(form, {dir_.Path().string()});
    ASSERT_EQ(watcher.messages.size(), 2u);
    EXPECT_TRUE(watcher.messages.back().starts_with("Cannot open file \"" + dir_.Path().string() + "\". "))
        << watcher.messages.back();
    EXPECT_EQ(Text(form_->Memo1), "");
    EXPECT_EQ(watcher.fileDialogs, 0);
}

// A made text of `lines` lines of kWidth characters, each "; line " and its
// number in 14 digits, then CR LF: a text of any size that costs nothing.
class NumberedLines : public orvant::MadeText {
public:
    static constexpr std::uint64_t kWidth = 24;
    explicit NumberedLines(std::uint64_t lines) : lines_(lines) {}

    [[nodiscard]] static std::string Line(std::uint64_t line) {
        // Built piece by piece: GCC 12 warns falsely about overlap in a + chain.
        const std::string digits = std::to_string(line);
        std::string text = "; line ";
        text.append(14 - std::min<std::size_t>(digits.size(), 14), '0').append(digits).append("\r\n");
        return text;
    }
    [[nodiscard]] std::uint64_t Size() const override { return lines_ * kWidth; }
    [[nodiscard]] std::uint64_t LineCount() const override { return lines_; }
    [[nodiscard]] std::uint64_t LineStart(std::uint64_t line) const override { return line * kWidth; }
    [[nodiscard]] std::uint64_t LineOf(std::uint64_t position) const override { return position / kWidth; }
    void Read(std::uint64_t position, std::span<char> out) const override {
        for (char& c : out) {
            c = Line(position / kWidth)[static_cast<std::size_t>(position % kWidth)];
            ++position;
        }
    }

private:
    std::uint64_t lines_;
};

// The text on the clipboard; empty when there is none.
std::u16string ClipboardText(HWND owner) {
    std::u16string text;
    if (!::OpenClipboard(owner))
        return text;
    if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const char16_t*>(::GlobalLock(data));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

// Marks the clipboard, so that a copy that does not come shows.
void MarkClipboard(HWND owner) { orvant::win::SetClipboardText(owner, u"no copy yet"); }

// A text larger than any memory is shown at once, and Ctrl+End paints its
// last line; copying it all is out of memory, from the menu and from the
// area itself, and the area keeps it.
TEST_F(Win32Window, ATextOfAnySizeShowsAtOnceButCopiesOnlyWhereMemoryAllows) {
    constexpr std::uint64_t lines = std::uint64_t{1} << 56;  // 2^61 characters and more
    orvant::win::Win32TextArea area(form_->Memo1);
    area.Show(std::make_shared<NumberedLines>(lines));
    const auto* control = orvant::win::TextAreaControl::Of(form_->Memo1);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(static_cast<std::uint64_t>(::SendMessageW(form_->Memo1, EM_GETLINECOUNT, 0, 0)),
              std::min<std::uint64_t>(lines + 1, static_cast<std::uint64_t>(std::numeric_limits<LRESULT>::max())));
    ::SetFocus(form_->Memo1);
    Press(form_->Handle(), "Ctrl+End");
    const std::vector<orvant::ShownRow>& rows = control->PaintedRows();
    ASSERT_GE(rows.size(), 2u);
    const orvant::ShownRow& last = rows[rows.size() - 2];
    EXPECT_EQ(last.line, lines - 1);
    ASSERT_EQ(last.runs.size(), 1u);
    EXPECT_EQ(orvant::ToUtf8(last.runs.front().text), NumberedLines::Line(lines - 1).substr(0, 22));

    ModalWatcher watcher;
    MarkClipboard(form_->Handle());
    ::SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(orvant::menu::Command::CopyAll), 0), 0);
    EXPECT_EQ(watcher.messages, std::vector<std::string>{"Out of memory."});
    try {
        area.CopyAll();
        ADD_FAILURE() << "copied a text larger than memory";
    } catch (const orvant::Exception& e) {
        EXPECT_STREQ(e.what(), "Out of memory");
    }
    EXPECT_EQ(ClipboardText(form_->Handle()), u"no copy yet");
    EXPECT_EQ(control->Buffer().Size(), lines * NumberedLines::kWidth);
}

// `count` random bytes, the same for the same seed.
orvant::test::Bytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    orvant::test::Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random() >> 24);
    return bytes;
}

// Where line `line` of a CR LF text starts, and where its text ends.
std::size_t LineStartOf(const std::string& text, std::size_t line) {
    std::size_t at = 0;
    for (; line > 0; --line)
        at = text.find("\r\n", at) + 2;
    return at;
}
std::size_t LineEndOf(const std::string& text, std::size_t line) { return text.find("\r\n", LineStartOf(text, line)); }

// The text area with lines loaded in it, worked on through the program's
// own loop step: keys, typed characters and the mouse.
class Win32TextAreaTest : public Win32Window {
protected:
    // Loads `bytes` with bin2db's `args` chosen in the window; returns what
    // bin2db.exe writes for them.
    std::string Load(const orvant::test::Bytes& bytes, const std::vector<std::string>& args) {
        const std::filesystem::path input = orvant::test::WriteFile(dir_ / "lines.bin", bytes);
        const Bin2dbRun expected = RunBin2db(args, input, dir_.Path());
        EXPECT_EQ(expected.status, 0u) << expected.err;
        const Chosen chosen = ChooseOptions(*form_, args);
        EXPECT_TRUE(chosen.refused.empty());
        ModalWatcher watcher;
        form_->OpenFile(input.string());
        EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
        EXPECT_EQ(Text(form_->Memo1), expected.out);
        ::SetFocus(form_->Memo1);
        Pump(form_->Handle());
        return expected.out;
    }

    [[nodiscard]] const orvant::win::TextAreaControl& Area() const {
        return *orvant::win::TextAreaControl::Of(form_->Memo1);
    }

    // The first row painted of line `line`, or null.
    [[nodiscard]] const orvant::ShownRow* PaintedRowOf(std::uint64_t line) const {
        for (const orvant::ShownRow& row : Area().PaintedRows())
            if (row.line == line)
                return &row;
        return nullptr;
    }

    // A mouse message to Memo1 through the loop step, at `x` in the row of
    // `y`.
    void Mouse(UINT message, WPARAM keys, int x, int y) {
        MSG msg{form_->Memo1, message, keys, MAKELPARAM(x, y), 0, {}};
        Process(form_->Handle(), msg);
        Pump(form_->Handle());
    }

    // One step: "type:TEXT" types TEXT as WM_CHAR messages, a CR as the
    // Enter key; "press:LINE" presses the left button 10 pixels into the
    // first painted row of LINE; "dragdown:N" moves the held mouse below
    // the area N times, "release" lets go; "sel:L.C-L.C" selects from line
    // L's column C to another with EM_SETSEL; anything else is a key Press
    // takes.
    void Step(std::string_view step) {
        const HWND form = form_->Handle();
        const auto number = [](std::string_view text) { return static_cast<std::size_t>(std::stoul(std::string(text))); };
        if (step.starts_with("type:")) {
            for (const char c : step.substr(5)) {
                if (c == '\r') {
                    Press(form, "Enter");
                    continue;
                }
                MSG msg{::GetFocus(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1, 0, {}};
                Process(form, msg);
                Pump(form);
            }
        } else if (step.starts_with("press:")) {
            const orvant::ShownRow* row = PaintedRowOf(number(step.substr(6)));
            ASSERT_NE(row, nullptr) << step;
            Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 10, row->y + 2);
        } else if (step.starts_with("dragdown:")) {
            RECT client{};
            ::GetClientRect(form_->Memo1, &client);
            for (std::size_t n = number(step.substr(9)); n > 0; --n)
                Mouse(WM_MOUSEMOVE, MK_LBUTTON, 40, client.bottom + 10);
        } else if (step == "release") {
            Mouse(WM_LBUTTONUP, 0, 40, 10);
        } else if (step.starts_with("sel:")) {
            const auto at = [&](std::string_view place) {
                const std::size_t dot = place.find('.');
                const auto start = ::SendMessageW(form_->Memo1, EM_LINEINDEX, number(place.substr(0, dot)), 0);
                return static_cast<WPARAM>(start) + number(place.substr(dot + 1));
            };
            const std::size_t dash = step.find('-');
            ::SendMessageW(form_->Memo1, EM_SETSEL, at(step.substr(4, dash - 4)),
                           static_cast<LPARAM>(at(step.substr(dash + 1))));
            Pump(form);
        } else {
            Press(form, step);
        }
    }

    // The selection, as EM_GETSEL gives it.
    [[nodiscard]] std::pair<std::size_t, std::size_t> Selection() const {
        DWORD start = 0, end = 0;
        ::SendMessageW(form_->Memo1, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
};

// Ctrl+End through the loop shows the text's end: its last row painted is
// bin2db's last line; the whole text then copies as bin2db writes it, for
// lines of one length and of several (decimal values, a label and its
// size, offsets, a short last line).
struct EndCase {
    const char* name;
    std::size_t bytes;
    std::vector<std::string> args;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const EndCase kEndCases[] = {
    {"SixteenBytesALine", 4096, {"-n", "16"}},
    {"ShortLastLine", 1001, {"-n", "16"}},
    {"DecimalLabelOffsetsAndAShortLastLine", 2003, {"--base", "dec", "--offsets", "--label", "data", "-n", "7"}},
    {"BinaryThreeALine", 700, {"--base", "bin", "-n", "3"}},
    {"GasWordsFiveALine", 1502, {"--syntax", "gas", "-w", "2", "-n", "5", "--label", "words"}},
    {"OneLine", 5, {"-n", "16"}},
};

class Win32TextEnd : public Win32TextAreaTest, public testing::WithParamInterface<EndCase> {};

TEST_P(Win32TextEnd, CtrlEndPaintsTheLastLineAndTheWholeTextCopies) {
    const EndCase& c = GetParam();
    const std::string text = Load(RandomBytes(c.bytes, 11), c.args);
    const HWND form = form_->Handle();
    ASSERT_GE(text.size(), 4u);
    const std::size_t lastStart = text.rfind("\r\n", text.size() - 3) == std::string::npos
                                      ? 0
                                      : text.rfind("\r\n", text.size() - 3) + 2;
    const std::string lastLine = text.substr(lastStart, text.size() - 2 - lastStart);
    const std::uint64_t paints = Area().Paints();
    Press(form, "Ctrl+End");
    EXPECT_GT(Area().Paints(), paints);
    EXPECT_EQ(Selection(), std::pair(text.size(), text.size()));
    // The last row is the empty line after the last CR LF; the one above it
    // is the last line, whose runs are its text between its tabs.
    const std::vector<orvant::ShownRow>& rows = Area().PaintedRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.back().start, text.size());
    const orvant::ShownRow& last = rows[rows.size() - 2];
    EXPECT_EQ(last.start, lastStart);
    EXPECT_EQ(last.end, lastStart + lastLine.size());
    std::string shown;
    for (const orvant::ShownRun& run : last.runs)
        shown += orvant::ToUtf8(run.text);
    std::string untabbed = lastLine;
    std::erase(untabbed, '\t');
    EXPECT_EQ(shown, untabbed);
    EXPECT_EQ(orvant::ToUtf8(Area().Buffer().Read(last.start, last.end - last.start)), lastLine);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (lines > rows.size()) {
        EXPECT_GT(::SendMessageW(form_->Memo1, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    }

    MarkClipboard(form);
    Press(form, "Ctrl+Shift+C");
    EXPECT_EQ(orvant::ToUtf8(ClipboardText(form)), text);
}

INSTANTIATE_TEST_SUITE_P(Table, Win32TextEnd, testing::ValuesIn(kEndCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A selection made from painted rows past the last one painted, with the
// keys, the mouse or EM_SETSEL, copies (Ctrl+C, Ctrl+Insert) as the same
// slice of bin2db's text.
struct SelectionCase {
    const char* name;
    std::vector<std::string_view> steps;
    std::size_t startLine;  // where the selection starts
    std::optional<std::size_t> startColumn;  // none: anywhere on that line
    std::string_view copy;  // the key that copies
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

const SelectionCase kSelectionCases[] = {
    {"ShiftPageDown", {"Ctrl+Home", "Down", "Down", "Right", "Right", "Right", "Shift+PageDown", "Shift+PageDown",
                       "Shift+Down", "Shift+End"}, 2, 3, "Ctrl+C"},
    {"ShiftCtrlEnd", {"Ctrl+Home", "Down", "Right", "Ctrl+Shift+End"}, 1, 1, "Ctrl+Insert"},
    {"MouseDraggedBelowTheArea", {"press:3", "dragdown:30", "release"}, 3, std::nullopt, "Ctrl+C"},
    {"EmSetSel", {"sel:1.5-200.7"}, 1, 5, "Ctrl+C"},
    {"EmSetSelBackwards", {"sel:150.2-4.9"}, 4, 9, "Ctrl+Insert"},
};

class Win32TextSelection : public Win32TextAreaTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(Win32TextSelection, CopiesTheSameSliceOfBin2dbsText) {
    const SelectionCase& c = GetParam();
    const std::string text = Load(RandomBytes(256 * 16 + 5, 3), {"-n", "16"});
    const HWND form = form_->Handle();
    ASSERT_FALSE(Area().PaintedRows().empty());
    const std::uint64_t paintedEnd = Area().PaintedRows().back().end;
    for (const std::string_view step : c.steps)
        Step(step);
    const auto [start, end] = Selection();
    EXPECT_EQ(::SendMessageW(form_->Memo1, EM_LINEFROMCHAR, start, 0), static_cast<LRESULT>(c.startLine));
    if (c.startColumn) {
        EXPECT_EQ(start, LineStartOf(text, c.startLine) + *c.startColumn);
    }
    EXPECT_GT(end, paintedEnd) << "the selection ends past what was painted";
    EXPECT_LT(start, paintedEnd);
    MarkClipboard(form);
    Press(form, c.copy);
    EXPECT_EQ(orvant::ToUtf8(ClipboardText(form)), text.substr(start, end - start));
}

INSTANTIATE_TEST_SUITE_P(Table, Win32TextSelection, testing::ValuesIn(kSelectionCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Edits typed through the loop at the text's start, in its middle and at
// its end, saved (Ctrl+S): the file holds bin2db's text with the same
// edits, written out here.
struct EditCase {
    const char* name;
    std::vector<std::string_view> steps;
    std::string (*edited)(std::string lines);
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

const EditCase kEditCases[] = {
    {"TypedAtTheStart", {"Ctrl+Home", "type:start:\r"}, [](std::string t) { return t.insert(0, "start:\r\n"); }},
    {"TypedInTheMiddle", {"Ctrl+Home", "Down", "Down", "Down", "Down", "Down", "End", "Back", "Back", "Back", "type:$00"},
     [](std::string t) { return t.replace(LineEndOf(t, 5) - 3, 3, "$00"); }},
    {"TypedAtTheEnd", {"Ctrl+End", "type:end:\r"}, [](std::string t) { return t + "end:\r\n"; }},
    {"BackspaceOverTheLastLineEnd", {"Ctrl+End", "Back", "Back"}, [](std::string t) { return t.substr(0, t.size() - 3); }},
    {"DeleteAtTheStartOfALine", {"Ctrl+Home", "Down", "Down", "Delete", "Delete", "type:x"},
     [](std::string t) {
         const std::size_t at = LineStartOf(t, 2);
         t.erase(at, 2);
         return t.insert(at, 1, 'x');
     }},
    // Written from the text's end back, so that each place is the
    // original's.
    {"EverywhereWithALineSplitInTheMiddle",
     {"Ctrl+End", "type:; end", "Ctrl+Home", "type:; start\r", "Down", "Down", "Right", "Right", "type:\r", "Down",
      "Down", "Down", "End", "type:, $FF"},
     [](std::string t) {
         t += "; end";
         t.insert(LineEndOf(t, 5), ", $FF");
         t.insert(LineStartOf(t, 2) + 2, "\r\n");
         return t.insert(0, "; start\r\n");
     }},
    {"TypedAndUndone", {"Ctrl+Home", "Down", "type:abc", "Ctrl+Z"}, [](std::string t) { return t; }},
    {"UndoneAndRedone", {"Ctrl+End", "type:xyz", "Ctrl+Z", "Ctrl+Y"}, [](std::string t) { return t + "xyz"; }},
};

class Win32TextEdits : public Win32TextAreaTest, public testing::WithParamInterface<EditCase> {};

TEST_P(Win32TextEdits, SaveWritesBin2dbsTextWithTheEdits) {
    const EditCase& c = GetParam();
    const std::string text = Load(RandomBytes(60 * 16 + 9, 5), {"-n", "16"});
    for (const std::string_view step : c.steps)
        Step(step);
    const std::string expected = c.edited(text);
    EXPECT_EQ(Text(form_->Memo1), expected);
    ModalWatcher watcher;
    const std::filesystem::path saved = dir_ / "edited.asm";
    watcher.answer = orvant::ToUtf16(saved.string());
    Press(form_->Handle(), "Ctrl+S");
    EXPECT_EQ(watcher.fileDialogs, 1);
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_EQ(ReadWhole(saved), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Win32TextEdits, testing::ValuesIn(kEditCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A line wider than the area wraps into several rows on screen, none wider
// than the area, yet it is one line: selected by its index and length it
// copies whole, and all of the text copies as bin2db writes it.
TEST_F(Win32TextAreaTest, ALineWiderThanTheAreaWrapsYetCopiesAsOneLine) {
    const std::string text = Load(RandomBytes(64 * 5, 9), {"-n", "64"});
    const HWND form = form_->Handle();
    const std::vector<orvant::ShownRow>& rows = Area().PaintedRows();
    ASSERT_FALSE(rows.empty());
    std::size_t ofFirst = 0;
    for (const orvant::ShownRow& row : rows)
        ofFirst += row.line == 0 ? 1 : 0;
    EXPECT_GE(ofFirst, 2u) << "the first line shows on more than one row";
    EXPECT_EQ(::SendMessageW(form_->Memo1, EM_GETLINECOUNT, 0, 0), 6);
    const LRESULT length = ::SendMessageW(form_->Memo1, EM_LINELENGTH, 0, 0);
    EXPECT_EQ(static_cast<std::size_t>(length), LineEndOf(text, 0));
    const LRESULT second = ::SendMessageW(form_->Memo1, EM_LINEINDEX, 1, 0);
    EXPECT_EQ(static_cast<std::size_t>(second), LineStartOf(text, 1));
    ::SendMessageW(form_->Memo1, EM_SETSEL, static_cast<WPARAM>(second),
                   second + ::SendMessageW(form_->Memo1, EM_LINELENGTH, static_cast<WPARAM>(second), 0));
    MarkClipboard(form);
    Press(form, "Ctrl+C");
    EXPECT_EQ(orvant::ToUtf8(ClipboardText(form)), text.substr(LineStartOf(text, 1), LineEndOf(text, 1) - LineStartOf(text, 1)));
    // EM_GETLINE gives the same line.
    std::u16string line(1024, u'\0');
    line[0] = static_cast<char16_t>(line.size());
    line.resize(static_cast<std::size_t>(::SendMessageW(form_->Memo1, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line.data()))));
    EXPECT_EQ(orvant::ToUtf8(line), text.substr(LineStartOf(text, 1), LineEndOf(text, 1) - LineStartOf(text, 1)));
    MarkClipboard(form);
    Press(form, "Ctrl+Shift+C");
    EXPECT_EQ(orvant::ToUtf8(ClipboardText(form)), text);
}

// The wheel scrolls by the system's lines a notch, gathering part turns;
// the scroll bar's arrows and page areas scroll a row and a page less one;
// a double click selects the word under it.
TEST_F(Win32TextAreaTest, TheWheelAndTheBarScrollAndADoubleClickSelectsAWord) {
    const std::string text = Load(RandomBytes(256 * 16, 13), {"-n", "16"});
    const HWND memo = form_->Memo1, form = form_->Handle();
    const auto top = [&] { return ::SendMessageW(memo, EM_GETFIRSTVISIBLELINE, 0, 0); };
    UINT notch = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &notch, 0);
    RECT box{};
    ::GetWindowRect(memo, &box);
    const auto wheel = [&](int delta) {
        MSG msg{memo, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))),
                MAKELPARAM(box.left + 20, box.top + 20), 0, {}};
        Process(form, msg);
        Pump(form);
    };
    wheel(-WHEEL_DELTA);
    EXPECT_EQ(top(), static_cast<LRESULT>(notch));
    wheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(top(), static_cast<LRESULT>(notch)) << "half a notch waits for its other half";
    wheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(top(), static_cast<LRESULT>(2 * notch));
    wheel(2 * WHEEL_DELTA);
    EXPECT_EQ(top(), 0);
    ::SendMessageW(memo, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(top(), 1);
    const int page = static_cast<int>(Area().PaintedRows().size());
    ::SendMessageW(memo, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GE(top(), 1 + page - 3);
    EXPECT_LE(top(), 1 + page - 1);
    ::SendMessageW(memo, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(top(), 0);
    Pump(form);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(memo, SB_VERT, &info));
    EXPECT_EQ(info.nMax, 256) << "a line for each of the text's, the empty last one too, from 0";
    EXPECT_EQ(info.nPos, 0);

    // "db" on line 2, from its 'd'.
    const std::size_t d = LineStartOf(text, 2) + 2;
    const LRESULT point = ::SendMessageW(memo, EM_POSFROMCHAR, d, 0);
    ASSERT_NE(point, -1);
    const int x = static_cast<short>(LOWORD(point)) + 1, y = static_cast<short>(HIWORD(point)) + 1;
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    Mouse(WM_LBUTTONUP, 0, x, y);
    Mouse(WM_LBUTTONDBLCLK, MK_LBUTTON, x, y);
    Mouse(WM_LBUTTONUP, 0, x, y);
    EXPECT_EQ(Selection(), std::pair(d, d + 2));
    EXPECT_EQ(text.substr(d, 2), "db");
}

// What Memo1 tells its parent, by notification code.
class Notifications {
public:
    explicit Notifications(HWND form, HWND memo) : form_(form), memo_(memo) {
        ::SetWindowSubclass(form_, Count, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~Notifications() { ::RemoveWindowSubclass(form_, Count, 0); }
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    [[nodiscard]] int Of(WORD code) const { return static_cast<int>(std::count(codes_.begin(), codes_.end(), code)); }
    void Clear() { codes_.clear(); }

private:
    static LRESULT CALLBACK Count(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
        auto* const me = reinterpret_cast<Notifications*>(self);
        if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == me->memo_ &&
            LOWORD(wParam) == static_cast<WORD>(::GetDlgCtrlID(me->memo_)))
            me->codes_.push_back(HIWORD(wParam));
        return ::DefSubclassProc(hwnd, message, wParam, lParam);
    }

    HWND form_, memo_;
    std::vector<WORD> codes_;
};

// The edit control's messages, the clipboard's, the context menu's
// commands and typed characters, on a short text: the text, the selection,
// what can be undone, the modified flag and the EN_CHANGE sent.
struct MessageCase {
    const char* name;
    const char* start;  // Memo1's text first, with the caret at its end
    std::vector<std::string_view> steps;
    const char* text;   // UTF-8
    std::pair<DWORD, DWORD> selection;
    int changes;
    bool canUndo;
    bool modified;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

const MessageCase kMessageCases[] = {
    {"ReplaceSelReplacesTheSelection", "abcdef", {"sel:1,3", "replace:XY"}, "aXYdef", {3, 3}, 1, true, true},
    {"ReplaceSelThatCannotBeUndone", "abcdef", {"sel:0,0", "replace0:Q\n"}, "Q\r\nabcdef", {3, 3}, 1, false, true},
    {"SetSelToMinusOneSelectsToTheEnd", "abcdef", {"sel:2,-1"}, "abcdef", {2, 6}, 0, false, false},
    {"SetSelFromMinusOneDropsTheSelection", "abcdef", {"sel:1,4", "sel:-1,0"}, "abcdef", {4, 4}, 0, false, false},
    {"SetSelBackwardsAndPastTheEnd", "abcdef", {"sel:9,2"}, "abcdef", {2, 6}, 0, false, false},
    {"SetSelInsideALineEndSnapsBeforeIt", "ab\r\ncd", {"sel:3,3"}, "ab\r\ncd", {2, 2}, 0, false, false},
    {"CutThenPaste", "abcdef", {"sel:0,2", "cut", "sel:4,4", "paste"}, "cdefab", {6, 6}, 2, true, true},
    {"CopyThenPasteOverASelection", "abcdef", {"sel:0,3", "copy", "sel:3,6", "paste"}, "abcabc", {6, 6}, 1, true, true},
    {"ClearThenUndo", "abcdef", {"sel:1,5", "clear", "undo"}, "abcdef", {1, 5}, 2, false, true},
    {"UndoMessagesAlike", "abcdef", {"char:xy", "emundo"}, "abcdef", {6, 6}, 3, false, true},
    {"TypedSurrogatePair", "ab", {"char:\xF0\x9F\x98\x80"}, "ab\xF0\x9F\x98\x80", {4, 4}, 1, true, true},
    {"BackspaceTakesAPairWhole", "ab", {"char:\xF0\x9F\x98\x80", "key:Back"}, "ab", {2, 2}, 2, true, true},
    {"EnterTypesALineEnd", "ab", {"key:Enter", "char:x"}, "ab\r\nx", {5, 5}, 2, true, true},
    {"BackspaceTakesALineEndWhole", "ab\r\n", {"key:Back"}, "ab", {2, 2}, 1, true, true},
    {"CtrlBackspaceTakesAWord", "ab cd", {"key:Ctrl+Back"}, "ab ", {3, 3}, 1, true, true},
    {"CtrlKeysCopyCutPasteUndo", "abcdef", {"sel:0,2", "key:Ctrl+X", "key:Ctrl+End", "key:Ctrl+V", "key:Ctrl+Z"},
     "cdef", {4, 4}, 3, true, true},
    {"ShiftDeleteCutsShiftInsertPastes", "abcdef", {"sel:0,1", "key:Shift+Delete", "key:End", "key:Shift+Insert"},
     "bcdefa", {6, 6}, 2, true, true},
    {"ContextMenuItems", "abcdef", {"sel:0,2", "menu:Cut", "menu:Paste", "menu:SelectAll", "menu:Delete"}, "", {0, 0}, 3,
     true, true},
    {"SetTextIsNoEdit", "abcdef", {"char:x", "settext:xyz"}, "xyz", {0, 0}, 1, false, false},
    {"SetModify", "abcdef", {"modify"}, "abcdef", {6, 6}, 0, false, true},
    {"LimitTextKeepsWhatIsTyped", "abcdef", {"limit:8", "char:12345"}, "abcdef12", {8, 8}, 2, true, true},
    {"ReadOnlyTakesNoEdit", "abcdef", {"readonly", "char:z", "key:Back", "sel:0,2", "cut", "paste"}, "abcdef", {0, 2},
     0, false, false},
};

class Win32TextMessages : public Win32Window, public testing::WithParamInterface<MessageCase> {};

TEST_P(Win32TextMessages, ActAsAnEditControlsDo) {
    const MessageCase& c = GetParam();
    const HWND memo = form_->Memo1, form = form_->Handle();
    ::SetWindowTextW(memo, orvant::Wide(orvant::ToUtf16(c.start)));
    const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(memo));
    ::SendMessageW(memo, EM_SETSEL, end, static_cast<LPARAM>(end));
    ::SetFocus(memo);
    MarkClipboard(form);
    Notifications notified(form, memo);
    for (const std::string_view step : c.steps) {
        const std::string_view arg = step.substr(std::min(step.find(':') + 1, step.size()));
        if (step.starts_with("sel:")) {
            const std::size_t comma = arg.find(',');
            ::SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(std::stoi(std::string(arg.substr(0, comma)))),
                           std::stoi(std::string(arg.substr(comma + 1))));
        } else if (step.starts_with("replace")) {
            ::SendMessageW(memo, EM_REPLACESEL, step.starts_with("replace0") ? FALSE : TRUE,
                           reinterpret_cast<LPARAM>(orvant::Wide(orvant::ToUtf16(arg))));
        } else if (step.starts_with("settext:")) {
            ::SetWindowTextW(memo, orvant::Wide(orvant::ToUtf16(arg)));
        } else if (step.starts_with("char:")) {
            for (const char16_t unit : orvant::ToUtf16(arg)) {
                MSG msg{memo, WM_CHAR, unit, 1, 0, {}};
                Process(form, msg);
            }
            Pump(form);
        } else if (step.starts_with("key:")) {
            Press(form, arg);
        } else if (step.starts_with("menu:")) {
            using orvant::textmenu::Command;
            const Command command = arg == "Cut"        ? Command::Cut
                                    : arg == "Paste"    ? Command::Paste
                                    : arg == "Delete"   ? Command::Delete
                                    : arg == "SelectAll" ? Command::SelectAll
                                                         : Command::None;
            ASSERT_NE(command, Command::None) << step;
            ::SendMessageW(memo, WM_COMMAND, static_cast<WPARAM>(command), 0);
        } else if (step.starts_with("limit:")) {
            ::SendMessageW(memo, EM_SETLIMITTEXT, static_cast<WPARAM>(std::stoi(std::string(arg))), 0);
        } else if (step == "cut" || step == "copy" || step == "paste" || step == "clear" || step == "undo") {
            ::SendMessageW(memo, step == "cut" ? WM_CUT : step == "copy" ? WM_COPY : step == "paste" ? WM_PASTE
                                 : step == "clear" ? WM_CLEAR : WM_UNDO, 0, 0);
        } else if (step == "emundo") {
            EXPECT_EQ(::SendMessageW(memo, EM_UNDO, 0, 0), TRUE);
        } else if (step == "modify") {
            ::SendMessageW(memo, EM_SETMODIFY, TRUE, 0);
        } else if (step == "readonly") {
            ::SendMessageW(memo, EM_SETREADONLY, TRUE, 0);
        } else {
            FAIL() << "unknown step " << step;
        }
    }
    EXPECT_EQ(Text(memo), c.text);
    DWORD start = 0, stop = 0;
    const LRESULT both = ::SendMessageW(memo, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&stop));
    EXPECT_EQ(std::pair(start, stop), c.selection);
    EXPECT_EQ(both, MAKELRESULT(start, stop));
    EXPECT_EQ(notified.Of(EN_CHANGE), c.changes);
    EXPECT_EQ(::SendMessageW(memo, EM_CANUNDO, 0, 0) != 0, c.canUndo);
    EXPECT_EQ(::SendMessageW(memo, EM_GETMODIFY, 0, 0) != 0, c.modified);
}

INSTANTIATE_TEST_SUITE_P(Table, Win32TextMessages, testing::ValuesIn(kMessageCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The line messages count the text's lines, ended by CR LF.
struct LineMessageCase {
    UINT message;
    WPARAM wParam;
    LRESULT result;
};

TEST_F(Win32Window, TheLineMessagesCountTheTextsLines) {
    const HWND memo = form_->Memo1;
    ::SetWindowTextW(memo, L"ab\r\ncde\r\n\r\nf");
    ::SendMessageW(memo, EM_SETSEL, 5, 6);  // in "cde"
    const auto minus = static_cast<WPARAM>(-1);
    const LineMessageCase cases[] = {
        {EM_GETLINECOUNT, 0, 4},   {EM_LINEINDEX, 0, 0},     {EM_LINEINDEX, 1, 4},     {EM_LINEINDEX, 3, 11},
        {EM_LINEINDEX, 4, -1},     {EM_LINEINDEX, minus, 4}, {EM_LINELENGTH, 0, 2},    {EM_LINELENGTH, 5, 3},
        {EM_LINELENGTH, 9, 0},     {EM_LINELENGTH, 12, 1},   {EM_LINELENGTH, 13, 0},   {EM_LINELENGTH, minus, 2},
        {EM_LINEFROMCHAR, 0, 0},   {EM_LINEFROMCHAR, 2, 0},  {EM_LINEFROMCHAR, 4, 1},  {EM_LINEFROMCHAR, 11, 3},
        {EM_LINEFROMCHAR, 99, 3},  {EM_LINEFROMCHAR, minus, 1}, {EM_GETFIRSTVISIBLELINE, 0, 0},
        {WM_GETTEXTLENGTH, 0, 12},
    };
    for (const LineMessageCase& c : cases)
        EXPECT_EQ(::SendMessageW(memo, c.message, c.wParam, 0), c.result) << std::hex << c.message << " " << c.wParam;
    // EM_GETLINE: the first WORD says the room; no NUL is written.
    std::array<char16_t, 8> line{};
    line.fill(u'#');
    line[0] = 2;
    EXPECT_EQ(::SendMessageW(memo, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line.data())), 2);
    EXPECT_EQ(std::u16string(line.data(), 3), u"cd#");
    line[0] = 8;
    EXPECT_EQ(::SendMessageW(memo, EM_GETLINE, 2, reinterpret_cast<LPARAM>(line.data())), 0);
    EXPECT_EQ(::SendMessageW(memo, EM_GETLINE, 7, reinterpret_cast<LPARAM>(line.data())), 0);
    // EM_POSFROMCHAR: where a character is drawn, a line's start below
    // the one above it.
    const auto at = [&](WPARAM index) {
        const LRESULT point = ::SendMessageW(memo, EM_POSFROMCHAR, index, 0);
        return std::pair(static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point)));
    };
    EXPECT_EQ(at(4).first, at(0).first);
    EXPECT_GT(at(4).second, at(0).second);
    EXPECT_GT(at(1).first, at(0).first);
    EXPECT_EQ(at(1).second, at(0).second);
    // WM_GETTEXT cuts at its room, NUL included.
    std::array<wchar_t, 4> some{};
    EXPECT_EQ(::SendMessageW(memo, WM_GETTEXT, some.size(), reinterpret_cast<LPARAM>(some.data())), 3);
    EXPECT_EQ(std::wstring(some.data()), L"ab\r");
}

// The area tells its parent of the focus, as an edit control does, and
// shows its context menu's items enabled where they can act.
TEST_F(Win32Window, TheAreaTellsOfTheFocusAndItsMenuShowsWhatCanAct) {
    const HWND memo = form_->Memo1;
    Notifications notified(form_->Handle(), memo);
    ::SetFocus(memo);
    EXPECT_EQ(notified.Of(EN_SETFOCUS), 1);
    ::SetFocus(form_->Edit1);
    EXPECT_EQ(notified.Of(EN_KILLFOCUS), 1);

    using orvant::textmenu::Command;
    const auto* area = orvant::win::TextAreaControl::Of(memo);
    ASSERT_NE(area, nullptr);
    const auto enabled = [&](Command command) {
        const HMENU menu = area->MakeContextMenu();
        const UINT state = ::GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND);
        ::DestroyMenu(menu);
        return !(state & (MF_GRAYED | MF_DISABLED));
    };
    ::SetWindowTextW(memo, L"abc");
    ::SendMessageW(memo, EM_SETSEL, 1, 1);
    ::OpenClipboard(form_->Handle());
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(enabled(Command::Undo));
    EXPECT_FALSE(enabled(Command::Cut));
    EXPECT_FALSE(enabled(Command::Copy));
    EXPECT_FALSE(enabled(Command::Paste));
    EXPECT_FALSE(enabled(Command::Delete));
    EXPECT_TRUE(enabled(Command::SelectAll));
    ::SendMessageW(memo, EM_SETSEL, 0, 2);
    ::SendMessageW(memo, WM_CUT, 0, 0);
    EXPECT_TRUE(enabled(Command::Undo));
    EXPECT_FALSE(enabled(Command::Redo));
    EXPECT_TRUE(enabled(Command::Paste));
    ::SendMessageW(memo, EM_SETSEL, 0, -1);
    EXPECT_TRUE(enabled(Command::Cut));
    EXPECT_TRUE(enabled(Command::Copy));
    EXPECT_TRUE(enabled(Command::Delete));
    EXPECT_FALSE(enabled(Command::SelectAll)) << "all is selected";
    ::SendMessageW(memo, WM_UNDO, 0, 0);
    EXPECT_TRUE(enabled(Command::Redo));
    // Its items are the rows', each with its shortcut after a tab.
    const HMENU menu = area->MakeContextMenu();
    ASSERT_EQ(::GetMenuItemCount(menu), static_cast<int>(orvant::textmenu::kRows.size()));
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        const orvant::textmenu::Row& row = orvant::textmenu::kRows[static_cast<std::size_t>(i)];
        wchar_t caption[128] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), caption, 128, MF_BYPOSITION);
        std::string expected = row.caption.hu;
        if (row.shortcut)
            expected.append("\t").append(row.shortcut);
        EXPECT_EQ(orvant::ToUtf8(reinterpret_cast<const char16_t*>(caption)), expected);
        EXPECT_EQ(::GetMenuItemID(menu, i), row.command == Command::None ? 0u : static_cast<UINT>(row.command));
    }
    ::DestroyMenu(menu);
}

// Screen readers see an edit control: its role, and its text as its value.
TEST_F(Win32Window, ScreenReadersSeeAnEditControl) {
    if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) {
        // Asked all the same, the area answers as any window does.
        EXPECT_EQ(::SendMessageW(form_->Memo1, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)), 0);
        GTEST_SKIP() << "Wine's oleacc makes no standard proxies";
    }
    ::SetWindowTextW(form_->Memo1, L"ab\r\ncd");
    ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IAccessible* accessible = nullptr;
    ASSERT_EQ(::AccessibleObjectFromWindow(form_->Memo1, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                           reinterpret_cast<void**>(&accessible)),
              S_OK);
    ASSERT_NE(accessible, nullptr);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    EXPECT_EQ(accessible->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
    BSTR value = nullptr;
    if (accessible->get_accValue(self, &value) == S_OK && value) {
        EXPECT_EQ(std::wstring(value), L"ab\r\ncd");
        ::SysFreeString(value);
    } else {
        ADD_FAILURE() << "no value";
    }
    accessible->Release();
    ::CoUninitialize();
}

// The progress dialog as it shows: each one's label noted, and Cancel
// pressed when told. Watched through a hook on the making of windows, so
// that the press waits in the queue for the dialog's first step.
class ProgressWatcher {
public:
    bool cancel = false;
    std::vector<std::string> labels;

    explicit ProgressWatcher(const orvant::win::Win32Progress& progress) : progress_(progress) {
        current_ = this;
        hook_ = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~ProgressWatcher() {
        ::UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    ProgressWatcher(const ProgressWatcher&) = delete;
    ProgressWatcher& operator=(const ProgressWatcher&) = delete;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        // The dialog's label is made with the dialog as its parent.
        if (code == HCBT_CREATEWND && current_) {
            const CREATESTRUCTW& made = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
            const HWND parent = made.hwndParent;
            if (parent && parent == current_->progress_.Handle && !current_->progress_.Label) {
                current_->labels.push_back(orvant::ToUtf8(reinterpret_cast<const char16_t*>(made.lpszName)));
                if (current_->cancel)
                    ::PostMessageW(parent, WM_COMMAND, IDCANCEL, 0);
            }
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline ProgressWatcher* current_ = nullptr;
    const orvant::win::Win32Progress& progress_;
    HHOOK hook_ = nullptr;
};

// A long Load shows its progress with the file's name, over the window,
// which takes no input meanwhile; Cancel leaves Memo1 empty and the window
// as it was. Shown here from the first step.
TEST_F(Win32Window, ALongLoadShowsItsProgressAndCancelEmptiesTheArea) {
    orvant::test::Bytes bytes(20000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    const std::string big = orvant::test::WriteFile(dir_ / "big.bin", bytes).string();
    form_->Progress1->shownAfter = 0;
    ProgressWatcher progress(*form_->Progress1);
    ModalWatcher watcher;
    watcher.answer = orvant::ToUtf16(big);
    ClickLoad();
    EXPECT_EQ(progress.labels, std::vector<std::string>{"Bet\xC3\xB6lt\xC3\xA9s: big.bin"});
    EXPECT_EQ(::SendMessageW(form_->Memo1, EM_GETLINECOUNT, 0, 0), 20000 / 16 + 1);
    EXPECT_TRUE(::IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(form_->Progress1->Handle, nullptr);

    progress.cancel = true;
    progress.labels.clear();
    ClickLoad();
    EXPECT_EQ(progress.labels.size(), 1u);
    EXPECT_EQ(Text(form_->Memo1), "");
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_TRUE(::IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(form_->Progress1->Handle, nullptr);
    // The window goes on: the next Load shows its lines.
    progress.cancel = false;
    watcher.answer = orvant::ToUtf16(orvant::test::WriteFile(dir_ / "two.bin", orvant::test::Bytes{0x4D, 0x5A}).string());
    ClickLoad();
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $4D, $5A\r\n");
}

// In a 32-bit process the address space runs out long before memory does:
// the guard refuses a file whose bytes it cannot hold before reading it.
// One it can hold shows whole, though its text is larger than the address
// space: the area holds none of it.
TEST_F(Win32Window, AFileTooLargeForA32BitAddressSpaceIsOutOfMemory) {
    if (sizeof(void*) > 4)
        GTEST_SKIP() << "a 64-bit process has the address space for it";
    const auto sparse = [&](long long bytes) {
        const std::u16string path = orvant::ToUtf16((dir_ / "large.bin").string());
        const HANDLE file =
            ::CreateFileW(orvant::Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER size{};
        size.QuadPart = bytes;
        EXPECT_TRUE(::SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
        EXPECT_TRUE(::SetEndOfFile(file));
        ::CloseHandle(file);
        return path;
    };
    // 2000 MiB, sparse: more than a 32-bit process has room for, though no
    // more than the in-memory copy takes.
    ModalWatcher watcher;
    watcher.answer = sparse(2000LL << 20);
    ClickLoad();
    EXPECT_EQ(watcher.messages, std::vector<std::string>{"Out of memory."});
    EXPECT_EQ(Text(form_->Memo1), "");

    // 256 MiB: 1.4 G characters of lines.
    watcher.messages.clear();
    watcher.answer = sparse(256LL << 20);
    ClickLoad();
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_EQ(::SendMessageW(form_->Memo1, EM_GETLINECOUNT, 0, 0), (256 << 20) / 16 + 1);
    EXPECT_EQ(static_cast<std::uint64_t>(::SendMessageW(form_->Memo1, WM_GETTEXTLENGTH, 0, 0)),
              std::uint64_t{256 << 20} / 16 * 86);
}

// The program file's manifest and version record, read as Windows reads them.
TEST(Win32ProgramFile, AsksForCommonControls6AsInvokerAndPerMonitorDpi) {
    const std::u16string path = orvant::ToUtf16(ORVANT_EXE);
    const HMODULE exe = ::LoadLibraryExW(orvant::Wide(path), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(exe, nullptr);
    const HRSRC found = ::FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr);
    const std::string manifest(static_cast<const char*>(::LockResource(::LoadResource(exe, found))),
                               ::SizeofResource(exe, found));
    ::FreeLibrary(exe);
    for (const char* part :
         {"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0", "level=\"asInvoker\"", "PerMonitorV2"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;

    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(orvant::Wide(path), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(::GetFileVersionInfoW(orvant::Wide(path), 0, size, info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    wchar_t* text = nullptr;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\FileVersion",
                                 reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, L"1.0.0.0");
    EXPECT_FALSE(::VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\CompanyName",
                                  reinterpret_cast<void**>(&text), &length))
        << "no other entries";
}

TEST(Win32Title, ComesFromTheProgramFileName) { EXPECT_EQ(orvant::win::ApplicationTitle(), "win_test"); }

// The filter's whole table, with messages to the real edit control.
class Win32Filter : public testing::TestWithParam<orvant::test::FilterCase> {
protected:
    // The field works the same hidden, and hidden windows are much faster
    // to make under Wine.
    void SetUp() override { form_ = std::make_unique<TFormMain>(); }

    void Step(std::string_view step) {
        const HWND edit = form_->Edit1;
        const std::u16string argument = orvant::ToUtf16(step.substr(std::min(step.find(':') + 1, step.size())));
        if (step.starts_with("type:")) {
            for (const char16_t c : argument)
                ::SendMessageW(edit, WM_CHAR, c, 1);
        } else if (step.starts_with("paste:")) {
            ASSERT_TRUE(::OpenClipboard(form_->Handle()));
            ::EmptyClipboard();
            const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (argument.size() + 1) * sizeof(char16_t));
            auto* target = static_cast<char16_t*>(::GlobalLock(memory));
            std::copy(argument.c_str(), argument.c_str() + argument.size() + 1, target);
            ::GlobalUnlock(memory);
            ::SetClipboardData(CF_UNICODETEXT, memory);
            ::CloseClipboard();
            ::SendMessageW(edit, WM_PASTE, 0, 0);
        } else if (step == "all") {
            ::SendMessageW(edit, EM_SETSEL, 0, -1);
        } else if (step == "undo") {
            ::SendMessageW(edit, WM_UNDO, 0, 0);
        } else if (step == "Backspace") {
            ::SendMessageW(edit, WM_CHAR, VK_BACK, 1);
        } else if (step == "Delete") {
            ::SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 1);
            ::SendMessageW(edit, WM_KEYUP, VK_DELETE, 1);
        } else if (step == "filter") {
            form_->FilterNumericEdit(edit);
        } else {
            FAIL() << "unknown step " << step;
        }
    }

    std::unique_ptr<TFormMain> form_;
};

TEST_P(Win32Filter, KeepsOneToFourDigits) {
    const orvant::test::FilterCase& c = GetParam();
    const HWND edit = form_->Edit1;
    ::SetWindowTextW(edit, orvant::Wide(orvant::ToUtf16(c.start)));
    ::SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    ::SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(c.caret), c.caret);
    for (const std::string_view step : c.steps) {
        Step(step);
        const std::string now = Text(edit);
        ASSERT_TRUE(now.size() >= 1 && now.size() <= 4 && now.find_first_not_of("0123456789") == std::string::npos)
            << step << " left " << now;
    }
    DWORD start = 0, end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::string text = Text(edit);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(static_cast<int>(end), c.caretAfter);
    EXPECT_EQ(text.substr(start, end - start), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Table, Win32Filter, testing::ValuesIn(orvant::test::FilterCases()), [](const auto& row) {
    std::string name;
    for (const char c : std::string_view(row.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
