#include "form/FormMain.h"

#include <array>

#include "cli/Options.h"
#include "form/FormRules.h"
#include "form/SaveFile.h"
#include "core/Choices.h"
#include "core/DbLines.h"
#include "core/Syntax.h"
#include "sys/AvailableMemory.h"
#include "sys/Exception.h"
#include "sys/Path.h"
#include "text/Utf16.h"

namespace orvant {
namespace {

// Sets the text only when it differs: one toolkit's set-text moves the
// caret, the other's raises the change event, even for the same text.
void SetEditText(EditField& edit, const std::u16string& text) {
    // The test also ends the recursion of FilterNumericEdit: once the text is filtered, the run
    // nested in SetText finds nothing left to change.
    if (edit.Text() != text)
        edit.SetText(text);
}

// Where the character that starts at `i` ends.
std::size_t CharEnd(const std::u16string& text, std::size_t i) {
    // A surrogate pair is one character of two units; a lone surrogate is one character of one
    // unit. `i` must be below the size, since text[i] is read unchecked.
    return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? i + 2 : i + 1;
}

// Counts characters, not units: four surrogate pairs give 4 where size() gives 8.
std::size_t CharCount(const std::u16string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i = CharEnd(text, i))
        ++count;
    return count;
}

// Steps over whole characters, so that the cut cannot split a surrogate pair. A text of `count`
// characters or fewer comes back unchanged.
std::u16string LeftChars(const std::u16string& text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = CharEnd(text, end);
    return text.substr(0, end);
}

// Tells `busy` true now and false on every way out.
class BusyScope {
public:
    explicit BusyScope(const std::function<void(bool)>& busy) : busy_(busy) {
        if (busy_)
            busy_(true);
    }
    ~BusyScope() {
        if (busy_)
            busy_(false);
    }
    // A copy would report false a second time when it is destroyed.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    // A reference, so the function must outlive the scope.
    const std::function<void(bool)>& busy_;
};

// A start or a length as typed: `empty` when there is no text.
std::uint64_t RangeNumber(const std::u16string& typed, RangeField which, std::uint64_t empty) {
    const std::string text = ToUtf8(typed);
    if (text.empty())
        return empty;
    std::uint64_t value = 0;
    // An error text becomes an exception here: RangeError turns it back into text for the dialog,
    // while Choices lets it end the load.
    if (std::string error = ParseRangeNumber(which, text, value); !error.empty())
        throw Exception(error);
    return value;
}

}  // namespace

FormMainLogic::FormMainLogic(Parts parts) : parts_(std::move(parts)) {
    // The items must be in before the choices are restored: SetItems chooses the first item and
    // would undo a restored syntax.
    parts_.comboBox1.SetItems(SyntaxChoices());
    RestoreChoices();
}

namespace {

// The names of the kept choices, and the texts of their values: a syntax
// and a base by their names in bin2db's options, the width in bytes, the
// folder as the system spells it.
constexpr const char* kSyntaxKey = "syntax";
constexpr const char* kBaseKey = "base";
constexpr const char* kLowerCaseKey = "lowerCase";
constexpr const char* kWidthKey = "width";
constexpr const char* kOrderKey = "order";
constexpr const char* kOffsetsKey = "offsets";
constexpr const char* kExportKey = "export";
constexpr const char* kNulKey = "nul";
constexpr const char* kFolderKey = "folder";

std::string_view YesNo(bool value) { return value ? "true" : "false"; }

// None for other texts, so that a caller's value_or leaves the setting as it was.
std::optional<bool> ReadYesNo(std::string_view text) {
    if (text == "true" || text == "false")
        return text == "true";
    return std::nullopt;
}

}  // namespace

void FormMainLogic::RestoreChoices() {
    if (!parts_.choiceStore)
        return;
    const ChoiceStore::Values kept = parts_.choiceStore->Read(
        {kSyntaxKey, kBaseKey, kLowerCaseKey, kWidthKey, kOrderKey, kOffsetsKey, kExportKey, kNulKey, kFolderKey});
    for (const auto& [key, value] : kept) {
        if (key == kSyntaxKey) {
            const auto syntaxes = Syntaxes();
            for (std::size_t i = 0; i < syntaxes.size(); ++i)
                if (syntaxes[i].name == value)
                    parts_.comboBox1.Select(static_cast<int>(i));
        } else if (key == kBaseKey) {
            if (const std::optional<Base> base = FindBase(value))
                options_.base = *base;
        } else if (key == kLowerCaseKey) {
            options_.lowerCase = ReadYesNo(value).value_or(options_.lowerCase);
        } else if (key == kWidthKey) {
            if (value == "1" || value == "2" || value == "4")
                options_.width = value.front() - '0';
        } else if (key == kOrderKey) {
            if (value == "little" || value == "big")
                options_.order = value == "big" ? Endian::Big : Endian::Unsaid;
        } else if (key == kOffsetsKey) {
            options_.offsets = ReadYesNo(value).value_or(options_.offsets);
        } else if (key == kExportKey) {
            options_.exported = ReadYesNo(value).value_or(options_.exported);
        } else if (key == kNulKey) {
            options_.nul = ReadYesNo(value).value_or(options_.nul);
        } else if (key == kFolderKey) {
            lastFolder_ = value;
        }
    }
}

void FormMainLogic::KeepChoices() const {
    if (!parts_.choiceStore)
        return;
    std::string_view base;
    for (const BaseName& entry : kBaseNames)
        if (entry.base == options_.base)
            base = entry.name;
    parts_.choiceStore->Write({{kSyntaxKey, std::string(ChosenSyntax().name)},
                               {kBaseKey, std::string(base)},
                               {kLowerCaseKey, std::string(YesNo(options_.lowerCase))},
                               {kWidthKey, std::to_string(options_.width)},
                               {kOrderKey, options_.order == Endian::Big ? "big" : "little"},
                               {kOffsetsKey, std::string(YesNo(options_.offsets))},
                               {kExportKey, std::string(YesNo(options_.exported))},
                               {kNulKey, std::string(YesNo(options_.nul))},
                               {kFolderKey, lastFolder_}});
}

void FormMainLogic::SetOptions(const WritingOptions& options) {
    options_ = options;
    KeepChoices();
}

void FormMainLogic::ComboBox1Change() { KeepChoices(); }

std::vector<ListItem> SyntaxChoices() {
    std::vector<ListItem> items;
    for (const Syntax& syntax : Syntaxes()) {
        const std::string name = std::string(syntax.name) + " \xE2\x80\x93 ";  // en dash
        items.push_back({name + std::string(syntax.description), name + std::string(syntax.brief)});
    }
    return items;
}

const Syntax& FormMainLogic::ChosenSyntax() const {
    const auto syntaxes = Syntaxes();
    const int chosen = parts_.comboBox1.Selected();
    return chosen >= 0 && static_cast<std::size_t>(chosen) < syntaxes.size()
               ? syntaxes[static_cast<std::size_t>(chosen)]
               : syntaxes.front();
}

std::string RangeError(const RangeTexts& range) {
    try {
        RangeNumber(range.start, RangeField::Offset, 0);
        RangeNumber(range.length, RangeField::Length, UINT64_MAX);
    } catch (const Exception& e) {
        return e.what();
    }
    std::uint32_t align = 0;
    if (const std::string text = ToUtf8(range.align); !text.empty())
        return ParseAlignment(text, align);
    return {};
}

std::optional<LoadChoices> FormMainLogic::Choices(const std::vector<std::string>& paths) {
    // Emptied first, so that every way out of the command leaves it empty.
    parts_.memo1.Clear();
    const std::int32_t bytesPerLine = StrToInt(ToUtf8(parts_.edit1.Text()));
    if (bytesPerLine == 0)
        return std::nullopt;
    // Read now, as the bytes per line are: the choices at the moment of Load.
    LoadChoices choices;
    choices.perLine = bytesPerLine;
    choices.format = {.syntax = &ChosenSyntax(),
                      .base = options_.base,
                      .lowerCase = options_.lowerCase,
                      .offsets = options_.offsets,
                      .width = options_.width,
                      .endian = options_.order};
    // In bin2db's order: the numbers as they are read, then the label, then
    // what the syntax's assemblers take.
    if (const std::string error = RangeError(options_.range); !error.empty())
        throw Exception(error);
    choices.start = RangeNumber(options_.range.start, RangeField::Offset, 0);
    choices.length = RangeNumber(options_.range.length, RangeField::Length, UINT64_MAX);
    choices.placement.exported = options_.exported;
    choices.placement.nul = options_.nul;
    choices.placement.section = ToUtf8(options_.range.section);
    if (const std::string align = ToUtf8(options_.range.align); !align.empty())
        ParseAlignment(align, choices.placement.align);
    if (std::string label = ToUtf8(options_.range.label); !label.empty())
        choices.label = std::move(label);
    // As bin2db: several files, or exported data without a label, are each
    // named after their file.
    const bool named = paths.size() > 1 || (!choices.label && options_.exported);
    if (choices.label && paths.size() > 1)
        throw Exception("A label names one file's data: several files are each named after their file");
    if (std::string error = WritingError(choices.format, choices.perLine, choices.label, choices.placement, named);
        !error.empty())
        throw Exception(error);
    if (named && !paths.empty())
        NameAfterFiles(paths, choices);
    return choices;
}

void FormMainLogic::NameAfterFiles(const std::vector<std::string>& paths, LoadChoices& choices) const {
    std::vector<std::string> names;
    for (const std::string& path : paths)
        names.emplace_back(FileNameOf(path));
    if (std::string error = FileLabels(ChosenSyntax(), names, {}, choices.labels, {}); !error.empty())
        throw Exception(error);
}

std::string FormMainLogic::RangeCheck(const RangeTexts& range) const {
    // What Load would refuse of these texts, with the choices as they are.
    if (std::string error = RangeError(range); !error.empty())
        return error;
    const std::string label = ToUtf8(range.label);
    const LineFormat format{.syntax = &ChosenSyntax()};
    Placement placement;
    placement.exported = options_.exported;
    placement.section = ToUtf8(range.section);
    if (const std::string align = ToUtf8(range.align); !align.empty())
        ParseAlignment(align, placement.align);
    if (!label.empty())
        if (std::string error = LabelError(*format.syntax, label); !error.empty())
            return error;
    return PlacementError(format, placement, !label.empty() || options_.exported);
}

void FormMainLogic::Show(const std::vector<std::string>& paths, const LoadChoices& choices) {
    const BusyScope busy(parts_.busy);
    // The name and folder count once the file is chosen, shown or not.
    loadedName_ = FileNameOf(paths.front());
    lastFolder_ = FolderOf(paths.front());
    KeepChoices();

    // Whatever Step showed goes on every way out.
    struct Finish {
        ProgressView* progress;
        ~Finish() {
            if (progress)
                progress->Finish();
        }
    } const finish{parts_.progress};
    const std::string name = loadedName_;
    try {
        std::shared_ptr<const MadeText> text = LoadDbSource(
            paths, choices, parts_.memo1.LineEnd(), parts_.cost,
            [&](std::uint64_t done, std::uint64_t total) {
                return !parts_.progress || parts_.progress->Step(name, done, total);
            },
            parts_.readStep);
        if (text) {
            parts_.memo1.Show(std::move(text));
            loadedPaths_ = paths;
            loadedChoices_ = choices;
        } else {
            parts_.memo1.Clear();
        }
    } catch (...) {
        parts_.memo1.Clear();  // no part of a text is shown as if it were all
        throw;
    }
}

void FormMainLogic::Button1Click() {
    auto choices = Choices();
    if (!choices || !parts_.openDialog1.Execute(lastFolder_))
        return;
    const std::vector<std::string> paths{parts_.openDialog1.FileName()};
    if (!choices->label && options_.exported)
        NameAfterFiles(paths, *choices);
    Show(paths, *choices);
}

void FormMainLogic::OpenFile(const std::string& path) { DropFiles({path}); }

void FormMainLogic::DropFiles(const std::vector<std::string>& paths) {
    if (paths.empty())
        return;
    if (const auto choices = Choices(paths))
        Show(paths, *choices);
}

void FormMainLogic::Edit1Change() { FilterNumericEdit(parts_.edit1); }

void FormMainLogic::MenuClick(menu::Command command) {
    using menu::Command;
    switch (command) {
        case Command::Load:
            Button1Click();
            break;
        case Command::Save:
            Save();
            break;
        case Command::CopyAll:
            RequireMemoryForCopy(parts_.memo1.Buffer().Size(), parts_.cost, AvailableMemory());
            parts_.memo1.CopyAll();
            break;
        case Command::SelectAll:
            parts_.memo1.SelectAll();
            break;
        case Command::BaseHex:
        case Command::BaseDec:
        case Command::BaseBin:
            options_.base = command == Command::BaseHex   ? Base::Hex
                            : command == Command::BaseDec ? Base::Dec
                                                          : Base::Bin;
            break;
        case Command::LowerCase:
            options_.lowerCase = !options_.lowerCase;
            break;
        case Command::Width1:
        case Command::Width2:
        case Command::Width4:
            options_.width = command == Command::Width1 ? 1 : command == Command::Width2 ? 2 : 4;
            break;
        case Command::OrderLittle:
        case Command::OrderBig:
            options_.order = command == Command::OrderBig ? Endian::Big : Endian::Unsaid;
            break;
        case Command::Offsets:
            options_.offsets = !options_.offsets;
            break;
        case Command::Export:
            options_.exported = !options_.exported;
            break;
        case Command::Nul:
            options_.nul = !options_.nul;
            break;
        case Command::Range:
            parts_.rangeDialog.Execute(options_.range, [this](const RangeTexts& texts) { return RangeCheck(texts); });
            break;
        case Command::CopyCommand:
            if (const std::string line = Bin2dbCommand(); !line.empty() && parts_.copyText)
                parts_.copyText(ToUtf16(line));
            break;
        case Command::None:
        case Command::Exit:
        case Command::About:
            break;
    }
    const menu::Kind kind = menu::RowOf(command).kind;
    if (command != Command::None && (kind == menu::Kind::Radio || kind == menu::Kind::Check))
        KeepChoices();
}

bool FormMainLogic::Checked(menu::Command command) const {
    using menu::Command;
    switch (command) {
        case Command::BaseHex:
            return options_.base == Base::Hex;
        case Command::BaseDec:
            return options_.base == Base::Dec;
        case Command::BaseBin:
            return options_.base == Base::Bin;
        case Command::LowerCase:
            return options_.lowerCase;
        case Command::Width1:
            return options_.width == 1;
        case Command::Width2:
            return options_.width == 2;
        case Command::Width4:
            return options_.width == 4;
        case Command::OrderLittle:
            return options_.order != Endian::Big;
        case Command::OrderBig:
            return options_.order == Endian::Big;
        case Command::Offsets:
            return options_.offsets;
        case Command::Export:
            return options_.exported;
        case Command::Nul:
            return options_.nul;
        default:
            return false;
    }
}

std::string FormMainLogic::Bin2dbCommand() const {
    if (loadedPaths_.empty())
        return {};
    bin2db::Options options;
    options.perLine = loadedChoices_.perLine;
    options.format = loadedChoices_.format;
    options.label = loadedChoices_.label;
    options.placement = loadedChoices_.placement;
    options.skip = loadedChoices_.start;
    options.length = loadedChoices_.length;
    options.inputs = loadedPaths_;
    options.crlf = parts_.memo1.LineEnd() == "\r\n";
#ifdef _WIN32
    constexpr bin2db::Shell kShell = bin2db::Shell::Cmd;
#else
    constexpr bin2db::Shell kShell = bin2db::Shell::Posix;
#endif
    return bin2db::CommandLine("bin2db", bin2db::CommandArguments(options), kShell);
}

std::string FormMainLogic::SuggestedSaveName() const {
    return WithExtension(loadedName_.empty() ? std::string_view("adatok") : std::string_view(loadedName_),
                         ChosenSyntax().extension);
}

void FormMainLogic::Save() {
    if (!parts_.saveDialog1.Execute(lastFolder_, SuggestedSaveName()))
        return;
    const std::string path = parts_.saveDialog1.FileName();
    lastFolder_ = FolderOf(path);
    KeepChoices();
    SaveText(path, parts_.memo1.Buffer());
}

void FilterNumericEdit(EditField& edit) {
    const std::u16string text = edit.Text();

    // Too long: keep the first four characters as they are. Setting them
    // runs this filter again, and that nested run removes the non-digits.
    if (CharCount(text) > 4) {
        SetEditText(edit, LeftChars(text, 4));
        // The text is read again because the nested run may have shortened it: "12a45" is cut to
        // "12a4", the nested run makes it "124", and the caret goes to 3.
        edit.SetSelStart(static_cast<int>(edit.Text().size()));
        return;
    }

    std::u16string digits;
    for (const char16_t c : text)
        if (c >= u'0' && c <= u'9')  // 0-9 only, not other scripts' digits
            digits += c;
    // The field is not left empty: "" and "abc" both become "0".
    if (digits.empty())
        digits.assign(1, u'0');

    const std::u16string old = edit.Text();
    SetEditText(edit, digits);
    if (digits == u"0") {
        // Selected, so that the next digit typed replaces it.
        edit.SetSelStart(0);
        edit.SetSelLength(1);
        return;
    }
    // Something was removed: the caret goes to the end. Otherwise the caret
    // and the selection stay where the user's edit left them.
    if (edit.Text() != old)
        edit.SetSelStart(static_cast<int>(edit.Text().size()));
}

}  // namespace orvant
