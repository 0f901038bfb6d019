#include "core/DbReader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/DbLiterals.h"

namespace orvant {
namespace {

// `head` without its spaces: a directive as a word.
std::string_view Trimmed(std::string_view head) {
    // Only tabs and spaces go, and a head of nothing else comes back empty. The result is a view
    // into the caller's characters, so it lives no longer than they do.
    while (!head.empty() && (head.front() == '\t' || head.front() == ' '))
        head.remove_prefix(1);
    while (!head.empty() && (head.back() == '\t' || head.back() == ' '))
        head.remove_suffix(1);
    return head;
}

// The syntaxes whose own word or long directive is `directive`, stored
// little-endian: "db, nasm or masm". Naming one settles that directive's order.
std::string LittleSyntaxesOf(std::string_view directive) {
    std::vector<std::string_view> names;
    for (const Syntax& syntax : Syntaxes())
        if (syntax.order == WordOrder::Little &&
            (SameInAnyCase(Trimmed(syntax.wordHead), directive) || SameInAnyCase(Trimmed(syntax.longHead), directive)))
            names.push_back(syntax.name);
    return Alternatives(names);
}

// The GNU as targets of one byte order, as a hint names them: "--target
// x86, arm or m68k".
std::string TargetsOfOneOrder() {
    std::vector<std::string_view> names;
    for (const GasTarget& target : kGasTargets)
        if (target.order != Endian::Unsaid)
            names.push_back(target.name);
    return ", or name a target of one order with --target " + Alternatives(names);
}

// The syntaxes whose assemblers fill `space` with zeros: "db or dasm".
std::string ZeroSyntaxesOf(const SpaceDirective& space) {
    return SyntaxesWhere([&](const Syntax& syntax) { return FillsWithZeros(space, syntax); });
}

// The syntaxes that hold `word` as their own directive: "ca65".
std::string OwnersOf(std::string_view word) {
    return SyntaxesWhere([&](const Syntax& syntax) { return HoldsAsOwn(syntax, word); });
}

// A directive that makes bytes: a byte or word list, or DASM's "hex" (which
// only some places take).
bool IsData(const Token& token, bool hex = true) {
    return token.kind == tok::kWord && (token.keyword == Keyword::Byte || token.keyword == Keyword::Value ||
                                        (hex && (token.keyword == Keyword::Hex || token.keyword == Keyword::Space)));
}

// A directive that defines a string constant after a name: EQUS.
bool IsEquate(const Token& token) {
    return token.kind == tok::kWord && token.keyword == Keyword::Byte && DirectiveOf(token.text)->equate;
}

// The most bytes one space directive gives: more is refused, as no data
// table holds it and a slip of a digit would write gigabytes.
constexpr std::uint32_t kMaxSpace = std::uint32_t{1} << 24;

// How the assemblers that `format` names read comments and statements.
LexRules RulesOf(const ReadFormat& format) {
    // Told nothing: ";" is a comment, and refuses what GNU as would read
    // as a statement after it; "//" is a comment.
    if (!format.syntax)
        return {.checkSeparator = true};
    const Syntax& syntax = *format.syntax;
    LexRules rules{.lineComments = syntax.lineComments,
                   .startComments = syntax.startComments,
                   .gasNamed = syntax.targets,
                   .digitSeparators = syntax.digitSeparators,
                   .escapes = syntax.escapes,
                   .backquotes = syntax.backquotes,
                   .ampersand = syntax.ampersand};
    // A row whose assemblers read comments by their target: the target's,
    // or untold, a ";" that refuses what a separator would start.
    if (syntax.targets) {
        if (const GasTarget* const target = format.target) {
            rules.lineComments = target->lineComments;
            rules.separator = target->separator;
            rules.slashSlash = target->slashSlash;
        } else {
            rules.checkSeparator = true;
        }
    }
    return rules;
}

}  // namespace

DbLineReader::DbLineReader(TextSource& source, ByteSink& sink, const ReadFormat& format)
    : format_(format), lexer_(source, sink, RulesOf(format)) {
    // A GNU as target of one byte order settles it, unless told otherwise.
    if (format_.endian == Endian::Unsaid && format_.target && format_.syntax && format_.syntax->targets)
        format_.endian = format_.target->order;
    // The directive whose odd lines an assembler pads: the told syntax's,
    // or untold, any syntax's.
    for (const Syntax& syntax : Syntaxes())
        if (syntax.evenPerLine && (!format.syntax || format.syntax == &syntax)) {
            padHead_ = Trimmed(syntax.head);
            padDirective_ = DirectiveOf(padHead_);
        }
    // The syntax's own directives, found once: what it writes, it reads.
    if (const Syntax* const syntax = format.syntax) {
        // A row of the target's order (GNU as, DASM) settles no order: its
        // words are high byte first on the 68000, MIPS, PowerPC and 6803.
        const bool rowBig = syntax->order == WordOrder::Target && format_.endian == Endian::Big;
        const bool unsaid = syntax->order == WordOrder::Target && format_.endian == Endian::Unsaid;
        own_[0] = {Trimmed(syntax->wordHead), 2, rowBig, unsaid};
        own_[1] = {Trimmed(syntax->longHead), 4, rowBig, unsaid};
        own_[2] = {Trimmed(syntax->bigWordHead), 2, true};
        own_[3] = {Trimmed(syntax->bigLongHead), 4, true};
    }
}

void DbLineReader::Read() {
    try {
        // Each line begins only while bytes are wanted.
        do
            StopIfEnough();
        while (Line());
    } catch (const StopReading&) {
        // The sink has all it wants, or the bytes wanted are read.
    }
    lexer_.Flush();
}

DbLineReader::Mark DbLineReader::MarkOf(const Token& token) const {
    // Line() is the lexer's current line, so a mark has to be made before the next token is read,
    // or it could name a later line. The quoted text is a copy and stays valid afterwards.
    return {lexer_.Line(), lexer_.ColumnAt(token.at), QuotedToken(token.text)};
}

DbLineReader::Word DbLineReader::WordOf(const Token& token) const {
    return {std::string(token.text), token.keyword, MarkOf(token)};
}

void DbLineReader::FailAt(const Mark& mark, const std::string& message) {
    throw DataLineError(mark.line, mark.column, message);
}

std::string DbLineReader::UnknownDirective(std::string_view word) const {
    // A directive that makes no bytes to some assemblers: name them.
    std::string rows;
    std::size_t count = 0;
    for (const Syntax& syntax : Syntaxes())
        if (MakesNoBytes(syntax, word) && &syntax != format_.syntax) {
            rows.append(count == 0 ? "" : " or ").append(syntax.name);
            ++count;
        }
    if (count == 0)
        return "unknown directive " + QuotedToken(word);
    return "unknown directive " + QuotedToken(word) + ": it makes no bytes to the assemblers of " +
           (count == 1 ? "the " + rows + " syntax" : "the syntaxes " + rows) + ": read it with --syntax " + rows +
           " where that is meant";
}

void DbLineReader::Unknown(const Token& token) const {
    if (token.kind == tok::kWord)
        lexer_.Fail(token.at, token.text, UnknownDirective(token.text));
    // Punctuation tokens are reported by the whole run of characters at their place, so the
    // message shows what stands in the text and not a single sign.
    const std::string_view text = token.kind == tok::kOther ? token.text : lexer_.RunAt(token.at);
    lexer_.Fail(token.at, text, "unknown directive " + QuotedToken(text));
}

void DbLineReader::Expected(const Token& token, std::string_view what, std::string_view atEnd) const {
    if (Ends(token))
        lexer_.Fail(token.at, "expected " + std::string(what) + std::string(atEnd));
    const std::string_view run = token.kind == tok::kWord ? token.text : lexer_.RunAt(token.at);
    lexer_.Fail(token.at, run, "expected " + std::string(what) + ", not " + QuotedToken(run));
}

void DbLineReader::Check(const Token& token, int kind, std::string_view what, std::string_view atEnd) const {
    if (token.kind != kind)
        Expected(token, what, atEnd);
}

bool DbLineReader::TestNext(Token& token, int kind, Expect expect) {
    if (token.kind != kind)
        return false;
    token = lexer_.Next(expect);
    return true;
}

// "expected "}" (to close "{" at 1:34)": the opening's place, since the
// closing may be missing many lines below it.
void DbLineReader::Unclosed(const Token& token, int closer, int opener, const Mark& open,
                            std::string_view atEnd) const {
    lexer_.Fail(token.at, std::string("expected \"") + static_cast<char>(closer) + "\" (to close \"" +
                              static_cast<char>(opener) + "\" at " + std::to_string(open.line) + ":" +
                              std::to_string(open.column) + ")" + (Ends(token) ? std::string(atEnd) : ""));
}

void DbLineReader::CheckMatch(const Token& token, int closer, int opener, const Mark& open,
                              std::string_view atEnd) const {
    if (token.kind != closer)
        Unclosed(token, closer, opener, open, atEnd);
}

void DbLineReader::CheckEnd(const Token& token, std::string_view after) const {
    if (!Ends(token))
        Expected(token, "the line's end after " + std::string(after));
}

void DbLineReader::FailNoByte(const Token& at, std::string_view after) const {
    lexer_.Fail(at.at, "expected a byte after \"" + std::string(after) + "\"");
}

// Gives the handlers their return value: false at the end of the text, which stops the loop in
// Read, and true after a line end, once the lexer has been told that the statement is over.
bool DbLineReader::EndOf(const Token& end) {
    if (end.kind == tok::kEnd)
        return false;
    lexer_.AfterStatement();
    return true;
}

// line: [label] [directive operands | equate] {":" statement} end
bool DbLineReader::Line() { return Begin(lexer_.Next(Expect::Statement)); }

bool DbLineReader::Begin(const Token& token) {
    switch (token.kind) {
        case tok::kEnd:
            return false;
        case tok::kLineEnd:
            return true;  // blank, or a comment
        case tok::kWord:
            return Statement(token);
        case '#':
            return Preprocessor(token);
        case ':':
            return AnonymousLabel(token);
        case tok::kOther:
            if (DbLexer::AnonymousRun(token.text))
                return AnonymousLabel(token);
            // "10$:", a local label of sdas.
            if (DbLexer::IsNumberLabel(token.text)) {
                const Mark mark = MarkOf(token);
                lexer_.Take(token);
                if (lexer_.Next(Expect::Statement).kind == ':')
                    return AfterLabel();
                FailAt(mark, "unknown directive " + mark.quoted);
            }
            // Values without a directive: the inside of an initializer.
            if (DbLexer::StartsValue(token.text)) {
                if (!format_.syntax || !format_.syntax->bareValues)
                    lexer_.Fail(token.at, token.text,
                                "a line of bare values is the inside of an initializer of C, whose element type is "
                                "not known here: read it with --syntax c if the array holds bytes");
                element_ = 1;
                bigElements_ = false;
                return CValues(lexer_.Operands(1, false, true), false, {});
            }
            [[fallthrough]];
        default:
            Unknown(token);
    }
}

// ":" (ca65), "+", "++", "-" (ACME and 64tass), then a statement.
bool DbLineReader::AnonymousLabel(const Token& token) {
    const char c = token.kind == ':' ? ':' : DbLexer::AnonymousRun(token.text);
    const auto has = [&](const Syntax& syntax) {
        return syntax.anonymousLabels.find(c) != std::string_view::npos;
    };
    const Mark mark = MarkOf(token);
    if (!(format_.syntax && has(*format_.syntax))) {
        std::string whose;
        for (const Syntax& syntax : Syntaxes())
            if (has(syntax))
                whose.append(whose.empty() ? "" : " and ").append(syntax.anonymousWhose);
        FailAt(mark, mark.quoted + " at the start of a line is an anonymous label to " + whose +
                         ", and no label to others: read it with --syntax " + SyntaxesWhere(has) +
                         " where that is meant");
    }
    if (token.kind != ':')
        lexer_.Take(token);
    return AfterLabel();
}

// An alignment: read where it adds nothing, and refused elsewhere.
bool DbLineReader::Align(const Token& directive) {
    const Word align = WordOf(directive);
    const Mark& mark = align.mark;
    const Token token = lexer_.Next(Expect::Statement);
    if (Ends(token))
        Expected(token, "an alignment after " + mark.quoted);
    const std::string_view run = lexer_.RunAt(token.at);
    const std::string written = align.text + " " + std::string(run);
    std::uint32_t value = 0;
    const bool number = DbLexer::ReadCount(run, 0xFFFFFFFF, value);
    if (token.kind == tok::kOther)
        lexer_.Take(token);
    // The syntaxes, and the targets of the row that reads by targets, to
    // whose assemblers it adds nothing.
    std::vector<std::string_view> rows, targets;
    const Syntax* targetRow = nullptr;
    for (const AlignDirective& row : kAlignDirectives) {
        if (!SameInAnyCase(row.name, align.text) || !number || row.nothing != value)
            continue;
        if (AlignsToNothing(row, format_.syntax, format_.target)) {
            const Token end = lexer_.Next(Expect::Statement);
            CheckEnd(end, QuotedToken(written));
            return EndOf(end);
        }
        for (const Syntax& syntax : Syntaxes()) {
            if (AlignsToNothing(row, &syntax))
                rows.push_back(syntax.name);
            if (syntax.targets)
                for (const GasTarget& target : kGasTargets)
                    if (AlignsToNothing(row, &syntax, &target) && !AlignsToNothing(row, &syntax)) {
                        targets.push_back(target.name);
                        targetRow = &syntax;
                    }
        }
    }
    const bool toldTargets = format_.syntax && format_.syntax->targets;
    const std::string onTargets = "GNU as on " + AllOf(targets);
    if (toldTargets && !format_.target && !targets.empty())
        FailAt(mark, QuotedToken(written) + " adds nothing to " + onTargets +
                         ", and pads to other sizes on other targets: read it with --target " + Alternatives(targets) +
                         " where that is meant");
    // Told the target, the syntax's assemblers pad it.
    if (!(toldTargets && format_.target) && (!rows.empty() || !targets.empty())) {
        std::string whose, hint;
        if (!rows.empty()) {
            whose = "the assemblers of " + Alternatives(rows);
            hint = "--syntax " + Alternatives(rows);
        }
        if (!targets.empty()) {
            whose += (whose.empty() ? "" : " and to ") + onTargets;
            hint += (hint.empty() ? "--syntax " : ", or --syntax ") + std::string(targetRow->name) + " --target " +
                    Alternatives(targets) + (rows.empty() ? "" : ",");
        }
        FailAt(mark, QuotedToken(written) + " adds nothing to " + whose +
                         ", and pads to other sizes to others: read it with " + hint + " where that is meant");
    }
    FailAt(mark, QuotedToken(written) +
                     " pads to an address that the text does not settle; only an alignment "
                     "that adds nothing is read");
}

bool DbLineReader::Statement(const Token& word) {
    if (IsData(word))
        return Data(word);
    if (word.next == ':' && DbLexer::IsLabel(word.text, true)) {  // NAME: or NAME::
        lexer_.Next(Expect::Statement);
        return AfterLabel();
    }
    if ((word.indented || DbLexer::Dotted(word.text)) &&
        std::any_of(std::begin(kAlignDirectives), std::end(kAlignDirectives),
                    [&](const AlignDirective& align) { return SameInAnyCase(align.name, word.text); }))
        return Align(word);
    if (format_.syntax && MakesNoBytes(*format_.syntax, word.text))  // .section .rodata, .globl font
        return Rest();
    if (word.keyword == Keyword::DotEqu)  // .set NAME, VALUE
        return Rest();
    if (word.keyword == Keyword::Def)
        return Def(word);
    if (DbLexer::Dotted(word.text) && DbLexer::IsLabel(word.text, true) && word.keyword == Keyword::None) {
        // ".font EQUB 1": a label of BBC BASIC, where a data directive
        // follows; anything else makes it a directive.
        // Alone at a line's start, a local label where the syntax has them
        // (RGBDS's ".loop").
        const Mark mark = MarkOf(word);
        const bool alone = !word.indented;
        const auto has = [](const Syntax& syntax) { return syntax.dotLabels; };
        const std::string message = UnknownDirective(word.text);
        const Token next = lexer_.Next(Expect::Statement);
        if (IsData(next, false))
            return Data(next);
        if (alone && Ends(next)) {
            if (format_.syntax && has(*format_.syntax))
                return EndOf(next);
            const bool hinted = message.find("--syntax") != std::string::npos;
            FailAt(mark, message + (hinted ? "; " : ": ") + "alone at a line's start it is a local label to the assemblers of " +
                             SyntaxesWhere(has) + ": read it with --syntax " + SyntaxesWhere(has) +
                             " where that is meant");
        }
        FailAt(mark, message);
    }
    if (!DbLexer::IsLabel(word.text, false))
        Unknown(word);
    return AfterWord(word);
}

bool DbLineReader::AfterLabel() {
    const Token token = lexer_.Next(Expect::Statement);
    switch (token.kind) {
        case tok::kEnd:
        case tok::kLineEnd:
            return EndOf(token);
        case '=':
            return Rest();
        case tok::kWord:
            if (IsData(token) && !IsEquate(token))
                return Data(token);
            if (token.keyword == Keyword::Equ || token.keyword == Keyword::DotEqu)
                return Rest();
            [[fallthrough]];
        default:
            Unknown(token);
    }
}

bool DbLineReader::AfterWord(const Token& word) {
    // A word without a colon: a label, or an instruction or directive that
    // is not data. An indented one is the directive ("\tld a, 5"); one at
    // the start of the line a label ("font nop").
    const bool indented = word.indented;
    const bool cType = StartsDefinition(word);
    // A definition of C reads its first word again, past the next token.
    const Word first = cType ? WordOf(word) : Word{{}, Keyword::None, MarkOf(word)};
    const Mark& mark = first.mark;
    const Token token = lexer_.Next(Expect::Statement);
    switch (token.kind) {
        case tok::kEnd:
        case tok::kLineEnd:
            if (indented)
                FailAt(mark, "unknown directive " + mark.quoted);
            return EndOf(token);
        case '=':
            return Rest();
        case tok::kWord:
            if (cType && token.text == "byte")  // Arduino's type
                return CDefinition(first, token);
            if (IsEquate(token))  // NAME EQUS "text"
                return Rest();
            if (IsData(token))
                return Data(token);
            if (token.keyword == Keyword::Equ || token.keyword == Keyword::DotEqu)
                return Rest();
            if (cType && (token.keyword == Keyword::CType || token.keyword == Keyword::None))
                return CDefinition(first, token);
            if (indented)
                FailAt(mark, "unknown directive " + mark.quoted);
            Unknown(token);
        default:
            if (cType)
                return CDefinition(first, token);
            // "org $100": the word before is the directive.
            if (!(token.kind == tok::kOther && token.wordStart))
                FailAt(mark, "unknown directive " + mark.quoted);
            Unknown(token);
    }
}

// def NAME EQU VALUE, def NAME = VALUE; "def db 1" is data after a label.
bool DbLineReader::Def(const Token& def) {
    const Mark mark = MarkOf(def);
    const auto fail = [&] {
        FailAt(mark, "expected NAME EQU VALUE after " + mark.quoted);
    };
    const Token name = lexer_.Next(Expect::Statement);
    if (IsData(name, false))
        return Data(name);
    if (Ends(name))
        fail();
    if (name.kind != tok::kWord || !DbLexer::IsLabel(name.text, false))
        Unknown(name);
    const Token equ = lexer_.Next(Expect::Statement);
    if (equ.kind == '=' || IsEquate(equ) ||
        (equ.kind == tok::kWord && (equ.keyword == Keyword::Equ || equ.keyword == Keyword::DotEqu)))
        return Rest();
    if (Ends(equ))
        fail();
    Unknown(equ);
}

bool DbLineReader::Rest() { return EndOf(lexer_.Next(Expect::Rest)); }

// directive COUNT ["," FILL]; GNU as's .fill REPEAT ["," 1 ["," FILL]]
bool DbLineReader::Space(const Token& directive) {
    const SpaceDirective& space = *SpaceDirectiveOf(directive.text);
    const Syntax* const syntax = format_.syntax;
    const Word word = WordOf(directive);
    const Mark& mark = word.mark;
    if (AnyOwns(space.name) && !(syntax && HoldsAsOwn(*syntax, space.name)))
        FailAt(mark, mark.quoted + " means other things to other assemblers: read it with --syntax " +
                         OwnersOf(space.name) + " where that is meant");
    // A literal of the forms bytes take, up to `max`, named `what` in the
    // message.
    const auto number = [&](std::uint32_t max, std::string_view what, bool negative) -> std::uint32_t {
        const Token token = lexer_.Next(Expect::Statement);
        if (Ends(token))
            Expected(token, std::string(what) + " after " + mark.quoted);
        const std::string_view run = lexer_.RunAt(token.at);
        std::uint32_t value = 0;
        if (!(negative ? DbLexer::ReadNumber(run, max, value) : DbLexer::ReadCount(run, max, value)))
            lexer_.Fail(token.at, run,
                        "expected " + std::string(what) + " (" + (negative ? "-128" : "0") + " to " +
                            std::to_string(max) + ") after " + mark.quoted + ", not " + QuotedToken(run));
        if (token.kind == tok::kOther)
            lexer_.Take(token);
        return value;
    };
    dataSeen_ = true;
    const std::uint32_t count = number(kMaxSpace, "a number of bytes", false);
    Token next = lexer_.Next(Expect::Statement);
    if (AnyOwns(space.name) && next.kind == ',') {  // GNU as's .fill REPEAT, SIZE
        if (number(255, "the size of each value", false) != 1)
            FailAt(mark, mark.quoted + " of values of several bytes is not read; only a size of 1 is");
        next = lexer_.Next(Expect::Statement);
    }
    const bool filled = next.kind == ',';
    const std::uint8_t fill = filled ? static_cast<std::uint8_t>(number(255, "a fill byte", true)) : 0;
    if (filled)
        next = lexer_.Next(Expect::Statement);
    if (!Ends(next))
        Expected(next, std::string(filled ? "" : "\",\" or ") + "the line's end after " + mark.quoted + "'s numbers");
    if (!filled && !(syntax && FillsWithZeros(space, *syntax)))
        FailAt(mark, mark.quoted + " without a fill byte, which assemblers choose in different ways: write one (" +
                         word.text + " " + std::to_string(count) + ", 0), or read it with --syntax " +
                         ZeroSyntaxesOf(space));
    lexer_.Repeat(count, fill);
    return EndOf(next);
}

// directive operand {"," operand}
bool DbLineReader::Data(const Token& directive) {
    if (padDue_) {
        // Untold, an odd line of ".db" that more data follows is refused:
        // its assemblers disagree on the zero.
        if (!format_.syntax)
            FailAt(padMark_, QuotedToken(padHead_) + " holds an odd number of bytes and more data follows: " +
                                 PaddingOf() + " where that is meant");
        lexer_.Repeat(1);
        padDue_ = false;
    }
    if (directive.keyword == Keyword::Space)
        return Space(directive);
    const std::string name(directive.text);  // every directive is short
    if (directive.keyword == Keyword::Hex) {
        const ListEnd end = lexer_.HexPairs();
        if (end.operandDue)
            FailNoByte(end.end, name);
        return EndOf(end.end);
    }
    dataSeen_ = true;
    const Directive& known = *DirectiveOf(directive.text);
    const bool zero = directive.keyword == Keyword::Byte && known.zero;
    if (directive.keyword == Keyword::Value) {
        TakeValues(directive);
    } else {
        valueSize_ = 1;
        bigEndian_ = false;
    }
    // The end of the statement: an odd line of avra's ".db" is padded once
    // more data follows.
    const bool pads = &known == padDirective_;
    std::uint64_t before = 0;
    if (pads) {
        before = lexer_.Written();
        if (!format_.syntax)  // the place, for the message
            padMark_ = {lexer_.Line(), lexer_.ColumnAt(directive.at), {}};
    }
    const auto end = [&](const Token& token) {
        padDue_ = pads && (lexer_.Written() - before) % 2 != 0;
        return EndOf(token);
    };
    lexer_.BbcStatement(known.bbc);
    if (Token delimited; known.delimited && lexer_.Delimited(delimited))
        return end(delimited);
    bool afterComma = false;
    for (;;) {
        const ListEnd list = lexer_.Operands(valueSize_, bigEndian_, false, zero);
        afterComma |= list.afterComma;
        if (list.operandDue) {
            // The line, the text or a comma where a byte is due.
            if (afterComma && list.end.kind != ',')
                return end(CommaAtTheEnd(list.end, known));
            FailNoByte(list.end, afterComma ? "," : name);
        }
        if (list.end.kind != tok::kListEnd)
            return end(list.end);
        // Something after the operand, past more spaces than the lexer
        // looks ahead: a comma goes on, ":" or "::" ends the statement
        // ("EQUB 1:EQUB 2", as BBC BASIC, ACME and RGBDS write two), anything
        // else is no byte.
        // A literal where the lexer stopped, before "dup": a repeat's count.
        const std::uint64_t line = lexer_.Line(), column = lexer_.ColumnAt(list.end.at);
        Token token = lexer_.Next(Expect::Statement);
        if (token.kind == tok::kOther && lexer_.Line() == line && lexer_.ColumnAt(token.at) == column) {
            Repeat(token);
            token = lexer_.Next(Expect::Statement);
        }
        if (Ends(token))
            return end(token);
        if (token.kind == ':') {
            end(token);  // the lexer gives "::" as one token
            return Begin(lexer_.Next(Expect::Statement));
        }
        const std::string_view run = lexer_.RunAt(token.at);
        if (token.kind != ',')
            lexer_.Fail(token.at, run, "cannot read " + QuotedToken(run) + " as a byte");
        afterComma = true;
    }
}

void DbLineReader::Repeat(const Token& count) {
    const Mark mark = MarkOf(count);
    const std::string text(count.text);
    const auto has = [](const Syntax& syntax) { return syntax.repeats; };
    if (!(format_.syntax && has(*format_.syntax)))
        FailAt(mark, QuotedToken(text + " dup") + " repeats the values after it to the assemblers of " +
                         SyntaxesWhere(has) + ", and is no byte to others: read it with --syntax " +
                         SyntaxesWhere(has) + " where that is meant");
    std::uint32_t times = 0;
    if (!DbLexer::ReadCount(text, kMaxSpace, times))
        FailAt(mark, "expected a count (0 to " + std::to_string(kMaxSpace) + ") before \"dup\", not " + mark.quoted);
    lexer_.Take(count);
    lexer_.Next(Expect::Statement);  // "dup", which the lexer saw
    Check(lexer_.Next(Expect::Statement), '(', "\"(\" after \"dup\"");
    // The values, each of the directive's size in its order.
    std::vector<std::uint8_t> values;
    const std::uint32_t max = MaxValue(valueSize_);
    for (Token token = lexer_.Next(Expect::Statement);; token = lexer_.Next(Expect::Statement)) {
        if (token.kind != tok::kOther && token.kind != tok::kWord)
            Expected(token, "a value in \"dup\"'s parentheses");
        const std::string value(token.text);
        if (value == "?")
            lexer_.Fail(token.at, token.text,
                        "\"dup (?)\" leaves its bytes to the assembler, which writes zeros or leaves a gap; only "
                        "values are read");
        std::uint32_t number = 0;
        if (!DbLexer::ReadNumber(value, max, number))
            lexer_.Fail(token.at, token.text,
                        "cannot read " + QuotedToken(value) + " in \"dup\"'s parentheses, where only numbers of " +
                            std::to_string(valueSize_) + (valueSize_ == 1 ? " byte" : " bytes") + " are read");
        if (token.kind == tok::kOther)
            lexer_.Take(token);
        values.resize(values.size() + valueSize_);
        DbBytes::Store(values.data() + values.size() - valueSize_, number, valueSize_, bigEndian_);
        const Token next = lexer_.Next(Expect::Statement);
        if (next.kind == ')')
            break;
        if (next.kind != ',' || values.size() > kMaxToken)
            Expected(next, "\",\" or \")\" in \"dup\"'s parentheses");
    }
    if (std::uint64_t{times} * values.size() > kMaxSpace)
        FailAt(mark, QuotedToken(text + " dup") + " makes more than " + std::to_string(kMaxSpace) + " bytes");
    if (values.size() == 1) {
        lexer_.Repeat(times, values.front());
        return;
    }
    for (std::uint32_t i = 0; i < times; ++i)
        for (const std::uint8_t byte : values)
            lexer_.Repeat(1, byte);
}

// "avra pads such a line with a zero byte, and the assemblers of sdcc do
// not: read it with --syntax avr or sdcc".
std::string DbLineReader::PaddingOf() const {
    std::vector<std::string_view> pad, keep;
    for (const Syntax& syntax : Syntaxes())
        if (SameInAnyCase(Trimmed(syntax.head), padHead_))
            (syntax.evenPerLine ? pad : keep).push_back(syntax.name);
    std::vector<std::string_view> all = pad;
    all.insert(all.end(), keep.begin(), keep.end());
    return "the assemblers of " + Alternatives(pad) + " pad such a line with a zero byte, and those of " +
           Alternatives(keep) + " do not: read it with --syntax " + Alternatives(all);
}

// A comma that ends a list, where a value is due, as the syntax's
// assemblers read it; returns the list's end.
Token DbLineReader::CommaAtTheEnd(const Token& end, const Directive& directive) {
    const TrailingComma rule = format_.syntax ? format_.syntax->trailingComma : TrailingComma::Refused;
    switch (rule) {
        case TrailingComma::Ignored:
            return end;
        case TrailingComma::ZeroButStrings:
            if (directive.strings)
                return end;
            [[fallthrough]];
        case TrailingComma::Zero:
            lexer_.Repeat(valueSize_);
            return end;
        case TrailingComma::Refused:
            break;
    }
    std::vector<std::string_view> ignored, zero, all;
    for (const Syntax& other : Syntaxes()) {
        if (other.trailingComma == TrailingComma::Ignored)
            ignored.push_back(other.name);
        if (other.trailingComma == TrailingComma::Zero || other.trailingComma == TrailingComma::ZeroButStrings)
            zero.push_back(other.name);
        if (other.trailingComma != TrailingComma::Refused)
            all.push_back(other.name);
    }
    lexer_.Fail(end.at,
                "expected a byte after \",\": a comma at the end of a list adds nothing to the assemblers "
                "of " +
                    Alternatives(ignored) + " and a zero to those of " + Alternatives(zero) + ": read it with --syntax " +
                    Alternatives(all) + " where that is meant");
}

void DbLineReader::TakeValues(const Token& token) {
    const std::string_view word = token.text;
    const Directive& directive = *DirectiveOf(word);
    const Syntax* const syntax = format_.syntax;
    const bool targetBig = format_.endian == Endian::Big;
    for (const OwnDirective& own : own_)
        if (!own.name.empty() && SameInAnyCase(own.name, word)) {
            if (own.unsaid)
                lexer_.Fail(token.at,
                            QuotedToken(word) +
                                " holds values in the target's byte order to the assemblers "
                                "of the " +
                                std::string(syntax->name) + " syntax: say which with --big-endian or --little-endian" +
                                (syntax->targets && !format_.target ? TargetsOfOneOrder() : ""));
            valueSize_ = own.size;
            bigEndian_ = own.big;
            return;
        }
    valueSize_ = directive.size;
    const auto quoted = [&] {
        return QuotedToken(word);
    };
    // GNU as's ".word": its target's word, in its order.
    if (directive.targetWord && syntax && syntax->targets) {
        const GasTarget* const target = format_.target;
        if (!target) {
            std::vector<std::string_view> two, four, all;
            for (const GasTarget& each : kGasTargets) {
                (each.word == 2 ? two : four).push_back(each.name);
                all.push_back(each.name);
            }
            lexer_.Fail(token.at, quoted() + " is 2 bytes to GNU as on " + AllOf(two) + ", and 4 bytes on " +
                                      AllOf(four) + ": read it with --target " + Alternatives(all) +
                                      " where that is meant");
        }
        if (format_.endian == Endian::Unsaid)
            lexer_.Fail(token.at, quoted() + " holds values in the target's byte order to GNU as on " +
                                      std::string(target->name) +
                                      ": say which with --big-endian or --little-endian");
        valueSize_ = target->word;
        bigEndian_ = targetBig;
        return;
    }
    const bool owned = AnyOwns(directive.name);
    if (owned && !(syntax && HoldsAsOwn(*syntax, directive.name)))
        lexer_.Fail(token.at, quoted() + " " + std::string(directive.why) + ": read it with --syntax " +
                                  OwnersOf(directive.name) +
                                  (directive.order == ValueOrder::Target ? " and the target's byte order" : "") +
                                  " where that is meant");
    switch (directive.order) {
        case ValueOrder::Little:
        case ValueOrder::Big:
            bigEndian_ = directive.order == ValueOrder::Big;
            return;
        case ValueOrder::Processor:
            // A syntax of little-endian processors settles it, as it does
            // for its own directives; a row that writes no values of
            // several bytes says nothing of their order (C's arrays keep
            // the target's).
            if (syntax && syntax->order == WordOrder::Little && syntax->noValues.empty()) {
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
            // The row that owns its size settles no order: ".long" is high
            // byte first to GNU as on MIPS, PowerPC and the 68000.
            if (format_.endian == Endian::Unsaid)
                lexer_.Fail(token.at, quoted() + " " + std::string(directive.why) +
                                          ": say which with --big-endian or --little-endian" +
                                          (owned && syntax->targets && !format_.target ? TargetsOfOneOrder()
                                                                                       : ""));
            bigEndian_ = targetBig;
            return;
    }
}

namespace {

class VectorSink final : public ByteSink {
public:
    explicit VectorSink(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool Write(const std::uint8_t* bytes, std::size_t size) override {
        // Appends and always asks for more, so reading into a vector ends only with the text or an
        // error. The vector is borrowed and must outlive the sink.
        bytes_.insert(bytes_.end(), bytes, bytes + size);
        return true;
    }

private:
    std::vector<std::uint8_t>& bytes_;
};

}  // namespace

// The bytes are gathered in a local vector, so when the reader throws, the caller gets the
// exception and none of the bytes read before it.
std::vector<std::uint8_t> ReadDbText(std::string_view text, const ReadFormat& format) {
    std::vector<std::uint8_t> bytes;
    StringSource source(text);
    VectorSink sink(bytes);
    DbLineReader(source, sink, format).Read();
    return bytes;
}

}  // namespace orvant
