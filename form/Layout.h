// The main window's layout and texts: the one place where a control's
// kind, place, size, caption and tab order are written, one row a control.
// Both toolkits build their windows by looping over the rows, and both
// windows' layout tests check them the same way. Positions and sizes are
// pixels of the client area at 96 dots per inch.
#pragma once

#include <array>
#include <cstddef>

namespace orvant::layout {

struct Rect {
    int left, top, width, height;
};

inline constexpr char kCaption[] = "Orvant konverter";
inline constexpr int kClientWidth = 635;
inline constexpr int kClientHeight = 325;
// The font the layout was measured in, and its size.
inline constexpr char kFontName[] = "Tahoma";
inline constexpr int kFontPoints = 8;  // a height of -11 pixels at 96 dpi

enum class Control { Label1, Button1, Memo1, Edit1, Label2, ComboBox1 };

// What each toolkit makes of a row.
enum class Kind {
    Label,       // a caption that sizes itself to its text
    Button,      // a push button
    TextArea,    // the multi-line text area that receives the lines
    Field,       // a one-line text field
    ChoiceList,  // a drop-down list to choose from, not to type in
};

inline constexpr int kNoTab = -1;

struct ControlRow {
    Control id;
    Kind kind;
    Rect place;
    const char* caption;  // a label's or button's caption, a field's text
    int tab;              // its place in the tab order from 0, or kNoTab
};

// The controls in the order they are created.
inline constexpr std::array kControls{
    ControlRow{Control::Label1, Kind::Label, {104, 11, 121, 13},
               "Egy sorba \xC3\xADrand\xC3\xB3 adatok:", kNoTab},  // Egy sorba írandó adatok:
    ControlRow{Control::Button1, Kind::Button, {8, 8, 75, 25}, "Bet\xC3\xB6lt\xC3\xA9s", 0},  // Betöltés
    ControlRow{Control::Memo1, Kind::TextArea, {8, 56, 617, 257}, "", 1},
    ControlRow{Control::Edit1, Kind::Field, {231, 8, 58, 21}, "16", 2},
    // The syntax of the lines, on the top row to the right of Edit1.
    ControlRow{Control::Label2, Kind::Label, {297, 11, 52, 13}, "Form\xC3\xA1tum:", kNoTab},  // Formátum:
    ControlRow{Control::ComboBox1, Kind::ChoiceList, {355, 8, 270, 21}, "", 3},
};

// The row of `id`.
constexpr const ControlRow& Row(Control id) {
    for (const ControlRow& row : kControls)
        if (row.id == id)
            return row;
    return kControls.front();  // not reached: every control has a row
}

// The controls that take the focus, in the order Tab moves it.
inline constexpr auto kTabOrder = [] {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const ControlRow& row : kControls)
            n += row.tab != kNoTab;
        return n;
    }();
    std::array<Control, count> order{};
    for (const ControlRow& row : kControls)
        if (row.tab != kNoTab)
            order[static_cast<std::size_t>(row.tab)] = row.id;
    return order;
}();

// Each control has one row, and the tab places run from 0 without a gap.
static_assert([] {
    std::array<int, kControls.size()> rows{}, tabs{};
    for (const ControlRow& row : kControls) {
        ++rows[static_cast<std::size_t>(row.id)];
        if (row.tab != kNoTab && (row.tab < 0 || static_cast<std::size_t>(row.tab) >= kTabOrder.size()))
            return false;
        if (row.tab != kNoTab)
            ++tabs[static_cast<std::size_t>(row.tab)];
    }
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (rows[i] != 1 || (i < kTabOrder.size() && tabs[i] != 1))
            return false;
    return true;
}());

// Memo1 follows all four edges: its distance from the right and bottom
// edges stays as designed.
inline constexpr Rect kMemo1 = Row(Control::Memo1).place;
inline constexpr int kMemo1RightMargin = kClientWidth - kMemo1.left - kMemo1.width;    // 10
inline constexpr int kMemo1BottomMargin = kClientHeight - kMemo1.top - kMemo1.height;  // 12

}  // namespace orvant::layout
