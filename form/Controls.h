// What the main window's logic needs of its controls. Each toolkit
// implements these thinly over its own widgets, so that the Load command
// and the field filter are written once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvant {

// A single-line edit field. Texts are UTF-16 and positions count UTF-16
// units, as the edit controls of both toolkits do.
class EditField {
public:
    virtual ~EditField() = default;

    [[nodiscard]] virtual std::u16string Text() const = 0;
    // Replaces the text. When the text differs, the field's change event
    // runs before this returns.
    virtual void SetText(const std::u16string& text) = 0;
    // Puts the caret before unit `start`; nothing is selected.
    virtual void SetSelStart(int start) = 0;
    // Selects `length` units from the selection start.
    virtual void SetSelLength(int length) = 0;
};

// The multi-line text area that receives the lines.
class TextArea {
public:
    virtual ~TextArea() = default;

    virtual void Clear() = 0;
    // Replaces the content with `text`, in one call: ASCII lines, each
    // followed by LineEnd().
    virtual void SetLines(std::string text) = 0;
    // How the area ends a line: "\r\n" on Windows, "\n" elsewhere.
    [[nodiscard]] virtual std::string_view LineEnd() const = 0;
};

// A drop-down list to choose one item from.
class ChoiceList {
public:
    virtual ~ChoiceList() = default;

    // Replaces the items with `items` (UTF-8) and chooses the first.
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    // The chosen item's index; -1 when none is chosen.
    [[nodiscard]] virtual int Selected() const = 0;
};

// A box that is ticked or not.
class CheckBox {
public:
    virtual ~CheckBox() = default;

    [[nodiscard]] virtual bool Checked() const = 0;
};

// The file-open dialog.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;

    // Shows the dialog modally; true when the user confirmed a name. A typed
    // name is not checked for existence.
    virtual bool Execute() = 0;
    // The confirmed file's full path, as sys/ opens it: UTF-8 on Windows
    // (sys/ turns it into UTF-16), the file system's own bytes elsewhere
    // (UTF-8 on current systems).
    [[nodiscard]] virtual std::string FileName() const = 0;
};

}  // namespace orvant
