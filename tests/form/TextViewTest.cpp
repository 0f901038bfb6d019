// The text area's view: rows wrapped at its width, the rows it paints and
// the caret, the keys and the mouse, scrolling and edits, over a font whose
// every character is 10 pixels wide, its tab stops 40 apart.
#include "form/TextView.h"

#include <gtest/gtest.h>

#include "support/StringText.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvant::TextBuffer;
using orvant::TextKey;
using orvant::TextView;

class FixedMeasure : public orvant::TextMeasure {
public:
    [[nodiscard]] int LineHeight() const override { return 10; }
    [[nodiscard]] int Advance(char32_t c) const override { return c == U'W' ? 20 : 10; }
    [[nodiscard]] int TabStop() const override { return 40; }
};

using StringSource = orvant::test::StringText;

std::string Narrow(const std::u16string& text) { return {text.begin(), text.end()}; }

// A view of `width` x `height` pixels over `text`.
struct Fixture {
    explicit Fixture(const std::string& text, int width = 100, int height = 50, std::u16string_view lineEnd = u"\n")
        : buffer(lineEnd) {
        buffer.Reset(std::make_shared<StringSource>(text));
        view.SetSize(width, height);
        view.TextReplaced();
    }
    // The rows painted, as text, tabs as "|" at their place's x / 10.
    std::vector<std::string> Painted() const {
        std::vector<std::string> rows;
        for (const orvant::ShownRow& row : view.Rows()) {
            std::string shown;
            for (const orvant::ShownRun& run : row.runs) {
                shown.resize(static_cast<std::size_t>(run.x / 10), '.');
                shown += Narrow(run.text);
            }
            rows.push_back(shown);
        }
        return rows;
    }
    FixedMeasure measure;
    TextBuffer buffer;
    TextView view{buffer, measure};
};

// Lines wrap after the last blank that fits, anywhere in a word wider than
// the row, and blanks hang past the edge; tabs stop from the row's start.
TEST(TextView, WrapsLinesAtTheWidth) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"", 100, {""}},
        {"abc", 100, {"abc"}},
        {"abcdefghij", 100, {"abcdefghij"}},            // exactly the width
        {"abcdefghijk", 100, {"abcdefghij", "k"}},      // a word wider than a row
        {"abc def ghi jkl", 100, {"abc def ", "ghi jkl"}},  // after the blank
        {"abc      def", 50, {"abc      ", "def"}},     // the blanks hang
        {"WWWWWW", 100, {"WWWWW", "W"}},                // wide characters
        {"\tx\ty", 100, {"....x...y"}},                 // stops at 40 and 80
        {"\t\tdb\t $4D, $5A", 100, {"........db.. ", "$4D, $5A"}},
        {"a\nbb\n\ncc", 100, {"a", "bb", "", "cc"}},
        {"x", 5, {"x"}},  // a row narrower than a character holds one
    };
    for (const Case& c : cases) {
        Fixture f(c.text, c.width, 1000);
        EXPECT_EQ(f.Painted(), c.rows) << '"' << c.text << "\" at " << c.width;
    }
}

// The keys move the caret over characters, CR LF and surrogate pairs as
// one, rows, words and the text; Shift extends the selection.
TEST(TextView, MovesTheCaretByKeys) {
    struct Case {
        const char* name;
        const char* text;
        std::uint64_t anchor, caret;
        std::vector<std::pair<TextKey, bool>> keys;
        std::uint64_t wantAnchor, wantCaret;
    };
    const Case cases[] = {
        {"right over CR LF", "ab\r\ncd", 2, 2, {{TextKey::Right, false}}, 4, 4},
        {"left over CR LF", "ab\r\ncd", 4, 4, {{TextKey::Left, false}}, 2, 2},
        {"left at the start", "ab", 0, 0, {{TextKey::Left, false}}, 0, 0},
        {"right collapses a selection", "abcd", 1, 3, {{TextKey::Right, false}}, 3, 3},
        {"left collapses a selection", "abcd", 3, 1, {{TextKey::Left, false}}, 1, 1},
        {"shift extends", "abcd", 1, 1, {{TextKey::Right, true}, {TextKey::Right, true}}, 1, 3},
        {"down keeps the column", "abcdef\r\nxy\r\nlmnopq", 4, 4, {{TextKey::Down, false}, {TextKey::Down, false}}, 16, 16},
        {"up from the first row", "abc\r\ndef", 2, 2, {{TextKey::Up, false}}, 0, 0},
        {"down from the last row", "abc\r\ndef", 6, 6, {{TextKey::Down, false}}, 8, 8},
        {"end of a line", "abc\r\ndef", 0, 0, {{TextKey::End, false}}, 3, 3},
        {"home of a line", "abc\r\ndef", 7, 7, {{TextKey::Home, false}}, 5, 5},
        // "abc def ghi jkl" at 100 pixels: rows "abc def " and "ghi jkl".
        {"end of a wrapped row", "abc def ghi jkl", 1, 1, {{TextKey::End, false}}, 7, 7},
        {"down into a wrapped row", "abc def ghi jkl", 1, 1, {{TextKey::Down, false}}, 9, 9},
        {"home of a wrapped row", "abc def ghi jkl", 10, 10, {{TextKey::Home, false}}, 8, 8},
        {"text end", "abc\r\ndef\r\n", 0, 0, {{TextKey::TextEnd, false}}, 10, 10},
        {"text start with shift", "abc\r\ndef", 6, 6, {{TextKey::TextStart, true}}, 6, 0},
        {"word right", "db $4D, $5A", 0, 0, {{TextKey::WordRight, false}, {TextKey::WordRight, false}}, 4, 4},
        {"word left", "db $4D, $5A", 11, 11, {{TextKey::WordLeft, false}, {TextKey::WordLeft, false}}, 8, 8},
    };
    for (const Case& c : cases) {
        Fixture f(c.text, 100, 50, u"\r\n");
        f.view.Select(c.anchor, c.caret);
        for (const auto& [key, shift] : c.keys)
            EXPECT_TRUE(f.view.Key(key, shift)) << c.name;
        EXPECT_EQ(f.view.Anchor(), c.wantAnchor) << c.name;
        EXPECT_EQ(f.view.CaretPosition(), c.wantCaret) << c.name;
    }
    // A surrogate pair is one character.
    Fixture f("", 100, 50);
    f.buffer.SetText(u"a\U0001F600b");
    f.view.Select(1, 1);
    f.view.Key(TextKey::Right);
    EXPECT_EQ(f.view.CaretPosition(), 3u);
    f.view.Key(TextKey::Left);
    EXPECT_EQ(f.view.CaretPosition(), 1u);
    f.view.Select(2, 2);
    EXPECT_EQ(f.view.CaretPosition(), 1u) << "no caret inside a pair";
}

// Typed characters, Enter, Backspace and Delete edit the buffer where the
// caret is, in place of the selection; undo takes a typed run at once.
TEST(TextView, EditsWhereTheCaretIs) {
    Fixture f("abc\r\ndef\r\n", 100, 50, u"\r\n");
    f.view.Select(0, 0);
    f.view.Type(u"X");
    f.view.Type(u"Y");
    EXPECT_EQ(Narrow(f.buffer.Text()), "XYabc\r\ndef\r\n");
    f.view.Select(7, 7);  // the start of "def"
    f.view.Key(TextKey::Backspace);
    EXPECT_EQ(Narrow(f.buffer.Text()), "XYabcdef\r\n") << "CR LF goes at once";
    f.view.Key(TextKey::Enter);
    EXPECT_EQ(Narrow(f.buffer.Text()), "XYabc\r\ndef\r\n");
    EXPECT_EQ(f.view.CaretPosition(), 7u);
    f.view.Select(2, 5);
    f.view.Type(u"!");
    EXPECT_EQ(Narrow(f.buffer.Text()), "XY!\r\ndef\r\n");
    f.view.Key(TextKey::TextEnd);
    f.view.Type(u"end");
    EXPECT_EQ(Narrow(f.buffer.Text()), "XY!\r\ndef\r\nend");
    f.view.Select(0, 0);
    f.view.Key(TextKey::Delete);
    f.view.Key(TextKey::WordDelete);
    EXPECT_EQ(Narrow(f.buffer.Text()), "!\r\ndef\r\nend") << "a word, not the sign after it";
    EXPECT_TRUE(f.view.Undo());
    EXPECT_EQ(Narrow(f.buffer.Text()), "Y!\r\ndef\r\nend");
    EXPECT_TRUE(f.view.Undo());
    EXPECT_TRUE(f.view.Undo());
    EXPECT_EQ(Narrow(f.buffer.Text()), "XY!\r\ndef\r\n") << "the typed run at once";
    f.view.Insert(u"p\nq");
    EXPECT_EQ(Narrow(f.buffer.Text()), "XY!\r\ndef\r\np\r\nq") << "a pasted line end becomes CR LF";
}

// Scrolling: Ctrl+End shows the last line on the last row, the scroll bar
// reaches every place, and the rows painted are the text's at that place.
TEST(TextView, ScrollsToAnyPlaceOfALongText) {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "line " + std::to_string(i) + "\n";
    Fixture f(text, 100, 50);  // five rows
    EXPECT_EQ(f.view.PageRows(), 5);
    EXPECT_EQ(f.view.ScrollBar().maximum, 10000) << "the empty line after the last line end";
    f.view.Key(TextKey::TextEnd);
    EXPECT_EQ(f.Painted(), (std::vector<std::string>{"line 9996", "line 9997", "line 9998", "line 9999", ""}));
    EXPECT_TRUE(f.view.Caret().shown);
    EXPECT_EQ(f.view.Caret().y, 40);
    f.view.ScrollTo(5000);
    EXPECT_EQ(f.Painted().front(), "line 5000");
    EXPECT_FALSE(f.view.Caret().shown);
    f.view.ScrollTo(1 << 30);
    EXPECT_EQ(f.Painted().back(), "") << "no further than the last row at the bottom";
    EXPECT_EQ(f.Painted().front(), "line 9996");
    f.view.ScrollRows(-2);
    EXPECT_EQ(f.Painted().front(), "line 9994");
    f.view.Key(TextKey::TextStart);
    EXPECT_EQ(f.Painted().front(), "line 0");
    f.view.Key(TextKey::PageDown);
    EXPECT_EQ(f.view.CaretPosition(), f.buffer.LineStart(4));
    EXPECT_EQ(f.Painted().front(), "line 4");
    // Wrapped rows count as rows: scrolled by one, the top is a line's
    // second row.
    Fixture w("aaaa bbbb cccc dddd\nee\n", 100, 20);
    w.view.ScrollRows(1);
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"cccc dddd", "ee"}));
    // And up from the next line, to the wrapped line's last row.
    w.view.ScrollTo(1);
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"ee", ""}));
    w.view.ScrollRows(-1);
    EXPECT_EQ(w.Painted(), (std::vector<std::string>{"cccc dddd", "ee"}));
}

// The mouse: a press puts the caret at the nearest place, a drag selects
// across rows and lines, a double click selects a word; what is selected
// is the buffer's slice.
TEST(TextView, SelectsWithTheMouse) {
    Fixture f("abc def ghi jkl\r\nsecond line\r\n", 100, 50, u"\r\n");
    f.view.Press(14, 5, false);  // nearer the end of "a" than its start
    EXPECT_EQ(f.view.CaretPosition(), 1u);
    f.view.Drag(34, 25);  // the third row: "second "
    EXPECT_EQ(Narrow(f.view.SelectedText()), "bc def ghi jkl\r\nsec");
    const std::vector<orvant::ShownRow> rows = f.view.Rows();
    ASSERT_EQ(rows.size(), 5u);  // "abc def ", "ghi jkl", "second ", "line", ""
    EXPECT_EQ(rows[0].selectLeft, 10);
    EXPECT_EQ(rows[1].selectLeft, 0);
    EXPECT_EQ(rows[1].selectRight, 70 + 10) << "the selected line end shows as a space";
    EXPECT_EQ(rows[2].selectRight, 30);
    EXPECT_EQ(rows[3].selectLeft, rows[3].selectRight);
    EXPECT_EQ(rows[4].selectLeft, rows[4].selectRight);
    f.view.Press(4, 25, true);  // Shift: extends from the anchor
    EXPECT_EQ(f.view.Anchor(), 1u);
    EXPECT_EQ(f.view.CaretPosition(), 17u);
    f.view.DoubleClick(45, 0);  // in "def"
    EXPECT_EQ(Narrow(f.view.SelectedText()), "def");
    EXPECT_EQ(f.view.PositionAt(500, 0), 7u) << "past a wrapped row's end: before its last character";
    EXPECT_EQ(f.view.PositionAt(500, 10), 15u) << "past a line's end: its end";
    EXPECT_EQ(f.view.PositionAt(0, 1000), f.buffer.Size());
    // Each character's box where its row shows it: a tab to its stop, a
    // line end as a space, a wrapped row's characters on that row.
    Fixture t("\tx\nabc def ghij\n", 100, 30);
    const auto box = [&](std::uint64_t at) {
        const orvant::CaretBox b = t.view.BoxAt(at);
        return std::vector<int>{b.x, b.y, b.width, b.shown ? 1 : 0};
    };
    EXPECT_EQ(box(0), (std::vector<int>{0, 0, 40, 1}));
    EXPECT_EQ(box(1), (std::vector<int>{40, 0, 10, 1}));
    EXPECT_EQ(box(2), (std::vector<int>{50, 0, 10, 1}));
    EXPECT_EQ(box(11), (std::vector<int>{0, 20, 10, 1})) << "\"ghij\" on the line's second row";
    t.view.ScrollRows(2);
    EXPECT_EQ(box(0)[3], 0) << "scrolled out of view";
    EXPECT_EQ(f.view.PositionAt(0, -1000), 0u);
}

}  // namespace
