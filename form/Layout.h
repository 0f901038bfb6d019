// The main window's layout and texts: the one place where a control's
// place, size, caption and tab order are written. Both toolkits build
// their windows from it. Positions and sizes are pixels of the client area
// at 96 dots per inch.
#pragma once

namespace orvant::layout {

struct Rect {
    int left, top, width, height;
};

inline constexpr char kCaption[] = "Orvant konverter";
inline constexpr int kClientWidth = 635;
inline constexpr int kClientHeight = 325;
inline constexpr char kFontName[] = "Tahoma";
inline constexpr int kFontPoints = 8;  // a height of -11 pixels at 96 dpi

inline constexpr Rect kLabel1{104, 11, 121, 13};
inline constexpr char kLabel1Caption[] = "Egy sorba \xC3\xADrand\xC3\xB3 adatok:";  // Egy sorba írandó adatok:
inline constexpr Rect kButton1{8, 8, 75, 25};
inline constexpr char kButton1Caption[] = "Bet\xC3\xB6lt\xC3\xA9s";  // Betöltés
inline constexpr Rect kMemo1{8, 56, 617, 257};
inline constexpr Rect kEdit1{231, 8, 58, 21};
inline constexpr char kEdit1Text[] = "16";
// The syntax of the lines, on the top row to the right of Edit1.
inline constexpr Rect kLabel2{297, 11, 52, 13};
inline constexpr char kLabel2Caption[] = "Form\xC3\xA1tum:";  // Formátum:
inline constexpr Rect kComboBox1{355, 8, 270, 21};

// The controls that take the focus, in the order Tab moves it.
enum class Control { Button1, Memo1, Edit1, ComboBox1 };
inline constexpr Control kTabOrder[] = {Control::Button1, Control::Memo1, Control::Edit1, Control::ComboBox1};

// Memo1 follows all four edges: its distance from the right and bottom
// edges stays as designed.
inline constexpr int kMemo1RightMargin = kClientWidth - kMemo1.left - kMemo1.width;    // 10
inline constexpr int kMemo1BottomMargin = kClientHeight - kMemo1.top - kMemo1.height;  // 12

}  // namespace orvant::layout
