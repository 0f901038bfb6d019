// What the main window's logic needs of its controls. Each toolkit
// implements these thinly over its own widgets, so that the Load command
// and the field filter are written once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/TextBuffer.h"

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

// The multi-line text area that shows the lines: a view over a TextBuffer
// (form/TextView.h) that lays out only what it shows, so that a text of any
// size is shown at once and costs what its source keeps.
class TextArea {
public:
    virtual ~TextArea() = default;

    // Empties the area; what the user does next can be undone again.
    virtual void Clear() = 0;
    // Shows `text`, whose lines end with LineEnd(), from its start, with
    // the caret there and nothing to undo.
    virtual void Show(std::shared_ptr<const MadeText> text) = 0;
    // How the area ends a line: "\r\n" on Windows, "\n" elsewhere.
    [[nodiscard]] virtual std::string_view LineEnd() const = 0;
    // The text as the area holds it, edits included, its lines ended by
    // LineEnd().
    [[nodiscard]] virtual const TextBuffer& Buffer() const = 0;
    [[nodiscard]] std::u16string Text() const { return Buffer().Text(); }
    // Puts the whole text on the clipboard, as selecting all and copying
    // would, but leaves the selection as it is; an empty text copies
    // nothing. Throws Exception("Out of memory") when the text and the
    // clipboard's copy of it cannot be had.
    virtual void CopyAll() = 0;
    // Selects the whole text and gives the area the focus.
    virtual void SelectAll() = 0;
};

// An item of a drop-down list: its text in the open list, and the shorter
// text that the closed list shows while it is chosen (empty: the same).
struct ListItem {
    std::string text;       // UTF-8
    std::string shortText;  // UTF-8
};

// A drop-down list to choose one item from.
class ChoiceList {
public:
    virtual ~ChoiceList() = default;

    // Replaces the items with `items` and chooses the first.
    virtual void SetItems(const std::vector<ListItem>& items) = 0;
    // The chosen item's index; -1 when none is chosen.
    [[nodiscard]] virtual int Selected() const = 0;
    // Chooses item `index`, without the list's change event.
    virtual void Select(int index) = 0;
};

// The file-open dialog.
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;

    // Shows the dialog modally, in `folder` (empty: the system's choice);
    // true when the user confirmed a name. A typed name is not checked for
    // existence.
    virtual bool Execute(const std::string& folder) = 0;
    // The confirmed file's full path, as sys/ opens it: UTF-8 on Windows
    // (sys/ turns it into UTF-16), the file system's own bytes elsewhere
    // (UTF-8 on current systems).
    [[nodiscard]] virtual std::string FileName() const = 0;
};

// The save dialog. It asks before it lets an existing file be replaced.
class SaveFileDialog {
public:
    virtual ~SaveFileDialog() = default;

    // Shows the dialog modally, in `folder` (empty: the system's choice),
    // suggesting the file name `name`; true when the user confirmed a name.
    virtual bool Execute(const std::string& folder, const std::string& name) = 0;
    // The confirmed file's full path, as OpenFileDialog gives it.
    [[nodiscard]] virtual std::string FileName() const = 0;
};

// The texts of the range dialog's fields: a label, a start and a length,
// a section and an alignment.
struct RangeTexts {
    std::u16string label, start, length, section = {}, align = {};

    friend bool operator==(const RangeTexts&, const RangeTexts&) = default;
};

// The small dialog that asks for the label, start and length, section and
// alignment.
class RangeDialog {
public:
    virtual ~RangeDialog() = default;

    // Why the texts cannot be taken; empty when they can.
    using Check = std::function<std::string(const RangeTexts&)>;

    // Shows `texts` in the fields, modally. On OK, runs `check` on the
    // fields' texts: a reason keeps the dialog open with an error box that
    // shows it; none closes the dialog, sets `texts` and gives true.
    // Cancel gives false and leaves `texts` as they were.
    virtual bool Execute(RangeTexts& texts, const Check& check) = 0;
};

// The progress of a long Load, with a Cancel button: shown once the work
// has taken about half a second, and from then on the window goes on
// painting but takes no other input.
class ProgressView {
public:
    virtual ~ProgressView() = default;

    // `done` of `total` units of the work `what` (a file's name) are done.
    // False once the user has cancelled.
    virtual bool Step(const std::string& what, std::uint64_t done, std::uint64_t total) = 0;
    // The work has ended, whole or not: whatever Step showed goes.
    virtual void Finish() = 0;
};

// Where the window keeps the user's choices between runs, per user: texts
// under names.
class ChoiceStore {
public:
    virtual ~ChoiceStore() = default;

    using Values = std::vector<std::pair<std::string, std::string>>;

    // The texts kept under `names`, for those that have one; a store that is
    // missing or cannot be read gives none.
    [[nodiscard]] virtual Values Read(const std::vector<std::string>& names) const = 0;
    // Keeps `values` at once, so that a program killed a moment later still
    // has them next time. A store that cannot be written is let be: a choice
    // not kept loses nothing of the user's.
    virtual void Write(const Values& values) = 0;
};

}  // namespace orvant
