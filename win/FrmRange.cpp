/*
 * Runs a modal dialog whose template is empty: the child windows, their places and their texts
 * come from the layout tables at run time. Execute lends the caller's texts and check to the
 * object and waits inside the dialog manager, which calls DialogProc. DialogProc finds the object
 * through DWLP_USER, has Build make the children on WM_INITDIALOG, and on OK writes the fields
 * back once the check has given an empty reason. IdOf and Slot turn a layout control into its
 * child id and its handle. The handles hold from Build until WM_DESTROY, which clears them.
 */
#include "win/FrmRange.h"

#include <commctrl.h>

#include "sys/Exception.h"
#include "text/Utf16.h"
#include "win/Application.h"
#include "win/Win32Controls.h"

namespace orvant::win {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

// The two buttons are tested before the table is searched, because a match there would give them a
// row's id, which Enter and Esc do not send.
int TFormRange::IdOf(layout::Control control) {
    if (control == layout::Control::Button2)
        return IDOK;
    if (control == layout::Control::Button3)
        return IDCANCEL;
    for (std::size_t i = 0; i < layout::kRangeControls.size(); ++i)
        if (layout::kRangeControls[i].id == control)
            return ControlId(i);
    return 0;  // not one of the dialog's
}

// Gives a reference, so that Build can store a new handle through it and WM_DESTROY can clear it.
// The cases are generated from the control list, so each name in that list needs a member of the
// same name here.
HWND& TFormRange::Slot(layout::Control control) {
    switch (control) {
#define ORVANT_SLOT(name)       \
    case layout::Control::name: \
        return name;
        ORVANT_RANGE_CONTROLS(ORVANT_SLOT)
#undef ORVANT_SLOT
        default:
            return Button3;  // not reached: the main window's are not asked for
    }
}

// The call below returns only once the dialog has ended, so the borrowed pointers stay good while
// DialogProc uses them. `texts` changes only when the result is true.
bool TFormRange::Execute(RangeTexts& texts, const Check& check) {
    EmptyDialog empty{};
    empty.dialog.style = kStyle;
    texts_ = &texts;
    check_ = &check;
    const INT_PTR result = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), &empty.dialog, owner_, DialogProc,
                                                     reinterpret_cast<LPARAM>(this));
    texts_ = nullptr;
    check_ = nullptr;
    // Stands for two failures: the system could not make the dialog, or DialogProc ended it
    // because Build did not finish.
    if (result == -1)
        throw Exception("Cannot show the dialog");
    return result == IDOK;
}

void TFormRange::Build(HWND dialog) {
    Handle = dialog;
    const int dpi = static_cast<int>(*dpi_);
    // MulDiv rounds to the nearest pixel: at 144 dpi a width of 75 becomes 112.5, so 113.
    const auto scale = [dpi](int pixels) {
        return ::MulDiv(pixels, dpi, 96);
    };
    ::SetWindowTextW(dialog, Wide(ToUtf16(layout::kRangeCaption.In(language))));
    // Created in the layout's order, which is the tab order, each label
    // just before its field, where the dialog manager looks for the field
    // of a label's access key. OK and Cancel have the ids of Enter and Esc.
    for (std::size_t i = 0; i < layout::kRangeControls.size(); ++i) {
        const layout::ControlRow& row = layout::kRangeControls[i];
        const bool ok = row.id == layout::Control::Button2;
        const HWND child = CreateChild(dialog, row, IdOf(row.id), ok ? DWORD{BS_DEFPUSHBUTTON} : 0, language);
        const layout::Rect& p = row.place;
        ::MoveWindow(child, scale(p.left), scale(p.top), scale(p.width), scale(p.height), FALSE);
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(*font_), FALSE);
        Slot(row.id) = child;
    }
    // A second pass, since Slot gives null for a field until the loop above has created it.
    for (const auto& [control, text] : layout::kRangeFields)
        ::SetWindowTextW(Slot(control), Wide((*texts_).*text));
    // The client area as designed, centred over the owner.
    CentreOver(owner_, dialog, kStyle, scale(layout::kRangeWidth), scale(layout::kRangeHeight), SWP_NOACTIVATE);
}

// Slot gives a writable reference and so is not const; the cast is needed for that alone, and the
// handles are just read.
RangeTexts TFormRange::Texts() const {
    RangeTexts texts;
    for (const auto& [control, text] : layout::kRangeFields)
        texts.*text = WindowText(const_cast<TFormRange*>(this)->Slot(control));
    return texts;
}

INT_PTR CALLBACK TFormRange::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages that come before WM_INITDIALOG has stored the pointer, hence the tests of
    // `self` below.
    auto* self = reinterpret_cast<TFormRange*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG: {
            self = reinterpret_cast<TFormRange*>(lParam);
            ::SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
            bool built = false;
            Guarded([&] {
                self->Build(hwnd);
                // Reached only when Build returned normally; after an exception the flag is still
                // false and the dialog ends with -1.
                built = true;
            });
            if (!built) {
                ::EndDialog(hwnd, -1);
                return TRUE;
            }
            // The label field first, its text selected.
            ::SendMessageW(self->Edit2, EM_SETSEL, 0, -1);
            ::SetFocus(self->Edit2);
            return FALSE;  // the focus is set
        }
        case WM_COMMAND:
            if (!self)
                return FALSE;
            if (LOWORD(wParam) == IDOK) {
                Guarded([&] {
                    const RangeTexts texts = self->Texts();
                    // A reason leaves by exception before the two steps below, so the dialog stays
                    // open and the caller's texts stay as they were.
                    if (std::string reason = (*self->check_)(texts); !reason.empty())
                        throw Exception(reason);
                    *self->texts_ = texts;
                    ::EndDialog(hwnd, IDOK);
                });
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                ::EndDialog(hwnd, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        case WM_CTLCOLORSTATIC:
            ::SetBkColor(reinterpret_cast<HDC>(wParam), ::GetSysColor(COLOR_BTNFACE));
            // This brush fills the label and the colour set above lies behind its letters; the two
            // must match or the text stands in a box.
            return reinterpret_cast<INT_PTR>(::GetSysColorBrush(COLOR_BTNFACE));
        case WM_DESTROY:
            if (self) {
                self->Handle = nullptr;
                for (const layout::ControlRow& row : layout::kRangeControls)
                    self->Slot(row.id) = nullptr;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace orvant::win
