#include "core/DbReader.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvant {
namespace {

// `head` without its spaces: a directive as a word.
std::string_view Trimmed(std::string_view head) {
    while (!head.empty() && (head.front() == '\t' || head.front() == ' '))
        head.remove_prefix(1);
    while (!head.empty() && (head.back() == '\t' || head.back() == ' '))
        head.remove_suffix(1);
    return head;
}

bool SameInAnyCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool IsQualifier(std::string_view word) {
    return word == "static" || word == "const" || word == "volatile" || word == "extern";
}

// The element types whose arrays hold bytes.
bool IsByteType(std::string_view type) {
    return type == "unsigned char" || type == "uint8_t" || type == "char" || type == "signed char" ||
           type == "int8_t";
}

// The syntaxes whose own word or long directive is `directive`, stored
// little-endian: "db, nasm or masm". Naming one settles that directive's order.
std::string LittleSyntaxesOf(std::string_view directive) {
    std::vector<std::string_view> names;
    for (const Syntax& syntax : Syntaxes())
        if (syntax.order == WordOrder::Little &&
            (SameInAnyCase(Trimmed(syntax.wordHead), directive) || SameInAnyCase(Trimmed(syntax.longHead), directive)))
            names.push_back(syntax.name);
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ").append(names[i]);
    return list;
}

}  // namespace

DbLineReader::DbLineReader(const ReadFormat& format) : format_(format) {
    // The syntax's own directives, found once: what it writes, it reads.
    if (const Syntax* const syntax = format.syntax) {
        const bool rowBig = syntax->order == WordOrder::Target && format.endian == Endian::Big;
        own_ = {{{Trimmed(syntax->wordHead), 2, rowBig},
                 {Trimmed(syntax->longHead), 4, rowBig},
                 {Trimmed(syntax->bigWordHead), 2, true},
                 {Trimmed(syntax->bigLongHead), 4, true}}};
    }
}

void DbLineReader::TakeValues(const Token& token) {
    const std::string_view word = token.text;
    const Directive& directive = *DirectiveOf(word);
    const Syntax* const syntax = format_.syntax;
    const bool targetBig = format_.endian == Endian::Big;
    for (const OwnDirective& own : own_)
        if (!own.name.empty() && SameInAnyCase(own.name, word)) {
            valueSize_ = own.size;
            bigEndian_ = own.big;
            return;
        }
    valueSize_ = directive.size;
    const auto quoted = [&] { return QuotedToken(word); };
    if (!directive.row.empty() && !(syntax && syntax->name == directive.row))
        lexer_.Fail(token.at, quoted() + " " + std::string(directive.why) + ": read it with --syntax " +
                                  std::string(directive.row) +
                                  (directive.order == ValueOrder::Target ? " and the target's byte order" : "") +
                                  " where that is meant");
    switch (directive.order) {
        case ValueOrder::Little:
        case ValueOrder::Big:
            bigEndian_ = directive.order == ValueOrder::Big;
            return;
        case ValueOrder::Processor:
            // A syntax of little-endian processors settles it, as it does
            // for its own directives.
            if (syntax && syntax->order == WordOrder::Little) {
                bigEndian_ = false;
                return;
            }
            if (format_.endian == Endian::Unsaid)
                lexer_.Fail(token.at, quoted() + " " + std::string(directive.why) +
                                          ": say which with --big-endian or --little-endian, or read it with "
                                          "--syntax " +
                                          LittleSyntaxesOf(word) + " where their assemblers are meant");
            bigEndian_ = targetBig;
            return;
        case ValueOrder::Target:
            if (format_.endian == Endian::Unsaid && !(syntax && syntax->name == directive.row))
                lexer_.Fail(token.at, quoted() + " " + std::string(directive.why) +
                                          ": say which with --big-endian or --little-endian");
            bigEndian_ = targetBig;
            return;
    }
}

void DbLineReader::FailWord() const { throw DataLineError(wordLine_, wordColumn_, "unknown directive " + word_); }

void DbLineReader::FailNoByte(const Token& at) const {
    const std::string_view directive(directive_.data(), directiveSize_);
    lexer_.Fail(at.at, "expected a byte after \"" + std::string(afterComma_ ? "," : directive) + "\"");
}

void DbLineReader::EndStatement() const {
    // An indented word alone is an instruction or a directive, not a label.
    if (stage_ == Stage::AfterWord && indented_)
        FailWord();
    if (stage_ == Stage::DefName || stage_ == Stage::DefEquals)
        throw DataLineError(wordLine_, wordColumn_, "expected NAME EQU VALUE after " + word_);
}

void DbLineReader::TakeWord(const Token& token) {
    const std::string_view word = token.text;
    // def NAME EQU VALUE: a constant. ("def db 1" is data after a label.)
    if (stage_ == Stage::DefName && token.keyword != Keyword::Byte && token.keyword != Keyword::Value &&
        DbLexer::IsLabel(word, false)) {
        stage_ = Stage::DefEquals;
        return;
    }
    if (stage_ == Stage::DefEquals && token.keyword == Keyword::Equ) {
        stage_ = Stage::Rest;
        return;
    }
    if (TakeCWord(token))
        return;
    if (token.keyword == Keyword::Byte || token.keyword == Keyword::Value) {
        if (token.keyword == Keyword::Value) {
            TakeValues(token);
        } else {
            valueSize_ = 1;
            bigEndian_ = false;
        }
        // Kept as written; every directive fits.
        directiveSize_ = static_cast<std::uint8_t>(std::min(word.size(), directive_.size()));
        std::copy_n(word.data(), directiveSize_, directive_.data());
        afterComma_ = false;
        stage_ = Stage::Operand;
        return;
    }
    if (stage_ == Stage::LineStart) {
        indented_ = token.indented;
        // A C type word may start a definition; its type words are kept.
        cWord_ = token.keyword == Keyword::CType;
        cType_ = cWord_ && !IsQualifier(word) ? std::string(word) : std::string();
        if (token.next == ':' && DbLexer::IsLabel(word, true)) {  // NAME: or NAME::
            stage_ = Stage::LabelColon;
            return;
        }
        if (token.keyword == Keyword::DotEqu) {  // .set NAME, VALUE
            stage_ = Stage::Rest;
            return;
        }
        if (token.keyword == Keyword::Def) {
            word_ = QuotedToken(word);
            wordLine_ = lexer_.Line();
            wordColumn_ = lexer_.ColumnAt(token.at);
            stage_ = Stage::DefName;
            return;
        }
        if (DbLexer::IsLabel(word, false)) {
            if (token.next == '=') {
                stage_ = Stage::Rest;
                return;
            }
            word_ = QuotedToken(word);
            wordLine_ = lexer_.Line();
            wordColumn_ = lexer_.ColumnAt(token.at);
            stage_ = Stage::AfterWord;
            return;
        }
    } else if (token.keyword == Keyword::Equ || token.keyword == Keyword::DotEqu) {
        stage_ = Stage::Rest;
        return;
    }
    // Two words: an indented first one is the directive ("\tld a, 5"); one
    // at the start of the line is a label ("font nop").
    if (stage_ == Stage::AfterWord && indented_)
        FailWord();
    lexer_.Fail(token.at, word, "unknown directive " + QuotedToken(word));
}

void DbLineReader::TakeOther(const Token& token) {
    if (TakeCOther(token))
        return;
    if (stage_ == Stage::AfterOperand)
        lexer_.Fail(token.at, token.text, "cannot read " + QuotedToken(token.text) + " as a byte");
    if (!token.wordStart) {
        if (token.text.front() == '=' && stage_ != Stage::LineStart && stage_ != Stage::DefName) {
            stage_ = Stage::Rest;  // NAME = VALUE
            return;
        }
        if (stage_ == Stage::AfterWord)
            FailWord();  // "org $100": the word before is the directive
    }
    lexer_.Fail(token.at, token.text, "unknown directive " + QuotedToken(token.text));
}

bool DbLineReader::TakeCWord(const Token& token) {
    const std::string_view word = token.text;
    // "static const": the line's first word starts a definition.
    if (stage_ == Stage::AfterWord && cWord_ && (token.keyword == Keyword::CType || token.keyword == Keyword::None)) {
        stage_ = Stage::CDecl;
    } else if (stage_ == Stage::CAfterSemicolon) {
        lexer_.Fail(token.at, word, "put each definition of C on a line of its own, not " + QuotedToken(word));
    } else if (stage_ != Stage::CDecl) {
        return false;
    }
    if (token.keyword == Keyword::Byte || token.keyword == Keyword::Value)
        lexer_.Fail(token.at, word, "unknown directive " + QuotedToken(word));
    // Type words; the name is the last word, before "=" or its "[".
    if (token.keyword == Keyword::CType && !IsQualifier(word)) {
        if (!cType_.empty())
            cType_ += ' ';
        cType_ += word;
    }
    return true;
}

void DbLineReader::TakeArrayDeclarator(const Token& token) {
    // NAME[], NAME[16], [] after the name; "=" and "{" may follow at once.
    const std::string_view text = token.text;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos)
        lexer_.Fail(token.at, text, "cannot read " + QuotedToken(text) + " in a definition of C");
    if (!IsByteType(cType_))
        lexer_.Fail(token.at, text,
                    "an array of \"" + cType_ +
                        "\": only arrays of bytes (unsigned char, uint8_t) are read, whose values are the bytes");
    braceLine_ = lexer_.Line();
    braceColumn_ = lexer_.ColumnAt(token.at);
    braced_ = true;
    stage_ = Stage::CArrayEquals;
    TakeArrayOpening(token, close + 1);
}

void DbLineReader::TakeArrayOpening(const Token& token, std::size_t from) {
    // "=", "{" or "={", and the values that may follow the "{" at once.
    const std::string_view text = token.text;
    std::string_view rest = text.substr(from);
    if (stage_ == Stage::CArrayEquals && rest.starts_with('=')) {
        rest.remove_prefix(1);
        stage_ = Stage::CArrayOpen;
    }
    if (stage_ == Stage::CArrayOpen && rest.starts_with('{')) {
        rest.remove_prefix(1);
        stage_ = Stage::CArray;
        afterComma_ = false;
    }
    if (stage_ != Stage::CArray && !rest.empty())
        lexer_.Fail(token.at, text, "expected \"= {\" after the array's name, not " + QuotedToken(text));
    lexer_.Take(token, text.size() - rest.size());
}

bool DbLineReader::TakeCOther(const Token& token) {
    const std::string_view text = token.text;
    switch (stage_) {
        case Stage::LineStart:
            if (text == "#include") {
                lexer_.Take(token);
                stage_ = Stage::Include;
                return true;
            }
            // Values without a directive: the inside of an initializer.
            if ((text.front() >= '0' && text.front() <= '9') || text.front() == '-') {
                if (!format_.syntax || format_.syntax->name != "c")
                    lexer_.Fail(token.at, text,
                                "a line of bare values is the inside of an initializer of C, whose element type is "
                                "not known here: read it with --syntax c if the array holds bytes");
                braced_ = false;
                afterComma_ = false;
                stage_ = Stage::CArray;
                return true;
            }
            return false;
        case Stage::Include:
            if (!text.starts_with('<'))
                lexer_.Fail(token.at, text,
                            "\"#include\" of a file of data: its bytes are not read here; read that file itself");
            stage_ = Stage::Rest;
            return true;
        case Stage::AfterWord:
            if (!cWord_)
                return false;
            stage_ = Stage::CDecl;
            [[fallthrough]];
        case Stage::CDecl:
            if (text.front() == '=' || text.front() == '*') {
                stage_ = Stage::CValue;  // a scalar or a pointer: no data
                return true;
            }
            TakeArrayDeclarator(token);
            return true;
        case Stage::CArrayEquals:
        case Stage::CArrayOpen: {
            const Stage before = stage_;
            TakeArrayOpening(token, 0);
            if (stage_ == before)
                lexer_.Fail(token.at, text, "expected \"= {\" after the array's name, not " + QuotedToken(text));
            return true;
        }
        case Stage::CAfterItem:
            if (text.front() != '}')
                lexer_.Fail(token.at, text, "expected \",\" or \"}\" before " + QuotedToken(text));
            lexer_.Take(token);
            stage_ = Stage::CAfterClose;
            return true;
        case Stage::CAfterClose:
            lexer_.Fail(token.at, text, "expected \";\" after \"}\", not " + QuotedToken(text));
        case Stage::CAfterSemicolon:
            lexer_.Fail(token.at, text, "put each definition of C on a line of its own, not " + QuotedToken(text));
        default:
            return false;
    }
}

void DbLineReader::EndCLine(const Token& at, bool textEnds) {
    switch (stage_) {
        case Stage::CAfterItem:
            if (textEnds && braced_)
                throw DataLineError(braceLine_, braceColumn_, "the array's \"{\" is not closed");
            if (textEnds)
                stage_ = Stage::LineStart;
            return;  // the next line goes on with the values
        case Stage::CAfterSemicolon:
            stage_ = Stage::LineStart;
            return;
        case Stage::CDecl:
        case Stage::CArrayEquals:
        case Stage::CArrayOpen:
            lexer_.Fail(at.at, "the definition of C goes on past its line: write it up to its \"{\" or \";\" on one "
                               "line");
        case Stage::CAfterClose:
            lexer_.Fail(at.at, "expected \";\" after \"}\" on its line");
        case Stage::CValue:
            lexer_.Fail(at.at, "expected \";\" at the end of the definition, on its line");
        case Stage::Include:
            lexer_.Fail(at.at, "expected a header's name after \"#include\"");
        default:
            return;
    }
}

bool DbLineReader::StepCArray(std::uint8_t*& out) {
    const Token list = lexer_.Operands(out, 1, false, true);
    afterComma_ |= list.afterComma;
    switch (list.kind) {
        case TokenKind::NeedMore:
            return false;
        case TokenKind::Comma:  // ",," or "{,"
            directiveSize_ = 1;
            directive_[0] = '{';
            FailNoByte(list);
        case TokenKind::Close:
            stage_ = Stage::CAfterClose;
            return true;
        case TokenKind::ListEnd:
            stage_ = Stage::CAfterItem;
            return true;
        case TokenKind::LineEnd:
            // After a comma the values go on; after a value a comma or "}" is due.
            if (!list.operandDue)
                stage_ = Stage::CAfterItem;
            return true;
        default:  // the end of the text
            if (braced_)
                throw DataLineError(braceLine_, braceColumn_, "the array's \"{\" is not closed");
            stage_ = Stage::LineStart;
            return false;
    }
}

bool DbLineReader::Step(std::uint8_t*& out) {
    if (stage_ == Stage::Operand) {
        const Token list = lexer_.Operands(out, valueSize_, bigEndian_);
        afterComma_ |= list.afterComma;
        if (list.operandDue && list.kind != TokenKind::NeedMore)
            FailNoByte(list);  // the line, the text or a comma where a byte is due
        switch (list.kind) {
            case TokenKind::NeedMore:
                return false;
            case TokenKind::ListEnd:
                stage_ = Stage::AfterOperand;
                return true;
            case TokenKind::LineEnd:
                lexer_.AfterStatement();
                stage_ = Stage::LineStart;
                return true;
            default:
                stage_ = Stage::LineStart;
                return false;  // the end of the text
        }
    }
    if (stage_ == Stage::CArray)
        return StepCArray(out);
    Expect expect = Expect::Statement;
    if (stage_ == Stage::LabelColon)
        expect = Expect::Colon;
    else if (stage_ == Stage::AfterOperand || stage_ == Stage::CAfterItem)
        expect = Expect::Separator;
    else if (stage_ == Stage::Rest)
        expect = Expect::Rest;
    else if (stage_ == Stage::CAfterClose)
        expect = Expect::Semicolon;
    else if (stage_ == Stage::CValue)
        expect = Expect::CValue;
    const Token token = lexer_.Next(expect);
    switch (token.kind) {
        case TokenKind::NeedMore:
            return false;
        case TokenKind::End:
            EndStatement();
            EndCLine(token, true);
            return false;
        case TokenKind::LineEnd:
            EndStatement();
            EndCLine(token, false);
            if (stage_ == Stage::CAfterItem)
                return true;  // an initializer goes on
            if (stage_ != Stage::LineStart)
                lexer_.AfterStatement();
            stage_ = Stage::LineStart;
            return true;
        case TokenKind::Semicolon:
            stage_ = Stage::CAfterSemicolon;
            return true;
        case TokenKind::Close:
            break;  // only from Operands
        case TokenKind::Word:
            TakeWord(token);
            return true;
        case TokenKind::Colon:
            stage_ = Stage::AfterLabel;
            return true;
        case TokenKind::Comma:
            stage_ = stage_ == Stage::CAfterItem ? Stage::CArray : Stage::Operand;
            afterComma_ = true;
            return true;
        case TokenKind::Other:
            TakeOther(token);
            return true;
        case TokenKind::ListEnd:
            break;  // only from Operands
    }
    return true;
}

std::uint8_t* DbLineReader::Read(std::string_view text, std::uint8_t* out) {
    lexer_.Read(text, [&] {
        while (Step(out)) {
        }
    });
    return out;
}

std::uint8_t* DbLineReader::Finish(std::uint8_t* out) {
    lexer_.Finish([&] {
        while (Step(out)) {
        }
    });
    stage_ = Stage::LineStart;
    return out;
}

}  // namespace orvant
