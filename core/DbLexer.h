// The token layer of the data line reader: it alone knows characters. It
// turns pieces of text into tokens (words, colons, commas, line ends,
// operand lists written as bytes), skips spaces and comments, counts lines
// and UTF-8 columns, and keeps the unfinished token between pieces. The
// statement layer (core/DbReader.h) reads labels, directives and equates
// from its tokens and never looks at a character.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// What the statement layer expects next; the same characters make other
// tokens in other places ("font" is a word before a directive, and no
// byte after one).
enum class Expect : std::uint8_t {
    Statement,  // a label, a directive or an equate's name
    Colon,      // the ":" or "::" after the label just read
    Separator,  // a comma after an operand
    Rest,       // an equate's value: skipped up to the end of the line
    Semicolon,  // the ";" that ends a definition of C
    CValue,     // a C definition's value: skipped up to its ";"
};

enum class TokenKind : std::uint8_t {
    NeedMore,  // the piece ends before the token is known
    End,       // the end of the text
    LineEnd,   // a line break, or the ";" that starts a comment to the end of the line
    Word,      // letters, digits and _ . @ ? $ !, then a space, a line end, "," ";" "/" ":" or "="
    Colon,     // ":" or "::"
    Comma,
    Other,    // anything else: `text` is what it runs to, for a message
    ListEnd,  // Operands: the last operand is followed by something other than a comma or a line end
    Close,      // Operands in braces: the "}" where an operand is due
    Semicolon,  // Semicolon and CValue: the ";"
};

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
};

// The keyword `word` is, in any case.
Keyword KeywordOf(std::string_view word);

// The data directive (core/Syntax.h's kDirectives) that `word` is, in any
// case; nullptr for none.
const Directive* DirectiveOf(std::string_view word);

struct Token {
    TokenKind kind;
    const char* at;                   // where it starts; valid until the next piece
    std::string_view text = {};       // Word: the word; Other: its characters up to a space or a stop
    char next = 0;                    // Word: the character after it (a line end at the end of the text)
    Keyword keyword = Keyword::None;  // Word: the keyword it is
    bool wordStart = false;           // Other: it starts as a word does, and goes on with what no word holds
    bool indented = false;            // Word: something (a space, a comment) precedes it on its line
    bool afterComma = false;          // Operands: a comma was read
    bool operandDue = false;          // Operands: the list ends where an operand is due
};

// A token as messages show it, in double quotes: its first 64 characters,
// with control characters and bytes beyond ASCII as \xHH.
std::string QuotedToken(std::string_view token);

class DbLexer {
public:
    // The longest word, literal or string taken; a longer one is refused,
    // so that what is kept between pieces stays bounded.
    static constexpr std::size_t kMaxToken = std::size_t{1} << 20;
    // The most characters kept between pieces.
    static constexpr std::size_t kMaxKept = kMaxToken + 1024;

    // Characters kept from earlier pieces: Read of n more characters works
    // on at most n + Kept() of them.
    [[nodiscard]] std::size_t Kept() const noexcept { return kept_.size(); }

    // Hands `parse` the text: the characters kept from before completed by
    // `text`, then the rest of `text`. `parse` takes tokens until NeedMore;
    // what it did not take is kept for the next piece.
    template <typename Parse>
    void Read(std::string_view text, Parse&& parse);
    // Hands `parse` what was kept as the end of the text: no NeedMore, and
    // End at the end. Throws DataLineError for a comment left open.
    template <typename Parse>
    void Finish(Parse&& parse);

    // The next token where `expect` is due.
    Token Next(Expect expect);

    // Reads an operand list, literals and strings separated by commas,
    // writing their bytes at `out`: each literal a value of `size` bytes (1,
    // 2 or 4) in little-endian order, or big-endian when `big`; strings only
    // where `size` is 1; up to the first thing that ends it: a
    // LineEnd or the End after the last operand; ListEnd where something
    // else follows it; LineEnd, End or Comma where an operand is due
    // (`operandDue`); or NeedMore. `afterComma` tells whether a comma was
    // read. Throws DataLineError at an operand that is no byte.
    // In `braces` (the initializer of an array of C) a "}" where an operand
    // is due gives Close, and one after an operand ends it as a comma does.
    Token Operands(std::uint8_t*& out, std::size_t size = 1, bool big = false, bool braces = false);

    // Passes over an Other token that the statement layer has taken, or
    // over its first `size` characters.
    void Take(const Token& token) noexcept { p_ = token.text.data() + token.text.size(); }
    void Take(const Token& token, std::size_t size) noexcept { p_ = token.text.data() + size; }

    // Whether a word can name a label: it starts with a letter (ASCII, or
    // beyond it in UTF-8) or one of _ . @ ? and holds no !. Without a colon
    // it may not start with a dot: that is a directive.
    static bool IsLabel(std::string_view word, bool colon) noexcept;

    // Tells the lexer that the line end just taken ends a statement: a ";"
    // there is checked for what GNU as would read as the next statement.
    void AfterStatement() noexcept { afterStatement_ = pending_ == Pending::Comment; }

    // Where `at` is, in the current line; and the message there. With the
    // token the message shows: a token that holds bytes no text holds is
    // refused as not text, at the first of them, instead.
    [[nodiscard]] std::uint64_t Line() const noexcept { return line_; }
    [[nodiscard]] std::uint64_t ColumnAt(const char* at) const noexcept;
    [[noreturn]] void Fail(const char* at, const std::string& message) const;
    [[noreturn]] void Fail(const char* at, std::string_view token, const std::string& message) const;

private:
    enum class Skip : std::uint8_t { None, LineComment, BlockComment };
    // What the last LineEnd left to pass over before the next token.
    enum class Pending : std::uint8_t { None, LineBreak, Comment };

    // Parses [p, end), `last` when no text follows it; returns where the
    // tokens taken end.
    template <typename Parse>
    const char* Run(const char* p, const char* end, bool last, Parse& parse);
    void Begin(const char* p, const char* end, bool last);
    void Rebase(const char* stop) noexcept;

    // Passes over spaces and comments, and what the last LineEnd left.
    // False when the piece ends among them (at p_, or at a cut "/" or "*").
    bool SkipBlanks();
    bool SkipBlanksSlowly();
    void PassLineBreak();  // the line break a LineEnd left: the next line begins
    void PassSpaces();
    // Passes over the comment being skipped; false when the piece ends in
    // it. At the end of the text a block comment stays open.
    bool SkipComment();
    bool SkipBlockComment();
    // At the end of the text, or at a line end: the token for it.
    bool AtStatementEnd(Token& token);
    [[noreturn]] void FailOpenComment() const;
    // At a pending ";" after a statement: refuses a directive after it;
    // false when the piece ends before that is known.
    bool CheckSeparator();
    // The characters at `p` up to a space or a stop, as an Other token, or
    // NeedMore when the piece may cut them.
    Token OtherAt(const char* p, bool wordStart) const;
    // Where an operand is due: passes over spaces and comments, and true
    // with `token` set when the list ends there instead.
    bool ListEnds(Token& token, bool braces);
    Token WordAt(const char* p);
    // Skips an equate's value up to a line end or a comment; false when the
    // piece ends first.
    bool SkipRest();
    // Reads the literal or string at `p` and writes its bytes at `out`;
    // returns what follows it and its spaces (nullptr when the piece may cut
    // it) and the end of the bytes. Taken and given by value: a pointer
    // that a byte store may alias would be read again after every store.
    struct Taken {
        const char* next;
        std::uint8_t* out;
    };
    Taken Operand(const char* p, std::uint8_t* out, std::size_t size, bool big, bool braces);

    // The piece being read.
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    bool last_ = false;
    bool started_ = false;  // past a byte order mark, if any
    Skip skip_ = Skip::None;
    Pending pending_ = Pending::None;
    bool blank_ = false;           // a space or a comment since the line began
    bool afterStatement_ = false;  // the pending comment follows a statement
    std::uint64_t line_ = 1;
    // Characters of the current line before piece_, and where the line
    // starts in the piece (nullptr when it started in an earlier one).
    std::uint64_t column_ = 0;
    const char* piece_ = nullptr;
    const char* lineStart_ = nullptr;
    std::uint64_t commentLine_ = 0, commentColumn_ = 0;
    std::string kept_;  // the unfinished token, and what follows it
};

template <typename Parse>
const char* DbLexer::Run(const char* p, const char* end, bool last, Parse& parse) {
    Begin(p, end, last);
    parse();
    return p_;
}

template <typename Parse>
void DbLexer::Read(std::string_view text, Parse&& parse) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Complete the kept token with as much of the text as it needs, taking
    // more each round: the end of what is taken may cut a token too.
    while (!kept_.empty() && p != end) {
        const std::size_t old = kept_.size();
        const std::size_t take = std::min(static_cast<std::size_t>(end - p), std::max<std::size_t>(4096, old));
        kept_.append(p, take);
        const char* const stop = Run(kept_.data(), kept_.data() + kept_.size(), false, parse);
        Rebase(stop);
        const auto used = static_cast<std::size_t>(stop - kept_.data());
        if (used >= old) {
            p += used - old;
            kept_.clear();
            break;
        }
        kept_.erase(0, used);
        p += take;
    }
    if (kept_.empty() && p != end) {
        const char* const stop = Run(p, end, false, parse);
        Rebase(stop);
        kept_.assign(stop, end);
    }
}

template <typename Parse>
void DbLexer::Finish(Parse&& parse) {
    Run(kept_.data(), kept_.data() + kept_.size(), true, parse);
    kept_.clear();
}

}  // namespace orvant
