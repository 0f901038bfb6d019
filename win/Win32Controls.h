// The form logic's controls over the standard Windows controls.
#pragma once

#include <windows.h>

#include <string>

#include "Controls.h"
#include "Utf16.h"

namespace orvant::win {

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

class Win32TextArea : public TextArea {
public:
    explicit Win32TextArea(HWND memo) : memo_(memo) {}

    void Clear() override;
    void SetLines(std::string text) override;
    [[nodiscard]] std::string_view LineEnd() const override { return "\r\n"; }

private:
    HWND memo_;
};

// The system's file-open dialog, owned by `owner`.
class Win32OpenDialog : public OpenFileDialog {
public:
    explicit Win32OpenDialog(HWND owner) : owner_(owner) {}

    bool Execute() override;
    [[nodiscard]] std::string FileName() const override { return fileName_; }

private:
    HWND owner_;
    std::string fileName_;
};

}  // namespace orvant::win
