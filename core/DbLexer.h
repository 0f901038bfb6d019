// The token layer of the data line reader: it alone knows characters. It
// pulls text from its input (core/DbInput.h), turns it into tokens (words,
// single characters, line ends, operand lists written as bytes) and skips
// spaces and comments. The literals' scanners are core/DbLiterals.h, the
// bytes made core/DbBytes.h, the texts of messages core/DbMessages.h. The
// statement layer (core/DbReader.h) reads labels, directives and equates
// from its tokens and never looks at a character.
//
// The input is refilled only where a token starts and the rest of its line
// is not in it, so a token is always whole: no token means "the text
// stopped here for now", and no scanner checks for the end of a piece.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/DbBytes.h"
#include "core/DbInput.h"
#include "core/DbMessages.h"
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
};

// Where an operand list ends, and how it went there.
struct ListEnd {
    Token end;
    bool afterComma = false;  // a comma was read
    bool operandDue = false;  // the list ends where an operand is due
};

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
    // The longest token, and the most characters the buffer holds.
    static constexpr std::size_t kMaxToken = DbInput::kMaxToken;
    static constexpr std::size_t kMaxBuffer = DbInput::kMaxBuffer;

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
    // kEnd or ',' where an operand is due (`operandDue`); and whether a
    // comma was read. Throws DataLineError at an operand that is
    // no byte. In `braces` (the initializer of an array of C) a "}" where
    // an operand is due is returned, and one after an operand ends the list
    // as a comma does; its values are C's: character constants of one
    // character, with C's escapes, and no strings.
    // With `zero`, a zero byte follows each string.
    ListEnd Operands(std::size_t size = 1, bool big = false, bool braces = false, bool zero = false);
    // Reads groups of pairs of hexadecimal digits, separated by spaces, up
    // to the end of the statement, and hands on their bytes; returns that
    // end, due an operand where no group came. Throws DataLineError at a
    // group that is not pairs of digits.
    ListEnd HexPairs();
    // Reads a string between two of the same character, as 6800 and 6809
    // assemblers take FCC's ("FCC /AB/"), up to the end of the statement,
    // and hands on its bytes; returns that end. False, reading nothing,
    // where the operand starts with no such character (a quote, a literal,
    // a letter): the operands are then a list. Throws DataLineError at a
    // string not closed on its line, or at something after it.
    bool Delimited(Token& end);
    // Says whether the statement being read is BBC BASIC's (EQUB and the
    // like), whose "&" literals are hexadecimal whatever the rules say.
    void BbcStatement(bool bbc) noexcept {
        ampersand_ = bbc ? Ampersand::Hex : rules_.ampersand;
    }
    // Hands `size` bytes of `byte` to the sink.
    void Repeat(std::uint64_t size, std::uint8_t byte = 0) { bytes_.Repeat(size, byte); }
    // Hands the sink what is left; false when it wants no more.
    bool Flush() { return bytes_.Flush(); }
    // The bytes read so far.
    [[nodiscard]] std::uint64_t Written() const noexcept { return bytes_.Written(); }
    // Whether the sink has said it wants no more bytes.
    [[nodiscard]] bool Stopped() const noexcept { return bytes_.Stopped(); }

    // Passes over a kOther token that the statement layer has taken.
    void Take(const Token& token) noexcept { p_ = token.text.data() + token.text.size(); }
    // Reads `text` as a literal of the forms bytes take ($10 10h 0x10 %1010
    // 16 -1), up to `max`; false for anything else or a larger value.
    static bool ReadNumber(std::string_view text, std::uint32_t max, std::uint32_t& value);

    // What a token's text is, for the statement layer, which reads no
    // character of it itself. A count: a literal of the forms bytes take,
    // not negative, up to `max`.
    static bool ReadCount(std::string_view text, std::uint32_t max, std::uint32_t& value);
    // A number as C writes an array's size or a macro's value: decimal, or
    // hexadecimal after 0x, with any U suffixes; false for anything else.
    static bool ReadCNumber(std::string_view text, std::uint64_t& value) noexcept;
    // "10$", as sdas writes a local label.
    static bool IsNumberLabel(std::string_view text) noexcept;
    // The character of "+", "++", "-" or "--", the forms of anonymous
    // labels at a line's start; 0 for any other text.
    static char AnonymousRun(std::string_view text) noexcept;
    // Whether a value starts so: a digit or "-".
    static bool StartsValue(std::string_view text) noexcept;
    // Whether a word starts with ".", as directives of most assemblers do.
    static bool Dotted(std::string_view word) noexcept { return !word.empty() && word.front() == '.'; }
    // The name after "#include": <a system header>, "a user's", or neither.
    enum class Header : std::uint8_t { None, System, User };
    static Header HeaderOf(std::string_view text) noexcept;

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
    [[nodiscard]] std::uint64_t Line() const noexcept { return in_.Line(); }
    [[nodiscard]] std::uint64_t ColumnAt(const char* at) const noexcept { return in_.ColumnAt(at); }
    [[noreturn]] void Fail(const char* at, const std::string& message) const;
    [[noreturn]] void Fail(const char* at, std::string_view token, const std::string& message) const;

    // The characters the buffer can hold now: at most kMaxBuffer.
    [[nodiscard]] std::size_t Capacity() const noexcept { return in_.Capacity(); }

private:
    enum class Skip : std::uint8_t { None, LineComment, BlockComment };
    // What the last kLineEnd left to pass over before the next token.
    enum class Pending : std::uint8_t { None, LineBreak, Comment, Separator };

    // Makes sure that a token starting at p_ is whole in the buffer: pulls
    // more text when p_ has reached the part that may be cut.
    void Ensure() {
        if (p_ >= in_.Ready())
            Fill();
    }
    // Keeps the text from p_ on, and pulls more (DbInput::Fill).
    void Fill(bool token = true) { p_ = in_.Fill(p_, token); }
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

    LexRules rules_;
    Ampersand ampersand_;                  // the base of "&17": the rules', or BBC BASIC's in its statements
    std::array<std::uint8_t, 256> class_;  // the character classes, with the rules' own
    DbInput in_;
    // Where the next token starts, in the input's buffer.
    const char* p_ = nullptr;
    bool started_ = false;  // past a byte order mark, if any
    Skip skip_ = Skip::None;
    Pending pending_ = Pending::None;
    bool blank_ = false;           // a space or a comment since the line began
    bool afterStatement_ = false;  // the pending comment follows a statement
    std::uint64_t commentLine_ = 0, commentColumn_ = 0;
    DbBytes bytes_;          // the bytes read
    std::string unescaped_;  // a string's bytes, where escapes made them
};

}  // namespace orvant
