// The text area's text: a text of any size that is made when asked (the
// lines of a loaded file), with the user's edits over it, kept as a table
// of pieces, each a span of that text or of what was typed. Nothing of the
// made text is held but what a piece names, so a loaded file of gigabytes
// costs its bytes, and an edit costs what it types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvant {

// A text of ASCII lines read in parts, each line ended by "\n" (or "\r\n").
class MadeText {
public:
    virtual ~MadeText() = default;

    [[nodiscard]] virtual std::uint64_t Size() const = 0;
    // Its line ends.
    [[nodiscard]] virtual std::uint64_t LineCount() const = 0;
    // Where the text after line end `line` starts: 0 for 0, Size() for
    // LineCount().
    [[nodiscard]] virtual std::uint64_t LineStart(std::uint64_t line) const = 0;
    // The line ends before `position` (at most Size()).
    [[nodiscard]] virtual std::uint64_t LineOf(std::uint64_t position) const = 0;
    // The characters from `position` on, out.size() of them.
    virtual void Read(std::uint64_t position, std::span<char> out) const = 0;
};

class TextBuffer {
public:
    // `lineEnd`, "\r\n" or "\n", is what every line end that is typed,
    // pasted or set becomes, whatever its form ("\r\n", "\r" or "\n").
    explicit TextBuffer(std::u16string_view lineEnd = u"\n");

    // The whole text becomes `source`'s, whose lines end as this buffer's
    // do; nothing is left to undo.
    void Reset(std::shared_ptr<const MadeText> source);
    // The whole text becomes `text`; nothing is left to undo.
    void SetText(std::u16string_view text);

    // Positions and counts are in UTF-16 units, as the toolkits' text
    // controls count them.
    [[nodiscard]] std::uint64_t Size() const noexcept { return starts_.back(); }
    // The lines: one more than the line ends, so that an empty text, and
    // the end of a text whose last line is ended, is a line too.
    [[nodiscard]] std::uint64_t LineCount() const noexcept { return breaks_.back() + 1; }
    // Where line `line` (below LineCount()) starts, and where its text ends,
    // before its line end.
    [[nodiscard]] std::uint64_t LineStart(std::uint64_t line) const;
    [[nodiscard]] std::uint64_t LineEnd(std::uint64_t line) const;
    // The line that holds `position` (at most Size()); a line's end belongs
    // to it.
    [[nodiscard]] std::uint64_t LineOf(std::uint64_t position) const;
    // The line's text, without its end.
    [[nodiscard]] std::u16string LineText(std::uint64_t line) const;
    [[nodiscard]] std::u16string Read(std::uint64_t position, std::uint64_t count) const;
    [[nodiscard]] std::u16string Text() const { return Read(0, Size()); }
    [[nodiscard]] char16_t At(std::uint64_t position) const;
    [[nodiscard]] std::u16string_view LineEndText() const noexcept { return lineEnd_; }
    // `position`, or where the line end that it would cut starts: no
    // position lies between the "\r" and the "\n" of a line end.
    [[nodiscard]] std::uint64_t Snap(std::uint64_t position) const;

    // Visits [position, position + count) in order, in pieces: those of the
    // made text as ASCII, the rest as UTF-16.
    void Visit(std::uint64_t position, std::uint64_t count, const std::function<void(std::string_view)>& ascii,
               const std::function<void(std::u16string_view)>& wide) const;

    // Replaces `count` units at `position` with `text`, both ends snapped,
    // as an edit that can be undone; a `typing` edit that inserts right
    // after the previous one, typed too, is undone with it. Returns where
    // the inserted text ends.
    std::uint64_t Replace(std::uint64_t position, std::uint64_t count, std::u16string_view text,
                          bool typing = false);
    // Undoes the last edit, or redoes the last undone one. Returns the span
    // that holds the text the step put back, to be selected; none when
    // there was nothing to undo or redo.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> Undo();
    std::optional<std::pair<std::uint64_t, std::uint64_t>> Redo();
    [[nodiscard]] bool CanUndo() const noexcept { return done_ > 0; }
    [[nodiscard]] bool CanRedo() const noexcept { return done_ < edits_.size(); }
    void ForgetEdits();
    // Changes with every change of the text, for what is cached of it.
    [[nodiscard]] std::uint64_t Version() const noexcept { return version_; }

private:
    struct Piece {
        bool typed = false;       // of typed_, else of source_
        std::uint64_t start = 0;  // in its text
        std::uint64_t size = 0;
        std::uint64_t breaks = 0;  // the "\n" it holds
    };
    // An edit: at `position`, `removed` gave way to `inserted`.
    struct Edit {
        std::uint64_t position = 0;
        std::vector<Piece> removed;
        std::vector<Piece> inserted;
        bool typing = false;
    };

    [[nodiscard]] static std::uint64_t SizeOf(const std::vector<Piece>& pieces);
    // The piece that holds `position`; the pieces' count at the end.
    [[nodiscard]] std::size_t PieceAt(std::uint64_t position) const;
    // The "\n" in the piece's units [from, to).
    [[nodiscard]] std::uint64_t BreaksIn(const Piece& piece, std::uint64_t from, std::uint64_t to) const;
    // Where, from the piece's start, the text after its `k`th "\n" starts.
    [[nodiscard]] std::uint64_t AfterBreak(const Piece& piece, std::uint64_t k) const;
    // A piece that starts at `position`, splitting the one that holds it;
    // its index.
    std::size_t SplitAt(std::uint64_t position);
    // Puts `pieces` in place of the `count` units at `position`; returns
    // the pieces taken out.
    std::vector<Piece> Splice(std::uint64_t position, std::uint64_t count, const std::vector<Piece>& pieces);
    // The sums before each piece from piece `from` on.
    void Sum(std::size_t from);
    // `text` with its line ends made this buffer's, kept as typed text.
    Piece Type(std::u16string_view text);

    std::u16string lineEnd_;
    std::shared_ptr<const MadeText> source_;
    std::u16string typed_;                    // only ever appended to
    std::vector<std::uint64_t> typedBreaks_;  // where typed_'s "\n" are
    std::vector<Piece> pieces_;
    // Before each piece, and after the last: its units and its "\n".
    std::vector<std::uint64_t> starts_{0};
    std::vector<std::uint64_t> breaks_{0};
    std::vector<Edit> edits_;
    std::size_t done_ = 0;  // the edits not undone
    std::uint64_t version_ = 0;
};

}  // namespace orvant
