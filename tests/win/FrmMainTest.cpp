// Drives the real Win32 main window with messages, and answers the real
// file dialog and message box as a user would.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/FilterCases.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "support/WindowOptionCases.h"
#include "form/FormRules.h"
#include "win/Application.h"
#include "sys/ErrorText.h"
#include "win/FrmMain.h"
#include "form/Layout.h"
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

// Runs what is queued through the program's own loop step.
void Pump(HWND form = nullptr) {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        orvant::win::ProcessMessage(form, msg);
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
    orvant::win::ProcessMessage(form, down);
    Pump(form);
    keys[vk] = 0;
    keys[VK_MENU] = keys[VK_LMENU] = 0;
    ::SetKeyboardState(keys);
    MSG up{::GetFocus(), WM_SYSKEYUP, vk, scan | alt | 1 | (LPARAM{1} << 30) | static_cast<LPARAM>(0x80000000u), 0, {}};
    orvant::win::ProcessMessage(form, up);
    Pump(form);
}

// Presses and releases a key ("Tab", "Shift+Tab", "Esc", "Enter", "Space",
// "Alt+X")
// as the keyboard does: the key state of the thread says which keys are
// down, and the key's messages go to the control with the focus through the
// program's own loop step, with what that step posts in turn.
void Press(HWND form, std::string_view key) {
    if (key.starts_with("Alt+")) {
        PressAlt(form, key.back());
        return;
    }
    const bool shift = key.starts_with("Shift+");
    if (shift)
        key.remove_prefix(6);
    const UINT vk = key == "Tab" ? VK_TAB : key == "Esc" ? VK_ESCAPE : key == "Enter" ? VK_RETURN : VK_SPACE;
    const auto scan = static_cast<LPARAM>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
    keys[vk] = 0x80;
    ::SetKeyboardState(keys);
    MSG down{::GetFocus(), WM_KEYDOWN, vk, scan | 1, 0, {}};
    orvant::win::ProcessMessage(form, down);
    Pump(form);
    keys[vk] = 0;
    ::SetKeyboardState(keys);
    MSG up{::GetFocus(), WM_KEYUP, vk, scan | 1 | (LPARAM{1} << 30) | static_cast<LPARAM>(0x80000000u), 0, {}};
    orvant::win::ProcessMessage(form, up);
    Pump(form);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
    ::SetKeyboardState(keys);
}

// Answers the modal windows that a command opens, from a timer that their
// message loops run: the file dialog with a typed name, and message boxes
// by noting their title and text and pressing OK.
class ModalWatcher {
public:
    std::u16string answer;  // the name to type into the next file dialog
    int fileDialogs = 0;
    std::vector<std::string> titles;
    std::vector<std::string> messages;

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
        if (std::wstring_view(kind) != L"#32770" || !::IsWindowVisible(hwnd))
            return TRUE;
        if (const HWND message = ::GetDlgItem(hwnd, 0xFFFF)) {  // a message box's text
            current_->titles.push_back(Text(hwnd));
            current_->messages.push_back(Text(message));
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
    RECT client{};
    ::GetClientRect(form_->Handle(), &client);
    EXPECT_EQ(client.right, layout::kClientWidth);
    EXPECT_EQ(client.bottom, layout::kClientHeight);
    const LONG style = ::GetWindowLongW(form_->Handle(), GWL_STYLE);
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW) << "sizeable, with system menu, minimise, maximise";

    for (const layout::ControlRow& row : layout::kControls) {
        const HWND child = form_->Component(row.id);
        ASSERT_NE(child, nullptr);
        const RECT r = ChildRect(child);
        EXPECT_EQ(r.left, row.place.left) << row.caption;
        EXPECT_EQ(r.top, row.place.top) << row.caption;
        if (row.kind == layout::Kind::Label || row.kind == layout::Kind::CheckBox) {
            // Labels and boxes keep their place and height and grow to their
            // text.
            EXPECT_EQ(r.bottom - r.top, row.place.height) << row.caption;
            EXPECT_GE(r.right - r.left, row.place.width) << row.caption;
        } else {
            EXPECT_EQ(r.right - r.left, row.place.width) << row.caption;
            EXPECT_EQ(r.bottom - r.top, row.place.height) << row.caption;
        }
        if (row.kind != layout::Kind::ChoiceList) {  // a list shows its chosen item
            EXPECT_EQ(Text(child), row.caption);
        }
        EXPECT_EQ(::GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP ? 1 : 0, row.tab != layout::kNoTab ? 1 : 0)
            << row.caption;
        if (row.kind == layout::Kind::ChoiceList) {
            EXPECT_EQ(::SendMessageW(child, CB_GETCURSEL, 0, 0), 0) << int(row.id);
        }
        if (row.kind == layout::Kind::CheckBox) {
            EXPECT_EQ(::SendMessageW(child, BM_GETCHECK, 0, 0), BST_UNCHECKED) << row.caption;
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
    EXPECT_EQ(::GetNextDlgTabItem(form, form_->ComboBox1, FALSE), form_->ComboBox2);
    EXPECT_EQ(::GetNextDlgTabItem(form, form_->CheckBox2, FALSE), form_->Button1);
}

// The fields' grey hints, which the common controls of version 6 show: in
// the activation context of the program's own manifest, as it runs.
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
        for (const orvant::layout::ControlRow& row : orvant::layout::kControls) {
            if (!row.hint)
                continue;
            wchar_t hint[64] = {};
            EXPECT_TRUE(::SendMessageW(form.Component(row.id), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(hint), 64));
            EXPECT_EQ(orvant::ToUtf8(reinterpret_cast<const char16_t*>(hint)), row.hint);
        }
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
    ExpectRect(form_->Memo1, {8, 56, 900 - 8 - 10, 600 - 56 - 67}, "Memo1");
    ExpectRect(form_->Button1, {8, 8, 75, 25}, "Button1");
    ExpectRect(form_->Edit1, {231, 8, 58, 21}, "Edit1");
    ExpectRect(form_->ComboBox1, {355, 8, 270, 21}, "ComboBox1");
    // The options follow the bottom edge.
    ExpectRect(form_->Edit4, {361, 348 + 220, 80, 21}, "Edit4");
    EXPECT_EQ(ChildRect(form_->ComboBox2).top, 321 + 220);
    EXPECT_EQ(ChildRect(form_->CheckBox2).top, 349 + 220);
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
    ExpectRect(form_->Memo1, {12, 84, client.right - 12 - 15, client.bottom - 84 - 101}, "Memo1");  // 67 * 1.5
    EXPECT_EQ(ChildRect(form_->Edit2).top, client.bottom - 48);  // 32 above the bottom, times 1.5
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
    {"TabGoesRoundInTheTabOrder", &TFormMain::Button1,
     {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}, &TFormMain::Button1, "ab", "",
     0, 0},
    {"TabFromTheSyntaxListReachesTheOptions", &TFormMain::ComboBox1, {"Tab"}, &TFormMain::ComboBox2, "ab", "", 0, 0},
    {"TabFromEdit1ReachesTheSyntaxList", &TFormMain::Edit1, {"Tab"}, &TFormMain::ComboBox1, "ab", "", 0, 0},
    {"TabFromButton1ReachesMemo1", &TFormMain::Button1, {"Tab"}, &TFormMain::Memo1, "ab", "", 0, 0},
    {"ShiftTabFromButton1WrapsToTheLastOption", &TFormMain::Button1, {"Shift+Tab"}, &TFormMain::CheckBox2, "ab", "",
     0, 0},
    {"AltSReachesTheBase", &TFormMain::Button1, {"Alt+S"}, &TFormMain::ComboBox2, "ab", "", 0, 0},
    {"AltTReachesTheWidth", &TFormMain::Memo1, {"Alt+T"}, &TFormMain::ComboBox3, "ab", "", 0, 0},
    {"AltBReachesTheOrder", &TFormMain::Button1, {"Alt+B"}, &TFormMain::ComboBox4, "ab", "", 0, 0},
    {"AltCReachesTheLabel", &TFormMain::Edit1, {"Alt+C"}, &TFormMain::Edit2, "ab", "", 0, 0},
    {"AltDReachesTheStart", &TFormMain::Button1, {"Alt+D"}, &TFormMain::Edit3, "ab", "", 0, 0},
    {"AltHReachesTheLength", &TFormMain::Button1, {"Alt+H"}, &TFormMain::Edit4, "ab", "", 0, 0},
    {"AltKTicksLowerCase", &TFormMain::Button1, {"Alt+K"}, &TFormMain::CheckBox1, "ab", "", 0, 0},
    {"AltETicksOffsets", &TFormMain::Button1, {"Alt+E"}, &TFormMain::CheckBox2, "ab", "", 0, 0},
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

// The boxes' access keys tick them.
TEST_F(Win32Window, AccessKeysTickTheBoxes) {
    const HWND form = form_->Handle();
    Press(form, "Alt+K");
    Press(form, "Alt+E");
    EXPECT_EQ(::SendMessageW(form_->CheckBox1, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(form_->CheckBox2, BM_GETCHECK, 0, 0), BST_CHECKED);
    Press(form, "Alt+K");
    EXPECT_EQ(::SendMessageW(form_->CheckBox1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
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

// The window against bin2db.exe: the options set through the controls,
// the field typed character by character, Load, and Memo1 holds exactly
// what bin2db.exe writes for the same file and options; or, where bin2db
// refuses them, the error box says what it says, and Memo1 is empty.
class Win32AgainstBin2db : public Win32Window, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(Win32AgainstBin2db, WritesWhatBin2dbWritesForTheSameOptions) {
    const std::vector<std::string>& args = GetParam();
    const std::filesystem::path input = orvant::test::WriteFile(dir_ / "in.bin", orvant::test::WindowOptionInput());
    const Bin2dbRun expected = RunBin2db(args, input, dir_.Path());

    const auto type = [](HWND field, const std::string& text) {
        ::SendMessageW(field, EM_SETSEL, 0, -1);
        ::SendMessageW(field, WM_CHAR, VK_BACK, 1);
        for (const char c : text)
            ::SendMessageW(field, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
    };
    const auto choose = [](HWND list, std::ptrdiff_t index) {
        ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto next = [&]() -> const std::string& { return args.at(++i); };
        if (a == "--syntax") {
            choose(form_->ComboBox1, orvant::FindSyntax(next()) - orvant::Syntaxes().data());
        } else if (a == "--base") {
            const std::string& base = next();
            choose(form_->ComboBox2, base == "hex" ? 0 : base == "dec" ? 1 : 2);
        } else if (a == "-w") {
            const std::string& width = next();
            choose(form_->ComboBox3, width == "1" ? 0 : width == "2" ? 1 : 2);
        } else if (a == "--big-endian") {
            choose(form_->ComboBox4, 1);
        } else if (a == "--lower") {
            ::SendMessageW(form_->CheckBox1, BM_CLICK, 0, 0);
        } else if (a == "--offsets") {
            ::SendMessageW(form_->CheckBox2, BM_CLICK, 0, 0);
        } else if (a == "-n") {
            type(form_->Edit1, next());
        } else if (a == "--label") {
            type(form_->Edit2, next());
        } else if (a == "-s") {
            type(form_->Edit3, next());
        } else if (a == "-l") {
            type(form_->Edit4, next());
        } else {
            FAIL() << "no control for " << a;
        }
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

// A dropped file loads with the choices the controls hold; two are
// refused; a folder is an error.
TEST_F(Win32Window, ADroppedFileLoadsAndTwoAreRefused) {
    const HWND form = form_->Handle();
    EXPECT_TRUE(::GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    const std::string three =
        orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0x90}).string();
    SetField("2");
    ::SendMessageW(form_->CheckBox1, BM_CLICK, 0, 0);
    ModalWatcher watcher;
    DropFiles(form, {three});
    EXPECT_TRUE(watcher.messages.empty()) << watcher.messages.front();
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $4d, $5a\r\n\t\tdb\t $90\r\n");
    DropFiles(form, {three, three});
    EXPECT_EQ(watcher.messages, std::vector<std::string>{"Only one file can be loaded at a time, and 2 were dropped."});
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $4d, $5a\r\n\t\tdb\t $90\r\n");
    DropFiles(form, {dir_.Path().string()});
    ASSERT_EQ(watcher.messages.size(), 2u);
    EXPECT_TRUE(watcher.messages.back().starts_with("Cannot open file \"" + dir_.Path().string() + "\". "))
        << watcher.messages.back();
    EXPECT_EQ(Text(form_->Memo1), "");
    EXPECT_EQ(watcher.fileDialogs, 0);
}

// A text the control cannot take is an error, never an empty area in
// silence: the control refuses WM_SETTEXT, or takes it and reports
// EN_ERRSPACE.
LRESULT CALLBACK RefuseText(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR how, DWORD_PTR) {
    if (message == WM_SETTEXT && lParam && *reinterpret_cast<const wchar_t*>(lParam)) {
        if (how == 1)
            return FALSE;
        const LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
        ::SendMessageW(::GetParent(hwnd), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hwnd), EN_ERRSPACE),
                       reinterpret_cast<LPARAM>(hwnd));
        return result;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(Win32Window, ATextTheAreaCannotTakeIsOutOfMemory) {
    const std::string two = orvant::test::WriteFile(dir_ / "two.bin", orvant::test::Bytes{0x4D, 0x5A}).string();
    for (const UINT_PTR how : {1u, 2u}) {
        ::SetWindowSubclass(form_->Memo1, RefuseText, how, 0);
        ModalWatcher watcher;
        watcher.answer = orvant::ToUtf16(two);
        ClickLoad();
        ::RemoveWindowSubclass(form_->Memo1, RefuseText, how);
        EXPECT_EQ(watcher.messages, std::vector<std::string>{"Out of memory."}) << how;
        EXPECT_EQ(Text(form_->Memo1), "") << how;
    }
    // The area takes text again afterwards.
    ModalWatcher watcher;
    watcher.answer = orvant::ToUtf16(two);
    ClickLoad();
    EXPECT_EQ(Text(form_->Memo1), "\t\tdb\t $4D, $5A\r\n");
}

// In a 32-bit process the address space runs out long before memory does:
// the guard refuses the file before the control is asked to take its text.
TEST_F(Win32Window, AFileTooLargeForA32BitAddressSpaceIsOutOfMemory) {
    if (sizeof(void*) > 4)
        GTEST_SKIP() << "a 64-bit process has the address space for it";
    // 256 MiB, sparse: 1.4 G characters of lines, several GiB in the control.
    const std::u16string path = orvant::ToUtf16((dir_ / "large.bin").string());
    const HANDLE file =
        ::CreateFileW(orvant::Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    size.QuadPart = 256LL << 20;
    ASSERT_TRUE(::SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(file));
    ::CloseHandle(file);

    ModalWatcher watcher;
    watcher.answer = path;
    ClickLoad();
    EXPECT_EQ(watcher.messages, std::vector<std::string>{"Out of memory."});
    EXPECT_EQ(Text(form_->Memo1), "");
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
