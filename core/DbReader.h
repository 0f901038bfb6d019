// Data lines back into bytes: the lines DbLineWriter writes, in every
// syntax, and the same data as people write it by hand:
//
//     font:   db   $4D, 0x5A, 90h, 0FFh, &0A, 77, %0101, 0b11, 0101b  ; a comment
//             .byte "AB", 0            /* a comment */
//     font_size = 11
//
// A line holds an optional label (NAME, NAME: or NAME::), then either a
// byte directive (db defb byte .byte .byt .db !byte !by !8 dc.b, in any
// case) with its literals and strings, or an equate (NAME = ..., NAME equ
// ..., .set NAME, ...), which is read and skipped. Anything else is
// refused with its place: no byte is ever guessed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvant {

// A text that is not data lines. Line and column count from 1; a column
// counts characters (UTF-8), a tab as one.
class DataLineError : public std::runtime_error {
public:
    DataLineError(std::uint64_t line, std::uint64_t column, const std::string& message)
        : std::runtime_error(message), line_(line), column_(column) {}
    [[nodiscard]] std::uint64_t Line() const noexcept { return line_; }
    [[nodiscard]] std::uint64_t Column() const noexcept { return column_; }

private:
    std::uint64_t line_;
    std::uint64_t column_;
};

// Streams text in, bytes out, in constant memory.
//
// Feed the text in pieces of any size with Read, then call Finish once. A
// piece may end anywhere, even inside a line or a literal: the reader keeps
// the unfinished token (at most kMaxKept characters) until the next piece.
// The result, bytes or error, does not depend on where the pieces end.
class DbLineReader {
public:
    // The longest word, literal or string the reader takes; a longer one is
    // refused, so that what it keeps between pieces stays bounded.
    static constexpr std::size_t kMaxToken = std::size_t{1} << 20;
    // The most characters kept between pieces.
    static constexpr std::size_t kMaxKept = kMaxToken + 1024;

    // Room that Read of `textSize` characters needs at `out`, from the
    // reader's present state; Finish needs MaxBytes(0).
    [[nodiscard]] std::size_t MaxBytes(std::size_t textSize) const noexcept { return kept_.size() + textSize; }

    // Reads the next piece and writes the bytes of its data at `out`;
    // returns the end of what it wrote. Throws DataLineError at the first
    // place that is not data.
    std::uint8_t* Read(std::string_view text, std::uint8_t* out);

    // Ends the text: reads what was kept, and throws DataLineError when the
    // text ends inside a statement or a comment.
    std::uint8_t* Finish(std::uint8_t* out);

private:
    enum class Stage : std::uint8_t {
        LineStart,     // nothing but spaces yet on this line
        AfterWord,     // one word without a colon: a label or a mistake
        AfterLabel,    // a label; a directive or the end of the line may follow
        Operand,       // a literal or a string is due
        AfterOperand,  // a comma or the end of the line is due
        Rest,          // an equate's value: skipped up to the end of the line
    };
    enum class Skip : std::uint8_t { None, LineComment, BlockComment };

    // Reads [p, end); returns where it stopped: `end`, or the start of a
    // token that the end of the piece may cut, unless `last`.
    const char* Parse(const char* p, const char* end, bool last, std::uint8_t*& out);
    const char* ReadWord(const char* p, const char* end, bool last);
    const char* ReadOperands(const char* p, const char* end, bool last, std::uint8_t*& out);
    // Reads one literal or string and writes its bytes; returns what
    // follows it and its spaces, or nullptr when the piece may cut it.
    const char* ReadOperand(const char* p, const char* end, bool last, std::uint8_t*& out);
    const char* SkipRest(const char* p, const char* end, bool last);
    const char* SkipBlockComment(const char* p, const char* end, bool last);
    // The checks at the end of a statement, where a line ends at `at`.
    void EndStatement(const char* at);
    [[noreturn]] void Fail(const char* at, const std::string& message) const;
    [[noreturn]] void FailWord() const;  // AfterWord's word is unknown
    [[noreturn]] void FailNoByte(const char* at) const;
    [[nodiscard]] std::uint64_t ColumnAt(const char* at) const noexcept;
    void Rebase(const char* stop) noexcept;

    std::string kept_;  // the unfinished token, and what follows it
    Stage stage_ = Stage::LineStart;
    Skip skip_ = Skip::None;
    bool started_ = false;   // past a byte order mark, if any
    bool indented_ = false;  // the line's first word did not start it
    bool afterComma_ = false;
    std::uint64_t line_ = 1;
    // Characters of the current line before piece_, and where the line
    // starts in the piece (nullptr when it started in an earlier one).
    std::uint64_t column_ = 0;
    const char* piece_ = nullptr;
    const char* lineStart_ = nullptr;
    std::string directive_;  // as written, for "expected a byte after"
    std::string word_;       // AfterWord's word, for its message
    std::uint64_t wordLine_ = 0, wordColumn_ = 0;
    std::uint64_t commentLine_ = 0, commentColumn_ = 0;
};

}  // namespace orvant
