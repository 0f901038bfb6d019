/*
 * Lays the buffer's text out in rows wrapped to a width, and moves a caret, a selection and the
 * scrolled top over those rows. Rows are worked out anew from a line's text whenever they are
 * needed, so the place in view is held as a line and a row within it, topLine_ and topRow_. The
 * selection lies between anchor_ and caret_, which are positions in the buffer. Keys and the mouse
 * end in MoveCaret, Select or ReplaceSelection; the last makes the edit in the buffer, then brings
 * the top back into the text and scrolls to the caret. After a change of size, measure or whole
 * text, the matching one of SetSize, MeasureChanged and TextReplaced has to run, since the top row
 * may no longer exist.
 */
#include "form/TextView.h"

#include <algorithm>

namespace orvant {
namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Where the character that starts at `i` of `text` ends: a surrogate pair
// is one.
std::size_t CharEnd(const std::u16string& text, std::size_t i) {
    // A surrogate without its partner counts as a character of one unit, so a walk over broken
    // text still goes forward and ends.
    return IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]) ? i + 2 : i + 1;
}

// Steps as CharEnd does: a pair gives one code, a lone surrogate its own value. For D83D DE00 the
// sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
char32_t CodeAt(const std::u16string& text, std::size_t i) {
    if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]))
        return 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
    return text[i];
}

// The characters after which RowStarts may end a row. They must stay the same as class 0 of
// ClassOf if wrapping and word moves are to agree on what a blank is.
bool IsBlank(char32_t c) { return c == u' ' || c == u'\t'; }

// What a word move skips as one: letters and digits (and what is beyond
// ASCII), blanks, and the other signs.
int ClassOf(char16_t c) {
    if (c == u' ' || c == u'\t')
        return 0;
    // Both halves of a surrogate pair are above 0x80, so a pair has one class whichever of its
    // units is tested.
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c >= 0x80)
        return 1;
    // Line ends have a class of their own, which stops the runs of words, signs and blanks at the
    // line's edge.
    if (c == u'\r' || c == u'\n')
        return 3;
    return 2;
}

// The scroll bar's values, which are ints, for a text of more lines than
// fit: lines are scaled down to at most this many.
constexpr std::uint64_t kMaxScroll = std::uint64_t{1} << 30;

}  // namespace

TextView::TextView(TextBuffer& buffer, const TextMeasure& measure) : buffer_(buffer), measure_(measure) {}

void TextView::SetSize(int width, int height) {
    // At least 1 each: Drag clamps to height_ - 1, which must not fall below 0.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // Rows of other widths: the top row may be gone.
    topRow_ = std::min<std::uint64_t>(topRow_, RowStartsOf(topLine_).size() - 1);
    // Needs topRow_ in range, as it subtracts it from the line's row count. A wider or taller
    // rectangle can leave room below the last row, which this fills by moving the top up.
    ClampTop();
    ++version_;
}

// Other advances or tab stops break the lines elsewhere, but the lines themselves stay, so only
// topRow_ can be out of range.
void TextView::MeasureChanged() {
    topRow_ = std::min<std::uint64_t>(topRow_, RowStartsOf(topLine_).size() - 1);
    ClampTop();
    ++version_;
}

// Old positions mean nothing in the new text, so all go to its start. No ClampTop is needed, as
// the top can't go higher than the first row.
void TextView::TextReplaced() {
    topLine_ = topRow_ = 0;
    anchor_ = caret_ = 0;
    wantedX_ = -1;
    ++version_;
}

// Returns the column at which each row starts. The first is 0 even for an empty text, so callers
// may take size() - 1 as the last row. With a width of 50 and advances of 10, "aaa bbb" fills 50
// with "aaa b"; the next "b" doesn't fit, so the row ends after the blank and the result is {0,
// 4}.
std::vector<std::uint64_t> TextView::RowStarts(const std::u16string& text) const {
    // A row ends after the last blank that leaves the next word wider than
    // the row; a word wider than a row ends it where it no longer fits.
    // Blanks after a row's last word hang past its edge, as they do in an
    // edit control.
    std::vector<std::uint64_t> starts{0};
    const int tab = std::max(measure_.TabStop(), 1);
    std::size_t rowStart = 0;
    std::size_t lastBreak = 0;  // after the row's last blank; rowStart: none
    int x = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = CodeAt(text, i);
        // A tab reaches to the next stop: with stops every 40 and x at 50 it is 40 - 10 = 30 wide.
        // A negative advance counts as 0, so x never goes back.
        const int w = c == u'\t' ? tab - x % tab : std::max(measure_.Advance(c), 0);
        // The test i > rowStart gives each row at least one character; without it, a character
        // wider than the rectangle would start rows at the same place forever.
        if (!IsBlank(c) && x + w > width_ && i > rowStart) {
            const std::size_t end = lastBreak > rowStart ? lastBreak : i;
            starts.push_back(end);
            rowStart = lastBreak = end;
            x = 0;
            // Goes back to the start of the word that moved down, so that its characters are
            // measured again from the new row's x of 0.
            i = end;
            continue;
        }
        x += w;
        i = CharEnd(text, i);
        if (IsBlank(c))
            lastBreak = i;
    }
    return starts;
}

std::vector<std::uint64_t> TextView::RowStartsOf(std::uint64_t line) const {
    // A line past the end, where topLine_ may point after the text shrank, has one empty row, so
    // size() - 1 holds for it too.
    if (line >= buffer_.LineCount())
        return {0};
    return RowStarts(buffer_.LineText(line));
}

// Measures from the row's start, not the line's, so tab stops begin anew in each wrapped row just
// as in RowStarts. The three loops that add up widths must keep the same rule, or the caret, the
// clicks and the wrapping would drift apart.
int TextView::XOf(const std::u16string& text, std::uint64_t rowStart, std::uint64_t column) const {
    const int tab = std::max(measure_.TabStop(), 1);
    int x = 0;
    for (std::size_t i = static_cast<std::size_t>(rowStart); i < column && i < text.size(); i = CharEnd(text, i)) {
        const char32_t c = CodeAt(text, i);
        x += c == u'\t' ? tab - x % tab : std::max(measure_.Advance(c), 0);
    }
    return x;
}

std::uint64_t TextView::ColumnAt(const std::u16string& text, std::uint64_t rowStart, std::uint64_t rowEnd,
                                 int x) const {
    const int tab = std::max(measure_.TabStop(), 1);
    int left = 0;
    std::size_t i = static_cast<std::size_t>(rowStart);
    while (i < rowEnd && i < text.size()) {
        const char32_t c = CodeAt(text, i);
        const int w = c == u'\t' ? tab - left % tab : std::max(measure_.Advance(c), 0);
        // A point in a character's left half gives the place before it, one in the right half the
        // place after. With a width of 7 the border is (7 + 1) / 2 = 4: offsets 0 to 3 fall
        // before, 4 to 6 after.
        if (x < left + (w + 1) / 2)
            return i;
        left += w;
        i = CharEnd(text, i);
    }
    // The point is past the row's text. For a wrapped row this is the next row's start, which
    // callers must step back from to stay on the row.
    return i;
}

void TextView::RowOf(std::uint64_t position, std::uint64_t& line, std::uint64_t& row) const {
    line = buffer_.LineOf(position);
    const std::vector<std::uint64_t> starts = RowStartsOf(line);
    const std::uint64_t column = position - buffer_.LineStart(line);
    // The last start not above the column. With starts {0, 4}, column 3 is in row 0 and column 4
    // in row 1: a place where a line wraps belongs to the lower row. The first start is 0, so the
    // subtraction can't go below row 0.
    row = static_cast<std::uint64_t>(std::upper_bound(starts.begin(), starts.end(), column) - starts.begin()) - 1;
}

// The rows to paint, from the top down. A row that is only partly inside at the bottom is
// included, while PageRows counts whole ones.
std::vector<ShownRow> TextView::Rows() const {
    std::vector<ShownRow> rows;
    const int height = std::max(measure_.LineHeight(), 1);
    const int tab = std::max(measure_.TabStop(), 1);
    const std::uint64_t selStart = SelectionStart(), selEnd = SelectionEnd();
    int y = 0;
    for (std::uint64_t line = topLine_; line < buffer_.LineCount() && y < height_; ++line) {
        const std::u16string text = buffer_.LineText(line);
        const std::uint64_t lineStart = buffer_.LineStart(line);
        const std::uint64_t lineEnd = lineStart + text.size();
        const std::vector<std::uint64_t> starts = RowStarts(text);
        // Only the top line may begin in its middle; the lines after it show from their first row.
        for (std::size_t r = line == topLine_ ? static_cast<std::size_t>(topRow_) : 0; r < starts.size() && y < height_;
             ++r) {
            const bool lastRow = r + 1 == starts.size();
            const std::uint64_t from = starts[r], to = lastRow ? text.size() : starts[r + 1];
            ShownRow row;
            row.y = y;
            row.line = line;
            row.start = lineStart + from;
            row.end = lineStart + to;
            // The row's text in runs between its tabs.
            int x = 0;
            ShownRun run;
            for (std::size_t i = static_cast<std::size_t>(from); i < to; i = CharEnd(text, i)) {
                const char32_t c = CodeAt(text, i);
                // A tab draws nothing itself: it closes the run before it and moves x, and the
                // next run takes its own x from there.
                if (c == u'\t') {
                    if (!run.text.empty())
                        row.runs.push_back(std::move(run));
                    run = {};
                    x += tab - x % tab;
                    continue;
                }
                if (run.text.empty())
                    run.x = x;
                run.text.append(text, i, CharEnd(text, i) - i);
                x += std::max(measure_.Advance(c), 0);
            }
            if (!run.text.empty())
                row.runs.push_back(std::move(run));
            // The selection over it; a selected line end shows as a space.
            const std::uint64_t a = std::max(selStart, row.start), b = std::min(selEnd, row.end);
            // An empty overlap (a == b) counts only on a line's last row when the line end is
            // selected. So an empty line at 10 within a selection of 5 to 20 still shows a mark,
            // while a row that the selection merely touches shows none.
            if (selStart < selEnd && a <= b && (a < b || (lastRow && selStart <= lineEnd && selEnd > lineEnd))) {
                row.selectLeft = XOf(text, from, a - lineStart);
                row.selectRight = XOf(text, from, b - lineStart);
                if (lastRow && selEnd > lineEnd && line + 1 < buffer_.LineCount())
                    row.selectRight += std::max(measure_.Advance(U' '), 1);
            }
            rows.push_back(std::move(row));
            y += height;
        }
    }
    return rows;
}

// A caret above the top or too far below it gets a box with only the height set; one just under
// the bottom edge has its place, but shown is false.
CaretBox TextView::BoxAt(std::uint64_t position) const {
    position = std::min(position, buffer_.Size());
    std::uint64_t line = 0, row = 0;
    RowOf(position, line, row);
    const int height = std::max(measure_.LineHeight(), 1);
    CaretBox box;
    box.height = height;
    if (line < topLine_ || (line == topLine_ && row < topRow_))
        return box;
    // The rows from the top to the caret's, no further than the rectangle.
    std::int64_t rows = 0;
    // Counting stops soon after a page, so a caret far down doesn't cost the layout of all the
    // lines between.
    const std::int64_t limit = PageRows() + 1;
    for (std::uint64_t l = topLine_; l < line && rows <= limit; ++l)
        rows += static_cast<std::int64_t>(RowStartsOf(l).size()) - (l == topLine_ ? static_cast<std::int64_t>(topRow_) : 0);
    if (line == topLine_)
        rows = static_cast<std::int64_t>(row - topRow_);
    else
        rows += static_cast<std::int64_t>(row);
    if (rows > limit)
        return box;
    const std::u16string text = buffer_.LineText(line);
    const std::vector<std::uint64_t> starts = RowStarts(text);
    const std::uint64_t rowStart = starts[static_cast<std::size_t>(row)];
    const std::uint64_t column = position - buffer_.LineStart(line);
    box.y = static_cast<int>(rows) * height;
    box.x = XOf(text, rowStart, column);
    // The width of the character the caret stands before, a tab's up to its stop, or a space's at
    // the line's end.
    box.width = column < text.size() ? XOf(text, rowStart, CharEnd(text, static_cast<std::size_t>(column))) - box.x
                                     : std::max(measure_.Advance(U' '), 1);
    box.shown = box.y < height_;
    return box;
}

// Whole rows only, and at least 1, so that paging and clamping have a page to work with even in a
// tiny rectangle.
int TextView::PageRows() const { return std::max(height_ / std::max(measure_.LineHeight(), 1), 1); }

// Moves line and row by `rows` rows, down if positive, and returns the part it couldn't do: -5
// from the text's third row stops at the first and returns -3. Callers take a result other than 0
// as having met the text's start or end. Each step lays out a line, so the cost grows with the
// distance.
std::int64_t TextView::StepRows(std::uint64_t& line, std::uint64_t& row, std::int64_t rows) const {
    for (; rows > 0; --rows) {
        if (row + 1 < RowStartsOf(line).size()) {
            ++row;
        } else if (line + 1 < buffer_.LineCount()) {
            ++line;
            row = 0;
        } else {
            break;
        }
    }
    for (; rows < 0; ++rows) {
        if (row > 0) {
            --row;
        } else if (line > 0) {
            --line;
            row = RowStartsOf(line).size() - 1;
        } else {
            break;
        }
    }
    return rows;
}

// For use after an edit, which may have removed the top line or some of its rows. It has to come
// before ClampTop, whose count relies on a top that exists. LineCount() is at least 1, so the
// subtraction is sound.
void TextView::KeepTopInText() {
    if (topLine_ >= buffer_.LineCount()) {
        topLine_ = buffer_.LineCount() - 1;
        topRow_ = 0;
    }
    topRow_ = std::min<std::uint64_t>(topRow_, RowStartsOf(topLine_).size() - 1);
}

ScrollBarState TextView::ScrollBar() const {
    const std::uint64_t lines = buffer_.LineCount();
    // The bar counts lines, not rows, so no layout of the whole text is needed. For 3,000,000,000
    // lines the divisor is 2 + 1 = 3, and the maximum becomes 999,999,999.
    const auto scaled = [&](std::uint64_t value) {
        return static_cast<int>(lines <= kMaxScroll ? value : value / (lines / kMaxScroll + 1));
    };
    return {.maximum = scaled(lines - 1), .page = PageRows(), .value = scaled(topLine_)};
}

void TextView::ScrollTo(int value) {
    const std::uint64_t lines = buffer_.LineCount();
    const std::uint64_t v = static_cast<std::uint64_t>(std::max(value, 0));
    topLine_ = std::min(lines <= kMaxScroll ? v : v * (lines / kMaxScroll + 1), lines - 1);
    topRow_ = 0;
    ClampTop();
    ++version_;
}

void TextView::ScrollRows(std::int64_t rows) {
    // What StepRows couldn't do is dropped: scrolling simply stops at the text's ends.
    StepRows(topLine_, topRow_, rows);
    ClampTop();
    ++version_;
}

// One row less than a page, so that a row of the old view stays in sight.
void TextView::ScrollPages(std::int64_t pages) { ScrollRows(pages * std::max(PageRows() - 1, 1)); }

// Keeps the last page full. With a page of 10 and 7 rows from the top to the end, the top goes up
// 3; a text shorter than a page ends up at its first row.
void TextView::ClampTop() {
    // The rows from the top to the text's end, as far as a page of them.
    const std::int64_t page = PageRows();
    std::int64_t rows = 0;
    for (std::uint64_t line = topLine_; line < buffer_.LineCount() && rows < page; ++line)
        rows += static_cast<std::int64_t>(RowStartsOf(line).size()) -
                (line == topLine_ ? static_cast<std::int64_t>(topRow_) : 0);
    // Fewer: the top goes up until the last row is at the bottom.
    if (rows < page)
        StepRows(topLine_, topRow_, rows - page);
}

// Scrolls as little as it can: a caret above the view gets the top row, one below it the bottom
// row, and one in view moves nothing.
void TextView::EnsureCaretVisible() {
    std::uint64_t line = 0, row = 0;
    RowOf(caret_, line, row);
    if (line < topLine_ || (line == topLine_ && row < topRow_)) {
        topLine_ = line;
        topRow_ = row;
        ++version_;
        return;
    }
    const std::int64_t page = PageRows();
    std::int64_t rows = 0;  // from the top to the caret's row, as far as a page
    if (line == topLine_) {
        rows = static_cast<std::int64_t>(row - topRow_);
    } else {
        for (std::uint64_t l = topLine_; l < line && rows < page; ++l)
            rows += static_cast<std::int64_t>(RowStartsOf(l).size()) -
                    (l == topLine_ ? static_cast<std::int64_t>(topRow_) : 0);
        rows += static_cast<std::int64_t>(row);
    }
    if (rows < page)
        return;
    // The caret's row at the bottom.
    topLine_ = line;
    topRow_ = row;
    // With a page of 10 the top goes 9 rows above the caret's row, which is then the tenth.
    StepRows(topLine_, topRow_, 1 - page);
    ++version_;
}

std::u16string TextView::SelectedText() const { return buffer_.Read(SelectionStart(), SelectionEnd() - SelectionStart()); }

std::uint64_t TextView::CharLeft(std::uint64_t position) const {
    if (position == 0)
        return 0;
    // Snap steps over a two-unit line end: in "a\r\nb", from 3 it turns 2 into 1. The test after
    // it does the same for a surrogate pair.
    std::uint64_t p = buffer_.Snap(position - 1);
    if (p > 0 && IsLow(buffer_.At(p)) && IsHigh(buffer_.At(p - 1)))
        --p;
    return p;
}

std::uint64_t TextView::CharRight(std::uint64_t position) const {
    const std::uint64_t size = buffer_.Size();
    if (position >= size)
        return size;
    const char16_t c = buffer_.At(position);
    if (c == u'\r' && position + 1 < size && buffer_.At(position + 1) == u'\n')
        return position + 2;
    if (IsHigh(c) && position + 1 < size && IsLow(buffer_.At(position + 1)))
        return position + 2;
    return position + 1;
}

// From the end of "one two  " it passes the blanks to 7, then the word to 4. From a line's indent
// it passes the blanks and then the line end, so it stops at the end of the line above.
std::uint64_t TextView::WordLeftOf(std::uint64_t position) const {
    std::uint64_t p = position;
    // Blanks, then the run of one class before them; a line end alone.
    while (p > 0 && ClassOf(buffer_.At(p - 1)) == 0)
        p = CharLeft(p);
    if (p == 0)
        return 0;
    const int cls = ClassOf(buffer_.At(p - 1));
    if (cls == 3)
        return CharLeft(p);
    while (p > 0 && ClassOf(buffer_.At(p - 1)) == cls)
        p = CharLeft(p);
    return p;
}

// Stops at the start of what follows the blanks: in "one two", 0 goes to 3 and then 4. From a line
// end it goes on to the next line, past its indent.
std::uint64_t TextView::WordRightOf(std::uint64_t position) const {
    const std::uint64_t size = buffer_.Size();
    std::uint64_t p = position;
    if (p >= size)
        return size;
    const int cls = ClassOf(buffer_.At(p));
    if (cls == 3) {
        p = CharRight(p);
    } else {
        while (p < size && ClassOf(buffer_.At(p)) == cls)
            p = CharRight(p);
    }
    while (p < size && ClassOf(buffer_.At(p)) == 0)
        p = CharRight(p);
    return p;
}

// Takes any two positions: each is brought into the text and off the middle of a line end or a
// surrogate pair. It doesn't scroll, so callers that need the caret in view must see to that.
void TextView::Select(std::uint64_t anchor, std::uint64_t caret) {
    const auto place = [&](std::uint64_t p) {
        p = buffer_.Snap(std::min(p, buffer_.Size()));
        if (p > 0 && p < buffer_.Size() && IsLow(buffer_.At(p)) && IsHigh(buffer_.At(p - 1)))
            --p;
        return p;
    };
    anchor_ = place(anchor);
    caret_ = place(caret);
    wantedX_ = -1;
    ++version_;
}

void TextView::SelectAll() { Select(0, buffer_.Size()); }

// Takes the position as it is, without the rounding of Select, so it must already be at a
// character's edge. With `extend` the anchor stays and the selection grows or shrinks; without it
// the selection closes.
void TextView::MoveCaret(std::uint64_t position, bool extend, bool keepX) {
    caret_ = position;
    if (!extend)
        anchor_ = position;
    if (!keepX)
        wantedX_ = -1;
    EnsureCaretVisible();
    ++version_;
}

// Returns where the caret would go and leaves it in place; only wantedX_ may change.
std::uint64_t TextView::VerticalMove(std::int64_t rows) {
    std::uint64_t line = 0, row = 0;
    RowOf(caret_, line, row);
    // The x is taken at the first of a run of vertical moves and kept until another kind of move
    // resets it to -1. So going down through a short line and on to a long one returns to the old
    // x.
    if (wantedX_ < 0) {
        const std::u16string text = buffer_.LineText(line);
        wantedX_ = XOf(text, RowStarts(text)[static_cast<std::size_t>(row)], caret_ - buffer_.LineStart(line));
    }
    // With no row left that way, the caret goes to the text's very start or end.
    if (StepRows(line, row, rows) != 0)
        return rows > 0 ? buffer_.Size() : 0;
    const std::u16string text = buffer_.LineText(line);
    const std::vector<std::uint64_t> starts = RowStarts(text);
    const std::size_t r = static_cast<std::size_t>(row);
    const bool lastRow = r + 1 == starts.size();
    std::uint64_t column = ColumnAt(text, starts[r], lastRow ? text.size() : starts[r + 1], wantedX_);
    // A wrapped row's end is the next row's start: the caret stays before
    // its last character.
    if (!lastRow && column == starts[r + 1])
        column = CharLeft(buffer_.LineStart(line) + column) - buffer_.LineStart(line);
    return buffer_.LineStart(line) + column;
}

bool TextView::Key(TextKey key, bool shift) {
    const bool selected = HasSelection();
    switch (key) {
        case TextKey::Left:
            // With a selection and no Shift, an arrow only closes it at that side; the caret goes
            // no further.
            MoveCaret(selected && !shift ? SelectionStart() : CharLeft(caret_), shift);
            return true;
        case TextKey::Right:
            MoveCaret(selected && !shift ? SelectionEnd() : CharRight(caret_), shift);
            return true;
        case TextKey::WordLeft:
            MoveCaret(WordLeftOf(caret_), shift);
            return true;
        case TextKey::WordRight:
            MoveCaret(WordRightOf(caret_), shift);
            return true;
        case TextKey::Up:
        case TextKey::Down:
        case TextKey::PageUp:
        case TextKey::PageDown: {
            const std::int64_t page = std::max(PageRows() - 1, 1);
            const std::int64_t rows = key == TextKey::Up     ? -1
                                      : key == TextKey::Down ? 1
                                      : key == TextKey::PageUp ? -page
                                                               : page;
            // The target is found first, then the view scrolls by as many rows, then the caret
            // moves, so it keeps its height on the screen where the text allows. Were the caret
            // moved first, MoveCaret could scroll by itself and ScrollRows would add its page to
            // that.
            const std::uint64_t target = VerticalMove(rows);
            if (key == TextKey::PageUp || key == TextKey::PageDown)
                ScrollRows(rows);
            MoveCaret(target, shift, true);
            return true;
        }
        case TextKey::Home:
        case TextKey::End: {
            std::uint64_t line = 0, row = 0;
            RowOf(caret_, line, row);
            const std::vector<std::uint64_t> starts = RowStartsOf(line);
            const std::uint64_t lineStart = buffer_.LineStart(line);
            const std::size_t r = static_cast<std::size_t>(row);
            // Home and End work on the wrapped row, not the line. The end of a wrapped row is the
            // next row's start, so End stops one character before it to stay on its row.
            std::uint64_t target = lineStart + starts[r];
            if (key == TextKey::End)
                target = r + 1 < starts.size() ? CharLeft(lineStart + starts[r + 1]) : buffer_.LineEnd(line);
            MoveCaret(target, shift);
            return true;
        }
        case TextKey::TextStart:
            MoveCaret(0, shift);
            return true;
        case TextKey::TextEnd:
            MoveCaret(buffer_.Size(), shift);
            return true;
        case TextKey::Backspace:
        case TextKey::WordBackspace:
            // With a selection, only that goes. Without one, the anchor is set to the far side of
            // what the key deletes, so both cases share RemoveSelection.
            if (!selected) {
                if (caret_ == 0)
                    return true;
                anchor_ = key == TextKey::Backspace ? CharLeft(caret_) : WordLeftOf(caret_);
            }
            RemoveSelection();
            return true;
        case TextKey::Delete:
        case TextKey::WordDelete:
            if (!selected) {
                // Nothing to delete at the text's end, yet the key counts as handled, as Backspace
                // does at the start.
                if (caret_ == buffer_.Size())
                    return true;
                anchor_ = key == TextKey::Delete ? CharRight(caret_) : WordRightOf(caret_);
            }
            RemoveSelection();
            return true;
        case TextKey::Enter:
            // The buffer turns "\n" into its own line end, and as typing it can be undone together
            // with the letters before it.
            Type(u"\n");
            return true;
    }
    return false;
}

void TextView::ReplaceSelection(std::u16string_view text, bool typing) {
    const std::uint64_t start = SelectionStart();
    // Start and length are taken before the edit. Replace returns where the new text ends, and as
    // anchor and caret both go there, no selection is left.
    caret_ = anchor_ = buffer_.Replace(start, SelectionEnd() - start, text, typing);
    wantedX_ = -1;
    // These three go in order: the top must exist before ClampTop counts from it, and the caret is
    // checked against the final top.
    KeepTopInText();
    ClampTop();
    EnsureCaretVisible();
    ++version_;
}

void TextView::Type(std::u16string_view text) {
    // Empty text with no selection would change nothing, so it makes no edit to undo.
    if (!text.empty() || HasSelection())
        ReplaceSelection(text, true);
}

void TextView::Insert(std::u16string_view text) {
    if (!text.empty() || HasSelection())
        ReplaceSelection(text, false);
}

bool TextView::RemoveSelection() {
    if (!HasSelection())
        return false;
    // Not marked as typing, so each deletion is an undo step of its own.
    ReplaceSelection({}, false);
    return true;
}

bool TextView::Undo() { return ShowStep(buffer_.Undo()); }

bool TextView::Redo() { return ShowStep(buffer_.Redo()); }

bool TextView::ShowStep(const std::optional<std::pair<std::uint64_t, std::uint64_t>>& span) {
    if (!span)
        return false;
    // A step can shorten the text, so the top is mended before MoveCaret measures from it.
    KeepTopInText();
    anchor_ = span->first;
    // Extending keeps the anchor just set, so the text put back is selected, with the caret at its
    // end.
    MoveCaret(span->second, true);
    return true;
}

std::uint64_t TextView::PositionAt(int x, int y) const {
    // The row at y, counted from the top row, up or down.
    std::uint64_t line = topLine_, row = topRow_;
    const int height = std::max(measure_.LineHeight(), 1);
    // Above the rectangle the division rounds away from 0: at a height of 20, y from -1 to -20 is
    // one row up and -21 is two. Plain division would give the top row for -1 to -19.
    const std::int64_t rows = y >= 0 ? y / height : -((-y + height - 1) / height);
    if (StepRows(line, row, rows) != 0)
        return rows > 0 ? buffer_.Size() : 0;
    const std::u16string text = buffer_.LineText(line);
    const std::vector<std::uint64_t> starts = RowStarts(text);
    const std::size_t r = static_cast<std::size_t>(row);
    const bool lastRow = r + 1 == starts.size();
    std::uint64_t column = ColumnAt(text, starts[r], lastRow ? text.size() : starts[r + 1], x);
    // Past the end of a wrapped row the place would be on the row below, so it steps back a
    // character to stay on the row clicked.
    if (!lastRow && column == starts[r + 1])
        return CharLeft(buffer_.LineStart(line) + column);
    return buffer_.LineStart(line) + column;
}

void TextView::Press(int x, int y, bool shift) { MoveCaret(PositionAt(x, y), shift); }

void TextView::Drag(int x, int y) {
    // Outside the rectangle, the text scrolls a row toward the point.
    if (y < 0)
        ScrollRows(-1);
    else if (y >= height_)
        ScrollRows(1);
    // The clamped y puts the caret in the first or last row in view after the scroll. Each call
    // scrolls one row, so going on needs further calls.
    MoveCaret(PositionAt(x, std::clamp(y, 0, height_ - 1)), true);
}

void TextView::DoubleClick(int x, int y) {
    const std::uint64_t at = PositionAt(x, y);
    const std::uint64_t size = buffer_.Size();
    if (at >= size) {
        Select(at, at);
        return;
    }
    // The run of the class under the point.
    const int cls = ClassOf(buffer_.At(at));
    std::uint64_t from = at, to = at;
    if (cls == 3) {
        Select(at, at);
        return;
    }
    while (from > 0 && ClassOf(buffer_.At(from - 1)) == cls)
        from = CharLeft(from);
    while (to < size && ClassOf(buffer_.At(to)) == cls)
        to = CharRight(to);
    Select(from, to);
    EnsureCaretVisible();
}

}  // namespace orvant
