#include "win/Win32Controls.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "sys/Exception.h"
#include "text/Utf16.h"
#include "win/TextAreaControl.h"

namespace orvant::win {
namespace {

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
            // The area of win/TextAreaControl.h: multi-line, wrapped at
            // the right edge (no horizontal scrolling),
            // with a vertical scroll bar only; the edit control's styles
            // say what it is to those who read them.
            return {kTextAreaClass, WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                    WS_EX_CLIENTEDGE};
        case layout::Kind::Field:
            return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case layout::Kind::ChoiceList:
            // Drawn by the window, so that closed it shows an item's short
            // text.
            return {L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0};
    }
    return {L"STATIC", 0, 0};
}

}  // namespace

void CentreOver(HWND owner, HWND dialog, DWORD style, int width, int height, UINT flags) {
    RECT frame{0, 0, width, height};
    ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT over{};
    ::GetWindowRect(owner, &over);
    const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    ::SetWindowPos(dialog, nullptr, (over.left + over.right - frameWidth) / 2, (over.top + over.bottom - frameHeight) / 2,
                   frameWidth, frameHeight, SWP_NOZORDER | flags);
}

HWND CreateChild(HWND parent, const layout::ControlRow& row, int id, DWORD extraStyle, Language language) {
    if (row.kind == layout::Kind::TextArea && !RegisterTextAreaClass())
        throw Exception("Cannot create the window's controls");
    const ChildKind kind = KindOf(row);
    const HWND child = ::CreateWindowExW(kind.exStyle, kind.className, Wide(ToUtf16(row.caption.In(language))),
                                         WS_CHILD | WS_VISIBLE | kind.style | extraStyle, 0, 0, 0, 0, parent,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                         ::GetModuleHandleW(nullptr), nullptr);
    if (!child)
        throw Exception("Cannot create the window's controls");
    if (!row.hint.None())  // a field's grey hint while it is empty, shown even with the focus
        ::SendMessageW(child, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(Wide(ToUtf16(row.hint.In(language)))));
    return child;
}

std::u16string WindowText(HWND hwnd) {
    std::u16string text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd)) + 1, u'\0');
    const int length = ::GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

void Win32EditField::SetText(const std::u16string& text) {
    // The control sends EN_CHANGE before this returns.
    ::SetWindowTextW(edit_, Wide(text));
}

void Win32EditField::SetSelStart(int start) {
    ::SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start));
}

void Win32EditField::SetSelLength(int length) {
    DWORD start = 0;
    ::SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    ::SendMessageW(edit_, EM_SETSEL, start, static_cast<LPARAM>(start + static_cast<DWORD>(length)));
}

namespace {

TextAreaControl& AreaOf(HWND memo) {
    TextAreaControl* const area = TextAreaControl::Of(memo);
    if (!area)
        throw Exception("The text area is gone");
    return *area;
}

}  // namespace

void Win32TextArea::Clear() { AreaOf(memo_).SetText({}); }

void Win32TextArea::Show(std::shared_ptr<const MadeText> text) { AreaOf(memo_).Show(std::move(text)); }

const TextBuffer& Win32TextArea::Buffer() const { return AreaOf(memo_).Buffer(); }

void Win32ChoiceList::SetItems(const std::vector<ListItem>& items) {
    ::SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    shortTexts_.clear();
    for (const ListItem& item : items) {
        const std::u16string text = ToUtf16(item.text);
        ::SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text)));
        shortTexts_.push_back(ToUtf16(item.shortText));
    }
    ::SendMessageW(combo_, CB_SETCURSEL, items.empty() ? static_cast<WPARAM>(-1) : 0, 0);
}

std::u16string Win32ChoiceList::ItemText(std::size_t index) const {
    const LRESULT length = ::SendMessageW(combo_, CB_GETLBTEXTLEN, index, 0);
    std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
    const LRESULT got = ::SendMessageW(combo_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

std::u16string Win32ChoiceList::ShownText(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= shortTexts_.size())
        return {};
    const auto i = static_cast<std::size_t>(index);
    return shortTexts_[i].empty() ? ItemText(i) : shortTexts_[i];
}

void Win32ChoiceList::DrawItem(const DRAWITEMSTRUCT& item, HFONT font) const {
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID != static_cast<UINT>(-1)) {
        // The closed field shows the short text, the open list the whole.
        const std::u16string text =
            item.itemState & ODS_COMBOBOXEDIT ? ShownText(static_cast<int>(item.itemID)) : ItemText(item.itemID);
        const HGDIOBJ old = ::SelectObject(item.hDC, font);
        ::SetBkMode(item.hDC, TRANSPARENT);
        ::SetTextColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT r = item.rcItem;
        r.left += 2;
        ::DrawTextW(item.hDC, Wide(text), static_cast<int>(text.size()), &r,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        ::SelectObject(item.hDC, old);
    }
    if (item.itemState & ODS_FOCUS)
        ::DrawFocusRect(item.hDC, &item.rcItem);
}

void Win32ChoiceList::Select(int index) {
    // CB_SETCURSEL sends no CBN_SELCHANGE.
    ::SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32ChoiceList::Selected() const {
    const LRESULT chosen = ::SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? -1 : static_cast<int>(chosen);
}

void Win32TextArea::CopyAll() { AreaOf(memo_).CopyAll(); }

void Win32TextArea::SelectAll() {
    ::SendMessageW(memo_, EM_SETSEL, 0, -1);
    ::SetFocus(memo_);
}

void SetClipboardText(HWND owner, const std::u16string& text) {
    SetClipboardText(owner, text.size(), [&](char16_t* out) { std::copy(text.begin(), text.end(), out); });
}

void SetClipboardText(HWND owner, std::uint64_t units, const std::function<void(char16_t*)>& write) {
    if (units >= std::numeric_limits<SIZE_T>::max() / sizeof(char16_t))
        throw OutOfMemory();  // more than the address space holds
    const SIZE_T bytes = static_cast<SIZE_T>(units + 1) * sizeof(char16_t);
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        throw OutOfMemory();
    auto* const target = static_cast<char16_t*>(::GlobalLock(memory));
    if (!target) {
        ::GlobalFree(memory);
        throw OutOfMemory();
    }
    try {
        write(target);
    } catch (...) {
        ::GlobalUnlock(memory);
        ::GlobalFree(memory);
        throw;
    }
    target[units] = u'\0';
    ::GlobalUnlock(memory);
    if (!::OpenClipboard(owner)) {
        ::GlobalFree(memory);
        throw Exception("Cannot open the clipboard");
    }
    ::EmptyClipboard();
    // The clipboard owns the memory once it takes it.
    const bool taken = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    ::CloseClipboard();
    if (!taken) {
        ::GlobalFree(memory);
        throw Exception("Cannot put the text on the clipboard");
    }
}

namespace {

// Shows the system's open or save dialog over `owner`, in `folder` (empty:
// the system's choice), with `name` typed in; true and the chosen path in
// `chosen` when the user confirmed a name. `flags` add to the common ones.
bool ShowFileDialog(HWND owner, bool save, DWORD flags, const std::string& folder, const std::string& name,
                    std::string& chosen) {
    // Room for long paths; a name that does not exist comes back as typed.
    std::vector<wchar_t> file(32768, L'\0');
    const std::u16string typed = ToUtf16(name);
    std::copy_n(typed.begin(), std::min(typed.size(), file.size() - 1), file.begin());
    const std::u16string initial = ToUtf16(folder);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    if (!initial.empty())
        ofn.lpstrInitialDir = reinterpret_cast<const wchar_t*>(initial.c_str());
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | flags;
    if (!(save ? ::GetSaveFileNameW(&ofn) : ::GetOpenFileNameW(&ofn)))
        return false;
    chosen = ToUtf8(reinterpret_cast<const char16_t*>(file.data()));
    return true;
}

}  // namespace

bool Win32OpenDialog::Execute(const std::string& folder) {
    return ShowFileDialog(owner_, false, 0, folder, {}, fileName_);
}

bool Win32SaveDialog::Execute(const std::string& folder, const std::string& name) {
    return ShowFileDialog(owner_, true, OFN_OVERWRITEPROMPT, folder, name, fileName_);
}

}  // namespace orvant::win
