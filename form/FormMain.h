// The main window's behaviour, written once for every toolkit: the Load
// command and the bytes-per-line field's filter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/DbLines.h"

#include "form/Controls.h"
#include "form/LoadFile.h"

namespace orvant {

class FormMainLogic {
public:
    // `busy` is told true before a file is read and false after it is
    // shown, for a wait cursor; it may be empty.
    // Fills `comboBox1` with the syntaxes, the default (db) chosen.
    FormMainLogic(EditField& edit1, TextArea& memo1, OpenFileDialog& openDialog1, ChoiceList& comboBox1,
                  TextMemoryCost cost, std::function<void(bool)> busy = {});

    // The Load command: empties Memo1, reads the bytes per line from Edit1
    // and the syntax from ComboBox1, asks for a file and shows its bytes as
    // lines of that syntax. Throws Exception with the message to show.
    void Button1Click();

    // Loads `path` as Load loads the file chosen in the dialog: the bytes
    // per line and the syntax the controls hold now; 0 in Edit1 does
    // nothing. For a file named on the command line. Throws Exception with
    // the message to show.
    void OpenFile(const std::string& path);

    // The change handler of Edit1: runs the filter on it.
    void Edit1Change();

private:
    // Empties Memo1 and reads the choices; none when the bytes per line are
    // 0. Throws Exception for a count the syntax refuses.
    std::optional<std::pair<std::int32_t, LineFormat>> Choices();
    void Show(const std::string& path, std::int32_t bytesPerLine, const LineFormat& format);

    EditField& edit1_;
    TextArea& memo1_;
    OpenFileDialog& openDialog1_;
    ChoiceList& comboBox1_;
    TextMemoryCost cost_;
    std::function<void(bool)> busy_;
};

// The items of the syntax list: each syntax's name and its assemblers.
std::vector<std::string> SyntaxChoices();

// Keeps `edit` to one to four decimal digits, never empty: a text too long
// is cut to its first four characters, then other characters than 0-9 are
// removed; an empty result becomes a selected "0"; after any removal the
// caret goes to the end. A character is a code point: a surrogate pair is
// never split.
void FilterNumericEdit(EditField& edit);

}  // namespace orvant
