// The range dialog on the Win32 API: the label, start and length of the
// next Load, and the section and alignment of its data, in a modal dialog that the dialog manager runs (Tab, Enter
// for OK, Esc for Cancel, the labels' access keys).
#pragma once

#include <windows.h>

#include "form/Controls.h"
#include "form/Layout.h"
#include "form/Texts.h"

namespace orvant::win {

// Named as the main window's components are.
class TFormRange : public RangeDialog {
public:
    // A dialog over `owner`, laid out for the owner's dots per inch `dpi`
    // in its font `font`: both read when the dialog opens, and both stay
    // the owner's.
    TFormRange(HWND owner, const HFONT* font, const UINT* dpi) : owner_(owner), font_(font), dpi_(dpi) {}

    bool Execute(RangeTexts& texts, const Check& check) override;

    // The language of its title, captions and hints, as it is next shown.
    Language language = Language::Hungarian;

    // The id of a control of the dialog: OK and Cancel have the ids that
    // Enter and Esc send, the others their row's (ControlId); 0 for a
    // control that is not the dialog's.
    static int IdOf(layout::Control control);

    // While the dialog is shown: its window and its components.
    HWND Handle = nullptr;
    HWND Label6 = nullptr, Edit2 = nullptr, Label7 = nullptr, Edit3 = nullptr, Label8 = nullptr, Edit4 = nullptr,
         Label9 = nullptr, Edit5 = nullptr, Label10 = nullptr, Edit6 = nullptr;
    HWND Button2 = nullptr;  // OK
    HWND Button3 = nullptr;  // Mégse (Cancel)

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Build(HWND dialog);
    [[nodiscard]] RangeTexts Texts() const;
    HWND& Slot(layout::Control control);

    HWND owner_;
    const HFONT* font_;
    const UINT* dpi_;
    RangeTexts* texts_ = nullptr;
    const Check* check_ = nullptr;
};

}  // namespace orvant::win
