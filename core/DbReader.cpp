#include "core/DbReader.h"

#include <algorithm>

namespace orvant {
namespace {

// `head` without its spaces, in lower case: a directive as a word.
bool HeadIs(std::string_view head, std::string_view word) {
    while (!head.empty() && (head.front() == '\t' || head.front() == ' '))
        head.remove_prefix(1);
    while (!head.empty() && (head.back() == '\t' || head.back() == ' '))
        head.remove_suffix(1);
    return !head.empty() && std::ranges::equal(head, word, {}, {}, [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    });
}

}  // namespace

void DbLineReader::TakeValues(const Token& token) {
    const std::string_view word = token.text;
    const ValueDirective& directive = *ValueDirectiveOf(word);
    const Syntax* const syntax = format_.syntax;
    const bool targetBig = format_.endian == Endian::Big;
    // The syntax's own directives: what it writes, it reads.
    if (syntax) {
        struct Own {
            std::string_view head;
            std::uint8_t size;
            bool big;
        };
        const bool rowBig = syntax->order == WordOrder::Target && targetBig;
        const Own own[] = {{syntax->wordHead, 2, rowBig},
                           {syntax->longHead, 4, rowBig},
                           {syntax->bigWordHead, 2, true},
                           {syntax->bigLongHead, 4, true}};
        for (const Own& o : own)
            if (HeadIs(o.head, word)) {
                valueSize_ = o.size;
                bigEndian_ = o.big;
                return;
            }
    }
    valueSize_ = directive.size;
    const std::string quoted = QuotedToken(word);
    if (!directive.row.empty() && !(syntax && syntax->name == directive.row))
        lexer_.Fail(token.at, quoted + " " + std::string(directive.why) + ": read it with --syntax " +
                                  std::string(directive.row) +
                                  (directive.order == ValueOrder::Target ? " and the target's byte order" : "") +
                                  " where that is meant");
    switch (directive.order) {
        case ValueOrder::Little:
        case ValueOrder::Big:
            bigEndian_ = directive.order == ValueOrder::Big;
            return;
        case ValueOrder::Target:
            if (format_.endian == Endian::Unsaid && !(syntax && syntax->name == directive.row))
                lexer_.Fail(token.at, quoted + " " + std::string(directive.why) +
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
    Expect expect = Expect::Statement;
    if (stage_ == Stage::LabelColon)
        expect = Expect::Colon;
    else if (stage_ == Stage::AfterOperand)
        expect = Expect::Separator;
    else if (stage_ == Stage::Rest)
        expect = Expect::Rest;
    const Token token = lexer_.Next(expect);
    switch (token.kind) {
        case TokenKind::NeedMore:
            return false;
        case TokenKind::End:
            EndStatement();
            return false;
        case TokenKind::LineEnd:
            EndStatement();
            if (stage_ != Stage::LineStart)
                lexer_.AfterStatement();
            stage_ = Stage::LineStart;
            return true;
        case TokenKind::Word:
            TakeWord(token);
            return true;
        case TokenKind::Colon:
            stage_ = Stage::AfterLabel;
            return true;
        case TokenKind::Comma:
            stage_ = Stage::Operand;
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
