// The window's text area on the Win32 API: a window class of its own that
// shows a TextBuffer through a TextView (form/TextView.h), so that it lays
// out and paints only the rows in sight, and a text of any size costs what
// its source keeps. It answers the messages of a multi-line edit control
// (WM_GETTEXT, EM_GETSEL, EM_REPLACESEL, EM_LINEINDEX and the rest) and
// sends its parent the edit control's notifications, so that programs,
// tests and screen readers that talk to an edit control talk to it alike.
//
// Its lines are the text's lines, each ended by CR LF: EM_GETLINECOUNT,
// EM_LINEINDEX, EM_LINEFROMCHAR, EM_GETLINE and EM_GETFIRSTVISIBLELINE
// count them, not the rows they wrap into, which only the rows in sight
// are laid out for.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/TextBuffer.h"
#include "form/TextMenu.h"
#include "form/TextView.h"

namespace orvant::win {

// The class's name, for CreateWindowExW.
inline constexpr wchar_t kTextAreaClass[] = L"OrvantTextArea";

// Registers the class the first time; false when the system refuses.
bool RegisterTextAreaClass();

// A font's measures, as GDI gives them for the font selected into a
// device context of its own: the row height, each code point's advance
// (ASCII's read at once, the others on first use), and tab stops of 32
// dialog units, as the edit control's.
class FontMeasure : public TextMeasure {
public:
    FontMeasure();
    ~FontMeasure() override;
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    // Measures `font` (null: the system font).
    void SetFont(HFONT font);

    [[nodiscard]] int LineHeight() const override { return height_; }
    [[nodiscard]] int Advance(char32_t c) const override;
    [[nodiscard]] int TabStop() const override { return tab_; }
    // The font's average character width, as dialog units count it.
    [[nodiscard]] int AverageWidth() const noexcept { return average_; }

private:
    HDC dc_ = nullptr;
    HGDIOBJ original_ = nullptr;
    int height_ = 16;
    int tab_ = 32;
    int average_ = 4;
    std::array<int, 128> ascii_{};
    mutable std::unordered_map<char32_t, int> others_;
};

class TextAreaControl {
public:
    // The control of a window of the class; null for any other window.
    static TextAreaControl* Of(HWND hwnd);

    [[nodiscard]] HWND Handle() const noexcept { return hwnd_; }
    [[nodiscard]] const TextBuffer& Buffer() const noexcept { return buffer_; }
    [[nodiscard]] const TextView& View() const noexcept { return view_; }

    // The whole text becomes `source`'s, shown from its start, with the
    // caret there and nothing to undo, unmodified. Sends no notification,
    // as WM_SETTEXT sends none to a multi-line edit's parent.
    void Show(std::shared_ptr<const MadeText> source);
    // The same for a text given whole; its line ends become CR LF.
    void SetText(std::u16string_view text);
    // Puts the whole text on the clipboard; the selection stays. Throws
    // Exception("Out of memory") when the clipboard's copy cannot be had,
    // Exception when the clipboard cannot be opened.
    void CopyAll() const;
    // Runs an item of the context menu, as its shortcut does; false when
    // it could not act.
    bool Command(textmenu::Command command);
    // The context menu, each item enabled when it can act now; the caller
    // destroys it.
    [[nodiscard]] HMENU MakeContextMenu() const;
    // The language of the context menu's words, from its next opening.
    void SetLanguage(Language language) noexcept { language_ = language; }

    // The rows the last WM_PAINT drew, and how many paints there have been:
    // what is on screen, for whoever checks it.
    [[nodiscard]] const std::vector<ShownRow>& PaintedRows() const noexcept { return painted_; }
    [[nodiscard]] std::uint64_t Paints() const noexcept { return paints_; }

private:
    friend bool RegisterTextAreaClass();
    explicit TextAreaControl(HWND hwnd);

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The text's rectangle in the client area.
    [[nodiscard]] RECT TextRect() const;
    void Resize();
    void Paint();
    void PaintRows(HDC dc, const RECT& client);
    // After any change: the scroll bar, the caret and the rows shown follow
    // the view; an edit by the user also marks the text modified and tells
    // the parent (EN_UPDATE, EN_CHANGE).
    void Refresh(bool edited);
    void UpdateScrollBar();
    void UpdateCaret();
    void Notify(WORD code) const;

    bool KeyDown(UINT vk);
    void Char(char16_t c);
    void Scroll(WORD request);
    void Wheel(int delta);
    void ContextMenu(LPARAM where);
    void MouseAt(LPARAM where, int& x, int& y) const;

    // Edits that the user makes: refused when the area is read-only, and
    // kept to the length limit; an allocation that fails tells the parent
    // EN_ERRSPACE. Edit runs `edit` on the view and gives true when the
    // text changed.
    [[nodiscard]] bool ReadOnly() const;
    bool Edit(const std::function<bool()>& edit);
    void TypeText(std::u16string_view text, bool typing);
    bool CopySelection() const;
    bool Paste();

    HWND hwnd_;
    HFONT font_ = nullptr;
    FontMeasure measure_;
    TextBuffer buffer_{u"\r\n"};
    TextView view_{buffer_, measure_};
    int margin_ = 1;
    bool modified_ = false;
    std::uint64_t limit_ = 0;  // 0: none
    char16_t high_ = 0;        // a typed high surrogate that waits for its low one
    int wheel_ = 0;            // the wheel's turn not yet scrolled, in WHEEL_DELTA units
    bool dragging_ = false;
    POINT dragAt_{};
    bool caretMade_ = false;
    bool caretShown_ = false;
    std::uint64_t invalidated_ = ~std::uint64_t{0};  // the view's version last invalidated
    ScrollBarState bar_{-1, -1, -1};
    // The bitmap rows are drawn into before they reach the screen.
    HBITMAP back_ = nullptr;
    SIZE backSize_{};
    std::vector<ShownRow> painted_;
    std::uint64_t paints_ = 0;
    Language language_ = Language::Hungarian;  // the context menu's
};

}  // namespace orvant::win
