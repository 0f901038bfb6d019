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
//
// This is the statement layer: it reads labels, directives, equates and
// operand lists from the tokens of core/DbLexer.h, which alone knows
// characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
};

// Streams text in, bytes out, in constant memory.
//
// Feed the text in pieces of any size with Read, then call Finish once. A
// piece may end anywhere, even inside a line or a literal: the reader keeps
// the unfinished token (at most kMaxKept characters) until the next piece.
// The result, bytes or error, does not depend on where the pieces end.
class DbLineReader {
public:
    explicit DbLineReader(const ReadFormat& format = {});

    // The longest word, literal or string the reader takes; a longer one is
    // refused, so that what it keeps between pieces stays bounded.
    static constexpr std::size_t kMaxToken = DbLexer::kMaxToken;
    // The most characters kept between pieces.
    static constexpr std::size_t kMaxKept = DbLexer::kMaxKept;

    // Room that Read of `textSize` characters needs at `out`, from the
    // reader's present state; Finish needs MaxBytes(0). A value of 4 bytes
    // takes a digit, and a comma unless it is the last: "dd 0,0".
    [[nodiscard]] std::size_t MaxBytes(std::size_t textSize) const noexcept {
        return BytesBound(lexer_.Kept() + textSize);
    }
    // The characters kept from earlier pieces.
    [[nodiscard]] std::size_t Kept() const noexcept { return lexer_.Kept(); }
    // The most bytes that `characters` of text can hold.
    static constexpr std::size_t BytesBound(std::size_t characters) noexcept { return 2 * characters + 4; }

    // Reads the next piece and writes the bytes of its data at `out`;
    // returns the end of what it wrote. Throws DataLineError at the first
    // place that is not data.
    std::uint8_t* Read(std::string_view text, std::uint8_t* out);

    // Ends the text: reads what was kept, and throws DataLineError when the
    // text ends inside a statement or a comment.
    std::uint8_t* Finish(std::uint8_t* out);

private:
    enum class Stage : std::uint8_t {
        LineStart,     // nothing yet on this line
        LabelColon,    // a label whose colon is next
        AfterWord,     // one word without a colon: a label or a mistake
        AfterLabel,    // a label; a directive or the end of the line may follow
        Operand,       // a literal or a string is due
        AfterOperand,  // a comma or the end of the line is due
        Rest,          // an equate's value: skipped up to the end of the line
        DefName,       // the name after "def"
        DefEquals,     // "equ" or "=" after "def NAME"
        // Definitions of C: "static const unsigned char NAME[] = {" ... "};",
        // "static const size_t NAME_size = 3;", and "#include <...>".
        Include,         // the header after "#include"
        CDecl,           // the words of a definition
        CArrayEquals,    // "=" after NAME[]
        CArrayOpen,      // "{" after it
        CArray,          // an initializer's values
        CAfterItem,      // a comma or "}" after a value
        CAfterClose,     // ";" after "}"
        CValue,          // a definition's value, skipped up to its ";"
        CAfterSemicolon, // the end of the line
    };

    // Takes the next token; false when the piece or the text is done.
    bool Step(std::uint8_t*& out);
    void TakeWord(const Token& word);
    void TakeOther(const Token& other);
    // The tokens of definitions of C; false when the token is none of theirs.
    bool TakeCWord(const Token& word);
    bool TakeCOther(const Token& other);
    void TakeArrayDeclarator(const Token& other);
    void TakeArrayOpening(const Token& other, std::size_t from);
    bool StepCArray(std::uint8_t*& out);
    // A line or the text ends at a C stage: fine, or refused.
    void EndCLine(const Token& at, bool textEnds);
    // The checks at the end of a statement.
    void EndStatement() const;
    [[noreturn]] void FailWord() const;  // AfterWord's word is unknown
    [[noreturn]] void FailNoByte(const Token& at) const;
    // The size and order of the values of a directive `word` at `token`;
    // refuses one whose meaning the format does not settle.
    void TakeValues(const Token& token);

    ReadFormat format_;
    // The syntax's own word and long directives, without their spaces,
    // with the size and order they give; empty names where it has none.
    struct OwnDirective {
        std::string_view name;
        std::uint8_t size = 1;
        bool big = false;
    };
    std::array<OwnDirective, 4> own_{};
    DbLexer lexer_;
    Stage stage_ = Stage::LineStart;
    std::uint8_t valueSize_ = 1;  // the bytes of each of the operands' values
    bool bigEndian_ = false;
    bool cWord_ = false;   // the line's first word can start a definition of C
    bool braced_ = false;  // CArray: inside the braces of an initializer, not bare values
    std::string cType_;    // the type words of the definition, without its qualifiers
    std::uint64_t braceLine_ = 0, braceColumn_ = 0;
    bool indented_ = false;  // the line's first word did not start it
    bool afterComma_ = false;
    std::array<char, kMaxKeywordSize> directive_{};  // as written, for "expected a byte after"
    std::uint8_t directiveSize_ = 0;
    std::string word_;  // AfterWord's word, for its message
    std::uint64_t wordLine_ = 0, wordColumn_ = 0;
};

}  // namespace orvant
