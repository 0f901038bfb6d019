// The form logic's controls over the standard Windows controls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/Controls.h"
#include "form/Layout.h"
#include "text/Utf16.h"

namespace orvant::win {

// A control's id in its window: this plus its row's place in its table of
// the layout. Clear of IDOK and IDCANCEL, which Enter and Esc send in a
// dialog: the main window has no default button, and Esc closes nothing
// there.
inline constexpr int kFirstControlId = 101;
static_assert(kFirstControlId > IDCANCEL && kFirstControlId > IDOK);

// The id of the control of `row`, the `index`th of its table.
constexpr int ControlId(std::size_t index) { return kFirstControlId + static_cast<int>(index); }

// The template of a dialog without controls, for CreateDialogIndirectParam
// and DialogBoxIndirectParam: its controls are made when it starts.
struct alignas(4) EmptyDialog {
    DLGTEMPLATE dialog;
    WORD menu, windowClass, title;
};

// Sizes `dialog` (of window style `style`) to a client area of `width` by
// `height` device pixels and centres it over `owner`; `flags` add to
// SetWindowPos's SWP_NOZORDER.
void CentreOver(HWND owner, HWND dialog, DWORD style, int width, int height, UINT flags = 0);

// Makes the control of a layout row as a child of `parent`, with id `id`,
// `extraStyle` added to its kind's, at no size: its owner places it. Throws
// Exception when the system cannot make it.
HWND CreateChild(HWND parent, const layout::ControlRow& row, int id, DWORD extraStyle = 0,
                 Language language = Language::Hungarian);

// The text of a window or control.
std::u16string WindowText(HWND hwnd);

class Win32EditField : public EditField {
public:
    explicit Win32EditField(HWND edit) : edit_(edit) {}

    [[nodiscard]] std::u16string Text() const override { return WindowText(edit_); }
    void SetText(const std::u16string& text) override;
    void SetSelStart(int start) override;
    void SetSelLength(int length) override;

private:
    HWND edit_;
};

// Memo1: the text area of win/TextAreaControl.h.
class Win32TextArea : public TextArea {
public:
    explicit Win32TextArea(HWND memo) : memo_(memo) {}

    void Clear() override;
    void Show(std::shared_ptr<const MadeText> text) override;
    [[nodiscard]] std::string_view LineEnd() const override { return "\r\n"; }
    [[nodiscard]] const TextBuffer& Buffer() const override;
    void CopyAll() override;
    void SelectAll() override;

private:
    HWND memo_;
};

// A drop-down list box (CBS_DROPDOWNLIST), drawn by its owner
// (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS) so that its closed field shows an
// item's short text.
class Win32ChoiceList : public ChoiceList {
public:
    explicit Win32ChoiceList(HWND combo) : combo_(combo) {}

    void SetItems(const std::vector<ListItem>& items) override;
    [[nodiscard]] int Selected() const override;
    void Select(int index) override;

    // What the closed field shows for item `index`.
    [[nodiscard]] std::u16string ShownText(int index) const;
    // Draws an item, for the owner's WM_DRAWITEM, in `font`.
    void DrawItem(const DRAWITEMSTRUCT& item, HFONT font) const;

private:
    [[nodiscard]] std::u16string ItemText(std::size_t index) const;

    HWND combo_;
    std::vector<std::u16string> shortTexts_;
};

// The system's file-open dialog, owned by `owner`.
class Win32OpenDialog : public OpenFileDialog {
public:
    explicit Win32OpenDialog(HWND owner) : owner_(owner) {}

    bool Execute(const std::string& folder) override;
    [[nodiscard]] std::string FileName() const override { return fileName_; }

private:
    HWND owner_;
    std::string fileName_;
};

// The system's save dialog, owned by `owner`.
class Win32SaveDialog : public SaveFileDialog {
public:
    explicit Win32SaveDialog(HWND owner) : owner_(owner) {}

    bool Execute(const std::string& folder, const std::string& name) override;
    [[nodiscard]] std::string FileName() const override { return fileName_; }

private:
    HWND owner_;
    std::string fileName_;
};

// Puts `text` on the clipboard as Unicode text, for `owner`. Throws
// Exception when the clipboard cannot be had.
void SetClipboardText(HWND owner, const std::u16string& text);
// The same for a text of `units` UTF-16 units that `write` writes straight
// into the clipboard's memory (the NUL after them is added), so that a
// large text is never held twice. Throws Exception("Out of memory") when
// that memory cannot be had.
void SetClipboardText(HWND owner, std::uint64_t units, const std::function<void(char16_t*)>& write);

}  // namespace orvant::win
