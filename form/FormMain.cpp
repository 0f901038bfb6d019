#include "form/FormMain.h"

#include "form/FormRules.h"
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

}  // namespace

FormMainLogic::FormMainLogic(EditField& edit1, TextArea& memo1, OpenFileDialog& openDialog1, ChoiceList& comboBox1,
                             TextMemoryCost cost, std::function<void(bool)> busy)
    : edit1_(edit1),
      memo1_(memo1),
      openDialog1_(openDialog1),
      comboBox1_(comboBox1),
      cost_(cost),
      busy_(std::move(busy)) {
    comboBox1_.SetItems(SyntaxChoices());
}

std::vector<std::string> SyntaxChoices() {
    std::vector<std::string> items;
    for (const Syntax& syntax : Syntaxes())
        items.push_back(std::string(syntax.name) + " \xE2\x80\x93 " + std::string(syntax.description));  // en dash
    return items;
}

std::optional<std::pair<std::int32_t, LineFormat>> FormMainLogic::Choices() {
    // Emptied first, so that every way out of the command leaves it empty.
    memo1_.Clear();
    const std::int32_t bytesPerLine = StrToInt(ToUtf8(edit1_.Text()));
    if (bytesPerLine == 0)
        return std::nullopt;
    // Read now, as the bytes per line are: the choice at the moment of Load.
    const auto syntaxes = Syntaxes();
    const int chosen = comboBox1_.Selected();
    const LineFormat format{.syntax = chosen >= 0 && static_cast<std::size_t>(chosen) < syntaxes.size()
                                          ? &syntaxes[static_cast<std::size_t>(chosen)]
                                          : &syntaxes.front()};
    if (std::string error = FormatError(format, bytesPerLine); !error.empty())
        throw Exception(error);
    return std::pair{bytesPerLine, format};
}

void FormMainLogic::Show(const std::string& path, std::int32_t bytesPerLine, const LineFormat& format) {
    const BusyScope busy(busy_);
    memo1_.SetLines(LoadDbText(path, bytesPerLine, memo1_.LineEnd(), cost_, format));
}

void FormMainLogic::Button1Click() {
    const auto choices = Choices();
    if (!choices || !openDialog1_.Execute())
        return;
    Show(openDialog1_.FileName(), choices->first, choices->second);
}

void FormMainLogic::OpenFile(const std::string& path) {
    if (const auto choices = Choices())
        Show(path, choices->first, choices->second);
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
