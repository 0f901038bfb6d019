// The token layer of the data line reader: it alone knows characters. It
// pulls text from a TextSource into a buffer of its own, turns it into
// tokens (words, single characters, line ends, operand lists written as
// bytes), skips spaces and comments, and counts lines and UTF-8 columns.
// The statement layer (core/DbReader.h) reads labels, directives and
// equates from its tokens and never looks at a character.
//
// The buffer is refilled only where a token starts and the rest of its line
// is not in it, so a token is always whole: no token means "the text
// stopped here for now", and no scanner checks for the end of a piece.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Syntax.h"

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

// Where the reader's text comes from, in parts of any size.
class TextSource {
public:
    virtual ~TextSource() = default;
    // Copies the next characters of the text to `to`, at most `room` (never
    // 0) of them, and returns how many; 0 only at the end of the text.
    // May throw; the reader passes the exception on.
    virtual std::size_t Read(char* to, std::size_t room) = 0;
};

// A text held whole in memory.
class StringSource final : public TextSource {
public:
    explicit StringSource(std::string_view text) noexcept : text_(text) {}
    std::size_t Read(char* to, std::size_t room) override;

private:
    std::string_view text_;
};

// Where the bytes read go, in blocks.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Takes the next `size` bytes; false when no more are wanted, which
    // ends the reading there.
    virtual bool Write(const std::uint8_t* bytes, std::size_t size) = 0;
};

// Thrown by the lexer when the sink wants no more bytes; the reader ends
// there, quietly.
struct StopReading {};

// What the statement layer reads next; the same characters make other
// tokens in other places (";" ends an assembler line and a definition of C).
enum class Expect : std::uint8_t {
    Statement,  // assembler text: ";" starts a comment
    C,          // a definition of C: ";" is a token, comments are // and /* */
    Rest,       // an equate's value: skipped up to the end of the line
    CValue,     // a C definition's value: skipped up to its ";"
};

// Tokens. A character that makes a token of its own (= [ ] { } * # , : ( )
// and ; in C) is its own code, as in Lua's lexer; the others follow.
namespace tok {
inline constexpr int kEnd = 256;      // the end of the text
inline constexpr int kLineEnd = 257;  // a line break, or a comment that runs to it
inline constexpr int kWord = 258;     // letters, digits and _ . @ ? $ !, ended by a space or a token's character
inline constexpr int kOther = 259;    // anything else, not yet taken: `text` is what it runs to, for a message
inline constexpr int kListEnd = 260;  // Operands: the last operand is followed by something not ending the list
}  // namespace tok

// The words the reader knows, in any case; none is longer than this.
inline constexpr std::size_t kMaxKeywordSize = 8;
enum class Keyword : std::uint8_t {
    None,
    Byte,    // a byte directive: db defb byte .byte .byt .db !byte !by !8 dc.b
    Value,   // a directive of values of several bytes: dw .word dc.l ...
    Equ,     // equ, after a name
    DotEqu,  // .equ and .set: after a name, or before one at the start of a line
    Def,     // def, before NAME EQU VALUE or NAME = VALUE
    CType,   // a word that starts a definition of C: static const unsigned char int uint8_t size_t ...
    Hex,     // hex, before pairs of hexadecimal digits
    Space,   // a directive that reserves space: ds defs .res .skip ...
};

// The keyword `word` is, in any case.
Keyword KeywordOf(std::string_view word);

// The data directive (core/Syntax.h's kDirectives) that `word` is, in any
// case; nullptr for none.
const Directive* DirectiveOf(std::string_view word);
// The space directive that `word` is, in any case; nullptr for none.
const SpaceDirective* SpaceDirectiveOf(std::string_view word);

struct Token {
    int kind;
    const char* at;  // where it starts; valid until the next token is asked for
    std::string_view text =
        {};         // Word: the word; Other: its characters up to a space or a stop; a character's token: it
    char next = 0;  // Word: the character after it (a line end at the end of the text)
    Keyword keyword = Keyword::None;  // Word: the keyword it is
    bool wordStart = false;           // Other: it starts as a word does, and goes on with what no word holds
    bool indented = false;            // Word: something (a space, a comment) precedes it on its line
    bool afterComma = false;          // Operands: a comma was read
    bool operandDue = false;          // Operands: the list ends where an operand is due
};

// A token as messages show it, in double quotes: its first 64 characters,
// with control characters and bytes beyond ASCII as \xHH.
std::string QuotedToken(std::string_view token);

// How the assemblers of the text read comments and statements, where they
// differ. "/* */" is a comment to all of them.
struct LexRules {
    std::string_view lineComments = ";";  // each starts a comment to the end of the line
    std::string_view startComments = "";  // each starts one in column 1 only, as "*" does everywhere
    char separator = 0;                   // ends a statement, as a line end does; 0 for none
    bool slashSlash = true;               // "//" starts a comment
    // A ";" comment is read as the rules say, but refuses a directive
    // right after it, which GNU as would read as the next statement.
    bool checkSeparator = false;
    bool gasNamed = false;                    // the text is GNU as's, its target unsaid
    bool digitSeparators = false;             // "_" between digits: %0000_1111
    Escapes escapes = Escapes::Unsure;        // a backslash in '' and ""
    bool backquotes = false;                  // `strings` with NASM's escapes
    Ampersand ampersand = Ampersand::Unsure;  // the base of "&17"
};

class DbLexer {
public:
#ifdef ORVANT_SMALL_READER
    // Fuzz builds: limits that texts of a few KiB reach, so that the fuzzer
    // meets tokens and lines longer than the buffer holds.
    static constexpr std::size_t kMaxToken = 512;
    static constexpr std::size_t kLookahead = 512;
    static constexpr std::size_t kChunk = 256;
    static constexpr std::size_t kBlock = 64;
#else
    // The longest word, literal or string taken; a longer one is refused,
    // so that the buffer stays bounded.
    static constexpr std::size_t kMaxToken = std::size_t{1} << 20;
    // What the buffer holds after a token's start, at the least, where no
    // line end comes first: the longest token, then its spaces and what a
    // message or a check looks at after it.
    static constexpr std::size_t kLookahead = 1u << 10;
    // How much text is pulled at a time, and the bytes handed on at a time.
    static constexpr std::size_t kChunk = 64u << 10;
    static constexpr std::size_t kBlock = 64u << 10;
#endif
    // The most characters the buffer holds, whatever the text.
    static constexpr std::size_t kMaxBuffer = kMaxToken + kLookahead + kChunk;

    DbLexer(TextSource& source, ByteSink& sink, const LexRules& rules = {});
    DbLexer(const DbLexer&) = delete;
    DbLexer& operator=(const DbLexer&) = delete;

    // The next token where `expect` is due. Never a token of its own for a
    // cut in the text: the lexer pulls more where a token would be cut.
    Token Next(Expect expect);

    // Reads an operand list, literals and strings separated by commas, and
    // hands their bytes to the sink: each literal a value of `size` bytes
    // (1, 2 or 4) in little-endian order, or big-endian when `big`; strings
    // only where `size` is 1. Returns what ends it: a kLineEnd or kEnd after
    // the last operand; kListEnd where something else follows it; kLineEnd,
    // kEnd or ',' where an operand is due (`operandDue`). `afterComma` tells
    // whether a comma was read. Throws DataLineError at an operand that is
    // no byte. In `braces` (the initializer of an array of C) a "}" where
    // an operand is due is returned, and one after an operand ends the list
    // as a comma does; its values are C's: character constants of one
    // character, with C's escapes, and no strings.
    // With `zero`, a zero byte follows each string.
    Token Operands(std::size_t size = 1, bool big = false, bool braces = false, bool zero = false);
    // Reads groups of pairs of hexadecimal digits, separated by spaces, up
    // to the end of the statement, and hands on their bytes; returns that
    // end. Throws DataLineError at a group that is not pairs of digits.
    Token HexPairs();
    // Reads a string between two of the same character, as 6800 and 6809
    // assemblers take FCC's ("FCC /AB/"), up to the end of the statement,
    // and hands on its bytes; returns that end. False, reading nothing,
    // where the operand starts with no such character (a quote, a literal,
    // a letter): the operands are then a list. Throws DataLineError at a
    // string not closed on its line, or at something after it.
    bool Delimited(Token& end);
    // Says whether the statement being read is BBC BASIC's (EQUB and the
    // like), whose "&" literals are hexadecimal whatever the rules say.
    void BbcStatement(bool bbc) noexcept { bbcStatement_ = bbc; }
    // Hands `size` bytes of `byte` to the sink.
    void Repeat(std::uint64_t size, std::uint8_t byte = 0);
    // Hands the sink what is left; false when it wants no more.
    bool Flush();
    // The bytes read so far.
    [[nodiscard]] std::uint64_t Written() const noexcept {
        return handed_ + static_cast<std::uint64_t>(out_ - block_.get());
    }
    // Whether the sink has said it wants no more bytes.
    [[nodiscard]] bool Stopped() const noexcept { return stopped_; }

    // Passes over a kOther token that the statement layer has taken.
    void Take(const Token& token) noexcept { p_ = token.text.data() + token.text.size(); }
    // Reads `text` as a literal of the forms bytes take ($10 10h 0x10 %1010
    // 16 -1), up to `max`; false for anything else or a larger value.
    static bool ReadNumber(std::string_view text, std::uint32_t max, std::uint32_t& value);

    // Whether a word can name a label: it starts with a letter (ASCII, or
    // beyond it in UTF-8) or one of _ . @ ? and holds no !. Without a colon
    // it may not start with a dot: that is a directive; with one it may
    // start with a ! ("!loop:", as Kick Assembler writes it).
    static bool IsLabel(std::string_view word, bool colon) noexcept;

    // Tells the lexer that the line end just taken ends a statement: a ";"
    // there is checked for what GNU as would read as the next statement.
    void AfterStatement() noexcept { afterStatement_ = pending_ == Pending::Comment; }

    // The characters at `at` up to a space or a stop, as messages show a
    // token; valid until the next token is asked for.
    [[nodiscard]] std::string_view RunAt(const char* at) const noexcept;

    // Where `at` is, in the current line; and the message there. With the
    // token the message shows: a token that holds bytes no text holds is
    // refused as not text, at the first of them, instead.
    [[nodiscard]] std::uint64_t Line() const noexcept { return line_; }
    [[nodiscard]] std::uint64_t ColumnAt(const char* at) const noexcept;
    // Whether `p` is in the current line's part of the buffer, its end
    // included.
    [[nodiscard]] bool InLine(const char* p) const noexcept;
    [[noreturn]] void Fail(const char* at, const std::string& message) const;
    [[noreturn]] void Fail(const char* at, std::string_view token, const std::string& message) const;

    // The characters the buffer can hold now: at most kMaxBuffer.
    [[nodiscard]] std::size_t Capacity() const noexcept { return capacity_; }

private:
    enum class Skip : std::uint8_t { None, LineComment, BlockComment };
    // What the last kLineEnd left to pass over before the next token.
    enum class Pending : std::uint8_t { None, LineBreak, Comment, Separator };

    // Makes sure that a token starting at p_ is whole in the buffer: pulls
    // more text when p_ has reached the part that may be cut.
    void Ensure() {
        if (p_ >= ready_)
            Fill();
    }
    // Keeps [p_, end_), and pulls text up to a line end, the end of the
    // text, or room for the longest token and what follows it; or, to pass
    // over a comment, any more text.
    void Fill(bool token = true);
    // Pulls more text after end_, keeping [p_, end_), when the text goes on;
    // false at its end.
    bool More();
    void Grow(std::size_t size);
    void Start();  // past a byte order mark

    // Passes over spaces and comments, and what the last kLineEnd left, up
    // to a token's start.
    void PassSpaces();
    void SkipBlanks();
    void SkipBlanksSlowly();
    void PassLineBreak();  // the line break a kLineEnd left: the next line begins
    void SkipLineComment();
    void SkipBlockComment();
    // At the end of the text, or at a line end: the token for it.
    bool AtStatementEnd(Token& token, Expect expect);
    [[noreturn]] void FailOpenComment() const;
    // Refuses a character after a literal that starts a comment to GNU as
    // on some targets; returns for any other.
    void FailCommentElsewhere(const char* at) const;
    // At a pending ";" after a statement: refuses a directive after it.
    void CheckSeparator();
    Token OtherAt(const char* p, bool wordStart) const;
    // Where an operand is due: passes over spaces and comments, and true
    // with `token` set when the list ends there instead.
    bool ListEnds(Token& token, bool braces);
    Token WordAt(const char* p);
    // Skips an equate's value, or a C definition's, up to a line end, a
    // comment or a ";".
    void SkipRest(bool c);
    // Whether `p`, in column 1, starts a comment line.
    [[nodiscard]] bool StartsComment(const char* p) const;
    [[nodiscard]] std::uint8_t Cls(char c) const noexcept { return class_[static_cast<unsigned char>(c)]; }
    // Reads the literal or string at `p`, writes its bytes at `out`, and
    // returns what follows it and its spaces, and the end of the bytes.
    // Taken and given by value: a pointer that a byte store may alias would
    // be read again after every store.
    struct Taken {
        const char* next;
        std::uint8_t* out;
    };
    Taken Operand(const char* p, std::uint8_t* out, std::size_t size, bool big, bool braces, bool zero);
    // Hands the block's bytes [block, out) to the sink; returns where the
    // next ones go. Throws Stop when it wants no more.
    std::uint8_t* Drain(std::uint8_t* out);

    TextSource& source_;
    ByteSink& sink_;
    LexRules rules_;
    std::array<std::uint8_t, 256> class_;  // the character classes, with the rules' own
    // The text: [buffer_, end_) read, a NUL after it; tokens that start
    // before ready_ are whole.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
#ifdef ORVANT_CHECK_REFILLS
    // Checked builds: the buffer the last refill left, poisoned.
    std::unique_ptr<char[]> spare_;
    std::size_t spareCapacity_ = 0;
#endif
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    const char* ready_ = nullptr;
    bool ended_ = false;    // the source has no more
    bool started_ = false;  // past a byte order mark, if any
    bool stopped_ = false;
    Skip skip_ = Skip::None;
    Pending pending_ = Pending::None;
    bool blank_ = false;           // a space or a comment since the line began
    bool afterStatement_ = false;  // the pending comment follows a statement
    std::uint64_t line_ = 1;
    // Characters of the current line before lineStart_, which is where the
    // line, or its part in the buffer, starts.
    std::uint64_t column_ = 0;
    const char* lineStart_ = nullptr;
    std::uint64_t commentLine_ = 0, commentColumn_ = 0;
    // The bytes read, handed to the sink a block at a time.
    std::unique_ptr<std::uint8_t[]> block_;
    std::uint8_t* out_ = nullptr;
    std::uint64_t handed_ = 0;  // the bytes handed to the sink
    std::string unescaped_;     // a string's bytes, where escapes made them
    bool bbcStatement_ = false;
};

}  // namespace orvant
