// The main window's behaviour, written once for every toolkit: the Load
// command with its choices, the files opened by name or dropped, and the
// bytes-per-line field's filter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DbLines.h"

#include "form/Controls.h"
#include "form/LoadFile.h"

namespace orvant {

// The controls of the choices beyond the count and the syntax, each as
// bin2db's option of the same effect: the base of the literals, lower-case
// digits, the width of values and their byte order, offset comments, a
// label (empty: none), and a start and a length in bytes (empty: from the
// file's start, to its end).
struct OptionControls {
    ChoiceList& base;
    CheckBox& lowerCase;
    ChoiceList& width;
    ChoiceList& order;
    EditField& label;
    EditField& start;
    EditField& length;
    CheckBox& offsets;
};

class FormMainLogic {
public:
    // `busy` is told true before a file is read and false after it is
    // shown, for a wait cursor; it may be empty.
    // Fills `comboBox1` with the syntaxes, the default (db) chosen, and the
    // option lists with their items, the first of each chosen.
    FormMainLogic(EditField& edit1, TextArea& memo1, OpenFileDialog& openDialog1, ChoiceList& comboBox1,
                  const OptionControls& options, TextMemoryCost cost, std::function<void(bool)> busy = {});

    // The Load command: empties Memo1, reads the bytes per line from Edit1,
    // the syntax from ComboBox1 and the other choices from their controls,
    // asks for a file and shows its bytes as lines of those choices, as
    // bin2db writes them. Choices the lines cannot take are refused before
    // the dialog opens, with bin2db's message. Throws Exception with the
    // message to show.
    void Button1Click();

    // Loads `path` as Load loads the file chosen in the dialog: the choices
    // the controls hold now; 0 in Edit1 does nothing. For a file named on
    // the command line. Throws Exception with the message to show.
    void OpenFile(const std::string& path);

    // Files dropped on the window: one is loaded as OpenFile loads it. More
    // than one is refused, with Memo1 left as it is, for taking one of them
    // would be a silent choice. Throws Exception with the message to show.
    void DropFiles(const std::vector<std::string>& paths);

    // The change handler of Edit1: runs the filter on it.
    void Edit1Change();

private:
    // Empties Memo1 and reads the choices; none when the bytes per line are
    // 0. Throws Exception for choices the lines cannot take.
    std::optional<LoadChoices> Choices();
    void Show(const std::string& path, const LoadChoices& choices);

    EditField& edit1_;
    TextArea& memo1_;
    OpenFileDialog& openDialog1_;
    ChoiceList& comboBox1_;
    OptionControls options_;
    TextMemoryCost cost_;
    std::function<void(bool)> busy_;
};

// The items of the syntax list: each syntax's name and its assemblers.
std::vector<std::string> SyntaxChoices();

// The items of the option lists, in Hungarian, as the window shows them.
std::vector<std::string> BaseChoices();
std::vector<std::string> WidthChoices();
std::vector<std::string> OrderChoices();

// Keeps `edit` to one to four decimal digits, never empty: a text too long
// is cut to its first four characters, then other characters than 0-9 are
// removed; an empty result becomes a selected "0"; after any removal the
// caret goes to the end. A character is a code point: a surrogate pair is
// never split.
void FilterNumericEdit(EditField& edit);

}  // namespace orvant
