// The layout and texts of the main window and of the range dialog: the one
// place where a control's kind, place, size, caption and tab order are
// written, one row a control. Both toolkits build their windows by looping
// over the rows, and both windows' layout tests check them the same way.
// Positions and sizes are pixels of the client area at 96 dots per inch.
// The main window's menu bar is described in form/Menu.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "form/Controls.h"
#include "form/Texts.h"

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

// The controls by name: the one list that makes the Control enum and each
// window's members of the same names (X is called with each name). The
// main window's, then the range dialog's: label, start and length, OK and
// Cancel.
#define ORVANT_MAIN_CONTROLS(X) X(Label1) X(Button1) X(Memo1) X(Edit1) X(Label2) X(ComboBox1)
#define ORVANT_RANGE_CONTROLS(X) \
    X(Label6)                    \
    X(Edit2) X(Label7) X(Edit3) X(Label8) X(Edit4) X(Label9) X(Edit5) X(Label10) X(Edit6) X(Button2) X(Button3)

#define ORVANT_ENUMERATOR(name) name,
enum class Control { ORVANT_MAIN_CONTROLS(ORVANT_ENUMERATOR) ORVANT_RANGE_CONTROLS(ORVANT_ENUMERATOR) };
#undef ORVANT_ENUMERATOR

// What each toolkit makes of a row.
enum class Kind {
    Label,       // a caption that sizes itself to its text
    Button,      // a push button
    TextArea,    // the multi-line text area that receives the lines
    Field,       // a one-line text field
    ChoiceList,  // a drop-down list to choose from, not to type in
};

// The window edges a control keeps its distance to as the window is sized.
enum class Anchor {
    TopLeft,  // stays put
    All,      // follows all four edges (Memo1)
};

inline constexpr int kNoTab = -1;

struct ControlRow {
    Control id;
    Kind kind;
    Rect place;
    // A label's or button's caption, a field's text, in each language. In
    // a caption, "&" marks the access key's letter.
    Words caption;
    int tab;  // its place in the tab order from 0, or kNoTab
    Anchor anchor = Anchor::TopLeft;
    // A label's control, which its access key gives the focus to.
    std::optional<Control> buddy = std::nullopt;
    // A field's grey hint while it is empty, in each language; none for
    // none.
    Words hint = {};
};

// The controls in the order they are created.
// clang-format off
inline constexpr std::array kControls{
    ControlRow{Control::Label1, Kind::Label, {104, 11, 121, 13},
               {"Egy sorba \xC3\xADrand\xC3\xB3 adatok:", "Values per line:"}, kNoTab},  // Egy sorba írandó adatok:
    ControlRow{Control::Button1, Kind::Button, {8, 8, 75, 25}, {"Bet\xC3\xB6lt\xC3\xA9s", "Load"}, 0},  // Betöltés
    ControlRow{Control::Memo1, Kind::TextArea, {8, 56, 617, 257}, {"", ""}, 1, Anchor::All},
    ControlRow{Control::Edit1, Kind::Field, {231, 8, 58, 21}, {"16", "16"}, 2},
    // The syntax of the lines, on the top row to the right of Edit1.
    ControlRow{Control::Label2, Kind::Label, {297, 11, 52, 13}, {"Form\xC3\xA1tum:", "Format:"}, kNoTab},  // Formátum:
    ControlRow{Control::ComboBox1, Kind::ChoiceList, {355, 8, 270, 21}, {"", ""}, 3},
};

// The range dialog: which part of the file Load reads, the label that
// names it, and where a build places it: the section and the alignment. A
// field left empty means none, the file's start, its end, no section (or,
// exported, the syntax's own), no alignment.
inline constexpr Words kRangeCaption{"C\xC3\xADmke, r\xC3\xA9sz, elhelyez\xC3\xA9s",  // Címke, rész, elhelyezés
                                     "Label, part, placement"};
inline constexpr int kRangeWidth = 258;
inline constexpr int kRangeHeight = 180;
inline constexpr std::array kRangeControls{
    ControlRow{Control::Label6, Kind::Label, {8, 11, 60, 13}, {"&C\xC3\xADmke:", "&Label:"}, kNoTab,  // Címke:
               Anchor::TopLeft, Control::Edit2},
    ControlRow{Control::Edit2, Kind::Field, {72, 8, 178, 21}, {"", ""}, 0, Anchor::TopLeft, std::nullopt, {"nincs", "none"}},
    ControlRow{Control::Label7, Kind::Label, {8, 38, 60, 13}, {"Kez&det:", "&Start:"}, kNoTab, Anchor::TopLeft, Control::Edit3},
    ControlRow{Control::Edit3, Kind::Field, {72, 35, 178, 21}, {"", ""}, 1, Anchor::TopLeft, std::nullopt,
               {"a f\xC3\xA1jl eleje", "the file's start"}},  // a fájl eleje
    ControlRow{Control::Label8, Kind::Label, {8, 65, 60, 13}, {"&Hossz:", "L&ength:"}, kNoTab, Anchor::TopLeft, Control::Edit4},
    ControlRow{Control::Edit4, Kind::Field, {72, 62, 178, 21}, {"", ""}, 2, Anchor::TopLeft, std::nullopt,
               {"a f\xC3\xA1jl v\xC3\xA9g\xC3\xA9ig", "to the file's end"}},  // a fájl végéig
    ControlRow{Control::Label9, Kind::Label, {8, 92, 60, 13}, {"&Szakasz:", "Se&ction:"}, kNoTab, Anchor::TopLeft,  // Szakasz:
               Control::Edit5},
    ControlRow{Control::Edit5, Kind::Field, {72, 89, 178, 21}, {"", ""}, 3, Anchor::TopLeft, std::nullopt, {"nincs", "none"}},
    ControlRow{Control::Label10, Kind::Label, {8, 119, 60, 13}, {"&Igaz\xC3\xADt\xC3\xA1s:", "&Alignment:"}, kNoTab,  // Igazítás:
               Anchor::TopLeft, Control::Edit6},
    ControlRow{Control::Edit6, Kind::Field, {72, 116, 178, 21}, {"", ""}, 4, Anchor::TopLeft, std::nullopt, {"nincs", "none"}},
    // OK takes Enter, Cancel (Mégse) takes Esc.
    ControlRow{Control::Button2, Kind::Button, {94, 147, 75, 25}, {"OK", "OK"}, 5},
    ControlRow{Control::Button3, Kind::Button, {175, 147, 75, 25}, texts::kCancel, 6},
};

// The range dialog's fields, each with the text of RangeTexts it shows.
inline constexpr std::array kRangeFields{
    std::pair{Control::Edit2, &RangeTexts::label},  std::pair{Control::Edit3, &RangeTexts::start},
    std::pair{Control::Edit4, &RangeTexts::length}, std::pair{Control::Edit5, &RangeTexts::section},
    std::pair{Control::Edit6, &RangeTexts::align},
};
// clang-format on

// The row of `id`, in either table.
constexpr const ControlRow& Row(Control id) {
    for (const ControlRow& row : kRangeControls)
        if (row.id == id)
            return row;
    for (const ControlRow& row : kControls)
        if (row.id == id)
            return row;
    return kControls.front();  // not reached: every control has a row
}

// The controls of `rows` that take the focus, in the order Tab moves it.
template <std::size_t N>
constexpr auto TabOrderOf(const std::array<ControlRow, N>& rows) {
    std::array<Control, N> order{};
    std::size_t count = 0;
    for (int tab = 0; tab < static_cast<int>(N); ++tab)
        for (const ControlRow& row : rows)
            if (row.tab == tab)
                order[count++] = row.id;
    return std::pair{order, count};
}

template <const auto& Rows>
inline constexpr auto kTabOrderOf = [] {
    constexpr auto found = TabOrderOf(Rows);
    std::array<Control, found.second> order{};
    for (std::size_t i = 0; i < found.second; ++i)
        order[i] = found.first[i];
    return order;
}();

inline constexpr auto kTabOrder = kTabOrderOf<kControls>;
inline constexpr auto kRangeTabOrder = kTabOrderOf<kRangeControls>;

// Each control has one row in one table, and each table's tab places run
// from 0 without a gap.
template <std::size_t N>
constexpr bool TabsRunFromZero(const std::array<ControlRow, N>& rows) {
    std::array<int, N> tabs{};
    std::size_t count = 0;
    for (const ControlRow& row : rows)
        if (row.tab != kNoTab) {
            if (row.tab < 0 || static_cast<std::size_t>(row.tab) >= N)
                return false;
            ++tabs[static_cast<std::size_t>(row.tab)];
            ++count;
        }
    for (std::size_t i = 0; i < count; ++i)
        if (tabs[i] != 1)
            return false;
    return true;
}
static_assert(TabsRunFromZero(kControls) && TabsRunFromZero(kRangeControls));
// Every caption and hint has both languages, and only a field has a hint.
template <std::size_t N>
constexpr bool BothLanguages(const std::array<ControlRow, N>& rows) {
    for (const ControlRow& row : rows)
        if (row.caption.None() || !Complete(row.caption) || !Complete(row.hint) ||
            (!row.hint.None() && row.kind != Kind::Field))
            return false;
    return true;
}
static_assert(BothLanguages(kControls) && BothLanguages(kRangeControls) && Complete(kRangeCaption));
static_assert([] {
    std::array<int, kControls.size() + kRangeControls.size()> rows{};
    for (const ControlRow& row : kControls)
        ++rows[static_cast<std::size_t>(row.id)];
    for (const ControlRow& row : kRangeControls)
        ++rows[static_cast<std::size_t>(row.id)];
    for (const int count : rows)
        if (count != 1)
            return false;
    return true;
}());

// Memo1 follows all four edges: its distance from the right and bottom
// edges stays as designed.
inline constexpr Rect kMemo1 = Row(Control::Memo1).place;
inline constexpr int kMemo1RightMargin = kClientWidth - kMemo1.left - kMemo1.width;    // 10
inline constexpr int kMemo1BottomMargin = kClientHeight - kMemo1.top - kMemo1.height;  // 12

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
        case Anchor::All:
            r.width = std::max(0, width - r.left - scale(kClientWidth - p.left - p.width));
            r.height = std::max(0, height - r.top - scale(kClientHeight - p.top - p.height));
            break;
    }
    return r;
}

}  // namespace orvant::layout
