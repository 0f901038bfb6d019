/*
 * Implements a multi-line text control that answers an edit control's messages. WindowProc ties
 * one TextAreaControl to each window from WM_NCCREATE to WM_NCDESTROY and passes messages to
 * HandleMessage. The text is in buffer_, while view_ keeps the selection, caret and scroll
 * position in coordinates that start at TextRect. A handler changes the view and then calls
 * Refresh, which repaints if the view's version moved, updates the scroll bar and caret, and tells
 * the parent of edits. Typing, pasting, deleting and undo pass through Edit, which refuses them
 * when read-only and reports a lack of memory; SetText and Show replace the whole text without it.
 */
#include "win/TextAreaControl.h"

#include <oleacc.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "sys/Exception.h"
#include "text/Utf16.h"
#include "win/Win32Controls.h"

namespace orvant::win {
namespace {

// The timer that scrolls while a drag is held above or below the text.
constexpr UINT_PTR kDragTimer = 1;
// Twenty steps of scrolling a second.
constexpr UINT kDragInterval = 50;  // ms

// How a key acts: as a move or edit of the view (Shift extends a move), or
// as an item of the context menu.
struct KeyRow {
    UINT vk;
    // Compared for equality, so a row without Ctrl does not answer while Ctrl is held.
    bool ctrl;
    enum class Shift { Without, With, Either } shift;
    bool isKey;  // `key`, else `command`
    // Of this and the next field only the one that isKey picks is read; the other holds a filler.
    TextKey key;
    textmenu::Command command;
};

// Takes Shift either way; KeyDown passes its state on to the view, which extends the selection
// with it.
constexpr KeyRow Move(UINT vk, bool ctrl, TextKey key) { return {vk, ctrl, KeyRow::Shift::Either, true, key, {}}; }
// Leaves Shift out, so that Shift+Delete goes on to the Cut row. KeyDown also tells an edit from a
// move by this value, so a key that changes the text must be built here and not with Move.
constexpr KeyRow Edit(UINT vk, bool ctrl, TextKey key) { return {vk, ctrl, KeyRow::Shift::Without, true, key, {}}; }
constexpr KeyRow Run(UINT vk, bool ctrl, KeyRow::Shift shift, textmenu::Command command) {
    return {vk, ctrl, shift, false, TextKey::Left, command};
}

using textmenu::Command;
using Shift = KeyRow::Shift;

// Backspace and Enter come as characters (WM_CHAR), as they do to an edit
// control; Tab and Esc are the window's (WM_GETDLGCODE).
constexpr KeyRow kKeys[] = {
    Move(VK_LEFT, false, TextKey::Left),
    Move(VK_LEFT, true, TextKey::WordLeft),
    Move(VK_RIGHT, false, TextKey::Right),
    Move(VK_RIGHT, true, TextKey::WordRight),
    Move(VK_UP, false, TextKey::Up),
    Move(VK_DOWN, false, TextKey::Down),
    Move(VK_HOME, false, TextKey::Home),
    Move(VK_HOME, true, TextKey::TextStart),
    Move(VK_END, false, TextKey::End),
    Move(VK_END, true, TextKey::TextEnd),
    Move(VK_PRIOR, false, TextKey::PageUp),
    Move(VK_NEXT, false, TextKey::PageDown),
    Edit(VK_DELETE, false, TextKey::Delete),
    Edit(VK_DELETE, true, TextKey::WordDelete),
    Run(VK_DELETE, false, Shift::With, Command::Cut),
    Run(VK_INSERT, true, Shift::Without, Command::Copy),
    Run(VK_INSERT, false, Shift::With, Command::Paste),
    Run('A', true, Shift::Without, Command::SelectAll),
    Run('C', true, Shift::Without, Command::Copy),
    Run('X', true, Shift::Without, Command::Cut),
    Run('V', true, Shift::Without, Command::Paste),
    Run('Z', true, Shift::Without, Command::Undo),
    Run('Y', true, Shift::Without, Command::Redo),
    Run('Z', true, Shift::With, Command::Redo),
};

// The top bit of the state means held down, which makes the SHORT negative. The state is the one
// that goes with the message being handled, not that of the keyboard at this instant.
bool Down(int vk) { return ::GetKeyState(vk) < 0; }

// A position or count as an edit control's messages return it: a DWORD,
// or as much of one as there is.
DWORD AsDword(std::uint64_t value) {
    // Held at the maximum instead of cut to its low bits: 5,000,000,000 gives 4,294,967,295, where
    // a plain cast would give 705,032,704.
    return static_cast<DWORD>(std::min<std::uint64_t>(value, std::numeric_limits<DWORD>::max()));
}

// Held at the largest positive result, so that a huge count cannot turn negative and be taken for
// the -1 that some messages answer.
LRESULT AsResult(std::uint64_t value) {
    return static_cast<LRESULT>(
        std::min<std::uint64_t>(value, static_cast<std::uint64_t>(std::numeric_limits<LRESULT>::max())));
}

// A position that a message gives, where -1 (any negative) has a meaning
// of its own.
bool IsMinusOne(WPARAM value) { return static_cast<LONG_PTR>(value) < 0; }

// Whether oleacc makes the standard proxies of the system's controls:
// Windows' does; Wine's has the function but stops the program when it is
// called, so under Wine (whose ntdll says its version) none is asked for.
bool HasStandardProxies() {
    // Looked up on the first call and remembered.
    static const bool has = !::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
    return has;
}

// Writes [position, position + count) of `buffer` into `out`.
void CopyOut(const TextBuffer& buffer, std::uint64_t position, std::uint64_t count, char16_t* out) {
    // The buffer hands over its text in parts of either 8-bit or 16-bit characters. Writes exactly
    // the count asked for and no NUL, so `out` needs room for that many units.
    buffer.Visit(
        position, count,
        [&](std::string_view part) {
            // Through unsigned char, since a signed one would be extended: the byte 0xE9 must
            // become U+00E9 and not 0xFFE9.
            for (const char c : part)
                *out++ = static_cast<char16_t>(static_cast<unsigned char>(c));
        },
        [&](std::u16string_view part) { out = std::copy(part.begin(), part.end(), out); });
}

}  // namespace

// --- FontMeasure ---

FontMeasure::FontMeasure() : dc_(::CreateCompatibleDC(nullptr)) { SetFont(nullptr); }

FontMeasure::~FontMeasure() {
    if (dc_) {
        // The caller's font is taken out of the device context before that is deleted; the font
        // itself is not deleted here.
        if (original_)
            ::SelectObject(dc_, original_);
        ::DeleteDC(dc_);
    }
}

// Measures everything anew, since widths of the old font are worth nothing for the next. A null
// font stands for the system font. Whoever calls this must also have the view lay its text out
// again, as WM_SETFONT does.
void FontMeasure::SetFont(HFONT font) {
    others_.clear();
    if (!dc_)
        return;
    const HGDIOBJ previous = ::SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT));
    // Only the first selection gives back the context's own font; later ones give back a font that
    // was set here.
    if (!original_)
        original_ = previous;
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc_, &metrics);
    // At least 1, so that a failed query does not leave lines without height.
    height_ = std::max(static_cast<int>(metrics.tmHeight), 1);
    INT widths[128] = {};
    if (::GetCharWidth32W(dc_, 0, 127, widths)) {
        for (std::size_t i = 0; i < ascii_.size(); ++i)
            ascii_[i] = std::max(widths[i], 0);
    } else {
        // Where the widths cannot be had, each ASCII character counts as an average one.
        ascii_.fill(std::max(static_cast<int>(metrics.tmAveCharWidth), 1));
    }
    // The average width of the letters, as dialog units are reckoned.
    static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    ::GetTextExtentPoint32W(dc_, kLetters, 52, &extent);
    // Half the width of 52 letters over 26, rounded: an extent of 340 gives 340 / 26 = 13, then
    // (13 + 1) / 2 = 7.
    average_ = std::max((static_cast<int>(extent.cx) / 26 + 1) / 2, 1);
    // A tab is 32 dialog units, and four units are one average character, so it spans eight
    // characters: 56 pixels for an average of 7.
    tab_ = std::max(::MulDiv(32, average_, 4), 1);
}

// ASCII comes from the table SetFont filled. Other characters are measured once and kept in
// others_ until the font changes, because layout and painting ask for the same ones again and
// again.
int FontMeasure::Advance(char32_t c) const {
    if (c < ascii_.size())
        return ascii_[c];
    if (const auto known = others_.find(c); known != others_.end())
        return known->second;
    wchar_t units[2];
    int count = 1;
    // Above the 16-bit range the character is measured as a surrogate pair: U+1F600 less 0x10000
    // is 0xF600, whose upper bits give 0xD83D and whose lower ten give 0xDE00.
    if (c >= 0x10000) {
        units[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        units[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        count = 2;
    } else {
        units[0] = static_cast<wchar_t>(c);
    }
    SIZE extent{};
    // A character that cannot be measured gets the average width, which is then kept like a
    // measured one.
    if (!dc_ || !::GetTextExtentPoint32W(dc_, units, count, &extent))
        extent.cx = average_;
    const int width = std::max(static_cast<int>(extent.cx), 0);
    others_.emplace(c, width);
    return width;
}

// --- the window class ---

bool RegisterTextAreaClass() {
    // Registered on the first call; later calls get the same outcome, a failure included.
    static const ATOM atom = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        // Without this style a double click would come as two single presses and WM_LBUTTONDBLCLK
        // would not arrive.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = TextAreaControl::WindowProc;
        // Room for the pointer to the object. Windows sets these bytes to zero, which is how
        // WindowProc sees that there is no object yet.
        wc.cbWndExtra = sizeof(TextAreaControl*);
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_IBEAM);
        wc.hbrBackground = nullptr;  // every pixel is painted
        wc.lpszClassName = kTextAreaClass;
        return ::RegisterClassExW(&wc);
    }();
    return atom != 0;
}

// The class name is checked first because the extra bytes of another class hold something else, or
// do not exist. Gives null for such a window and for one whose object is already gone; the pointer
// is good until WM_NCDESTROY.
TextAreaControl* TextAreaControl::Of(HWND hwnd) {
    wchar_t name[32] = {};
    if (!hwnd || !::GetClassNameW(hwnd, name, 32) || std::wstring_view(name) != kTextAreaClass)
        return nullptr;
    return reinterpret_cast<TextAreaControl*>(::GetWindowLongPtrW(hwnd, 0));
}

TextAreaControl::TextAreaControl(HWND hwnd) : hwnd_(hwnd) {}

LRESULT CALLBACK TextAreaControl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TextAreaControl*>(::GetWindowLongPtrW(hwnd, 0));
    if (message == WM_NCCREATE) {
        // Lack of memory comes back as null, not as an exception, and the FALSE below makes the
        // creation of the window fail.
        self = new (std::nothrow) TextAreaControl(hwnd);
        if (!self)
            return FALSE;
        ::SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(self));
    }
    // Some messages come before WM_NCCREATE; they have no object to go to.
    if (!self)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    // The last message of the window. The pointer is cleared before the object is deleted, and
    // from there on just the local hwnd is used.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, 0, 0);
        delete self;
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

// Sent, not posted: the parent's handler runs before this returns and may itself read or change
// the text.
void TextAreaControl::Notify(WORD code) const {
    if (const HWND parent = ::GetParent(hwnd_))
        ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(hwnd_)), code),
                       reinterpret_cast<LPARAM>(hwnd_));
}

// The client area less a margin on the left and right, and at least one pixel wide. With a margin
// of 2, a client 100 wide gives 2 to 98, and one 3 wide gives 2 to 3.
RECT TextAreaControl::TextRect() const {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    client.left += margin_;
    client.right = std::max(client.left + 1, client.right - margin_);
    return client;
}

// Needed after a change of the margin as well as of the window, since the view knows only the size
// of the text area and not where it lies.
void TextAreaControl::Resize() {
    const RECT text = TextRect();
    view_.SetSize(text.right - text.left, text.bottom - text.top);
    Refresh(false);
}

// Puts a whole new text in place, which counts as unmodified and brings no EN_CHANGE. A high
// surrogate still waiting in high_ is dropped, so that it cannot join a character typed into the
// new text.
void TextAreaControl::Show(std::shared_ptr<const MadeText> source) {
    buffer_.Reset(std::move(source));
    view_.TextReplaced();
    modified_ = false;
    high_ = 0;
    Refresh(false);
}

void TextAreaControl::SetText(std::u16string_view text) {
    // If this throws for lack of memory, the steps below do not run and the modified flag stays as
    // it was; WM_SETTEXT catches the exception.
    buffer_.SetText(text);
    view_.TextReplaced();
    modified_ = false;
    high_ = 0;
    Refresh(false);
}

// To be called after the view or the text has changed; `edited` says that the text did. The parent
// gets EN_UPDATE before the repaint is asked for and EN_CHANGE once the scroll bar and caret are
// up to date, the order an edit control keeps.
void TextAreaControl::Refresh(bool edited) {
    if (edited)
        modified_ = true;
    if (view_.Version() != invalidated_) {
        // Noted before the parent is told, so that a Refresh called from its handler does not deal
        // with the same version again.
        invalidated_ = view_.Version();
        if (edited)
            Notify(EN_UPDATE);
        ::InvalidateRect(hwnd_, nullptr, FALSE);
    }
    UpdateScrollBar();
    UpdateCaret();
    if (edited)
        Notify(EN_CHANGE);
}

void TextAreaControl::UpdateScrollBar() {
    const ScrollBarState bar = view_.ScrollBar();
    // Typing within a line mostly leaves the bar as it is, and setting it again would redraw it
    // for nothing.
    if (bar.maximum == bar_.maximum && bar.page == bar_.page && bar.value == bar_.value)
        return;
    bar_ = bar;
    // Shown at all times, disabled while the text fits, as the style asks.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = bar.maximum;
    info.nPage = static_cast<UINT>(std::max(bar.page, 1));
    info.nPos = bar.value;
    ::SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
}

void TextAreaControl::UpdateCaret() {
    // There is a caret only while the control has the focus.
    if (!caretMade_)
        return;
    const CaretBox box = view_.Caret();
    const RECT text = TextRect();
    // A caret beyond the right end, as after spaces that hang over it, is held at the edge of the
    // text.
    if (box.shown) {
        ::SetCaretPos(std::min<int>(text.left + box.x, text.right), text.top + box.y);
        // Windows counts the calls that hide a caret, and as many are needed to show it again;
        // caretShown_ keeps the two in balance.
        if (!caretShown_)
            ::ShowCaret(hwnd_);
        caretShown_ = true;
    } else if (caretShown_) {
        ::HideCaret(hwnd_);
        caretShown_ = false;
    }
}

// Draws all rows in sight into the bitmap but copies just the invalid rectangle to the screen.
void TextAreaControl::Paint() {
    PAINTSTRUCT ps{};
    const HDC screen = ::BeginPaint(hwnd_, &ps);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // Never zero, because a bitmap asked for with a zero side comes back as a single monochrome
    // pixel.
    const SIZE size{std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)};
    // Drawn into a bitmap first, then shown at once, so that nothing
    // flickers; the bitmap is kept while the size is.
    const HDC dc = ::CreateCompatibleDC(screen);
    // Also tried again when the last attempt gave no bitmap.
    if (!back_ || backSize_.cx != size.cx || backSize_.cy != size.cy) {
        if (back_)
            ::DeleteObject(back_);
        back_ = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
        backSize_ = size;
    }
    if (dc && back_) {
        // The old bitmap is put back below before the context goes, which leaves back_ free to be
        // selected at the next paint.
        const HGDIOBJ oldBitmap = ::SelectObject(dc, back_);
        PaintRows(dc, client);
        ::BitBlt(screen, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                 ps.rcPaint.bottom - ps.rcPaint.top, dc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
        ::SelectObject(dc, oldBitmap);
    } else {
        PaintRows(screen, client);  // no memory for the bitmap: straight to the screen
    }
    if (dc)
        ::DeleteDC(dc);
    ::EndPaint(hwnd_, &ps);
    ++paints_;
}

// Draws into whatever context it is given, the bitmap's, the screen's or the one that comes with
// WM_PRINTCLIENT, so it puts the old font back at the end.
void TextAreaControl::PaintRows(HDC dc, const RECT& client) {
    const bool enabled = ::IsWindowEnabled(hwnd_) != FALSE;
    // The selection shows while the area has the focus, as an edit
    // control's does.
    const bool showSelection = ::GetFocus() == hwnd_;
    ::FillRect(dc, &client, ::GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    const HGDIOBJ oldFont = ::SelectObject(dc, font_ ? static_cast<HGDIOBJ>(font_) : ::GetStockObject(SYSTEM_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    const RECT text = TextRect();
    const int height = measure_.LineHeight();
    painted_ = view_.Rows();
    std::vector<INT> advances;
    // Draws the whole row and lets `clip` decide what is seen. A row with a selection is drawn
    // three times, before, in and after it, so the characters keep their places and one that
    // crosses the edge changes colour there.
    const auto draw = [&](const ShownRow& row, const RECT& clip, COLORREF color) {
        ::SetTextColor(dc, color);
        for (const ShownRun& run : row.runs) {
            // Each character where the view measured it.
            advances.assign(run.text.size(), 0);
            for (std::size_t i = 0; i < run.text.size(); ++i) {
                const char16_t c = run.text[i];
                if (IsHighSurrogate(c) && i + 1 < run.text.size() && IsLowSurrogate(run.text[i + 1])) {
                    // The pair's full width goes to its first unit and the second keeps the 0 from
                    // above. A surrogate without its partner is measured as a character of its
                    // own.
                    advances[i] = measure_.Advance(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                                                   (static_cast<char32_t>(run.text[i + 1]) - 0xDC00));
                    ++i;
                } else {
                    advances[i] = measure_.Advance(c);
                }
            }
            ::ExtTextOutW(dc, text.left + run.x, text.top + row.y, ETO_CLIPPED, &clip,
                          reinterpret_cast<const wchar_t*>(run.text.data()), static_cast<UINT>(run.text.size()),
                          advances.data());
        }
    };
    const COLORREF normal = ::GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    for (const ShownRow& row : painted_) {
        const RECT line{client.left, text.top + row.y, client.right, text.top + row.y + height};
        // Left and right are equal, or not in order, in a row that has nothing selected.
        if (showSelection && row.selectLeft < row.selectRight) {
            const RECT selected{text.left + row.selectLeft, line.top, text.left + row.selectRight, line.bottom};
            ::FillRect(dc, &selected, ::GetSysColorBrush(COLOR_HIGHLIGHT));
            draw(row, {line.left, line.top, selected.left, line.bottom}, normal);
            draw(row, selected, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
            draw(row, {selected.right, line.top, line.right, line.bottom}, normal);
        } else {
            draw(row, line, normal);
        }
    }
    ::SelectObject(dc, oldFont);
}

// Asked of the window style each time, so there is no second flag to keep in step with
// EM_SETREADONLY.
bool TextAreaControl::ReadOnly() const { return (::GetWindowLongW(hwnd_, GWL_STYLE) & ES_READONLY) != 0; }

// Runs a change of the text and says whether the text really changed. That is judged by the
// buffer's version and not by what `edit` returns. Read-only is checked here, so callers need not
// do it for the change itself.
bool TextAreaControl::Edit(const std::function<bool()>& edit) {
    if (ReadOnly())
        return false;
    // Changed only when the text did: a Delete at the end is no edit.
    const std::uint64_t before = buffer_.Version();
    try {
        edit();
    } catch (const std::bad_alloc&) {
        Notify(EN_ERRSPACE);
        // The view is shown as the failed edit left it, without EN_CHANGE.
        Refresh(false);
        return false;
    }
    const bool done = buffer_.Version() != before;
    // Called even if the text is the same, as the caret or selection may have moved.
    Refresh(done);
    return done;
}

// Replaces the selection with `text`, cut to the limit if there is one. `typing` picks the view's
// way for typed characters over its way for inserted text.
void TextAreaControl::TypeText(std::u16string_view text, bool typing) {
    Edit([&] {
        std::u16string_view taken = text;
        if (limit_ > 0) {
            // As much as the limit leaves room for, in whole characters.
            const std::uint64_t kept = buffer_.Size() - (view_.SelectionEnd() - view_.SelectionStart());
            const std::uint64_t room = limit_ > kept ? limit_ - kept : 0;
            if (taken.size() > room) {
                std::size_t n = static_cast<std::size_t>(room);
                // If the cut would fall inside a surrogate pair, the whole pair is left out.
                if (n > 0 && IsHighSurrogate(taken[n - 1]))
                    --n;
                taken = taken.substr(0, n);
                Notify(EN_MAXTEXT);
                // Nothing fits, so the selection stays too.
                if (taken.empty())
                    return false;
            }
        }
        // An empty text still goes on when something is selected: it then removes the selection.
        if (taken.empty() && !view_.HasSelection())
            return false;
        if (typing)
            view_.Type(taken);
        else
            view_.Insert(taken);
        return true;
    });
}

// False when nothing is selected or the clipboard could not be filled; Cut depends on this to keep
// text that was not copied.
bool TextAreaControl::CopySelection() const {
    if (!view_.HasSelection())
        return false;
    const std::uint64_t start = view_.SelectionStart(), count = view_.SelectionEnd() - start;
    try {
        SetClipboardText(hwnd_, count, [&](char16_t* out) { CopyOut(buffer_, start, count, out); });
    } catch (const Exception&) {
        ::MessageBeep(MB_ICONHAND);
        return false;
    }
    return true;
}

// Copies the whole text and leaves the selection alone. An Exception from SetClipboardText goes on
// to the caller here, where CopySelection answers it with a beep.
void TextAreaControl::CopyAll() const {
    if (buffer_.Size() == 0)
        return;
    SetClipboardText(::GetParent(hwnd_) ? ::GetParent(hwnd_) : hwnd_, buffer_.Size(),
                     [&](char16_t* out) { CopyOut(buffer_, 0, buffer_.Size(), out); });
}

// Takes the text out of the clipboard first and closes it before inserting, since the insertion
// calls the parent's handlers, which may want the clipboard themselves. The result says whether
// there was text to take, not how much of it went in.
bool TextAreaControl::Paste() {
    if (ReadOnly() || !::IsClipboardFormatAvailable(CF_UNICODETEXT) || !::OpenClipboard(hwnd_))
        return false;
    std::u16string text;
    bool got = false;
    try {
        if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* units = static_cast<const char16_t*>(::GlobalLock(data))) {
                // No further than its size, whether or not it ends in a NUL.
                const std::size_t most = ::GlobalSize(data) / sizeof(char16_t);
                // Stops at the first NUL or at the end of the memory block, whichever comes first.
                text.assign(units, std::find(units, units + most, u'\0'));
                ::GlobalUnlock(data);
                got = true;
            }
        }
    } catch (const std::bad_alloc&) {
        ::CloseClipboard();
        // Reported here because the copy is made before Edit, with its own handler, is reached.
        Notify(EN_ERRSPACE);
        return false;
    }
    ::CloseClipboard();
    if (got)
        TypeText(text, false);
    return got;
}

// Carries out a command for the keyboard, the context menu and the edit messages alike. The result
// tells whether it did anything, and EM_UNDO passes it on.
bool TextAreaControl::Command(textmenu::Command command) {
    switch (command) {
        case Command::Undo:
            return Edit([&] { return view_.Undo(); });
        case Command::Redo:
            return Edit([&] { return view_.Redo(); });
        case Command::Cut:
            // Copied before it is removed: if the clipboard refuses, the text stays.
            if (ReadOnly() || !CopySelection())
                return false;
            return Edit([&] { return view_.RemoveSelection(); });
        case Command::Copy:
            return CopySelection();
        case Command::Paste:
            return Paste();
        case Command::Delete:
            return Edit([&] { return view_.RemoveSelection(); });
        case Command::SelectAll:
            view_.SelectAll();
            Refresh(false);
            return true;
        case Command::None:
            break;
    }
    return false;
}

// Builds a menu for the state of this moment, with the items that cannot act now greyed. The
// caller destroys it. An item's id is the value of its command, which HandleMessage turns back
// into one when WM_COMMAND comes.
HMENU TextAreaControl::MakeContextMenu() const {
    const HMENU menu = ::CreatePopupMenu();
    if (!menu)
        return nullptr;
    const bool selected = view_.HasSelection(), writable = !ReadOnly();
    for (const textmenu::Row& row : textmenu::kRows) {
        if (row.command == Command::None) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        bool enabled = false;
        switch (row.command) {
            case Command::Undo:
                enabled = writable && buffer_.CanUndo();
                break;
            case Command::Redo:
                enabled = writable && buffer_.CanRedo();
                break;
            case Command::Cut:
            case Command::Delete:
                enabled = writable && selected;
                break;
            case Command::Copy:
                enabled = selected;
                break;
            case Command::Paste:
                enabled = writable && ::IsClipboardFormatAvailable(CF_UNICODETEXT);
                break;
            case Command::SelectAll:
                // Greyed when the text is empty or already selected from end to end.
                enabled = buffer_.Size() > 0 && !(view_.SelectionStart() == 0 && view_.SelectionEnd() == buffer_.Size());
                break;
            case Command::None:
                break;
        }
        std::u16string caption = ToUtf16(row.caption.In(language_));
        // After a tab, the menu sets the shortcut in a column of its own.
        if (row.shortcut)
            caption += u'\t' + ToUtf16(row.shortcut);
        ::AppendMenuW(menu, static_cast<UINT>(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED)), static_cast<UINT_PTR>(row.command),
                      Wide(caption));
    }
    return menu;
}

void TextAreaControl::ContextMenu(LPARAM where) {
    // The selection is painted only with the focus, and the menu's commands act on it.
    if (::GetFocus() != hwnd_)
        ::SetFocus(hwnd_);
    // Signed, because a monitor left of or above the main one has negative screen coordinates.
    POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    if (where == -1) {  // from the keyboard: at the caret
        const CaretBox box = view_.Caret();
        const RECT text = TextRect();
        // Just under the caret, or at the top left of the text if the caret is out of sight. This
        // point is in the client area and needs converting, while the mouse's is on the screen
        // already.
        at = {text.left + (box.shown ? box.x : 0), text.top + (box.shown ? box.y + box.height : 0)};
        ::ClientToScreen(hwnd_, &at);
    }
    if (const HMENU menu = MakeContextMenu()) {
        // The chosen item comes back as WM_COMMAND.
        ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
        ::DestroyMenu(menu);
    }
}

// Returns true when the key was used, also when it changed nothing; other keys go on to the
// default procedure.
bool TextAreaControl::KeyDown(UINT vk) {
    const bool ctrl = Down(VK_CONTROL), shift = Down(VK_SHIFT);
    // AltGr reads as Ctrl and Alt together, so this also keeps the characters typed with it from
    // acting as Ctrl shortcuts.
    if (Down(VK_MENU))
        return false;
    for (const KeyRow& row : kKeys) {
        if (row.vk != vk || row.ctrl != ctrl)
            continue;
        if ((row.shift == Shift::With && !shift) || (row.shift == Shift::Without && shift))
            continue;
        if (!row.isKey) {
            Command(row.command);
            return true;
        }
        // Among the rows for view keys this marks the ones that change the text. They need Edit
        // with its read-only check, while a move works in a read-only text too.
        if (row.shift == Shift::Without)
            Edit([&] { return view_.Key(row.key, false); });
        else {
            view_.Key(row.key, shift);
            Refresh(false);
        }
        return true;
    }
    return false;
}

// Takes one UTF-16 unit at a time, as WM_CHAR brings them. A character outside the 16-bit range
// comes as two, which go into the text together so that the limit cannot part them.
void TextAreaControl::Char(char16_t c) {
    // A pair's high surrogate waits for its low one.
    if (high_) {
        const char16_t high = high_;
        // Cleared before the test: if no low surrogate follows, the waiting half is dropped and
        // `c` is handled as if it stood alone.
        high_ = 0;
        if (IsLowSurrogate(c)) {
            const char16_t pair[2] = {high, c};
            TypeText(std::u16string_view(pair, 2), true);
            return;
        }
    }
    if (IsHighSurrogate(c)) {
        high_ = c;
        return;
    }
    if (IsLowSurrogate(c))
        return;  // alone: nothing to show
    switch (c) {
        case 0x08:  // Backspace; with Ctrl, where it is not translated to 0x7F
            Edit([&] { return view_.Key(Down(VK_CONTROL) ? TextKey::WordBackspace : TextKey::Backspace); });
            return;
        case 0x7F:  // Ctrl+Backspace, as most keyboards translate it
            Edit([&] { return view_.Key(TextKey::WordBackspace); });
            return;
        case u'\r':
        case u'\n':  // Enter, Ctrl+Enter
            // A line break goes in as two characters, whichever of the two codes the key sent.
            TypeText(u"\r\n", true);
            return;
        case u'\t':
            TypeText(u"\t", true);
            return;
        default:
            // Ctrl+C comes here as 0x03 after KeyDown has already run the command, so nothing must
            // be inserted for it.
            if (c < 0x20)  // Ctrl and a letter: a shortcut or nothing
                return;
            TypeText(std::u16string_view(&c, 1), true);
            return;
    }
}

// Handles what the scroll bar asks for. The caret and selection are not touched; only the view's
// position moves.
void TextAreaControl::Scroll(WORD request) {
    switch (request) {
        case SB_LINEUP:
            view_.ScrollRows(-1);
            break;
        case SB_LINEDOWN:
            view_.ScrollRows(1);
            break;
        case SB_PAGEUP:
            view_.ScrollPages(-1);
            break;
        case SB_PAGEDOWN:
            view_.ScrollPages(1);
            break;
        case SB_TOP:
            view_.ScrollTo(0);
            break;
        case SB_BOTTOM:
            view_.ScrollTo(view_.ScrollBar().maximum);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The message's position has 16 bits; the bar's own has 32.
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            if (!::GetScrollInfo(hwnd_, SB_VERT, &info))
                return;
            view_.ScrollTo(info.nTrackPos);
            break;
        }
        default:
            // Other requests, such as the end of scrolling, move nothing and are not reported to
            // the parent.
            return;
    }
    Refresh(false);
    Notify(EN_VSCROLL);
    // Painted now, while the thumb moves.
    ::UpdateWindow(hwnd_);
}

void TextAreaControl::Wheel(int delta) {
    // Three lines a notch if the system's setting cannot be read.
    UINT lines = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // Fine wheels send less than a notch of 120 at a time, so the parts are added up: three turns
    // of 50 make 150, which scrolls one notch and keeps 30.
    wheel_ += delta;
    const int notches = wheel_ / WHEEL_DELTA;
    if (notches == 0)
        return;
    wheel_ -= notches * WHEEL_DELTA;
    // A turn away from the user is positive and scrolls up, hence the minus signs; this setting
    // asks for whole pages in place of lines.
    if (lines == WHEEL_PAGESCROLL)
        view_.ScrollPages(-notches);
    else
        view_.ScrollRows(-static_cast<std::int64_t>(notches) * static_cast<std::int64_t>(lines));
    Refresh(false);
}

// Turns a message's point into the view's coordinates. The halves are read as signed, since during
// a drag the captured mouse may be left of or above the window: 0xFFFF means -1.
void TextAreaControl::MouseAt(LPARAM where, int& x, int& y) const {
    const RECT text = TextRect();
    x = static_cast<short>(LOWORD(where)) - text.left;
    y = static_cast<short>(HIWORD(where)) - text.top;
}

// A case that returns has dealt with the message; one that breaks out of the switch leaves it to
// the default procedure at the end.
LRESULT TextAreaControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            // The caption it is made with is its first text.
            if (create->lpszName && !IS_INTRESOURCE(create->lpszName) && *create->lpszName)
                SetText(reinterpret_cast<const char16_t*>(create->lpszName));
            // A quarter of an average character, at least one pixel: 8 gives 2, and 7 gives 1. It
            // must be set before Resize, which takes it off the width.
            margin_ = std::max(1, measure_.AverageWidth() / 4);
            Resize();
            return 0;
        }
        // Just the bitmap goes here; the object lives on until WM_NCDESTROY.
        case WM_DESTROY:
            if (back_)
                ::DeleteObject(back_);
            back_ = nullptr;
            return 0;
        case WM_SIZE:
            Resize();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers it all
        case WM_PAINT:
            Paint();
            return 0;
        case WM_PRINTCLIENT:
            PaintRows(reinterpret_cast<HDC>(wParam), [&] {
                RECT client{};
                ::GetClientRect(hwnd_, &client);
                return client;
            }());
            return 0;
        // The background and text colours depend on whether the window is enabled, so all of it is
        // painted again.
        case WM_ENABLE:
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        // The font stays the sender's and must outlive its use here. The order matters: the
        // margin, the view's layout and the caret's height all come from the new measure, and
        // Resize then brings the window in line with them.
        case WM_SETFONT:
            font_ = reinterpret_cast<HFONT>(wParam);
            measure_.SetFont(font_);
            margin_ = std::max(1, measure_.AverageWidth() / 4);
            view_.MeasureChanged();
            if (caretMade_) {  // a caret of the new height
                ::DestroyCaret();
                ::CreateCaret(hwnd_, nullptr, 1, measure_.LineHeight());
                // A new caret starts hidden; UpdateCaret, called through Resize, shows it again.
                caretShown_ = false;
            }
            Resize();
            if (LOWORD(lParam))
                ::InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(font_);
        case WM_SETFOCUS: {
            DWORD width = 1;
            ::SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
            caretMade_ = ::CreateCaret(hwnd_, nullptr, static_cast<int>(std::max<DWORD>(width, 1)),
                                       measure_.LineHeight()) != FALSE;
            // A caret is hidden when it is made, so UpdateCaret has to show it.
            caretShown_ = false;
            UpdateCaret();
            ::InvalidateRect(hwnd_, nullptr, FALSE);  // the selection shows
            Notify(EN_SETFOCUS);
            return 0;
        }
        case WM_KILLFOCUS:
            if (caretMade_)
                ::DestroyCaret();
            caretMade_ = caretShown_ = false;
            // Half a surrogate pair does not wait for a character typed after the focus comes
            // back.
            high_ = 0;
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            Notify(EN_KILLFOCUS);
            return 0;
        case WM_GETDLGCODE: {
            // Tab and Esc are the window's: Tab moves the focus on, and Esc
            // closes nothing; Enter and the rest are the area's.
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            if (wParam != VK_TAB && wParam != VK_ESCAPE)
                code |= DLGC_WANTALLKEYS;
            return code;
        }
        case WM_KEYDOWN:
            if (KeyDown(static_cast<UINT>(wParam)))
                return 0;
            break;
        case WM_CHAR:
            Char(static_cast<char16_t>(wParam));
            return 0;
        case WM_UNICHAR:
            return wParam == UNICODE_NOCHAR ? TRUE : FALSE;  // WM_CHAR brings UTF-16 already
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            ::SetFocus(hwnd_);
            int x = 0, y = 0;
            MouseAt(lParam, x, y);
            if (message == WM_LBUTTONDBLCLK)
                view_.DoubleClick(x, y);
            else
                view_.Press(x, y, (wParam & MK_SHIFT) != 0);
            ::SetCapture(hwnd_);
            // With the mouse captured, the moves keep coming when it leaves the window, which is
            // what lets a drag go on above or below the text.
            dragging_ = true;
            Refresh(false);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (dragging_ && (wParam & MK_LBUTTON)) {
                int x = 0, y = 0;
                MouseAt(lParam, x, y);
                // Kept for the timer, because a mouse held still sends no more moves.
                dragAt_ = {x, y};
                view_.Drag(x, y);
                Refresh(false);
                // Above or below the text it goes on scrolling while held.
                if (y < 0 || y >= view_.Height())
                    ::SetTimer(hwnd_, kDragTimer, kDragInterval, nullptr);
                else
                    ::KillTimer(hwnd_, kDragTimer);
            }
            return 0;
        case WM_TIMER:
            if (wParam == kDragTimer) {
                // Repeats the drag at the last known point, which scrolls a little further each
                // time; stops once that point is back in the text or the drag is over.
                if (dragging_ && (dragAt_.y < 0 || dragAt_.y >= view_.Height())) {
                    view_.Drag(dragAt_.x, dragAt_.y);
                    Refresh(false);
                } else {
                    ::KillTimer(hwnd_, kDragTimer);
                }
                return 0;
            }
            break;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (dragging_) {
                // Cleared before the capture is released, since the release sends
                // WM_CAPTURECHANGED back here and that call must find nothing to do. The same
                // message ends the drag when another window takes the capture.
                dragging_ = false;
                ::KillTimer(hwnd_, kDragTimer);
                if (message == WM_LBUTTONUP)
                    ::ReleaseCapture();
            }
            return 0;
        case WM_MOUSEWHEEL:
            Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_VSCROLL:
            Scroll(LOWORD(wParam));
            return 0;
        case WM_CONTEXTMENU:
            ContextMenu(lParam);
            return 0;
        case WM_COMMAND:
            // An item of the context menu.
            if (!lParam && HIWORD(wParam) == 0) {
                // An accelerator would have 1 in the upper word and a child control its handle in
                // lParam; an item of this menu has neither.
                Command(static_cast<textmenu::Command>(LOWORD(wParam)));
                return 0;
            }
            break;

        // The edit control's messages.
        case WM_SETTEXT:
            // The exception is caught here because it must not leave a window procedure.
            try {
                SetText(lParam ? reinterpret_cast<const char16_t*>(lParam) : u"");
            } catch (const std::bad_alloc&) {
                Notify(EN_ERRSPACE);
                return FALSE;
            }
            return TRUE;
        case WM_GETTEXTLENGTH:
            return AsResult(buffer_.Size());
        case WM_GETTEXT: {
            if (wParam == 0 || !lParam)
                return 0;
            // The size given counts the closing NUL: room for 10 takes up to 9 characters, and 9
            // is returned.
            const std::uint64_t count = std::min<std::uint64_t>(buffer_.Size(), wParam - 1);
            auto* out = reinterpret_cast<char16_t*>(lParam);
            CopyOut(buffer_, 0, count, out);
            out[count] = u'\0';
            return AsResult(count);
        }
        // The two pointers are optional and receive 32 bits each. The return value has just 16
        // bits for each position, so it is -1 as soon as the end lies beyond 65,535.
        case EM_GETSEL: {
            const std::uint64_t start = view_.SelectionStart(), end = view_.SelectionEnd();
            if (wParam)
                *reinterpret_cast<DWORD*>(wParam) = AsDword(start);
            if (lParam)
                *reinterpret_cast<DWORD*>(lParam) = AsDword(end);
            return end > 0xFFFF ? -1 : MAKELRESULT(static_cast<WORD>(start), static_cast<WORD>(end));
        }
        case EM_SETSEL: {
            // -1 as the start keeps the caret and drops the selection; -1
            // (any negative) as the end is the text's end.
            if (IsMinusOne(wParam)) {
                view_.Select(view_.CaretPosition(), view_.CaretPosition());
            } else {
                // Thus 0 and -1 select the whole text.
                const std::uint64_t end = IsMinusOne(static_cast<WPARAM>(lParam)) ? buffer_.Size()
                                                                                  : static_cast<std::uint64_t>(lParam);
                view_.Select(static_cast<std::uint64_t>(wParam), end);
            }
            Refresh(false);
            return 0;
        }
        case EM_REPLACESEL:
            TypeText(lParam ? reinterpret_cast<const char16_t*>(lParam) : u"", false);
            // The caller wants no undo for this replacement, so the buffer's record of edits is
            // dropped after it.
            if (!wParam)
                buffer_.ForgetEdits();
            return 0;
        case EM_GETLINECOUNT:
            return AsResult(buffer_.LineCount());
        case EM_LINEINDEX: {
            const std::uint64_t line =
                IsMinusOne(wParam) ? buffer_.LineOf(view_.CaretPosition()) : static_cast<std::uint64_t>(wParam);
            // A line that does not exist gives -1; a negative number asks for the line with the
            // caret.
            return line < buffer_.LineCount() ? AsResult(buffer_.LineStart(line)) : -1;
        }
        case EM_LINELENGTH: {
            if (IsMinusOne(wParam)) {
                // The characters of the selection's lines that are not
                // selected.
                const std::uint64_t start = view_.SelectionStart(), end = view_.SelectionEnd();
                // With the first selected line starting at 0, the last ending at 10 and 1 to 7
                // selected, that is 1 before and 3 after, so 4.
                return AsResult(start - buffer_.LineStart(buffer_.LineOf(start)) +
                                buffer_.LineEnd(buffer_.LineOf(end)) - end);
            }
            // The parameter is a position in the text, not the number of a line; one past the end
            // has no line and gives 0.
            if (static_cast<std::uint64_t>(wParam) > buffer_.Size())
                return 0;
            const std::uint64_t line = buffer_.LineOf(static_cast<std::uint64_t>(wParam));
            return AsResult(buffer_.LineEnd(line) - buffer_.LineStart(line));
        }
        case EM_LINEFROMCHAR:
            return AsResult(buffer_.LineOf(IsMinusOne(wParam) ? view_.SelectionStart()
                                                               : static_cast<std::uint64_t>(wParam)));
        case EM_GETLINE: {
            if (!lParam || static_cast<std::uint64_t>(wParam) >= buffer_.LineCount())
                return 0;
            auto* out = reinterpret_cast<char16_t*>(lParam);
            // The first WORD of the caller's buffer says how many characters it takes, and has to
            // be read before the copy overwrites it.
            const WORD room = *reinterpret_cast<const WORD*>(lParam);
            const std::uint64_t line = static_cast<std::uint64_t>(wParam);
            const std::uint64_t start = buffer_.LineStart(line);
            const std::uint64_t count = std::min<std::uint64_t>(buffer_.LineEnd(line) - start, room);
            CopyOut(buffer_, start, count, out);  // no NUL, as the edit control writes none
            return AsResult(count);
        }
        case EM_SCROLLCARET:
            view_.EnsureCaretVisible();
            Refresh(false);
            return TRUE;
        case EM_GETFIRSTVISIBLELINE:
            return AsResult(view_.TopLine());
        case EM_POSFROMCHAR: {
            // The character's top left in the client area; -1 when it is
            // not in sight.
            const CaretBox box = view_.BoxAt(static_cast<std::uint64_t>(wParam));
            if (!box.shown)
                return -1;
            const RECT text = TextRect();
            return MAKELRESULT(static_cast<WORD>(text.left + box.x), static_cast<WORD>(text.top + box.y));
        }
        case EM_CHARFROMPOS: {
            int x = 0, y = 0;
            MouseAt(lParam, x, y);
            const std::uint64_t at = view_.PositionAt(x, y);
            // The position is in the lower word and its line in the upper one, each held at 65,535
            // if larger.
            return MAKELRESULT(static_cast<WORD>(std::min<std::uint64_t>(at, 0xFFFF)),
                               static_cast<WORD>(std::min<std::uint64_t>(buffer_.LineOf(at), 0xFFFF)));
        }
        case EM_CANUNDO:
            return buffer_.CanUndo() ? TRUE : FALSE;
        case EM_UNDO:
        case WM_UNDO:
            return Command(Command::Undo) ? TRUE : FALSE;
        case EM_EMPTYUNDOBUFFER:
            buffer_.ForgetEdits();
            return 0;
        case EM_GETMODIFY:
            return modified_ ? TRUE : FALSE;
        case EM_SETMODIFY:
            modified_ = wParam != 0;
            return 0;
        case EM_SETLIMITTEXT:
            // 0 means no limit. Only TypeText looks at it, so a text put in by WM_SETTEXT may be
            // longer.
            limit_ = static_cast<std::uint64_t>(wParam);
            return 0;
        case EM_GETLIMITTEXT:
            // No limit reads as the largest a DWORD holds.
            return limit_ == 0 ? static_cast<LRESULT>(std::numeric_limits<DWORD>::max()) : AsResult(limit_);
        case EM_SETREADONLY:
            ::SetWindowLongW(hwnd_, GWL_STYLE,
                             wParam ? ::GetWindowLongW(hwnd_, GWL_STYLE) | ES_READONLY
                                    : ::GetWindowLongW(hwnd_, GWL_STYLE) & ~ES_READONLY);
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            // Nothing else has to be told, as ReadOnly reads the style whenever it is asked.
            return TRUE;
        case WM_COPY:
            CopySelection();
            return 0;
        case WM_CUT:
            // Through Command, which does nothing when the text is read-only or the copy failed.
            Command(Command::Cut);
            return 0;
        case WM_PASTE:
            Paste();
            return 0;
        case WM_CLEAR:
            Command(Command::Delete);
            return 0;
        case WM_GETOBJECT:
            // Screen readers see an edit control: the system's own proxy
            // for one, which reads the text, the selection and the lines
            // through the messages above. Where there is none, the
            // default's window.
            if (static_cast<LONG>(lParam) == OBJID_CLIENT && HasStandardProxies()) {
                IAccessible* accessible = nullptr;
                if (SUCCEEDED(::CreateStdAccessibleProxyW(hwnd_, L"EDIT", OBJID_CLIENT, IID_IAccessible,
                                                          reinterpret_cast<void**>(&accessible))) &&
                    accessible) {
                    const LRESULT result = ::LresultFromObject(IID_IAccessible, wParam, accessible);
                    // The result holds a reference of its own, so the one from the creation is
                    // given back here.
                    accessible->Release();
                    return result;
                }
            }
            break;
        default:
            break;
    }
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace orvant::win
