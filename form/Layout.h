// The main window's layout and texts: the one place where a control's
// kind, place, size, caption and tab order are written, one row a control.
// Both toolkits build their windows by looping over the rows, and both
// windows' layout tests check them the same way. Positions and sizes are
// pixels of the client area at 96 dots per inch.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace orvant::layout {

struct Rect {
    int left, top, width, height;
};

inline constexpr char kCaption[] = "Orvant konverter";
inline constexpr int kClientWidth = 635;
// Two rows of options below Memo1 make it taller than the 325 of the
// original window: Memo1 keeps its place and size.
inline constexpr int kClientHeight = 380;
// The font the layout was measured in, and its size.
inline constexpr char kFontName[] = "Tahoma";
inline constexpr int kFontPoints = 8;  // a height of -11 pixels at 96 dpi

enum class Control {
    Label1, Button1, Memo1, Edit1, Label2, ComboBox1,
    // The writing options, in two rows below Memo1.
    Label3, ComboBox2, CheckBox1, Label4, ComboBox3, Label5, ComboBox4,
    Label6, Edit2, Label7, Edit3, Label8, Edit4, CheckBox2,
};

// What each toolkit makes of a row.
enum class Kind {
    Label,       // a caption that sizes itself to its text
    Button,      // a push button
    TextArea,    // the multi-line text area that receives the lines
    Field,       // a one-line text field
    ChoiceList,  // a drop-down list to choose from, not to type in
    CheckBox,    // a box with its caption, ticked or not
};

// The window edges a control keeps its distance to as the window is sized.
enum class Anchor {
    TopLeft,     // stays put
    BottomLeft,  // moves with the bottom edge
    All,         // follows all four edges (Memo1)
};

inline constexpr int kNoTab = -1;

struct ControlRow {
    Control id;
    Kind kind;
    Rect place;
    // A label's, button's or box's caption, a field's text. In a caption,
    // "&" marks the access key's letter.
    const char* caption;
    int tab;  // its place in the tab order from 0, or kNoTab
    Anchor anchor = Anchor::TopLeft;
    // A label's control, which its access key gives the focus to.
    std::optional<Control> buddy = std::nullopt;
    // A field's grey hint while it is empty; nullptr for none.
    const char* hint = nullptr;
};

// The controls in the order they are created.
// clang-format off
inline constexpr std::array kControls{
    ControlRow{Control::Label1, Kind::Label, {104, 11, 121, 13},
               "Egy sorba \xC3\xADrand\xC3\xB3 adatok:", kNoTab},  // Egy sorba írandó adatok:
    ControlRow{Control::Button1, Kind::Button, {8, 8, 75, 25}, "Bet\xC3\xB6lt\xC3\xA9s", 0},  // Betöltés
    ControlRow{Control::Memo1, Kind::TextArea, {8, 56, 617, 257}, "", 1, Anchor::All},
    ControlRow{Control::Edit1, Kind::Field, {231, 8, 58, 21}, "16", 2},
    // The syntax of the lines, on the top row to the right of Edit1.
    ControlRow{Control::Label2, Kind::Label, {297, 11, 52, 13}, "Form\xC3\xA1tum:", kNoTab},  // Formátum:
    ControlRow{Control::ComboBox1, Kind::ChoiceList, {355, 8, 270, 21}, "", 3},

    // How each value is written: base, letter case, width, byte order.
    ControlRow{Control::Label3, Kind::Label, {8, 324, 74, 13}, "&Sz\xC3\xA1mrendszer:", kNoTab,  // Számrendszer:
               Anchor::BottomLeft, Control::ComboBox2},
    ControlRow{Control::ComboBox2, Kind::ChoiceList, {86, 321, 100, 21}, "", 4, Anchor::BottomLeft},
    ControlRow{Control::CheckBox1, Kind::CheckBox, {194, 322, 96, 19}, "&Kisbet\xC5\xB1s hexa", 5,  // Kisbetűs hexa
               Anchor::BottomLeft},
    ControlRow{Control::Label4, Kind::Label, {300, 324, 41, 13}, "\xC3\x89r&t\xC3\xA9kek:", kNoTab,  // Értékek:
               Anchor::BottomLeft, Control::ComboBox3},
    ControlRow{Control::ComboBox3, Kind::ChoiceList, {345, 321, 60, 21}, "", 6, Anchor::BottomLeft},
    ControlRow{Control::Label5, Kind::Label, {415, 324, 62, 13}, "&B\xC3\xA1jtsorrend:", kNoTab,  // Bájtsorrend:
               Anchor::BottomLeft, Control::ComboBox4},
    ControlRow{Control::ComboBox4, Kind::ChoiceList, {481, 321, 144, 21}, "", 7, Anchor::BottomLeft},

    // What surrounds the data and which part of the file it is.
    ControlRow{Control::Label6, Kind::Label, {8, 351, 35, 13}, "&C\xC3\xADmke:", kNoTab,  // Címke:
               Anchor::BottomLeft, Control::Edit2},
    ControlRow{Control::Edit2, Kind::Field, {47, 348, 130, 21}, "", 8, Anchor::BottomLeft, std::nullopt,
               "nincs"},
    ControlRow{Control::Label7, Kind::Label, {189, 351, 38, 13}, "Kez&det:", kNoTab, Anchor::BottomLeft,
               Control::Edit3},
    ControlRow{Control::Edit3, Kind::Field, {231, 348, 80, 21}, "", 9, Anchor::BottomLeft, std::nullopt,
               "a f\xC3\xA1jl eleje"},  // a fájl eleje
    ControlRow{Control::Label8, Kind::Label, {323, 351, 34, 13}, "&Hossz:", kNoTab, Anchor::BottomLeft,
               Control::Edit4},
    ControlRow{Control::Edit4, Kind::Field, {361, 348, 80, 21}, "", 10, Anchor::BottomLeft, std::nullopt,
               "a f\xC3\xA1jl v\xC3\xA9g\xC3\xA9ig"},  // a fájl végéig
    ControlRow{Control::CheckBox2, Kind::CheckBox, {455, 349, 170, 19},
               "&Eltol\xC3\xA1sok megjegyz\xC3\xA9sben", 11, Anchor::BottomLeft},  // Eltolások megjegyzésben
};
// clang-format on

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
inline constexpr int kMemo1BottomMargin = kClientHeight - kMemo1.top - kMemo1.height;  // 67

// Where the control of `row` goes in a client area of `width` by `height`
// device pixels, `scale` turning the design's pixels into device pixels:
// its anchors keep its distances to the edges they name, as designed.
template <typename Scale>
constexpr Rect PlaceIn(const ControlRow& row, int width, int height, Scale scale) {
    const Rect& p = row.place;
    Rect r{scale(p.left), scale(p.top), scale(p.width), scale(p.height)};
    switch (row.anchor) {
        case Anchor::TopLeft:
            break;
        case Anchor::BottomLeft:
            r.top = height - scale(kClientHeight - p.top);
            break;
        case Anchor::All:
            r.width = std::max(0, width - r.left - scale(kClientWidth - p.left - p.width));
            r.height = std::max(0, height - r.top - scale(kClientHeight - p.top - p.height));
            break;
    }
    return r;
}

}  // namespace orvant::layout
