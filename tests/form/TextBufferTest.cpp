// The text area's text: a made text with edits over it reads as the same
// edits made to a plain string would, its lines and their starts included.
#include "form/TextBuffer.h"

#include <gtest/gtest.h>

#include "support/StringText.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using orvant::TextBuffer;

using StringSource = orvant::test::StringText;

std::u16string Wide(std::string_view text) { return {text.begin(), text.end()}; }

// The lines of `text` as the buffer must give them.
void ExpectLines(const TextBuffer& buffer, const std::u16string& text, const std::string& what) {
    ASSERT_EQ(buffer.Size(), text.size()) << what;
    ASSERT_EQ(buffer.Text(), text) << what;
    const std::u16string end(buffer.LineEndText());
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == u'\n')
            starts.push_back(i + 1);
    ASSERT_EQ(buffer.LineCount(), starts.size()) << what;
    for (std::size_t line = 0; line < starts.size(); ++line) {
        ASSERT_EQ(buffer.LineStart(line), starts[line]) << what << ", line " << line;
        const std::size_t lineEnd = line + 1 < starts.size() ? starts[line + 1] - end.size() : text.size();
        ASSERT_EQ(buffer.LineEnd(line), lineEnd) << what << ", line " << line;
        ASSERT_EQ(buffer.LineText(line), text.substr(starts[line], lineEnd - starts[line])) << what;
    }
    std::size_t line = 0;
    for (std::size_t position = 0; position <= text.size(); ++position) {
        while (line + 1 < starts.size() && starts[line + 1] <= position)
            ++line;
        ASSERT_EQ(buffer.LineOf(position), line) << what << ", at " << position;
    }
}

// Edits anywhere, undone and redone, over a made text, against the same
// edits to a string: inserts and removals at the edges of pieces and lines,
// across many of them, typed runs, and line ends in each form.
TEST(TextBuffer, EditsAMadeTextAsAStringWouldBeEdited) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
        const std::string le(lineEnd);
        std::string made;
        for (int i = 0; i < 40; ++i)
            made += "\t\tdb\t $" + std::to_string(i) + ", $" + std::to_string(i * 7 % 100) + le;
        TextBuffer buffer(Wide(lineEnd));
        buffer.Reset(std::make_shared<StringSource>(made));
        std::u16string model = Wide(made);
        std::vector<std::u16string> undo{model}, redo;
        ExpectLines(buffer, model, "made");

        std::uint32_t seed = 7;
        const auto next = [&](std::size_t below) -> std::size_t {
            seed = seed * 1103515245u + 12345u;
            return below == 0 ? 0 : (seed >> 8) % below;
        };
        const std::u16string inserts[] = {u"x", u"; k\u00E9sz", Wide("a" + le + "b"), u"\r", u"\n", u"\r\n\r\n",
                                          u"\U0001F600", u""};
        // Where the last typed character went, while typing goes on (a
        // plain value and a flag: GCC's optional here warns falsely).
        bool typing = false;
        std::size_t typedEnd = 0;
        for (int step = 0; step < 400; ++step) {
            const std::string what = std::string(lineEnd[0] == '\r' ? "CR LF" : "LF") + ", step " +
                                     std::to_string(step);
            const std::size_t choice = next(10);
            if (choice == 3 || (choice == 4 && typing)) {
                // A key typed: after the last one while typing goes on, one
                // edit with it.
                const std::u16string keys[] = {u"q", u"\r", u"\u00E9"};
                const std::u16string& key = keys[next(3)];
                std::size_t at = typing ? typedEnd : next(model.size() + 1);
                if (at > 0 && at < model.size() && model[at] == u'\n' && model[at - 1] == u'\r')
                    --at;
                const std::u16string normal = key == u"\r" ? Wide(lineEnd) : key;
                ASSERT_EQ(buffer.Replace(at, 0, key, true), at + normal.size()) << what;
                model.insert(at, normal);
                if (typing)
                    undo.back() = model;
                else
                    undo.push_back(model);
                redo.clear();
                typing = true;
                typedEnd = at + normal.size();
                ExpectLines(buffer, model, what);
                if (HasFatalFailure())
                    return;
                continue;
            }
            typing = false;
            if (choice == 0 && buffer.CanUndo()) {
                buffer.Undo();
                redo.push_back(model);
                undo.pop_back();
                model = undo.back();
            } else if (choice == 1 && buffer.CanRedo()) {
                buffer.Redo();
                model = redo.back();
                redo.pop_back();
                undo.push_back(model);
            } else {
                // A place that cuts no line end, as the view's are.
                const auto snap = [&](std::size_t at) -> std::size_t {
                    return at > 0 && at < model.size() && model[at] == u'\n' && model[at - 1] == u'\r' ? at - 1 : at;
                };
                const std::size_t at = snap(next(model.size() + 1));
                const std::size_t to = snap(std::min<std::size_t>(model.size(), at + next(choice == 2 ? 300 : 6)));
                const std::u16string& text = inserts[next(std::size(inserts))];
                std::u16string normal;
                for (std::size_t i = 0; i < text.size(); ++i) {
                    if (text[i] == u'\r' || text[i] == u'\n') {
                        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                            ++i;
                        normal += Wide(lineEnd);
                    } else {
                        normal += text[i];
                    }
                }
                if (to == at && normal.empty())
                    continue;
                EXPECT_EQ(buffer.Replace(at, to - at, text), at + normal.size()) << what;
                model.replace(at, to - at, normal);
                undo.push_back(model);
                redo.clear();
            }
            ExpectLines(buffer, model, what);
            if (HasFatalFailure())
                return;
        }
    }
}

// Typed characters, one after another, are one edit; a break in the run,
// or a pasted text, starts another.
TEST(TextBuffer, UndoesATypedRunAtOnce) {
    TextBuffer buffer;
    buffer.Reset(std::make_shared<StringSource>("ab\n"));
    std::uint64_t at = 2;
    for (const char16_t c : std::u16string(u"xyz"))
        at = buffer.Replace(at, 0, std::u16string(1, c), true);
    buffer.Replace(0, 0, u"P");  // pasted
    buffer.Replace(at + 1, 0, u"!", true);
    EXPECT_EQ(buffer.Text(), u"Pabxyz!\n");
    const auto step = buffer.Undo();
    EXPECT_EQ(buffer.Text(), u"Pabxyz\n");
    ASSERT_TRUE(step);
    EXPECT_EQ(*step, (std::pair<std::uint64_t, std::uint64_t>(6, 6)));
    buffer.Undo();
    EXPECT_EQ(buffer.Text(), u"abxyz\n");
    buffer.Undo();
    EXPECT_EQ(buffer.Text(), u"ab\n") << "the three typed characters at once";
    EXPECT_FALSE(buffer.CanUndo());
    buffer.Redo();
    EXPECT_EQ(buffer.Text(), u"abxyz\n");
    // A new edit forgets what could be redone.
    buffer.Replace(0, 1, u"A");
    EXPECT_FALSE(buffer.CanRedo());
    EXPECT_EQ(buffer.Text(), u"Abxyz\n");
    // Removing all of a made text and undoing it gives it back.
    buffer.Replace(0, buffer.Size(), u"");
    EXPECT_EQ(buffer.Text(), u"");
    EXPECT_EQ(buffer.Undo(), (std::pair<std::uint64_t, std::uint64_t>(0, 6)));
    EXPECT_EQ(buffer.Text(), u"Abxyz\n");
}

// No place lies inside a CR LF: one between them is where the line end
// starts, and an edit there keeps the pair whole.
TEST(TextBuffer, KeepsEachLineEndWhole) {
    TextBuffer buffer(u"\r\n");
    buffer.SetText(u"ab\r\ncd\ref\ngh");
    EXPECT_EQ(buffer.Text(), u"ab\r\ncd\r\nef\r\ngh") << "every form of line end set becomes CR LF";
    EXPECT_EQ(buffer.LineCount(), 4u);
    EXPECT_EQ(buffer.Snap(3), 2u);
    EXPECT_EQ(buffer.Snap(2), 2u);
    EXPECT_EQ(buffer.Snap(4), 4u);
    buffer.Replace(3, 0, u"x");
    EXPECT_EQ(buffer.Text(), u"abx\r\ncd\r\nef\r\ngh");
    buffer.Replace(2, 2, u"");  // "x" and half a line end: only "x"
    EXPECT_EQ(buffer.Text(), u"ab\r\ncd\r\nef\r\ngh");
    EXPECT_FALSE(buffer.CanRedo());
    EXPECT_EQ(buffer.Undo(), (std::pair<std::uint64_t, std::uint64_t>(2, 3)));
}

// The made text's pieces come as they are made, typed ones as typed, in
// order.
TEST(TextBuffer, VisitsItsPiecesInOrder) {
    TextBuffer buffer;
    buffer.Reset(std::make_shared<StringSource>("one\ntwo\n"));
    buffer.Replace(4, 0, u"\u00E9");
    std::vector<std::string> parts;
    buffer.Visit(
        2, 5, [&](std::string_view ascii) { parts.push_back("a:" + std::string(ascii)); },
        [&](std::u16string_view wide) { parts.push_back("w:" + std::to_string(wide.size())); });
    EXPECT_EQ(parts, (std::vector<std::string>{"a:e\n", "w:1", "a:tw"}));
    EXPECT_THROW(buffer.Visit(8, 2, {}, {}), std::out_of_range);
}

}  // namespace
