// The main window's behaviour, written once for every toolkit: the Load
// command with its choices, the files opened by name or dropped, the
// menu's commands and options, saving the lines, and the bytes-per-line
// field's filter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DbLines.h"
#include "core/Syntax.h"

#include "form/Controls.h"
#include "form/LoadFile.h"
#include "form/Menu.h"

namespace orvant {

// The writing options beyond the count and the syntax, as the menu and the
// range dialog hold them, each as bin2db's option of the same effect: the
// base of the literals, lower-case digits, the width of values and their
// byte order, offset comments; and, as typed, a label (empty: none), a
// start and a length in bytes (empty: from the file's start, to its end).
struct WritingOptions {
    Base base = Base::Hex;
    bool lowerCase = false;
    std::int32_t width = 1;
    Endian order = Endian::Unsaid;  // little-endian, as bin2db writes untold
    bool offsets = false;
    bool exported = false;  // --export
    bool nul = false;       // --nul
    RangeTexts range;       // and --section, --align
};

class FormMainLogic {
public:
    // The window's parts that the logic works through. `busy` is told true
    // before a file is read and false after it is shown, for a wait
    // cursor; it may be empty.
    struct Parts {
        EditField& edit1;
        TextArea& memo1;
        OpenFileDialog& openDialog1;
        ChoiceList& comboBox1;
        RangeDialog& rangeDialog;
        SaveFileDialog& saveDialog1;
        TextMemoryCost cost;
        std::function<void(bool)> busy = {};
        // Where the choices are kept between runs; none keeps nothing.
        ChoiceStore* choiceStore = nullptr;
        // Shows a long Load's progress and lets it be cancelled; none shows
        // nothing.
        ProgressView* progress = nullptr;
        // The bytes read between two steps of the progress.
        std::size_t readStep = std::size_t{8} << 20;
        // Puts a text on the clipboard; none copies nothing.
        std::function<void(const std::u16string&)> copyText = {};
    };

    // Fills ComboBox1 with the syntaxes and takes the choices kept in the
    // store: the syntax, the writing options but the range, and the last
    // folder. A kept text that names no such choice leaves that choice at
    // its default (db, hex, upper case, bytes, little-endian, no offsets,
    // no folder).
    explicit FormMainLogic(Parts parts);

    // The Load command: empties Memo1, reads the bytes per line from Edit1,
    // the syntax from ComboBox1 and the writing options, asks for a file
    // and shows its bytes as lines of those choices, as bin2db writes them.
    // Choices the lines cannot take are refused before the dialog opens,
    // with bin2db's message. Throws Exception with the message to show.
    void Button1Click();

    // The file is read with the progress shown, then Memo1 shows its lines,
    // made as they are shown; a cancelled Load, or one that fails on the
    // way, leaves Memo1 empty.
    //
    // Loads `path` as Load loads the file chosen in the dialog: the choices
    // the window holds now; 0 in Edit1 does nothing. For a file named on
    // the command line. Throws Exception with the message to show.
    void OpenFile(const std::string& path);

    // Files dropped on the window: one is loaded as OpenFile loads it;
    // several give one text, each file's lines under the label of its name,
    // in the order given, exactly as bin2db writes them for those files.
    // Throws Exception with the message to show.
    void DropFiles(const std::vector<std::string>& paths);

    // The change handler of Edit1: runs the filter on it.
    void Edit1Change();

    // The change handler of ComboBox1: the syntax chosen is kept.
    void ComboBox1Change();

    // A menu item chosen: Load, the options, the range dialog, save, copy
    // all and select all. Exit and About are the window's own; other
    // commands do nothing here. Throws Exception with the message to show.
    void MenuClick(menu::Command command);

    // Whether a radio or check item of the options shows as chosen.
    [[nodiscard]] bool Checked(menu::Command command) const;

    [[nodiscard]] const WritingOptions& Options() const noexcept { return options_; }
    // Takes `options` as the menu and the range dialog would, keeping them.
    void SetOptions(const WritingOptions& options);

    // The Save command: asks for a file, in the folder last used, with the
    // loaded file's name and the syntax's extension, and writes Memo1's
    // text to it as Memo1 holds it, edits included. The file is replaced
    // only once the whole text is written. Throws Exception with the
    // message to show; Memo1 keeps its text.
    void Save();

    // The bin2db command that writes the lines of the last Load, of the
    // files and the choices it read, quoted for the system's shell; empty
    // before the first. Its lines end as Memo1's do.
    [[nodiscard]] std::string Bin2dbCommand() const;

    // The name Save suggests: the last loaded file's name with the chosen
    // syntax's extension in place of its own.
    [[nodiscard]] std::string SuggestedSaveName() const;
    // The folder of the last file loaded or saved; empty before the first.
    [[nodiscard]] const std::string& LastFolder() const noexcept { return lastFolder_; }

private:
    // Empties Memo1 and reads the choices for the files `paths` (none yet:
    // one file to come, as Load's); none when the bytes per line are 0.
    // Throws Exception for choices the lines cannot take.
    std::optional<LoadChoices> Choices(const std::vector<std::string>& paths = {});
    void Show(const std::vector<std::string>& paths, const LoadChoices& choices);
    // The labels of the files' data, after their names, as bin2db makes
    // them. Throws Exception for names that cannot be labels.
    void NameAfterFiles(const std::vector<std::string>& paths, LoadChoices& choices) const;
    // What Load would refuse of the range dialog's texts, with the other
    // choices as they are; empty when it would take them.
    [[nodiscard]] std::string RangeCheck(const RangeTexts& range) const;
    [[nodiscard]] const Syntax& ChosenSyntax() const;
    void RestoreChoices();
    // Writes the choices to the store, all together.
    void KeepChoices() const;

    Parts parts_;
    WritingOptions options_;
    std::string loadedName_;  // the last loaded file's name, without its folder
    // The files and the choices of the last Load that showed its lines.
    std::vector<std::string> loadedPaths_;
    LoadChoices loadedChoices_;
    std::string lastFolder_;
};

// Why a start, length or alignment that the range dialog holds cannot be
// read, with bin2db's message; empty when they can.
std::string RangeError(const RangeTexts& range);

// The items of the syntax list: each syntax's name and its assemblers;
// closed, the list shows the name and the processors.
std::vector<ListItem> SyntaxChoices();

// Keeps `edit` to one to four decimal digits, never empty: a text too long
// is cut to its first four characters, then other characters than 0-9 are
// removed; an empty result becomes a selected "0"; after any removal the
// caret goes to the end. A character is a code point: a surrogate pair is
// never split.
void FilterNumericEdit(EditField& edit);

}  // namespace orvant
