#include "form/FormMain.h"

#include <array>

#include "form/FormRules.h"
#include "core/Choices.h"
#include "core/DbLines.h"
#include "core/Syntax.h"
#include "sys/Exception.h"
#include "text/Utf16.h"

namespace orvant {
namespace {

// Sets the text only when it differs: one toolkit's set-text moves the
// caret, the other's raises the change event, even for the same text.
void SetEditText(EditField& edit, const std::u16string& text) {
    if (edit.Text() != text)
        edit.SetText(text);
}

// Where the character that starts at `i` ends.
std::size_t CharEnd(const std::u16string& text, std::size_t i) {
    return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? i + 2 : i + 1;
}

std::size_t CharCount(const std::u16string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i = CharEnd(text, i))
        ++count;
    return count;
}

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
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    const std::function<void(bool)>& busy_;
};

// An item of an option list: the value it stands for and its text.
template <typename T>
struct Choice {
    T value;
    const char* text;  // UTF-8
};

constexpr std::array kBases{
    Choice<Base>{Base::Hex, "hexadecim\xC3\xA1lis"},  // hexadecimális
    Choice<Base>{Base::Dec, "decim\xC3\xA1lis"},      // decimális
    Choice<Base>{Base::Bin, "bin\xC3\xA1ris"},        // bináris
};
constexpr std::array kWidths{
    Choice<std::int32_t>{1, "1 b\xC3\xA1jt"},  // 1 bájt
    Choice<std::int32_t>{2, "2 b\xC3\xA1jt"},
    Choice<std::int32_t>{4, "4 b\xC3\xA1jt"},
};
// Little-endian is what bin2db writes when told no order, for every row.
constexpr std::array kOrders{
    Choice<Endian>{Endian::Unsaid, "alacsony b\xC3\xA1jt el\xC3\xB6l"},  // alacsony bájt elöl
    Choice<Endian>{Endian::Big, "magas b\xC3\xA1jt el\xC3\xB6l"},        // magas bájt elöl
};

template <typename T, std::size_t N>
std::vector<std::string> TextsOf(const std::array<Choice<T>, N>& choices) {
    std::vector<std::string> texts;
    for (const Choice<T>& choice : choices)
        texts.emplace_back(choice.text);
    return texts;
}

// The value of the list's chosen item; the first item's when none is chosen.
template <typename T, std::size_t N>
T ChosenValue(const ChoiceList& list, const std::array<Choice<T>, N>& choices) {
    const int chosen = list.Selected();
    return chosen >= 0 && static_cast<std::size_t>(chosen) < N ? choices[static_cast<std::size_t>(chosen)].value
                                                               : choices.front().value;
}

// A start or a length from its field: `empty` when the field is empty.
std::uint64_t RangeNumber(const EditField& field, RangeField which, std::uint64_t empty) {
    const std::string text = ToUtf8(field.Text());
    if (text.empty())
        return empty;
    std::uint64_t value = 0;
    if (std::string error = ParseRangeNumber(which, text, value); !error.empty())
        throw Exception(error);
    return value;
}

}  // namespace

FormMainLogic::FormMainLogic(EditField& edit1, TextArea& memo1, OpenFileDialog& openDialog1, ChoiceList& comboBox1,
                             const OptionControls& options, TextMemoryCost cost, std::function<void(bool)> busy)
    : edit1_(edit1),
      memo1_(memo1),
      openDialog1_(openDialog1),
      comboBox1_(comboBox1),
      options_(options),
      cost_(cost),
      busy_(std::move(busy)) {
    comboBox1_.SetItems(SyntaxChoices());
    options_.base.SetItems(BaseChoices());
    options_.width.SetItems(WidthChoices());
    options_.order.SetItems(OrderChoices());
}

std::vector<std::string> BaseChoices() { return TextsOf(kBases); }
std::vector<std::string> WidthChoices() { return TextsOf(kWidths); }
std::vector<std::string> OrderChoices() { return TextsOf(kOrders); }

std::vector<std::string> SyntaxChoices() {
    std::vector<std::string> items;
    for (const Syntax& syntax : Syntaxes())
        items.push_back(std::string(syntax.name) + " \xE2\x80\x93 " + std::string(syntax.description));  // en dash
    return items;
}

std::optional<LoadChoices> FormMainLogic::Choices() {
    // Emptied first, so that every way out of the command leaves it empty.
    memo1_.Clear();
    const std::int32_t bytesPerLine = StrToInt(ToUtf8(edit1_.Text()));
    if (bytesPerLine == 0)
        return std::nullopt;
    // Read now, as the bytes per line are: the choices at the moment of Load.
    const auto syntaxes = Syntaxes();
    const int chosen = comboBox1_.Selected();
    LoadChoices choices;
    choices.perLine = bytesPerLine;
    choices.format = {.syntax = chosen >= 0 && static_cast<std::size_t>(chosen) < syntaxes.size()
                                    ? &syntaxes[static_cast<std::size_t>(chosen)]
                                    : &syntaxes.front(),
                      .base = ChosenValue(options_.base, kBases),
                      .lowerCase = options_.lowerCase.Checked(),
                      .offsets = options_.offsets.Checked(),
                      .width = ChosenValue(options_.width, kWidths),
                      .endian = ChosenValue(options_.order, kOrders)};
    // In bin2db's order: the numbers as they are read, then the label, then
    // what the syntax's assemblers take.
    choices.start = RangeNumber(options_.start, RangeField::Offset, 0);
    choices.length = RangeNumber(options_.length, RangeField::Length, UINT64_MAX);
    if (std::string label = ToUtf8(options_.label.Text()); !label.empty())
        choices.label = std::move(label);
    if (std::string error = WritingError(choices.format, choices.perLine, choices.label); !error.empty())
        throw Exception(error);
    return choices;
}

void FormMainLogic::Show(const std::string& path, const LoadChoices& choices) {
    const BusyScope busy(busy_);
    memo1_.SetLines(LoadDbText(path, choices, memo1_.LineEnd(), cost_));
}

void FormMainLogic::Button1Click() {
    const auto choices = Choices();
    if (!choices || !openDialog1_.Execute())
        return;
    Show(openDialog1_.FileName(), *choices);
}

void FormMainLogic::OpenFile(const std::string& path) {
    if (const auto choices = Choices())
        Show(path, *choices);
}

void FormMainLogic::DropFiles(const std::vector<std::string>& paths) {
    if (paths.size() != 1)
        throw Exception("Only one file can be loaded at a time, and " + std::to_string(paths.size()) +
                        " were dropped");
    OpenFile(paths.front());
}

void FormMainLogic::Edit1Change() { FilterNumericEdit(edit1_); }

void FilterNumericEdit(EditField& edit) {
    const std::u16string text = edit.Text();

    // Too long: keep the first four characters as they are. Setting them
    // runs this filter again, and that nested run removes the non-digits.
    if (CharCount(text) > 4) {
        SetEditText(edit, LeftChars(text, 4));
        edit.SetSelStart(static_cast<int>(edit.Text().size()));
        return;
    }

    std::u16string digits;
    for (const char16_t c : text)
        if (c >= u'0' && c <= u'9')  // 0-9 only, not other scripts' digits
            digits += c;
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
