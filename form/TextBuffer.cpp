/*
 * Keeps an editable text as a list of pieces, each a range either of the read-only made text or of
 * `typed_`, which only grows between resets. An edit therefore moves piece records, not
 * characters, and undo needs just the pieces that were taken out and put in. Sum keeps running
 * totals of sizes and line breaks over the pieces, and lookups by position or line search these
 * totals, so each change to the list must be followed by Sum before the next lookup. Replace, Undo
 * and Redo all change the text through Splice, apart from continued typing, which lengthens a
 * piece in place.
 */
#include "form/TextBuffer.h"

#include <algorithm>
#include <stdexcept>

namespace orvant {

TextBuffer::TextBuffer(std::u16string_view lineEnd) : lineEnd_(lineEnd) {
    if (lineEnd_ != u"\n" && lineEnd_ != u"\r\n")
        throw std::invalid_argument("a text's lines end with \"\\n\" or \"\\r\\n\"");
}

// Starts over with `source` as the whole text; a null or empty source gives no pieces, since
// PieceAt relies on none being empty. The history has to go too, as its pieces point into the old
// source and `typed_`.
void TextBuffer::Reset(std::shared_ptr<const MadeText> source) {
    source_ = std::move(source);
    // The typed text goes with the edits that name it.
    typed_.clear();
    typedBreaks_.clear();
    pieces_.clear();
    if (source_ && source_->Size() > 0)
        pieces_.push_back({.typed = false, .start = 0, .size = source_->Size(), .breaks = source_->LineCount()});
    Sum(0);
    ForgetEdits();
}

// The text becomes one typed piece outside the history, so Undo cannot take it back.
void TextBuffer::SetText(std::u16string_view text) {
    Reset(nullptr);
    const Piece piece = Type(text);
    if (piece.size > 0)
        pieces_.push_back(piece);
    Sum(0);
}

void TextBuffer::ForgetEdits() {
    edits_.clear();
    done_ = 0;
    ++version_;
}

std::uint64_t TextBuffer::SizeOf(const std::vector<Piece>& pieces) {
    std::uint64_t size = 0;
    for (const Piece& piece : pieces)
        size += piece.size;
    return size;
}

// Recomputes the totals after a change at piece `from`; those up to and including index `from`
// must still be right. Sizes 5, 3 and 4 give starts 0, 5, 8 and 12, the last being the end of the
// text.
void TextBuffer::Sum(std::size_t from) {
    starts_.resize(pieces_.size() + 1);
    breaks_.resize(pieces_.size() + 1);
    for (std::size_t i = from; i < pieces_.size(); ++i) {
        starts_[i + 1] = starts_[i] + pieces_[i].size;
        breaks_[i + 1] = breaks_[i] + pieces_[i].breaks;
    }
    ++version_;
}

std::size_t TextBuffer::PieceAt(std::uint64_t position) const {
    // No piece is empty: the last one that starts at or before the
    // position holds it.
    if (position >= Size())
        return pieces_.size();
    // With starts 0, 5, 8 and 12, position 5 finds the 8 at index 2 and so gives piece 1.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

// Counts the breaks whose "\n" lies in [from, to), both being offsets within the piece. Made text
// answers by the difference of two line numbers, typed text by a search in the sorted
// `typedBreaks_`.
std::uint64_t TextBuffer::BreaksIn(const Piece& piece, std::uint64_t from, std::uint64_t to) const {
    if (from >= to)
        return 0;
    if (!piece.typed)
        return source_->LineOf(piece.start + to) - source_->LineOf(piece.start + from);
    const auto first = std::lower_bound(typedBreaks_.begin(), typedBreaks_.end(), piece.start + from);
    const auto last = std::lower_bound(first, typedBreaks_.end(), piece.start + to);
    return static_cast<std::uint64_t>(last - first);
}

// The offset in the piece just past its `k`th "\n", with `k` from 1 to piece.breaks. For a typed
// piece starting at 10 with breaks at 12 and 15, k = 2 gives 15 + 1 - 10 = 6.
std::uint64_t TextBuffer::AfterBreak(const Piece& piece, std::uint64_t k) const {
    if (!piece.typed)
        return source_->LineStart(source_->LineOf(piece.start) + k) - piece.start;
    const auto first = std::lower_bound(typedBreaks_.begin(), typedBreaks_.end(), piece.start);
    return *(first + static_cast<std::ptrdiff_t>(k - 1)) + 1 - piece.start;
}

std::uint64_t TextBuffer::LineStart(std::uint64_t line) const {
    if (line == 0)
        return 0;
    if (line >= LineCount())
        throw std::out_of_range("no such line");
    // The piece that holds the line's `line`th "\n".
    const auto after = std::lower_bound(breaks_.begin() + 1, breaks_.end(), line);
    const auto i = static_cast<std::size_t>(after - breaks_.begin()) - 1;
    return starts_[i] + AfterBreak(pieces_[i], line - breaks_[i]);
}

// The end leaves out the line end itself. Subtracting a fixed size works because Type writes each
// break as `lineEnd_`; the last line has none and runs to the end of the text.
std::uint64_t TextBuffer::LineEnd(std::uint64_t line) const {
    return line + 1 >= LineCount() ? Size() : LineStart(line + 1) - lineEnd_.size();
}

std::uint64_t TextBuffer::LineOf(std::uint64_t position) const {
    position = std::min(position, Size());
    const std::size_t i = PieceAt(position);
    if (i >= pieces_.size())
        return breaks_.back();
    return breaks_[i] + BreaksIn(pieces_[i], 0, position - starts_[i]);
}

std::u16string TextBuffer::LineText(std::uint64_t line) const {
    const std::uint64_t start = LineStart(line);
    return Read(start, LineEnd(line) - start);
}

// Hands the range to the callbacks in text order, made text to `ascii` and typed text to `wide`.
// The views last only for the call, as `block` is reused, and a callback must not change this
// buffer.
void TextBuffer::Visit(std::uint64_t position, std::uint64_t count, const std::function<void(std::string_view)>& ascii,
                       const std::function<void(std::u16string_view)>& wide) const {
    // Compared by subtraction, so that a huge `count` cannot wrap around and pass.
    if (position > Size() || count > Size() - position)
        throw std::out_of_range("a read past the text's end");
    // The made text in blocks, so that a read of any size holds little.
    constexpr std::uint64_t kBlock = std::uint64_t{1} << 20;
    std::string block;
    for (std::size_t i = PieceAt(position); count > 0; ++i) {
        const Piece& piece = pieces_[i];
        // Nonzero only in the first piece visited; later ones are read from their start.
        const std::uint64_t from = position - starts_[i];
        const std::uint64_t take = std::min(count, piece.size - from);
        if (piece.typed) {
            wide(std::u16string_view(typed_).substr(static_cast<std::size_t>(piece.start + from),
                                                    static_cast<std::size_t>(take)));
        } else {
            for (std::uint64_t done = 0; done < take;) {
                const std::uint64_t n = std::min(kBlock, take - done);
                block.resize(static_cast<std::size_t>(n));
                source_->Read(piece.start + from + done, block);
                ascii(block);
                done += n;
            }
        }
        position += take;
        count -= take;
    }
}

// Each ASCII character widens to one UTF-16 unit, so `count` is the exact length to reserve.
std::u16string TextBuffer::Read(std::uint64_t position, std::uint64_t count) const {
    std::u16string text;
    text.reserve(static_cast<std::size_t>(count));
    Visit(
        position, count, [&](std::string_view part) { text.append(part.begin(), part.end()); },
        [&](std::u16string_view part) { text.append(part); });
    return text;
}

char16_t TextBuffer::At(std::uint64_t position) const {
    const std::u16string one = Read(position, 1);
    return one.front();
}

// Moves a position between "\r" and "\n" to before the pair, so that no edit cuts a line end in
// two: in "ab\r\ncd", 3 becomes 2. Positions past the end become the end.
std::uint64_t TextBuffer::Snap(std::uint64_t position) const {
    position = std::min(position, Size());
    if (lineEnd_.size() == 2 && position > 0 && position < Size() && At(position) == u'\n' &&
        At(position - 1) == u'\r')
        return position - 1;
    return position;
}

// Appends `text` to `typed_` with "\r", "\n" and "\r\n" each turned into `lineEnd_`, and returns
// the piece for it without placing it in the list. With "\r\n" line ends, "a\rb" becomes 4 units
// and one break, so callers must use the piece's size, not that of `text`.
TextBuffer::Piece TextBuffer::Type(std::u16string_view text) {
    Piece piece{.typed = true, .start = typed_.size(), .size = 0, .breaks = 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            typed_ += lineEnd_;
            // The index of the "\n" itself; appending keeps the list sorted for the binary
            // searches.
            typedBreaks_.push_back(typed_.size() - 1);
            ++piece.breaks;
        } else {
            typed_ += c;
        }
    }
    piece.size = typed_.size() - piece.start;
    return piece;
}

// Makes a piece boundary at `position` and returns the index of the piece that starts there, or
// the piece count at the end of the text. Splitting a 10-unit piece at its offset 4 leaves pieces
// of 4 and 6.
std::size_t TextBuffer::SplitAt(std::uint64_t position) {
    const std::size_t i = PieceAt(position);
    if (i >= pieces_.size() || starts_[i] == position)
        return i;
    const Piece whole = pieces_[i];
    const std::uint64_t head = position - starts_[i];
    Piece first = whole, second = whole;
    first.size = head;
    first.breaks = BreaksIn(whole, 0, head);
    second.start = whole.start + head;
    second.size = whole.size - head;
    second.breaks = whole.breaks - first.breaks;
    pieces_[i] = first;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(i) + 1, second);
    Sum(i);
    return i + 1;
}

std::vector<TextBuffer::Piece> TextBuffer::Splice(std::uint64_t position, std::uint64_t count,
                                                  const std::vector<Piece>& pieces) {
    const std::size_t first = SplitAt(position);
    // Split second, so `first` stays valid: this can only add a piece after that boundary.
    const std::size_t last = SplitAt(position + count);
    std::vector<Piece> removed(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                               pieces_.begin() + static_cast<std::ptrdiff_t>(last));
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                  pieces_.begin() + static_cast<std::ptrdiff_t>(last));
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first), pieces.begin(), pieces.end());
    Sum(first);
    return removed;
}

std::uint64_t TextBuffer::Replace(std::uint64_t position, std::uint64_t count, std::u16string_view text,
                                  bool typing) {
    position = Snap(position);
    // Limiting `count` to what is left keeps the sum from overflowing, so a huge count means "to
    // the end".
    const std::uint64_t end = Snap(position + std::min(count, Size() - position));
    count = end > position ? end - position : 0;
    if (count == 0 && text.empty())
        return position;
    const Piece piece = Type(text);
    // Typing goes on where the last typed edit ended: one edit, one piece.
    if (typing && count == 0 && done_ > 0 && done_ == edits_.size() && edits_.back().typing) {
        Edit& last = edits_.back();
        Piece& tail = last.inserted.back();
        if (last.position + SizeOf(last.inserted) == position && tail.typed && tail.start + tail.size == piece.start) {
            const std::size_t i = PieceAt(position - 1);
            if (i < pieces_.size() && pieces_[i].typed && pieces_[i].start + pieces_[i].size == piece.start &&
                starts_[i] + pieces_[i].size == position) {
                // The list and the edit hold separate copies of the piece, and both must grow
                // alike: Undo takes out as many units as the edit's copy says.
                pieces_[i].size += piece.size;
                pieces_[i].breaks += piece.breaks;
                tail.size += piece.size;
                tail.breaks += piece.breaks;
                Sum(i);
                return position + piece.size;
            }
        }
    }
    std::vector<Piece> inserted;
    if (piece.size > 0)
        inserted.push_back(piece);
    Edit edit{.position = position, .removed = Splice(position, count, inserted), .inserted = inserted, .typing = typing};
    // A new edit drops those undone before it, so they can no longer be redone.
    edits_.resize(done_);
    edits_.push_back(std::move(edit));
    done_ = edits_.size();
    return position + piece.size;
}

// Swaps the inserted pieces for the removed ones and returns the range of the restored text. If 3
// units at 10 were replaced by 5, it takes out 5, puts back 3 and returns 10 and 13. Edits are
// undone last first, which keeps each stored position valid.
std::optional<std::pair<std::uint64_t, std::uint64_t>> TextBuffer::Undo() {
    if (!CanUndo())
        return std::nullopt;
    Edit& edit = edits_[--done_];
    edit.inserted = Splice(edit.position, SizeOf(edit.inserted), edit.removed);
    return std::pair(edit.position, edit.position + SizeOf(edit.removed));
}

// The mirror of Undo: the same edit returns 10 and 15.
std::optional<std::pair<std::uint64_t, std::uint64_t>> TextBuffer::Redo() {
    if (!CanRedo())
        return std::nullopt;
    Edit& edit = edits_[done_++];
    edit.removed = Splice(edit.position, SizeOf(edit.removed), edit.inserted);
    return std::pair(edit.position, edit.position + SizeOf(edit.inserted));
}

}  // namespace orvant
