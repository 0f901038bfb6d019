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
// ..., .set NAME, ...), which is read and skipped. Arrays of bytes of C are
// read too. Anything else is refused with its place: no byte is ever
// guessed.
//
// This is the statement layer: it reads the grammar of lines from the
// tokens of core/DbLexer.h, which alone knows characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbLexer.h"
#include "core/Syntax.h"

namespace orvant {

// What settles the directives whose values' size or byte order differ
// between assemblers: the syntax row the text is written for (its own
// directives, and the ones only its assemblers give a meaning), and the
// byte order of the target. Without them such a directive is refused.
struct ReadFormat {
    const Syntax* syntax = nullptr;
    Endian endian = Endian::Unsaid;
    // With the gas syntax, the target whose comments and separators are
    // read; none reads what every target shares.
    const GasTarget* target = nullptr;
};

// Reads text from a source and hands its bytes to a sink, in constant
// memory: the buffer never holds more than kMaxBuffer characters. The
// result, bytes or error, does not depend on the sizes of the parts the
// source hands out.
class DbLineReader {
public:
    DbLineReader(TextSource& source, ByteSink& sink, const ReadFormat& format = {});

    // The longest word, literal or string the reader takes; a longer one is
    // refused.
    static constexpr std::size_t kMaxToken = DbLexer::kMaxToken;
    static constexpr std::size_t kMaxBuffer = DbLexer::kMaxBuffer;

    // Reads the text to its end, or until the sink wants no more. Throws
    // DataLineError at the first place that is not data (the bytes before
    // it have been handed on), and what the source throws.
    void Read();
    // Reads no line past the one that brings the bytes read to `bytes`:
    // what follows it is not wanted, and is not judged.
    void StopAfter(std::uint64_t bytes) noexcept { wanted_ = bytes; }

    // The characters the reader's buffer holds room for now.
    [[nodiscard]] std::size_t Capacity() const noexcept { return lexer_.Capacity(); }

private:
    // A token's place and text, kept for a message after more tokens are
    // read.
    struct Mark {
        std::uint64_t line = 0, column = 0;
        std::string quoted;
    };
    Mark MarkOf(const Token& token) const;
    // A word kept past the next token, whose text the lexer may have moved.
    struct Word {
        std::string text;
        Keyword keyword = Keyword::None;
        Mark mark;
    };
    Word WordOf(const Token& token) const;

    // One line each; false at the end of the text.
    bool Line();
    bool Begin(const Token& token);  // a statement from its first token
    bool Statement(const Token& word);
    // An anonymous label at a line's start (ca65's ":", ACME's "+" and
    // "-"), where the syntax has them; refused otherwise.
    bool AnonymousLabel(const Token& token);
    bool Align(const Token& directive);
    bool AfterLabel();
    bool AfterWord(const Token& word);
    bool Def(const Token& def);
    bool Rest();
    bool Data(const Token& directive);
    // "COUNT dup (VALUE, ...)" from its count, whose values are of the
    // directive's size; up to its ")".
    void Repeat(const Token& count);
    bool Space(const Token& directive);
    bool Preprocessor(const Token& hash);
    // The line after its "#", whose name token is `name`.
    bool PreprocessorLine(const Mark& mark, const std::string& run, const Token& name);
    bool Define(const Token& macro);  // "#define" MACRO ...
    bool IfNotDefined(const Mark& mark);
    // Whether a line's first word can start a definition of C.
    static bool StartsDefinition(const Token& word);
    bool CDefinition(const Word& first, Token next);
    // NAME "(" ... ")" after the attribute word NAME, on one line.
    bool SkipParens(std::string_view word, Token open);
    bool CArray(const std::string& type, const Mark& name);
    // An initializer after its "{", for the dimensions from `level` on:
    // braced items or values, up to its "}", and the zeros of its size.
    bool CInitializer(const std::vector<std::uint64_t>& dims, std::size_t level, const Mark& open);
    // Values from the list `first`, in braces or bare, up to the "}";
    // false when the text ends first (bare values only).
    bool CValues(ListEnd first, bool braced, const Mark& open);
    bool CAfterClose();  // ";" and the line's end
    bool CEnd();         // the line's end
    // The end of a statement: its line end, or the end of the text.
    bool EndOf(const Token& end);

    // Tokens are read as a grammar reads them. Ends: the end of a
    // statement, its line end or the end of the text. Check: `token` is
    // `kind`, or the reading fails there, "expected WHAT, not TEXT" (at a
    // line's end, "expected WHAT" and `atEnd`). TestNext: whether `token`
    // is `kind`; if it is, the next token, read as `expect`, takes its
    // place. CheckMatch: `token` closes what `opener` opened at `open`, or
    // the reading fails, "expected CLOSER (to close OPENER at LINE:COLUMN)"
    // and `atEnd` where the line ends first. CheckEnd: `token` ends the
    // statement after `after`, or the reading fails there.
    static bool Ends(const Token& token) noexcept { return token.kind == tok::kEnd || token.kind == tok::kLineEnd; }
    void Check(const Token& token, int kind, std::string_view what, std::string_view atEnd = "") const;
    bool TestNext(Token& token, int kind, Expect expect);
    void CheckMatch(const Token& token, int closer, int opener, const Mark& open, std::string_view atEnd = "") const;
    void CheckEnd(const Token& token, std::string_view after) const;
    [[noreturn]] void Expected(const Token& token, std::string_view what, std::string_view atEnd = "") const;
    [[noreturn]] void Unclosed(const Token& token, int closer, int opener, const Mark& open,
                               std::string_view atEnd = "") const;

    [[noreturn]] void Unknown(const Token& token) const;
    // "unknown directive WORD", and the syntaxes that would read it.
    std::string UnknownDirective(std::string_view word) const;
    [[noreturn]] static void FailAt(const Mark& mark, const std::string& message);
    [[noreturn]] void FailNoByte(const Token& at, std::string_view after) const;
    Token CommaAtTheEnd(const Token& end, const Directive& directive);
    // The size and order of the values of the directive `token`; refuses
    // one whose meaning the format does not settle.
    void TakeValues(const Token& token);

    ReadFormat format_;
    // The syntax's own word and long directives, without their spaces,
    // with the size and order they give; empty names where it has none.
    struct OwnDirective {
        std::string_view name;
        std::uint8_t size = 1;
        bool big = false;
        bool unsaid = false;  // its order is the target's, and nothing says it
    };
    OwnDirective own_[4]{};
    DbLexer lexer_;
    std::uint64_t wanted_ = UINT64_MAX;  // no line is begun once this many bytes are read
    // Throws StopReading where a line would begin past the bytes wanted.
    void StopIfEnough() const {
        if (lexer_.Written() >= wanted_)
            throw StopReading{};
    }
    std::uint8_t valueSize_ = 1;  // the bytes of each of the operands' values
    bool bigEndian_ = false;
    // An odd number of bytes came on the last line of the syntax's own byte
    // directive, which its assembler pads with a zero (avra's ".db 1, 2, 3"
    // is 01 02 03 00) once more data follows it; after the last line, that
    // zero lies past the data and is not read, so that lines of any length
    // read back as the file they were written from.
    bool padDue_ = false;
    std::string_view padHead_;                 // that directive, where the syntax's assemblers pad, or untold
    const Directive* padDirective_ = nullptr;  // and its row in kDirectives
    Mark padMark_;                             // untold: where the odd line's directive stands
    // What the syntaxes of padHead_ make of an odd line, and which to name.
    std::string PaddingOf() const;
    // C: the macros of numbers defined so far, the include guard, and the
    // size of the array's elements.
    std::map<std::string, std::uint64_t, std::less<>> macros_;
    std::set<std::string, std::less<>> empty_;  // the macros defined to nothing
    bool guarded_ = false;     // an "#ifndef" has come before any data
    bool guardEnded_ = false;  // and its "#endif"
    bool dataSeen_ = false;
    std::uint8_t element_ = 1;
    bool bigElements_ = false;
};

// Reads `text` whole; the bytes, or DataLineError.
std::vector<std::uint8_t> ReadDbText(std::string_view text, const ReadFormat& format = {});

}  // namespace orvant
