// The form's logic against fake controls: the filter's whole table and the
// Load command's paths, with no toolkit.
#include "form/FormMain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "support/FilterCases.h"
#include "support/Files.h"
#include "support/ReferenceLines.h"
#include "support/TempDir.h"
#include "support/ThrownMessage.h"
#include "sys/ErrorText.h"
#include "sys/Exception.h"
#include "core/Syntax.h"
#include "form/Menu.h"
#include "form/SaveFile.h"
#include "sys/Path.h"
#include "text/Utf16.h"

namespace {

// An edit control as the usual ones behave: typing and pasting replace the
// selection, the caret sits at the selection's far end, and a real change
// of the text raises the change event at once.
class FakeEditField : public orvant::EditField {
public:
    std::function<void()> onChange;

    [[nodiscard]] std::u16string Text() const override { return text_; }
    void SetText(const std::u16string& text) override {
        // Like the controls, setting a text puts the caret at its end.
        Replace(0, text_.size(), text);
    }
    void SetSelStart(int start) override {
        start_ = std::min(static_cast<std::size_t>(start), text_.size());
        length_ = 0;
    }
    void SetSelLength(int length) override {
        length_ = std::min(static_cast<std::size_t>(length), text_.size() - start_);
    }

    [[nodiscard]] int Caret() const { return static_cast<int>(start_ + length_); }
    [[nodiscard]] std::u16string Selected() const { return text_.substr(start_, length_); }

    void Type(const std::u16string& text) {
        for (const char16_t c : text)
            Replace(start_, length_, std::u16string(1, c));
    }
    void Paste(const std::u16string& text) { Replace(start_, length_, text); }
    void SelectAll() {
        start_ = 0;
        length_ = text_.size();
    }
    void Backspace() {
        if (length_ == 0 && start_ > 0)
            Replace(start_ - 1, 1, u"");
        else if (length_ > 0)
            Replace(start_, length_, u"");
    }
    void Delete() {
        if (length_ == 0 && start_ < text_.size())
            Replace(start_, 1, u"");
        else if (length_ > 0)
            Replace(start_, length_, u"");
    }

private:
    void Replace(std::size_t from, std::size_t count, const std::u16string& with) {
        const std::u16string old = text_;
        text_.replace(from, count, with);
        start_ = from + with.size();
        length_ = 0;
        if (text_ != old && onChange)
            onChange();
    }

    std::u16string text_;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
};

class FakeTextArea : public orvant::TextArea {
public:
    std::string text = "earlier output";
    int shown = 0;
    std::vector<std::string> done;  // "copy all", "select all"

    bool failToShow = false;  // the area cannot take the text

    void Clear() override { text.clear(); }
    void Show(std::shared_ptr<const orvant::MadeText> source) override {
        ++shown;
        if (failToShow)
            throw orvant::OutOfMemory();
        text.assign(static_cast<std::size_t>(source->Size()), '?');
        source->Read(0, text);
    }
    [[nodiscard]] std::string_view LineEnd() const override { return "\r\n"; }
    [[nodiscard]] const orvant::TextBuffer& Buffer() const override {
        buffer_.SetText(orvant::ToUtf16(text));
        return buffer_;
    }
    void CopyAll() override { done.emplace_back("copy all"); }
    void SelectAll() override { done.emplace_back("select all"); }

private:
    mutable orvant::TextBuffer buffer_{u"\r\n"};
};

// The range dialog: the user types `answer` and presses OK until the
// check lets the dialog close, giving up (Cancel) at the first refusal.
class FakeRangeDialog : public orvant::RangeDialog {
public:
    std::optional<orvant::RangeTexts> answer;  // nullopt cancels
    orvant::RangeTexts shownTexts;
    std::string refusal;  // what the check said at the last OK
    int shown = 0;

    bool Execute(orvant::RangeTexts& texts, const Check& check) override {
        ++shown;
        shownTexts = texts;
        refusal.clear();
        if (!answer)
            return false;
        refusal = check(*answer);
        if (!refusal.empty())
            return false;
        texts = *answer;
        return true;
    }
};

class FakeSaveDialog : public orvant::SaveFileDialog {
public:
    std::optional<std::string> answer;  // nullopt cancels
    std::string folder, name;           // what it was opened with
    int shown = 0;

    bool Execute(const std::string& inFolder, const std::string& suggested) override {
        ++shown;
        folder = inFolder;
        name = suggested;
        return answer.has_value();
    }
    [[nodiscard]] std::string FileName() const override { return answer.value_or(""); }
};

class FakeDialog : public orvant::OpenFileDialog {
public:
    std::optional<std::string> answer;  // nullopt cancels
    std::string folder;                 // what it was opened in
    int shown = 0;

    bool Execute(const std::string& inFolder) override {
        ++shown;
        folder = inFolder;
        return answer.has_value();
    }
    [[nodiscard]] std::string FileName() const override { return answer.value_or(""); }
};

// A drop-down list; the user's choice is `chosen`, and a choice made while
// the dialog is open comes too late for the command that opened it.
class FakeChoiceList : public orvant::ChoiceList {
public:
    std::vector<orvant::ListItem> items;
    int chosen = -1;

    void SetItems(const std::vector<orvant::ListItem>& newItems) override {
        items = newItems;
        chosen = items.empty() ? -1 : 0;
    }
    [[nodiscard]] int Selected() const override { return chosen; }
    void Select(int index) override { chosen = index; }
};

// The progress as the user sees it: each step; Cancel pressed at step
// `cancelAt` (from 1; 0 never).
class FakeProgress : public orvant::ProgressView {
public:
    struct Seen {
        std::string what;
        std::uint64_t done, total;
    };
    std::vector<Seen> steps;
    int cancelAt = 0;
    int finished = 0;

    bool Step(const std::string& what, std::uint64_t done, std::uint64_t total) override {
        steps.push_back({what, done, total});
        return static_cast<int>(steps.size()) != cancelAt;
    }
    void Finish() override { ++finished; }
};

// A store of choices in memory.
class FakeChoiceStore : public orvant::ChoiceStore {
public:
    std::map<std::string, std::string> kept;

    [[nodiscard]] Values Read(const std::vector<std::string>& names) const override {
        Values values;
        for (const std::string& name : names)
            if (const auto found = kept.find(name); found != kept.end())
                values.emplace_back(name, found->second);
        return values;
    }
    void Write(const Values& values) override {
        for (const auto& [name, value] : values)
            kept[name] = value;
    }
};

class Filter : public testing::TestWithParam<orvant::test::FilterCase> {};

TEST_P(Filter, KeepsOneToFourDigits) {
    const orvant::test::FilterCase& c = GetParam();
    FakeEditField edit;
    edit.SetText(orvant::ToUtf16(c.start));
    edit.SetSelStart(c.caret);
    edit.onChange = [&] {
        orvant::FilterNumericEdit(edit);
    };
    for (const std::string_view step : c.steps) {
        const std::u16string argument = orvant::ToUtf16(step.substr(std::min(step.find(':') + 1, step.size())));
        if (step.starts_with("type:"))
            edit.Type(argument);
        else if (step.starts_with("paste:"))
            edit.Paste(argument);
        else if (step == "all")
            edit.SelectAll();
        else if (step == "Backspace")
            edit.Backspace();
        else if (step == "Delete")
            edit.Delete();
        else if (step == "filter")
            orvant::FilterNumericEdit(edit);
        else
            FAIL() << "unknown step " << step;
        const std::string now = orvant::ToUtf8(edit.Text());
        ASSERT_TRUE(now.size() >= 1 && now.size() <= 4 && now.find_first_not_of("0123456789") == std::string::npos)
            << step << " left " << now;
    }
    EXPECT_EQ(orvant::ToUtf8(edit.Text()), c.text);
    EXPECT_EQ(edit.Caret(), c.caretAfter);
    EXPECT_EQ(orvant::ToUtf8(edit.Selected()), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Table, Filter, testing::ValuesIn(orvant::test::FilterCasesWithoutUndo()), [](const auto& row) {
    std::string name;
    for (const char c : std::string_view(row.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// The Load command's paths, through the real file reading.
class LoadCommand : public testing::Test {
public:  // the cases' choosers set the controls
    orvant::test::TempDir dir_{"orvant-form"};
    FakeEditField edit1_;
    FakeTextArea memo1_;
    FakeDialog dialog_;
    FakeChoiceList comboBox1_;
    FakeRangeDialog range_;
    FakeSaveDialog save_;
    FakeChoiceStore store_;
    FakeProgress progress_;
    std::vector<bool> busy_;
    // The parts, with another list and open dialog for a window made later.
    orvant::FormMainLogic::Parts Parts() { return Parts(comboBox1_, dialog_); }
    orvant::FormMainLogic::Parts Parts(orvant::ChoiceList& list, orvant::OpenFileDialog& open) {
        return {.edit1 = edit1_,
                .memo1 = memo1_,
                .openDialog1 = open,
                .comboBox1 = list,
                .rangeDialog = range_,
                .saveDialog1 = save_,
                .cost = orvant::TextMemoryCost{},
                .busy = [this](bool busy) { busy_.push_back(busy); },
                .choiceStore = &store_,
                .progress = &progress_,
                .readStep = 16,
                .copyText = [this](const std::u16string& text) { copied_ = text; }};
    }
    orvant::FormMainLogic logic_{Parts()};

    // The first syntax and the options as the program starts.
    void ResetOptions() {
        comboBox1_.chosen = 0;
        logic_.SetOptions({});
    }

    // Range texts held as they are, with no dialog to check them, as a
    // kept choice could hold them.
    void Hold(std::u16string label, std::u16string start, std::u16string length, std::u16string section = {},
              std::u16string align = {}) {
        orvant::WritingOptions options = logic_.Options();
        options.range = {std::move(label), std::move(start), std::move(length), std::move(section), std::move(align)};
        logic_.SetOptions(options);
    }

    // Chooses a menu item.
    void Menu(orvant::menu::Command command) { logic_.MenuClick(command); }

    // What the window put on the clipboard.
    std::u16string copied_;

#ifndef _WIN32
    // What the shell's run of `command`, a line that starts with "bin2db",
    // writes, the bin2db under test in its place.
    static std::string RunBin2db(const std::u16string& command) {
        const std::string line = orvant::ToUtf8(command);
        if (!line.starts_with("bin2db "))
            return "(not a bin2db command: " + line + ")";
        const std::string run = "'" BIN2DB_PATH "'" + line.substr(6);
        FILE* pipe = popen(run.c_str(), "r");
        if (!pipe)
            return "(no shell)";
        std::string out;
        char block[4096];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;)
            out.append(block, got);
        pclose(pipe);
        return out;
    }
#endif

    // Types the texts into the range dialog and presses OK; "" when the
    // dialog took them, else its refusal.
    std::string Range(std::u16string label, std::u16string start, std::u16string length, std::u16string section = {},
                      std::u16string align = {}) {
        range_.answer = orvant::RangeTexts{std::move(label), std::move(start), std::move(length), std::move(section),
                                           std::move(align)};
        Menu(orvant::menu::Command::Range);
        return range_.refusal;
    }

    static int SyntaxIndex(const char* name) {
        return static_cast<int>(orvant::FindSyntax(name) - orvant::Syntaxes().data());
    }

    // The message the command throws, or "" when it ends normally.
    std::string Click(const char* perLine) {
        edit1_.SetText(orvant::ToUtf16(perLine));
        return orvant::test::ThrownMessage([&] { logic_.Button1Click(); });
    }
};

TEST_F(LoadCommand, ShowsTheLinesWithTheAreasLineEnd) {
    dialog_.answer = orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0x90}).string();
    EXPECT_EQ(Click("2"), "");
    EXPECT_EQ(memo1_.text, "\t\tdb\t $4D, $5A\r\n\t\tdb\t $90\r\n");
    EXPECT_EQ(memo1_.shown, 1);
    EXPECT_EQ(busy_, (std::vector<bool>{true, false}));
}

// A large file is read step by step, each step shown with the file's
// name; Cancel, or a text the area cannot take, leaves Memo1 empty, and
// the progress goes on every way out.
TEST_F(LoadCommand, ShowsTheProgressAndCancelLeavesTheAreaEmpty) {
    const orvant::test::Bytes bytes = orvant::test::RandomBytes(1000, 5);
    dialog_.answer = orvant::test::WriteFile(dir_ / "big.bin", bytes).string();
    EXPECT_EQ(Click("16"), "");
    EXPECT_EQ(memo1_.text, orvant::test::ReferenceDbText(bytes, 16, "\r\n"));
    EXPECT_EQ(memo1_.shown, 1);
    ASSERT_EQ(progress_.steps.size(), 63u);
    for (std::size_t i = 0; i < progress_.steps.size(); ++i) {
        EXPECT_EQ(progress_.steps[i].what, "big.bin");
        EXPECT_EQ(progress_.steps[i].done, std::min<std::uint64_t>(16 * (i + 1), 1000));
        EXPECT_EQ(progress_.steps[i].total, 1000u);
    }
    EXPECT_EQ(progress_.finished, 1);

    progress_ = {};
    progress_.cancelAt = 3;
    busy_.clear();
    EXPECT_EQ(Click("16"), "");
    EXPECT_EQ(memo1_.text, "");
    EXPECT_EQ(progress_.steps.size(), 3u) << "nothing more is read after Cancel";
    EXPECT_EQ(progress_.finished, 1);
    EXPECT_EQ(memo1_.shown, 1) << "nothing shown after Cancel";
    EXPECT_EQ(busy_, (std::vector<bool>{true, false}));

    progress_ = {};
    memo1_.failToShow = true;
    EXPECT_EQ(Click("16"), "Out of memory");
    EXPECT_EQ(memo1_.text, "");
    EXPECT_EQ(progress_.finished, 1);
}

TEST_F(LoadCommand, OffersEverySyntaxDbFirstAndWritesTheChosenOne) {
    ASSERT_EQ(comboBox1_.items.size(), orvant::Syntaxes().size());
    // In the window's first language, Hungarian.
    EXPECT_EQ(comboBox1_.items.front().text,
              "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm; sjasmplus soronk\xC3\xA9nt legfeljebb 128 b\xC3\xA1jtig");
    EXPECT_EQ(comboBox1_.items.front().shortText, "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm");
    EXPECT_EQ(comboBox1_.items[4].shortText, "nasm \xE2\x80\x93 x86: NASM, YASM");
    EXPECT_EQ(comboBox1_.chosen, 0);
    for (std::size_t i = 0; i < comboBox1_.items.size(); ++i) {
        const std::string name = std::string(orvant::Syntaxes()[i].name) + " ";
        EXPECT_TRUE(comboBox1_.items[i].text.starts_with(name) && comboBox1_.items[i].shortText.starts_with(name)) << i;
    }

    dialog_.answer = orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF}).string();
    comboBox1_.chosen = static_cast<int>(orvant::FindSyntax("masm") - orvant::Syntaxes().data());
    EXPECT_EQ(Click("2"), "");
    EXPECT_EQ(memo1_.text, "\tDB 4Dh, 5Ah\r\n\tDB 0FFh\r\n");
    comboBox1_.chosen = -1;  // nothing chosen: the default
    EXPECT_EQ(Click("2"), "");
    EXPECT_EQ(memo1_.text, "\t\tdb\t $4D, $5A\r\n\t\tdb\t $FF\r\n");
}

// A count the chosen syntax's assemblers do not take: the reason, before
// any file is asked for, and an empty area.
TEST_F(LoadCommand, RefusesACountTheSyntaxsAssemblersDoNotTake) {
    const auto chosen = [](const char* name) {
        return static_cast<int>(orvant::FindSyntax(name) - orvant::Syntaxes().data());
    };
    memo1_.text = "earlier output";
    comboBox1_.chosen = chosen("dasm");
    EXPECT_EQ(Click("102"),
              "the dasm syntax's assemblers read lines of at most 511 characters: take at most 101 bytes per line in "
              "this form, not 102");
    EXPECT_EQ(dialog_.shown, 0);
    EXPECT_EQ(memo1_.text, "");
    comboBox1_.chosen = chosen("avr");
    EXPECT_EQ(Click("7"),
              "the avr syntax takes an even number of bytes per line, not 7: its assemblers pad a line of an odd "
              "number of bytes with a zero byte");
    EXPECT_EQ(dialog_.shown, 0);

    dialog_.answer = orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF}).string();
    EXPECT_EQ(Click("2"), "");
    EXPECT_EQ(memo1_.text, "\t.db 0x4D, 0x5A\r\n\t.db 0xFF\r\n");
    comboBox1_.chosen = chosen("dasm");
    EXPECT_EQ(Click("101"), "");
    EXPECT_EQ(memo1_.text, "\tdc.b $4D, $5A, $FF\r\n");
}

TEST_F(LoadCommand, EndsWithAnEmptyAreaWhenThereIsNothingToShow) {
    EXPECT_EQ(Click("00"), "");
    EXPECT_EQ(dialog_.shown, 0) << "zero bytes per line opens no dialog";
    EXPECT_EQ(memo1_.text, "");

    memo1_.text = "earlier output";
    EXPECT_EQ(Click("16"), "");  // cancelled
    EXPECT_EQ(dialog_.shown, 1);
    EXPECT_EQ(memo1_.text, "");

    memo1_.text = "earlier output";
    dialog_.answer = (dir_ / "missing.bin").string();
#ifdef _WIN32
    const std::string reason = orvant::SystemErrorText(2);  // ERROR_FILE_NOT_FOUND
#else
    const std::string reason = "No such file or directory";
#endif
    EXPECT_EQ(Click("16"), "Cannot open file \"" + *dialog_.answer + "\". " + reason);
    EXPECT_EQ(memo1_.text, "");
    EXPECT_EQ(busy_, (std::vector<bool>{true, false})) << "the wait ends on the way out of an error too";

    EXPECT_EQ(Click("x"), "'x' is not a valid integer value");
}

// A file named on the command line loads as one chosen in the dialog: the
// controls' count and syntax, no dialog, and the same refusals.
TEST_F(LoadCommand, OpensAFileGivenByNameWithTheControlsChoices) {
    const std::string three =
        orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF}).string();
    const auto open = [&](const char* perLine, const std::string& path) {
        edit1_.SetText(orvant::ToUtf16(perLine));
        return orvant::test::ThrownMessage([&] { logic_.OpenFile(path); });
    };
    EXPECT_EQ(open("2", three), "");
    EXPECT_EQ(memo1_.text, "\t\tdb\t $4D, $5A\r\n\t\tdb\t $FF\r\n");
    comboBox1_.chosen = static_cast<int>(orvant::FindSyntax("c") - orvant::Syntaxes().data());
    EXPECT_EQ(open("16", three), "");
    EXPECT_EQ(memo1_.text, "    0x4D, 0x5A, 0xFF,\r\n");
    EXPECT_EQ(dialog_.shown, 0);

    memo1_.text = "earlier output";
    EXPECT_EQ(open("0", three), "");  // 0 in the field does nothing
    EXPECT_EQ(memo1_.text, "");
    const std::string missing = (dir_ / "missing.bin").string();
    EXPECT_TRUE(open("16", missing).starts_with("Cannot open file \"" + missing + "\". "));
    EXPECT_EQ(memo1_.text, "");
    comboBox1_.chosen = static_cast<int>(orvant::FindSyntax("avr") - orvant::Syntaxes().data());
    EXPECT_EQ(open("3", three),
              "the avr syntax takes an even number of bytes per line, not 3: its assemblers pad a line of an odd "
              "number of bytes with a zero byte");
    EXPECT_EQ(dialog_.shown, 0);
}

// The options' items start at what bin2db writes without the options; a
// radio item chosen unchooses the others of its group, a check item
// toggles, and the logic's options follow.
TEST_F(LoadCommand, MenuItemsHoldTheOptionsAsChosen) {
    using orvant::menu::Command;
    const auto checked = [&] {
        std::vector<Command> ticked;
        for (const orvant::menu::Row& row : orvant::menu::kMenuBar)
            if (logic_.Checked(row.command))
                ticked.push_back(row.command);
        return ticked;
    };
    using Commands = std::vector<Command>;
    EXPECT_EQ(checked(),
              (Commands{Command::BaseHex, Command::Width1, Command::OrderLittle, Command::LanguageHungarian}));
    Menu(Command::BaseBin);
    Menu(Command::Width4);
    Menu(Command::OrderBig);
    Menu(Command::LowerCase);
    Menu(Command::Offsets);
    EXPECT_EQ(checked(), (Commands{Command::BaseBin, Command::LowerCase, Command::Width4, Command::OrderBig,
                                   Command::Offsets, Command::LanguageHungarian}));
    EXPECT_EQ(logic_.Options().base, orvant::Base::Bin);
    EXPECT_EQ(logic_.Options().width, 4);
    EXPECT_EQ(logic_.Options().order, orvant::Endian::Big);
    EXPECT_TRUE(logic_.Options().lowerCase && logic_.Options().offsets);
    Menu(Command::BaseDec);
    Menu(Command::Width2);
    Menu(Command::OrderLittle);
    Menu(Command::LowerCase);
    Menu(Command::Offsets);
    EXPECT_EQ(checked(),
              (Commands{Command::BaseDec, Command::Width2, Command::OrderLittle, Command::LanguageHungarian}));
    EXPECT_EQ(logic_.Options().order, orvant::Endian::Unsaid);  // as bin2db untold
    EXPECT_EQ(range_.shown, 0);
    EXPECT_EQ(memo1_.text, "earlier output") << "an option is read at Load, not applied";
}

// The range dialog shows what it holds, takes what is typed on OK, refuses
// a number bin2db would refuse with its message, and Cancel keeps what was.
TEST_F(LoadCommand, RangeDialogTakesChecksAndCancels) {
    EXPECT_EQ(Range(u"data", u"0x10", u"7"), "");
    EXPECT_TRUE(logic_.Options().range == (orvant::RangeTexts{u"data", u"0x10", u"7"}));
    EXPECT_EQ(Range(u"x", u"ten", u""), "offset must be a decimal or 0x hexadecimal number, not 'ten'");
    EXPECT_TRUE(range_.shownTexts == (orvant::RangeTexts{u"data", u"0x10", u"7"}));
    EXPECT_EQ(Range(u"x", u"", u"-1"), "length must be a decimal or 0x hexadecimal number, not '-1'");
    range_.answer.reset();
    Menu(orvant::menu::Command::Range);
    EXPECT_EQ(range_.shown, 4);
    EXPECT_TRUE(logic_.Options().range == (orvant::RangeTexts{u"data", u"0x10", u"7"}));
}

// Each option's effect on the lines of one small file, written out as
// bin2db writes them with the option named in the case.
TEST_F(LoadCommand, WritesEachOptionAsBin2dbDoes) {
    using orvant::menu::Command;
    struct Case {
        const char* name;  // bin2db's options of the same effect
        std::function<void(LoadCommand&)> choose;
        const char* perLine;
        std::string expected;
    };
    const Case cases[] = {
        {"none", [](LoadCommand&) {}, "16", "\t\tdb\t $4D, $5A, $FF\r\n"},
        {"--base dec", [](LoadCommand& t) { t.Menu(Command::BaseDec); }, "16", "\t\tdb\t 77, 90, 255\r\n"},
        {"--base bin -n 2", [](LoadCommand& t) { t.Menu(Command::BaseBin); }, "2",
         "\t\tdb\t %01001101, %01011010\r\n\t\tdb\t %11111111\r\n"},
        {"--lower", [](LoadCommand& t) { t.Menu(Command::LowerCase); }, "16", "\t\tdb\t $4d, $5a, $ff\r\n"},
        {"-w 2", [](LoadCommand& t) { t.Menu(Command::Width2); }, "16", "\t\tdw\t $5A4D\r\n\t\tdb\t $FF\r\n"},
        {"--syntax acme -w 2 --big-endian",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("acme");
             t.Menu(Command::Width2);
             t.Menu(Command::OrderBig);
         },
         "16", "\t!be16 $4D5A\r\n\t!byte $FF\r\n"},
        {"--syntax acme -w 2",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("acme");
             t.Menu(Command::Width2);
         },
         "16", "\t!word $5A4D\r\n\t!byte $FF\r\n"},
        {"--syntax dasm -w 2 --big-endian",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("dasm");
             t.Menu(Command::Width2);
             t.Menu(Command::OrderBig);
         },
         "16", "\tdc.w $4D5A\r\n\tdc.b $FF\r\n"},
        {"--offsets -n 2", [](LoadCommand& t) { t.Menu(Command::Offsets); }, "2",
         "\t\tdb\t $4D, $5A\t; $0000\r\n\t\tdb\t $FF\t; $0002\r\n"},
        {"--label x", [](LoadCommand& t) { t.Range(u"x", u"", u""); }, "16",
         "x:\r\n\t\tdb\t $4D, $5A, $FF\r\nx_end:\r\nx_size:\tequ\t3\r\n"},
        {"-s 1", [](LoadCommand& t) { t.Range(u"", u"1", u""); }, "16", "\t\tdb\t $5A, $FF\r\n"},
        {"-s 0x2", [](LoadCommand& t) { t.Range(u"", u"0x2", u""); }, "16", "\t\tdb\t $FF\r\n"},
        {"-l 2", [](LoadCommand& t) { t.Range(u"", u"", u"2"); }, "16", "\t\tdb\t $4D, $5A\r\n"},
        {"-s 1 -l 1", [](LoadCommand& t) { t.Range(u"", u"1", u"1"); }, "16", "\t\tdb\t $5A\r\n"},
        {"-l 0", [](LoadCommand& t) { t.Range(u"", u"", u"0"); }, "16", ""},
        {"-s 3 --label x", [](LoadCommand& t) { t.Range(u"x", u"3", u""); }, "16",
         "x:\r\nx_end:\r\nx_size:\tequ\t0\r\n"},
        {"--syntax c --label x -l 1",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("c");
             t.Range(u"x", u"", u"1");
         },
         "16",
         "#include <stddef.h>\r\nstatic const unsigned char x[] = {\r\n    0x4D,\r\n};\r\n"
         "static const size_t x_size = 1;\r\n"},
    };
    dialog_.answer = orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF}).string();
    for (const Case& c : cases) {
        ResetOptions();
        c.choose(*this);
        EXPECT_EQ(Click(c.perLine), "") << c.name;
        EXPECT_EQ(memo1_.text, c.expected) << c.name;
#ifndef _WIN32
        // The command the window copies writes the same lines.
        copied_.clear();
        Menu(Command::CopyCommand);
        EXPECT_EQ(RunBin2db(copied_), c.expected) << c.name << ": " << orvant::ToUtf8(copied_);
#endif
    }
}

#ifndef _WIN32
// The command behind the lines names its files as the shell reads them,
// whatever their names, and several dropped files in their order; it
// holds the options that differ from bin2db's defaults, in the order
// --help lists them, and says the window's line ends.
TEST_F(LoadCommand, CopiesTheCommandThatWritesItsLines) {
    using orvant::menu::Command;
    Menu(Command::CopyCommand);
    EXPECT_EQ(copied_, u"") << "nothing loaded: nothing copied";
    // Every syntax, with a label, words, decimals and offsets.
    const std::string bytes = orvant::test::WriteFile(dir_ / "data.bin", orvant::test::RandomBytes(37, 3)).string();
    for (std::size_t i = 0; i < orvant::Syntaxes().size(); ++i) {
        ResetOptions();
        comboBox1_.chosen = static_cast<int>(i);
        Menu(Command::BaseDec);
        Menu(Command::Offsets);
        Hold(u"tbl", u"1", u"");
        edit1_.SetText(u"6");
        EXPECT_EQ(orvant::test::ThrownMessage([&] { logic_.DropFiles({bytes}); }), "") << orvant::Syntaxes()[i].name;
        Menu(Command::CopyCommand);
        EXPECT_EQ(RunBin2db(copied_), memo1_.text) << orvant::ToUtf8(copied_);
        EXPECT_NE(memo1_.text, "") << orvant::Syntaxes()[i].name;
    }
    ResetOptions();
    const std::string quote =
        orvant::test::WriteFile(dir_ / "it's a file.bin", orvant::test::Bytes{0x01, 0x02}).string();
    const std::string dash = orvant::test::WriteFile(dir_ / "-dash.bin", orvant::test::Bytes{0x03}).string();
    const std::string wide = orvant::test::WriteFile(dir_ / "\xC3\xA9$x`y.bin", orvant::test::Bytes{0x04}).string();
    edit1_.SetText(u"8");
    Menu(Command::BaseDec);
    EXPECT_EQ(orvant::test::ThrownMessage([&] { logic_.DropFiles({quote}); }), "");
    Menu(Command::CopyCommand);
    EXPECT_EQ(orvant::ToUtf8(copied_), "bin2db -n 8 --base dec --crlf '" + quote.substr(0, quote.size() - 15) + "it'\\''s a file.bin'");
    EXPECT_EQ(RunBin2db(copied_), memo1_.text);
    // Relative names that start with "-" come after "--"; the options are
    // those of the Load, not of the menu since.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    EXPECT_EQ(orvant::test::ThrownMessage([&] { logic_.DropFiles({"-dash.bin", quote, wide}); }), "");
    std::filesystem::current_path(here);
    Menu(Command::BaseHex);
    Menu(Command::CopyCommand);
    EXPECT_TRUE(orvant::ToUtf8(copied_).starts_with("bin2db -n 8 --base dec --crlf -- -dash.bin '")) << orvant::ToUtf8(copied_);
    std::filesystem::current_path(dir_.Path());
    EXPECT_EQ(RunBin2db(copied_), memo1_.text);
    std::filesystem::current_path(here);
    EXPECT_NE(memo1_.text.find("_x_y_bin:"), std::string::npos) << memo1_.text;
}
#endif

// Choices the lines cannot take: bin2db's message for the same options,
// Memo1 empty, and the typed choices kept. The numbers, the label and the
// format are refused before the dialog opens; a start past the end once
// the file is known.
TEST_F(LoadCommand, RefusesWhatTheLinesCannotTakeWithBin2dbsWords) {
    using orvant::menu::Command;
    struct Case {
        const char* name;
        std::function<void(LoadCommand&)> choose;
        const char* perLine;
        std::string message;
    };
    const Case cases[] = {
        // Labels kept from before (the range dialog refuses them at OK, below).
        {"not an identifier", [](LoadCommand& t) { t.Hold(u"1x", u"", u""); }, "16",
         "the label must be ASCII letters, digits and _, not starting with a digit, not '1x'"},
        {"reserved label", [](LoadCommand& t) { t.Hold(u"DB", u"", u""); }, "16",
         "the label cannot be 'DB': the assemblers of the db syntax reserve that name"},
        {"label of a space", [](LoadCommand& t) { t.Hold(u" ", u"", u""); }, "16",
         "the label must be ASCII letters, digits and _, not starting with a digit, not ' '"},
        {"export from acme",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("acme");
             t.Menu(Command::Export);
         },
         "16", "the acme syntax cannot export its labels: ACME writes no object files to link"},
        {"section in dasm",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("dasm");
             t.Hold(u"", u"", u"", u"code");
         },
         "16", "the dasm syntax has no sections to place data in: DASM writes no object files to link"},
        {"alignment of 3", [](LoadCommand& t) { t.Hold(u"", u"", u"", u"", u"3"); }, "16",
         "the alignment must be a power of two from 1 to 65536, not '3'"},
        {"alignment in db", [](LoadCommand& t) { t.Hold(u"", u"", u"", u"", u"4"); }, "16",
         "the db syntax cannot align data: Pasmo and z80asm place data at the addresses that the source gives"},
        {"odd count for avr", [](LoadCommand& t) { t.comboBox1_.chosen = SyntaxIndex("avr"); }, "3",
         "the avr syntax takes an even number of bytes per line, not 3: its assemblers pad a line of an odd number "
         "of bytes with a zero byte"},
        {"line past dasm's limit", [](LoadCommand& t) { t.comboBox1_.chosen = SyntaxIndex("dasm"); }, "102",
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 101 bytes per line in "
         "this form, not 102"},
        {"start not a number", [](LoadCommand& t) { t.Hold(u"", u"x", u""); }, "16",
         "offset must be a decimal or 0x hexadecimal number, not 'x'"},
        {"negative length", [](LoadCommand& t) { t.Hold(u"", u"", u"-1"); }, "16",
         "length must be a decimal or 0x hexadecimal number, not '-1'"},
        {"start too large", [](LoadCommand& t) { t.Hold(u"", u"99999999999999999999", u""); }, "16",
         "offset '99999999999999999999' is too large; the largest is 18446744073709551615"},
        {"no long values in db", [](LoadCommand& t) { t.Menu(Command::Width4); }, "16",
         "the db syntax has no values of 4 bytes: its assemblers have no directive for them"},
        {"big-endian ca65",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("ca65");
             t.Menu(Command::Width2);
             t.Menu(Command::OrderBig);
         },
         "16", "the ca65 syntax's assemblers store values little-endian, not big-endian"},
        {"binary C",
         [](LoadCommand& t) {
             t.comboBox1_.chosen = SyntaxIndex("c");
             t.Menu(Command::BaseBin);
         },
         "16", "the c syntax has no binary literals: C takes binary literals only from C23 on"},
    };
    for (const Case& c : cases) {
        ResetOptions();
        c.choose(*this);
        const orvant::RangeTexts range = logic_.Options().range;
        memo1_.text = "earlier output";
        EXPECT_EQ(Click(c.perLine), c.message) << c.name;
        EXPECT_EQ(dialog_.shown, 0) << c.name;
        EXPECT_EQ(memo1_.text, "") << c.name;
        EXPECT_TRUE(logic_.Options().range == range) << c.name;
    }

    // The range dialog refuses at OK what Load would refuse of its texts,
    // with the same words, and keeps the texts it had.
    const struct {
        orvant::RangeTexts typed;
        const char* syntax;
        std::string message;
    } refused[] = {
        {{u"1x", u"", u""}, "db", "the label must be ASCII letters, digits and _, not starting with a digit, not '1x'"},
        {{u"DB", u"", u""}, "db", "the label cannot be 'DB': the assemblers of the db syntax reserve that name"},
        {{u"", u"x", u""}, "db", "offset must be a decimal or 0x hexadecimal number, not 'x'"},
        {{u"", u"", u"", u"", u"6"}, "gas", "the alignment must be a power of two from 1 to 65536, not '6'"},
        {{u"", u"", u"", u"code"},
         "acme",
         "the acme syntax has no sections to place data in: ACME writes no object "
         "files to link"},
        {{u"", u"", u"", u"", u"2"},
         "sdcc",
         "the sdcc syntax cannot align data: sdas aligns data only within its "
         "area, whose place in memory the linker chooses"},
    };
    for (const auto& r : refused) {
        ResetOptions();
        comboBox1_.chosen = SyntaxIndex(r.syntax);
        EXPECT_EQ(Range(r.typed.label, r.typed.start, r.typed.length, r.typed.section, r.typed.align), r.message);
        EXPECT_EQ(logic_.Options().range, orvant::RangeTexts{}) << r.message;
    }
    ResetOptions();
    comboBox1_.chosen = SyntaxIndex("gas");
    EXPECT_EQ(Range(u"font", u"", u"", u".rodata.font", u"0x10"), "");

    // The end of the file is known once it is chosen.
    ResetOptions();
    const std::string three =
        orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF}).string();
    dialog_.answer = three;
    EXPECT_EQ(Range(u"", u"4", u""), "");
    memo1_.text = "earlier output";
    EXPECT_EQ(Click("16"), "offset 4 is past the end of \"" + three + "\", which has 3 bytes");
    EXPECT_EQ(memo1_.text, "");
    EXPECT_EQ(logic_.Options().range.start, u"4");
}

// One file dropped loads as a file opened by name; more than one is
// refused and Memo1 keeps what it shows.
TEST_F(LoadCommand, LoadsDroppedFilesEachUnderTheLabelOfItsName) {
    const std::string three =
        orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF}).string();
    const std::string other = orvant::test::WriteFile(dir_ / "o-ther.bin", orvant::test::Bytes{0x01}).string();
    const auto drop = [&](const std::vector<std::string>& paths) {
        return orvant::test::ThrownMessage([&] { logic_.DropFiles(paths); });
    };
    edit1_.SetText(u"2");
    Menu(orvant::menu::Command::LowerCase);
    EXPECT_EQ(drop({three}), "");
    EXPECT_EQ(memo1_.text, "\t\tdb\t $4d, $5a\r\n\t\tdb\t $ff\r\n");
    // Several: bin2db's text for those files in that order (written out).
    EXPECT_EQ(drop({three, other}), "");
    EXPECT_EQ(memo1_.text,
              "three_bin:\r\n\t\tdb\t $4d, $5a\r\n\t\tdb\t $ff\r\nthree_bin_end:\r\nthree_bin_size:\tequ\t3\r\n"
              "o_ther_bin:\r\n\t\tdb\t $01\r\no_ther_bin_end:\r\no_ther_bin_size:\tequ\t1\r\n");
    // Exported, one file is named after itself too, in the syntax's words.
    comboBox1_.chosen = SyntaxIndex("gas");
    Menu(orvant::menu::Command::Export);
    Menu(orvant::menu::Command::Nul);
    EXPECT_EQ(drop({other}), "");
    EXPECT_EQ(memo1_.text,
              "\t.global o_ther_bin\r\n\t.global o_ther_bin_end\r\n\t.global o_ther_bin_size\r\n"
              "\t.section \".note.GNU-stack\",\"\"\r\n\t.section .rodata,\"a\"\r\no_ther_bin:\r\n\t.byte 0x01\r\n"
              "o_ther_bin_end:\r\n\t.byte 0x00\r\n\t.set o_ther_bin_size, 1\r\n");
    Menu(orvant::menu::Command::Export);
    Menu(orvant::menu::Command::Nul);
    comboBox1_.chosen = 0;
    // What bin2db refuses of the files, the window refuses, Memo1 emptied.
    const std::string clash = orvant::test::WriteFile(dir_ / "o_ther.bin", orvant::test::Bytes{0x02}).string();
    EXPECT_EQ(drop({other, clash}), "'o-ther.bin' and 'o_ther.bin' would both define 'o_ther_bin': rename one");
    EXPECT_EQ(memo1_.text, "");
    EXPECT_EQ(Range(u"data", u"", u""), "");
    EXPECT_EQ(drop({three, other}), "A label names one file's data: several files are each named after their file");
    EXPECT_EQ(Range(u"", u"", u""), "");
    EXPECT_TRUE(drop({dir_.Path().string()}).starts_with("Cannot open file \"" + dir_.Path().string() + "\". "));
    EXPECT_EQ(memo1_.text, "");
    EXPECT_TRUE(drop({three, dir_.Path().string()}).starts_with("Cannot open file \"" + dir_.Path().string() + "\". "));
    EXPECT_EQ(memo1_.text, "");
    edit1_.SetText(u"0");
    memo1_.text = "earlier output";
    EXPECT_EQ(drop({three}), "");  // 0 in the field does nothing
    EXPECT_EQ(memo1_.text, "");
    EXPECT_EQ(dialog_.shown, 0);
}

// Save writes Memo1's text as it holds it, after a dialog in the folder
// last used that suggests the loaded file's name with the syntax's
// extension; cancelled, it writes nothing. Both dialogs open in the folder
// last loaded from or saved to.
TEST_F(LoadCommand, SavesTheAreasTextUnderTheSuggestedName) {
    using orvant::menu::Command;
    EXPECT_EQ(logic_.SuggestedSaveName(), "adatok.asm");  // nothing loaded yet
    const std::string three =
        orvant::test::WriteFile(dir_ / "three.bin", orvant::test::Bytes{0x4D, 0x5A, 0xFF}).string();
    dialog_.answer = three;
    EXPECT_EQ(Click("2"), "");
    EXPECT_EQ(dialog_.folder, "") << "nothing loaded before: the system's choice";
    struct Case {
        const char* syntax;
        const char* name;
    };
    for (const Case c : {Case{"db", "three.asm"}, Case{"ca65", "three.s"}, Case{"acme", "three.a"},
                         Case{"gas", "three.s"}, Case{"c", "three.h"}, Case{"rgbds", "three.asm"}}) {
        comboBox1_.chosen = SyntaxIndex(c.syntax);
        EXPECT_EQ(logic_.SuggestedSaveName(), c.name) << c.syntax;
    }
    comboBox1_.chosen = 0;

    memo1_.text += "; edited\r\n\xC3\xA1\r\n";  // an edit, and a character beyond ASCII
    Menu(Command::Save);                        // cancelled
    EXPECT_EQ(save_.shown, 1);
    EXPECT_EQ(save_.folder, dir_.Path().string());
    EXPECT_EQ(save_.name, "three.asm");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "three.asm"));

    const std::filesystem::path sub = dir_ / "sub";
    std::filesystem::create_directory(sub);
    save_.answer = (sub / "lines.asm").string();
    Menu(Command::Save);
    EXPECT_EQ(orvant::test::ReadFile(sub / "lines.asm"),
              "\t\tdb\t $4D, $5A\r\n\t\tdb\t $FF\r\n; edited\r\n\xC3\xA1\r\n");
    Menu(Command::Save);  // the folder last used is the one saved to
    EXPECT_EQ(save_.folder, sub.string());
    dialog_.answer.reset();
    EXPECT_EQ(Click("2"), "");
    EXPECT_EQ(dialog_.folder, sub.string()) << "Load opens where the lines were saved";
}

// A save that fails names the file and the reason, and Memo1 keeps its text.
TEST_F(LoadCommand, RefusedSaveNamesTheFileAndKeepsTheText) {
    memo1_.text = "\t\tdb\t $01\r\n";
    const std::string nowhere = (dir_ / "missing" / "lines.asm").string();
    save_.answer = nowhere;
    // The system's words for the missing folder, after the file's name.
    const std::string refused = orvant::test::ThrownMessage([&] { Menu(orvant::menu::Command::Save); });
    EXPECT_TRUE(refused.starts_with("Cannot ") && refused.find(" file \"" + nowhere + "\". ") != std::string::npos)
        << refused;
    EXPECT_EQ(memo1_.text, "\t\tdb\t $01\r\n");
#ifndef _WIN32
    save_.answer = "/dev/full";  // a full disk
    EXPECT_EQ(orvant::test::ThrownMessage([&] { Menu(orvant::menu::Command::Save); }),
              "Cannot write file \"/dev/full\". No space left on device");
    EXPECT_EQ(memo1_.text, "\t\tdb\t $01\r\n");
#endif
}

// Copy all and select all are the area's; Load from the menu is Button1's.
TEST_F(LoadCommand, EditCommandsGoToTheAreaAndLoadToButton1) {
    using orvant::menu::Command;
    Menu(Command::CopyAll);
    Menu(Command::SelectAll);
    EXPECT_EQ(memo1_.done, (std::vector<std::string>{"copy all", "select all"}));
    EXPECT_EQ(memo1_.text, "earlier output");
    dialog_.answer = orvant::test::WriteFile(dir_ / "one.bin", orvant::test::Bytes{0x43}).string();
    edit1_.SetText(u"16");
    Menu(Command::Load);
    EXPECT_EQ(dialog_.shown, 1);
    EXPECT_EQ(memo1_.text, "\t\tdb\t $43\r\n");
}

}  // namespace

// The choices are kept as each is made, and a window made later with the
// same store starts with them: the syntax, the writing options but the
// range, and the last folder.
TEST_F(LoadCommand, KeepsTheChoicesForTheNextRun) {
    using orvant::menu::Command;
    EXPECT_TRUE(store_.kept.empty()) << "nothing is written before a choice is made";
    Menu(Command::BaseBin);
    EXPECT_EQ(store_.kept["base"], "bin") << "kept as soon as chosen";
    Menu(Command::LowerCase);
    Menu(Command::Width2);
    Menu(Command::OrderBig);
    Menu(Command::Offsets);
    comboBox1_.chosen = SyntaxIndex("acme");
    logic_.ComboBox1Change();
    EXPECT_EQ(store_.kept["syntax"], "acme");
    EXPECT_EQ(Range(u"data", u"1", u"2"), "");
    dialog_.answer = orvant::test::WriteFile(dir_ / "two.bin", orvant::test::Bytes{0x01, 0x02}).string();
    EXPECT_EQ(Click("16"), "");
    const std::map<std::string, std::string> expected{
        {"base", "bin"},       {"export", "false"}, {"folder", dir_.Path().string()},
        {"language", "hu"},    {"lowerCase", "true"}, {"nul", "false"},
        {"offsets", "true"},   {"order", "big"},    {"syntax", "acme"},
        {"width", "2"}};
    EXPECT_EQ(store_.kept, expected);
    Menu(Command::Export);
    Menu(Command::Nul);
    EXPECT_EQ(store_.kept["export"], "true");
    EXPECT_EQ(store_.kept["nul"], "true");

    // The next run: the same store, new controls.
    FakeChoiceList list;
    FakeDialog open;
    orvant::FormMainLogic next(Parts(list, open));
    EXPECT_EQ(list.chosen, SyntaxIndex("acme"));
    EXPECT_EQ(next.Options().base, orvant::Base::Bin);
    EXPECT_TRUE(next.Options().lowerCase);
    EXPECT_EQ(next.Options().width, 2);
    EXPECT_EQ(next.Options().order, orvant::Endian::Big);
    EXPECT_TRUE(next.Options().offsets);
    EXPECT_TRUE(next.Options().exported);
    EXPECT_TRUE(next.Options().nul);
    EXPECT_TRUE(next.Checked(Command::Export));
    EXPECT_TRUE(next.Checked(Command::Nul));
    EXPECT_EQ(next.Options().range, orvant::RangeTexts{}) << "the range belongs to one file";
    EXPECT_EQ(next.LastFolder(), dir_.Path().string());
    next.MenuClick(Command::Export);  // acme exports nothing
    next.Button1Click();              // cancelled
    EXPECT_EQ(open.folder, dir_.Path().string());
}

// The language: Hungarian at first; chosen in the menu, the syntax list
// takes its words at once with the same syntax chosen, the window is told,
// and the next run starts in it without being told.
TEST_F(LoadCommand, SwitchesTheLanguageAndKeepsIt) {
    using orvant::Language;
    using orvant::menu::Command;
    std::vector<Language> told;
    orvant::FormMainLogic::Parts parts = Parts();
    parts.showLanguage = [&](Language language) { told.push_back(language); };
    orvant::FormMainLogic logic(std::move(parts));
    EXPECT_EQ(logic.Lang(), Language::Hungarian);
    EXPECT_TRUE(logic.Checked(Command::LanguageHungarian));
    EXPECT_FALSE(logic.Checked(Command::LanguageEnglish));
    const int gas = SyntaxIndex("gas");
    comboBox1_.chosen = gas;
    const auto item = [&](const FakeChoiceList& list) { return list.items.at(static_cast<std::size_t>(gas)).text; };
    EXPECT_EQ(item(comboBox1_), "gas \xE2\x80\x93 GNU as minden c\xC3\xA9lra");

    logic.MenuClick(Command::LanguageEnglish);
    EXPECT_EQ(logic.Lang(), Language::English);
    EXPECT_TRUE(logic.Checked(Command::LanguageEnglish));
    EXPECT_FALSE(logic.Checked(Command::LanguageHungarian));
    EXPECT_EQ(told, std::vector<Language>{Language::English});
    EXPECT_EQ(item(comboBox1_), "gas \xE2\x80\x93 GNU as on every target");
    EXPECT_EQ(comboBox1_.chosen, gas) << "the same syntax stays chosen";
    EXPECT_EQ(store_.kept["language"], "en");
    logic.MenuClick(Command::LanguageEnglish);
    EXPECT_EQ(told.size(), 1U) << "the same language again changes nothing";

    // The next run: the same store, new controls, nothing told.
    {
        FakeChoiceList list;
        FakeDialog open;
        orvant::FormMainLogic::Parts later = Parts(list, open);
        later.showLanguage = [&](Language language) { told.push_back(language); };
        const orvant::FormMainLogic next(std::move(later));
        EXPECT_EQ(next.Lang(), Language::English);
        EXPECT_EQ(list.items.front().text, "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm; sjasmplus up to 128 bytes a line");
        EXPECT_EQ(list.chosen, gas) << "the kept syntax, whatever the order of the kept texts";
        EXPECT_EQ(told.size(), 1U);
    }

    logic.MenuClick(Command::LanguageHungarian);
    EXPECT_EQ(told, (std::vector<Language>{Language::English, Language::Hungarian}));
    EXPECT_EQ(item(comboBox1_), "gas \xE2\x80\x93 GNU as minden c\xC3\xA9lra");
    EXPECT_EQ(store_.kept["language"], "hu");

    // A kept text that names no language: Hungarian.
    for (const char* damaged : {"EN", "english", "", "en "}) {
        store_.kept = {{"language", damaged}};
        FakeChoiceList list;
        FakeDialog open;
        EXPECT_EQ(orvant::FormMainLogic(Parts(list, open)).Lang(), Language::Hungarian) << damaged;
    }
}

// A kept text that names no choice leaves that choice at its default; the
// others are still taken.
TEST_F(LoadCommand, TakesTheDefaultForAKeptTextItCannotRead) {
    const std::map<std::string, std::string> damaged[] = {
        {{"syntax", "nasmx"},
         {"base", "hexadecimal"},
         {"lowerCase", "1"},
         {"width", "3"},
         {"order", "middle"},
         {"offsets", "yes"}},
        {{"syntax", ""}, {"base", ""}, {"lowerCase", ""}, {"width", ""}, {"order", ""}, {"offsets", ""}},
        {{"syntax", "NASM"},
         {"base", "BIN"},
         {"lowerCase", "TRUE"},
         {"width", "02"},
         {"order", "Big"},
         {"offsets", "true\n"}},
        {{"width", "4294967298"}, {"syntax", " nasm"}, {"base", "dec "}},
        {},
    };
    for (const auto& kept : damaged) {
        store_.kept = kept;
        FakeChoiceList list;
        FakeDialog open;
        const orvant::FormMainLogic next(Parts(list, open));
        EXPECT_EQ(list.chosen, 0);
        EXPECT_EQ(next.Options().base, orvant::Base::Hex);
        EXPECT_FALSE(next.Options().lowerCase);
        EXPECT_EQ(next.Options().width, 1);
        EXPECT_EQ(next.Options().order, orvant::Endian::Unsaid);
        EXPECT_FALSE(next.Options().offsets);
        EXPECT_EQ(next.LastFolder(), "");
    }
    // One readable text among damaged ones is still taken.
    store_.kept = {{"base", "dec"}, {"width", "x"}};
    const orvant::FormMainLogic next(Parts());
    EXPECT_EQ(next.Options().base, orvant::Base::Dec);
    EXPECT_EQ(next.Options().width, 1);
}

namespace {

// The names Save suggests and the folders it remembers.
TEST(SaveNames, TakeTheExtensionAndTheFolder) {
    struct Case {
        const char* path;
        const char* named;   // with ".asm"
        const char* folder;  // FolderOf
    };
    const Case cases[] = {
        {"/home/u/sprites.bin", "sprites.asm", "/home/u"},
        {"/home/u/archive.tar.gz", "archive.tar.asm", "/home/u"},
        {"/home/u/.hidden", ".hidden.asm", "/home/u"},
        {"/font", "font.asm", "/"},
        {"plain", "plain.asm", ""},
#ifdef _WIN32
        {"C:\\Data\\tune.mus", "tune.asm", "C:\\Data"},
        {"C:\\tune", "tune.asm", "C:\\"},
#else
        {"C:/tune", "tune.asm", "C:"},  // no drives: a folder named "C:"
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orvant::WithExtension(c.path, ".asm"), c.named) << c.path;
        EXPECT_EQ(orvant::FolderOf(c.path), c.folder) << c.path;
    }
}

}  // namespace
