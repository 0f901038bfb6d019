// The main window on the Win32 API: the Load button, the bytes-per-line
// field, the syntax and the text area that receives the lines, under a menu
// bar with the commands and the writing options. A file dropped on it is
// loaded.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include <shellapi.h>

#include <memory>

#include "form/FormMain.h"
#include "form/Layout.h"
#include "form/Menu.h"
#include "win/FrmRange.h"
#include "win/Progress.h"
#include "win/Win32Controls.h"
#include "win/Window.h"

namespace orvant::win {

// The text area holds the source it is shown and the user's edits, and
// nothing for each character of the text: what Load counts is the file's
// bytes and its index. Copy all writes the text once, straight into the
// clipboard's memory (2 bytes a unit), and the system may copy it again
// for the program that asks for it.
inline constexpr TextMemoryCost kMemo1Cost{.whileBuilding = 0, .held = 0, .copied = 4};

// The names follow the form designer's convention on purpose, and are kept
// so: the form class `TFormMain`, components named by kind and number
// (`Button1`, `Edit1`, `Memo1`), handlers named component plus event
// (`Button1Click`, `Edit1Change`) that take a `Sender` they may not use.
// Please do not tidy them away.
class TFormMain : public Window<TFormMain> {
public:
    // Creates the window, hidden, with its components. The choices are kept
    // in `choices` when given, and taken from it now. Throws Exception when
    // the system refuses.
    explicit TFormMain(ChoiceStore* choices = nullptr);
    ~TFormMain() override;

    // The components, owned by the form.
    std::unique_ptr<Win32OpenDialog> OpenDialog1;
    std::unique_ptr<Win32SaveDialog> SaveDialog1;
    std::unique_ptr<TFormRange> FormRange;
    std::unique_ptr<Win32Progress> Progress1;  // a long Load's
    HWND Button1 = nullptr;
    HWND Memo1 = nullptr;
    HWND Edit1 = nullptr;
    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND ComboBox1 = nullptr;
    // The Load command: empties Memo1, reads the bytes per line from Edit1
    // and the other choices from the syntax list and the menu, asks for a file and shows
    // its bytes as lines of those choices.
    void Button1Click(HWND Sender);

    void Edit1Change(HWND Sender);

    // Another syntax chosen: kept for the next run.
    void ComboBox1Change(HWND Sender);

    // Loads `path` as Load loads the dialog's file, with the choices the
    // controls hold: for a file named on the command line. Throws Exception
    // with the message to show.
    void OpenFile(const std::string& path);

    // Files dropped on the window (WM_DROPFILES): one is loaded as OpenFile
    // loads it; more is refused. Throws Exception.
    void FormDragDrop(HDROP Drop);

    // Keeps `Edit` to one to four decimal digits, never empty.
    void FilterNumericEdit(HWND Edit);

    // The dots per inch the window is laid out for.
    [[nodiscard]] UINT Dpi() const noexcept { return dpi_; }

    // A menu item chosen, or its shortcut pressed: Exit and About here,
    // the rest in the form logic.
    void MenuClick(menu::Command command);

    // The component that a row of the layout describes.
    [[nodiscard]] HWND Component(layout::Control control) const;
    // What the closed syntax list shows for its chosen item.
    [[nodiscard]] std::u16string ComboBox1Shown() const;
    // The shortcuts of the menu, for the message loop: the same table for
    // the window's life, whatever its language.
    [[nodiscard]] HACCEL Accelerators() const noexcept { return accelerators_; }
    // Shows every text of the window, its menus and its dialogs in
    // `language`; the system's own dialogs speak the system's language.
    void ShowLanguage(Language language);

    // The form logic, which holds the writing options and the language.
    [[nodiscard]] FormMainLogic& Logic() const { return *logic_; }

    static const wchar_t* ClassName() { return L"TFormMain"; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class Window<TFormMain>;

    // The member that holds the component of `control`.
    HWND& Slot(layout::Control control);
    [[nodiscard]] int Scale(int pixels) const;
    // Sets the font and places every component for `dpi`.
    void ApplyDpi(UINT dpi);
    // Places the components for the client area's size: Memo1 follows its
    // edges.
    void PlaceControls();
    // The menu bar and the shortcuts, from the menu table, in `language`;
    // in place of the one before.
    void BuildMenuBar(Language language);
    // Ticks the option items of `popup` as the logic holds them.
    void ShowOptions(HMENU popup) const;

    UINT dpi_ = 96;
    // The control that has the focus while the window is active, and gets
    // it back whenever the window is active again.
    HWND focus_ = nullptr;
    HFONT font_ = nullptr;
    HACCEL accelerators_ = nullptr;
    // What the form logic sees of the components.
    struct Views;
    std::unique_ptr<Views> views_;
    std::unique_ptr<FormMainLogic> logic_;
};

// The one main window, from its creation to the end of the program.
extern TFormMain* FormMain;

}  // namespace orvant::win
