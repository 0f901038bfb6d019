// The text area's behaviour, written once for every toolkit: a view of a
// TextBuffer of any size that lays out only the lines it shows. Lines wrap
// at the area's width (after a space, or anywhere in a word wider than a
// row), tabs stop at fixed distances from a row's start; the caret, the
// selection, the keys, the mouse, scrolling and editing act on the buffer.
// The toolkit measures the font, maps its keys to TextKey, paints the rows
// that Rows() gives and the caret, sets its scroll bar from ScrollBar(),
// and talks to the clipboard.
//
// Positions are in UTF-16 units of the buffer, never inside a CR LF or a
// surrogate pair. Coordinates are device pixels from the text's top left,
// inside the area's margins.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "form/TextBuffer.h"

namespace orvant {

// What the toolkit tells of the font the area shows its text in.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // The height of a row.
    [[nodiscard]] virtual int LineHeight() const = 0;
    // The width of code point `c` (never a tab or a line end), at least 0.
    [[nodiscard]] virtual int Advance(char32_t c) const = 0;
    // The distance between two tab stops, at least 1.
    [[nodiscard]] virtual int TabStop() const = 0;
};

// The keys that move the caret or edit, as each toolkit maps its own. With
// Shift, a move extends the selection; WordLeft and the like are Ctrl's.
enum class TextKey {
    Left,
    Right,
    WordLeft,
    WordRight,
    Up,
    Down,
    Home,       // the row's start
    End,        // the row's end
    PageUp,
    PageDown,
    TextStart,  // Ctrl+Home
    TextEnd,    // Ctrl+End
    Backspace,
    Delete,
    WordBackspace,  // Ctrl+Backspace
    WordDelete,     // Ctrl+Delete
    Enter,
};

// A part of a row without tabs, where it starts.
struct ShownRun {
    int x = 0;
    std::u16string text;
};

// A row on screen: its runs, and the selection over it in pixels
// (selectLeft < selectRight when some of it is selected; a selected line
// end shows as a space's width after the row's text).
struct ShownRow {
    int y = 0;
    std::uint64_t line = 0;
    std::uint64_t start = 0;  // the row's first position
    std::uint64_t end = 0;    // after its last character, before any line end
    std::vector<ShownRun> runs;
    int selectLeft = 0;
    int selectRight = 0;
};

// The caret, a bar of `height` at (x, y), or a character's box, `width`
// wide (a line end's as a space); `shown` false when it is scrolled out of
// view.
struct CaretBox {
    int x = 0;
    int y = 0;
    int height = 0;
    bool shown = false;
    int width = 0;
};

// A vertical scroll bar in lines of the text, scaled down to fit an int
// when there are more: from 0 to `maximum`, `page` of them seen, at `value`
// (Win32's SCROLLINFO nMax, nPage and nPos; Qt's range is 0 to
// maximum - page + 1, its page step `page`).
struct ScrollBarState {
    int maximum = 0;
    int page = 1;
    int value = 0;
};

class TextView {
public:
    // `buffer` and `measure` outlive the view.
    TextView(TextBuffer& buffer, const TextMeasure& measure);

    // The text's rectangle, inside the margins: rows wrap at `width`.
    void SetSize(int width, int height);
    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }
    // The font changed: every row is laid out again.
    void MeasureChanged();
    // The buffer's whole text was replaced: the caret goes to its start,
    // in view, with nothing selected.
    void TextReplaced();

    // What to paint: the rows that meet the rectangle, from the top.
    [[nodiscard]] std::vector<ShownRow> Rows() const;
    [[nodiscard]] CaretBox Caret() const { return BoxAt(caret_); }
    // The box of the character at `position`, where the rows show it.
    [[nodiscard]] CaretBox BoxAt(std::uint64_t position) const;

    // Scrolling. The first row shown is row `TopRow()` of line `TopLine()`.
    [[nodiscard]] std::uint64_t TopLine() const noexcept { return topLine_; }
    [[nodiscard]] std::uint64_t TopRow() const noexcept { return topRow_; }
    [[nodiscard]] ScrollBarState ScrollBar() const;
    // The scroll bar's thumb was put at `value`.
    void ScrollTo(int value);
    // Scrolls by `rows` rows, down when positive (the wheel, the bar's
    // arrows), no further than the last line at the top.
    void ScrollRows(std::int64_t rows);
    // Scrolls by a page of rows, less one.
    void ScrollPages(std::int64_t pages);
    // The rows that the rectangle holds whole, at least 1.
    [[nodiscard]] int PageRows() const;
    // Scrolls so that the caret's row is seen.
    void EnsureCaretVisible();

    // The caret and the selection: the selection runs from the anchor to
    // the caret, either way.
    [[nodiscard]] std::uint64_t CaretPosition() const noexcept { return caret_; }
    [[nodiscard]] std::uint64_t Anchor() const noexcept { return anchor_; }
    [[nodiscard]] std::uint64_t SelectionStart() const noexcept { return std::min(anchor_, caret_); }
    [[nodiscard]] std::uint64_t SelectionEnd() const noexcept { return std::max(anchor_, caret_); }
    [[nodiscard]] bool HasSelection() const noexcept { return anchor_ != caret_; }
    [[nodiscard]] std::u16string SelectedText() const;
    // Puts the anchor and the caret (each snapped and at most the size).
    void Select(std::uint64_t anchor, std::uint64_t caret);
    void SelectAll();

    // A key, with Shift held or not; true when the view acted on it. Moves
    // keep the caret in view.
    bool Key(TextKey key, bool shift = false);
    // Typed characters: in place of the selection, undone with the
    // characters typed right before them.
    void Type(std::u16string_view text);
    // A pasted text, or any other inserted one: in place of the selection,
    // an edit of its own.
    void Insert(std::u16string_view text);
    // Removes the selection, as Cut and Clear do; false when there is none.
    bool RemoveSelection();
    bool Undo();
    bool Redo();

    // The place nearest the point, in the rows as they are shown; a point
    // above the text is its start, one below it its end.
    [[nodiscard]] std::uint64_t PositionAt(int x, int y) const;
    // The mouse: a press puts the caret (Shift extends the selection), a
    // drag with the button held extends it, a double click selects a word.
    void Press(int x, int y, bool shift);
    void Drag(int x, int y);
    void DoubleClick(int x, int y);

    // Changes whenever what is painted may change.
    [[nodiscard]] std::uint64_t Version() const noexcept { return version_ + buffer_.Version(); }

private:
    // Where each row of line `line` starts, from the line's start: the
    // first is 0.
    [[nodiscard]] std::vector<std::uint64_t> RowStarts(const std::u16string& text) const;
    [[nodiscard]] std::vector<std::uint64_t> RowStartsOf(std::uint64_t line) const;
    // The x of `column` in a row of `text` [rowStart, ...).
    [[nodiscard]] int XOf(const std::u16string& text, std::uint64_t rowStart, std::uint64_t column) const;
    // The column of `text`'s row [rowStart, rowEnd) nearest x.
    [[nodiscard]] std::uint64_t ColumnAt(const std::u16string& text, std::uint64_t rowStart, std::uint64_t rowEnd,
                                         int x) const;
    // The line and row that hold `position` (a position at a wrap is the
    // next row's start).
    void RowOf(std::uint64_t position, std::uint64_t& line, std::uint64_t& row) const;
    // The position `rows` rows below (above when negative) the caret's, at
    // the x the caret keeps while it moves up and down.
    [[nodiscard]] std::uint64_t VerticalMove(std::int64_t rows);
    // Where a word starts before `position`, or ends after it.
    [[nodiscard]] std::uint64_t WordLeftOf(std::uint64_t position) const;
    [[nodiscard]] std::uint64_t WordRightOf(std::uint64_t position) const;
    // `position` moved over one character, a CR LF or a surrogate pair as one.
    [[nodiscard]] std::uint64_t CharLeft(std::uint64_t position) const;
    [[nodiscard]] std::uint64_t CharRight(std::uint64_t position) const;
    // The caret goes to `position`, extending the selection or not.
    void MoveCaret(std::uint64_t position, bool extend, bool keepX = false);
    // Replaces the selection with `text`; the caret goes after it.
    void ReplaceSelection(std::u16string_view text, bool typing);
    // Moves (line, row) by `rows` rows, down when positive, as far as the
    // text goes; the rows it could not move.
    std::int64_t StepRows(std::uint64_t& line, std::uint64_t& row, std::int64_t rows) const;
    // The top within the text after an edit: no further than its last
    // line, and within its line's rows.
    void KeepTopInText();
    // Selects what an undo or a redo put back, in view; false for none.
    bool ShowStep(const std::optional<std::pair<std::uint64_t, std::uint64_t>>& span);
    // Puts the top at the first row at or above (line, row) from which
    // the rest of the text fills the rectangle, where it would not.
    void ClampTop();

    TextBuffer& buffer_;
    const TextMeasure& measure_;
    int width_ = 1;
    int height_ = 1;
    std::uint64_t topLine_ = 0;
    std::uint64_t topRow_ = 0;
    std::uint64_t anchor_ = 0;
    std::uint64_t caret_ = 0;
    int wantedX_ = -1;  // the x that up and down keep; -1: the caret's own
    std::uint64_t version_ = 0;
};

}  // namespace orvant
