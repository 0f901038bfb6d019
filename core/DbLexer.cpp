#include "core/DbLexer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/DbLiterals.h"

namespace orvant {
namespace {

// The keywords, each packed into an integer in lower case, one byte a
// character: a word is looked up with a few integer comparisons.
struct KeywordName {
    std::string_view name;
    Keyword keyword;
};
// The words besides the data directives, which core/Syntax.h lists.
constexpr KeywordName kKeywords[] = {
    {"equ", Keyword::Equ},        {".equ", Keyword::DotEqu},    {"hex", Keyword::Hex},
    {".set", Keyword::DotEqu},    {"def", Keyword::Def},        {"static", Keyword::CType},
    {"const", Keyword::CType},    {"volatile", Keyword::CType}, {"extern", Keyword::CType},
    {"unsigned", Keyword::CType}, {"signed", Keyword::CType},   {"char", Keyword::CType},
    {"short", Keyword::CType},    {"int", Keyword::CType},      {"long", Keyword::CType},
    {"uint8_t", Keyword::CType},  {"int8_t", Keyword::CType},   {"size_t", Keyword::CType},
    {"uint16_t", Keyword::CType}, {"int16_t", Keyword::CType},  {"uint32_t", Keyword::CType},
    {"int32_t", Keyword::CType},
};

constexpr std::uint64_t Packed(std::string_view word) {
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] + 32) : word[i];
        packed |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * i);
    }
    return packed;
}

constexpr auto kPackedKeywords = [] {
    std::array<std::uint64_t, std::size(kKeywords)> packed{};
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = Packed(kKeywords[i].name);
    return packed;
}();
static_assert(std::all_of(std::begin(kKeywords), std::end(kKeywords),
                          [](const KeywordName& k) { return !k.name.empty() && k.name.size() <= kMaxKeywordSize; }),
              "a keyword packs into 8 bytes");
constexpr auto kPackedDirectives = [] {
    std::array<std::uint64_t, std::size(kDirectives)> packed{};
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = Packed(kDirectives[i].name);
    return packed;
}();
static_assert(std::all_of(std::begin(kDirectives), std::end(kDirectives),
                          [](const Directive& d) {
                              return !d.name.empty() && d.name.size() <= kMaxKeywordSize &&
                                     (d.size == 1 || d.size == 2 || d.size == 4) &&
                                     (d.order == ValueOrder::Little || d.order == ValueOrder::Big ||
                                      !d.why.empty()) &&
                                     (d.size > 1 || d.order == ValueOrder::Little);
                          }),
              "a directive packs into 8 bytes, holds 1, 2 or 4, and says why where it depends");

}  // namespace

// Words hold no NUL, so packing keeps them apart.
Keyword KeywordOf(std::string_view word) {
    if (word.size() > kMaxKeywordSize)
        return Keyword::None;
    // The data directives first: the byte directives, which most lines
    // start with, lead the list.
    const std::uint64_t packed = Packed(word);
    for (std::size_t i = 0; i < kPackedDirectives.size(); ++i)
        if (kPackedDirectives[i] == packed)
            return kDirectives[i].size == 1 ? Keyword::Byte : Keyword::Value;
    for (std::size_t i = 0; i < kPackedKeywords.size(); ++i)
        if (kPackedKeywords[i] == packed)
            return kKeywords[i].keyword;
    if (SpaceDirectiveOf(word))
        return Keyword::Space;
    return Keyword::None;
}

const SpaceDirective* SpaceDirectiveOf(std::string_view word) {
    if (word.size() > kMaxKeywordSize)
        return nullptr;
    for (const SpaceDirective& space : kSpaceDirectives)
        if (space.name.size() == word.size() && Packed(space.name) == Packed(word))
            return &space;
    return nullptr;
}

const Directive* DirectiveOf(std::string_view word) {
    if (word.size() > kMaxKeywordSize)
        return nullptr;
    const std::uint64_t packed = Packed(word);
    for (std::size_t i = 0; i < kPackedDirectives.size(); ++i)
        if (kPackedDirectives[i] == packed)
            return &kDirectives[i];
    return nullptr;
}

namespace {

// Literals followed by more spaces than this are taken; what comes after
// the spaces is checked on its own.
constexpr std::size_t kSpaceLookahead = 256;
static_assert(DbInput::kLookahead > kSpaceLookahead + kShown + 2);

}  // namespace

DbLexer::DbLexer(TextSource& source, ByteSink& sink, const LexRules& rules)
    : rules_(rules), ampersand_(rules.ampersand), class_(kClass), in_(source), p_(in_.Begin()), bytes_(sink) {
    // The rules' comment and separator characters end literals and words,
    // and start none.
    for (const char c : rules.lineComments)
        class_[static_cast<unsigned char>(c)] = kStop | kEnds;
    if (rules.separator)
        class_[static_cast<unsigned char>(rules.separator)] = kStop | kEnds;
}

void DbLexer::Fail(const char* at, const std::string& message) const {
    throw DataLineError(in_.Line(), in_.ColumnAt(at), message);
}

void DbLexer::Fail(const char* at, std::string_view token, const std::string& message) const {
    // A file that is not text fails at its first bytes: say that, and where,
    // rather than show them as a directive. Only the token's own bytes are
    // judged, so that what follows it changes nothing.
    const char* const end = token.data() + token.size();
    // A token copied out of the buffer stands at `at`.
    const bool inBuffer = in_.InLine(token.data()) && in_.InLine(end);
    const auto column = [&](const char* p) {
        return inBuffer ? in_.ColumnAt(p) : in_.ColumnAt(at) + DbInput::Characters(token.data(), p);
    };
    for (const char* p = token.data(); p < end;) {
        const auto u = static_cast<unsigned char>(*p);
        if (const std::string why = NotTextAt(p, end); !why.empty())
            throw DataLineError(in_.Line(), column(p), why);
        p += std::max<std::size_t>(u < 0x80 ? 1 : Utf8Size(p, end), 1);
    }
    Fail(at, message);
}

std::string_view DbLexer::RunAt(const char* at) const noexcept { return RunOf(class_.data(), at, in_.End()); }

bool DbLexer::ReadNumber(std::string_view text, std::uint32_t max, std::uint32_t& value) {
    // "&" is hexadecimal to some assemblers, octal or decimal to others.
    return !text.starts_with('&') && Number(text.data(), text.data() + text.size(), max, value) == Literal::Byte;
}

bool DbLexer::ReadCount(std::string_view text, std::uint32_t max, std::uint32_t& value) {
    return !text.starts_with('-') && ReadNumber(text, max, value);
}

bool DbLexer::ReadCNumber(std::string_view text, std::uint64_t& value) noexcept {
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x') {
        base = 16;
        text.remove_prefix(2);
    }
    while (!text.empty() && (text.back() | 0x20) == 'u')
        text.remove_suffix(1);
    if (text.empty() || text.size() > 12)
        return false;
    value = 0;
    for (const char c : text) {
        const unsigned digit = kDigit[static_cast<unsigned char>(c)];
        if (digit >= base)
            return false;
        value = value * base + digit;
    }
    return true;
}

bool DbLexer::IsNumberLabel(std::string_view text) noexcept {
    return text.size() > 1 && text.back() == '$' &&
           std::all_of(text.begin(), text.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
}

char DbLexer::AnonymousRun(std::string_view text) noexcept {
    if (text.empty() || (text.front() != '+' && text.front() != '-') ||
        text.find_first_not_of(text.front()) != std::string_view::npos)
        return 0;
    return text.front();
}

bool DbLexer::StartsValue(std::string_view text) noexcept {
    return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '-');
}

DbLexer::Header DbLexer::HeaderOf(std::string_view text) noexcept {
    return text.starts_with('<') ? Header::System : text.starts_with('"') ? Header::User : Header::None;
}

bool DbLexer::IsLabel(std::string_view word, bool colon) noexcept {
    // "!loop:", a label that Kick Assembler may define many times.
    if (colon && word.size() > 1 && word.front() == '!')
        word.remove_prefix(1);
    if (word.empty() || !(Class(word.front()) & kLabelStart) || (!colon && word.front() == '.'))
        return false;
    if (word.find('!') != std::string_view::npos)
        return false;
    // Letters beyond ASCII in UTF-8 ("tbl_блоки"), and no other bytes.
    const char* const end = word.data() + word.size();
    for (const char* p = word.data(); p != end;) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
            continue;
        }
        const std::size_t size = Utf8Size(p, end);
        if (size == 0)
            return false;
        p += size;
    }
    return true;
}

inline void DbLexer::PassLineBreak() {
    ++p_;
    in_.NewLine(p_);
    blank_ = false;
}

void DbLexer::SkipLineComment() {
    // The comment and the line break that ends it.
    for (;;) {
        const void* const lineEnd = std::memchr(p_, '\n', static_cast<std::size_t>(in_.End() - p_));
        if (lineEnd) {
            p_ = static_cast<const char*>(lineEnd);
            PassLineBreak();
            skip_ = Skip::None;
            return;
        }
        p_ = in_.End();
        if (in_.Ended())
            return;
        Fill(false);
    }
}

void DbLexer::SkipBlockComment() {
    for (;;) {
        for (; p_ != in_.End(); ++p_) {
            if (*p_ == '\n') {
                in_.NewLine(p_ + 1);
            } else if (*p_ == '*' && p_[1] == '/') {
                skip_ = Skip::None;
                p_ += 2;
                return;
            } else if (*p_ == '*' && p_ + 1 == in_.End()) {
                break;  // "*/" may be cut
            }
        }
        if (in_.Ended()) {
            p_ = in_.End();
            return;  // open at the end of the text
        }
        Fill(false);
    }
}

inline void DbLexer::PassSpaces() {
    const char* p = p_;
    while (Cls(*p) & kSpace)
        ++p;
    if (p != p_) {
        blank_ = true;
        p_ = p;
    }
}

inline void DbLexer::SkipBlanks() {
    // Most tokens follow a line break, spaces or nothing: those are passed
    // here, comments and refills by the slow path.
    if (pending_ == Pending::LineBreak) {
        PassLineBreak();
        pending_ = Pending::None;
    } else if (pending_ == Pending::Separator) {
        ++p_;
        blank_ = true;
        pending_ = Pending::None;
    }
    if (pending_ == Pending::None && skip_ == Skip::None) {
        PassSpaces();
        if (p_ < in_.Ready() && *p_ != '/')
            return;
    }
    SkipBlanksSlowly();
}

void DbLexer::SkipBlanksSlowly() {
    // SkipBlanks has passed a pending line break; a comment may be pending.
    if (pending_ == Pending::Comment) {
        if (afterStatement_)
            CheckSeparator();
        ++p_;
        skip_ = Skip::LineComment;
        pending_ = Pending::None;
    }
    for (;;) {
        if (skip_ == Skip::LineComment)
            SkipLineComment();
        else if (skip_ == Skip::BlockComment)
            SkipBlockComment();
        if (skip_ != Skip::None)
            return;  // the end of the text, inside a block comment
        PassSpaces();
        if (p_ >= in_.Ready()) {
            Fill();
            continue;
        }
        if (p_[0] != '/' || p_[1] != '*')
            return;
        skip_ = Skip::BlockComment;
        commentLine_ = in_.Line();
        commentColumn_ = in_.ColumnAt(p_);
        blank_ = true;
        p_ += 2;
    }
}

void DbLexer::CheckSeparator() {
    // GNU as on x86, ARM and RISC-V reads ";" as a statement separator:
    // ".byte 1; .byte 2" is two bytes there, and one byte and a comment to
    // other assemblers. A directive right after the ";" is refused rather
    // than dropped; words after it are taken as a comment.
    afterStatement_ = false;
    if (*p_ != ';' || !rules_.checkSeparator)  // a "//" comment, or ";" by rules that say what it is
        return;
    const char* p = p_ + 1;
    while ((*p == ' ' || *p == '\t') && static_cast<std::size_t>(p - p_) <= kShown)
        ++p;
    if (static_cast<std::size_t>(p - p_) > kShown)
        return;
    if (*p != '.' || !(Cls(p[1]) & kWordStart) || p[1] == '.' || static_cast<unsigned char>(p[1]) >= 0x80)
        return;
    const std::string_view directive = RunOf(class_.data(), p, in_.End());
    Fail(p_, directive, SeparatorMessage(directive));
}

void DbLexer::FailCommentElsewhere(const char* at) const {
    // After a literal, a character that starts a comment to GNU as on some
    // targets: say which, rather than only that the operand is no byte.
    if (const std::string message = CommentElsewhereMessage(at, rules_.gasNamed); !message.empty())
        Fail(at, message);
}

void DbLexer::FailOpenComment() const {
    throw DataLineError(commentLine_, commentColumn_, OpenCommentMessage());
}

inline bool DbLexer::AtStatementEnd(Token& token, Expect expect) {
    if (p_ == in_.End()) {
        if (skip_ == Skip::BlockComment)
            FailOpenComment();
        token.kind = tok::kEnd;
        token.at = p_;
        return true;
    }
    const bool c = expect == Expect::C || expect == Expect::CValue;
    const bool ends = (Cls(*p_) & kEnds) && !(c && *p_ == ';');
    const bool separator = ends && *p_ == rules_.separator;
    const bool comment = (ends && !separator) || (*p_ == '/' && p_[1] == '/' && (rules_.slashSlash || c));
    if (*p_ != '\n' && !comment && !separator)
        return false;
    // The line break, or the comment and its line break, are passed over
    // before the next token, so that the line end's place is still known.
    pending_ = separator ? Pending::Separator : comment ? Pending::Comment : Pending::LineBreak;
    token.kind = tok::kLineEnd;
    token.at = p_;
    return true;
}

Token DbLexer::OtherAt(const char* p, bool wordStart) const {
    Token token{tok::kOther, p, RunOf(class_.data(), p, in_.End())};
    token.wordStart = wordStart;
    return token;
}

inline Token DbLexer::WordAt(const char* p) {
    const char* q = p + 1;
    while (Cls(*q) & kWordChar)
        ++q;
    if (static_cast<std::size_t>(q - p) > kMaxToken)
        Fail(p, TooLong(p, kMaxToken));
    const char next = q == in_.End() ? '\n' : *q;
    if (!(Cls(next) & (kStop | kPunct)) && q != in_.End())
        return OtherAt(p, true);
    Token token{tok::kWord, p, std::string_view(p, static_cast<std::size_t>(q - p)), next};
    token.indented = blank_;
    token.keyword = KeywordOf(token.text);
    // And the spaces after it: the operands after a directive then start
    // at their first literal.
    while (Cls(*q) & kSpace)
        ++q;
    p_ = q;
    return token;
}

void DbLexer::SkipRest(bool c) {
    // Up to the line end, a comment or a ";"; a quoted ";" or "/*" is no
    // comment.
    for (;;) {
        const char* p = p_;
        bool cut = false;  // a quote that may close in the text to come
        while (p != in_.End() && *p != '\n' && *p != ';' && !(Cls(*p) & kEnds) && *p != '/') {
            if (*p == '"' || *p == '\'') {
                const char quote = *p;
                const char* q = p + 1;
                while (q != in_.End() && *q != quote && *q != '\n' && static_cast<std::size_t>(q - p) <= kMaxToken)
                    ++q;
                if (q == in_.End() && !in_.Ended()) {
                    cut = true;  // pull more, keeping the quote
                    break;
                }
                // A quote that is not closed on its line is a character.
                p = q != in_.End() && *q == quote ? q + 1 : p + 1;
                continue;
            }
            ++p;
        }
        p_ = p;
        if (!in_.Ended() && (cut || p == in_.End() || (*p == '/' && p + 1 == in_.End()))) {
            Fill(false);  // "/" may start a comment, or be a division
            continue;
        }
        if ((*p == '/' && p[1] != '*' && (p[1] != '/' || !rules_.slashSlash)) ||
            (*p == ';' && !(Cls(*p) & kEnds) && !c)) {
            ++p_;  // a division, or a ";" that ends nothing here: the value goes on
            continue;
        }
        return;
    }
}

bool DbLexer::StartsComment(const char* p) const {
    // A comment line: "*" or the rules' own characters in column 1; but
    // "*=" and "* =" set the address.
    if (*p == '*') {
        // Looked at as far as the buffer holds past any token's start: a
        // "*" that more spaces follow starts no comment, and is refused.
        const char* q = p + 1;
        while ((*q == ' ' || *q == '\t') && static_cast<std::size_t>(q - p) <= kSpaceLookahead)
            ++q;
        return *q != '=' && static_cast<std::size_t>(q - p) <= kSpaceLookahead;
    }
    return *p != '\0' && rules_.startComments.find(*p) != std::string_view::npos;
}

void DbLexer::Start() {
    // A byte order mark at the start of the text is no character.
    Ensure();
    p_ = in_.PastByteOrderMark(p_);
    started_ = true;
}

Token DbLexer::Next(Expect expect) {
    if (!started_)
        Start();
    for (;;) {
        SkipBlanks();
        Token token{tok::kEnd, p_};
        const char* const p = p_;
        if ((expect == Expect::C || expect == Expect::CValue) && *p == ';')
            return {';', p_++, {p, 1}};
        if (AtStatementEnd(token, expect))
            return token;
        if (in_.AtLineStart(p) && expect == Expect::Statement && StartsComment(p)) {
            pending_ = Pending::Comment;
            return {tok::kLineEnd, p};
        }
        switch (expect) {
            case Expect::Statement:
            case Expect::C:
                if (Cls(*p) & kWordStart)
                    return WordAt(p);
                if (Cls(*p) & kPunct) {
                    // ":" or "::"
                    const std::size_t size = *p == ':' && p[1] == ':' ? 2 : 1;
                    p_ += size;
                    return {static_cast<unsigned char>(*p), p, {p, size}};
                }
                return OtherAt(p, false);
            case Expect::Rest:
            case Expect::CValue:
                SkipRest(expect == Expect::CValue);
                break;  // then spaces, a comment, the line end or the ";"
        }
    }
}

DbLexer::Taken DbLexer::Operand(const char* const p, std::uint8_t* out, std::size_t size, bool big, bool braces,
                                bool zero) {
    const char* q = p;
    const char* text = p;  // a string's bytes, [text, text + count)
    std::size_t count = 0;
    std::uint32_t value = 0;
    Literal literal = Literal::Byte;
    const bool string = *p == '"' || *p == '\'' || (*p == '`' && rules_.backquotes && !braces);
    if (string) {
        const char quote = *p;
        // Among braces, C's values: a character constant of one character
        // ('A', '\n'), but no string, whose zero C adds only to a whole
        // initializer.
        const Escapes escapes = braces ? Escapes::C : quote == '`' ? Escapes::Nasm : rules_.escapes;
        const bool escaping = escapes >= Escapes::Gas;
        q = p + 1;
        text = q;
        bool backslash = false;
        while (q != in_.End() && *q != quote && *q != '\n') {
            if (*q == '\\') {
                backslash = true;
                if (escaping && q + 1 != in_.End() && q[1] != '\n')
                    ++q;  // an escaped quote ends nothing
            }
            ++q;
        }
        if (static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, TooLong(p, kMaxToken));
        count = static_cast<std::size_t>(q - text);
        if (q == in_.End() || *q == '\n') {
            literal = Literal::Unterminated;
        } else if (size > 1) {
            literal = Literal::StringValue;
        } else if (backslash && escapes == Escapes::Unsure) {
            literal = Literal::Backslash;
        } else if (backslash && escaping) {
            unescaped_.clear();
            if (const EscapeRefusal refusal = Unescape(escapes, text, q, unescaped_); refusal.at)
                Fail(refusal.at, EscapeMessage(escapes, refusal));
            text = unescaped_.data();
            count = unescaped_.size();
        }
        if (braces && literal == Literal::Byte)
            literal = quote == '"' ? Literal::CString : count != 1 ? Literal::CCharacters : literal;
        if (q != in_.End() && *q == quote)
            ++q;
    } else {
        while (q != in_.End() && !(Cls(*q) & kStop))
            ++q;
        if (static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, TooLong(p, kMaxToken));
        literal = ReadLiteral(p, q, {.digitSeparators = rules_.digitSeparators, .ampersand = ampersand_},
                              MaxValue(size), value);
    }

    // What follows: spaces, then a comma, a comment, a line end, the end
    // of the text, or a ":" before the next statement.
    const char* r = q;
    while ((Cls(*r) & kSpace) && static_cast<std::size_t>(r - q) < kSpaceLookahead)
        ++r;
    const bool manySpaces = static_cast<std::size_t>(r - q) == kSpaceLookahead;
    bool followed = true;
    if (!manySpaces && r != in_.End() && *r != ',' && !(Cls(*r) & kEnds) && *r != '\n' && (braces ? *r != '}' : *r != ':')) {
        if (*r != '/')
            followed = false;
        else
            followed = r[1] == '*' || (r[1] == '/' && rules_.slashSlash);
    }
    // "3 dup (0)": the count of a repeat, which the statement layer reads
    // from here; nothing is written.
    if (!followed && !string && !braces && (literal == Literal::Byte || literal == Literal::TooLarge) &&
        (r[0] | 0x20) == 'd' && (r[1] | 0x20) == 'u' && (r[2] | 0x20) == 'p' && (r[3] == '(' || (Cls(r[3]) & kSpace)))
        return {p, out};
    if (literal == Literal::Byte && !followed && !manySpaces)
        FailCommentElsewhere(r);
    if (literal != Literal::Byte || !followed) {
        std::string_view shown;
        std::string message;
        OperandMessage(class_.data(), rules_.slashSlash, p, in_.End(), literal, followed, size, braces, shown, message);
        Fail(p, shown, message);
    }

    if (string) {
        out = bytes_.Append(out, text, count);
        if (zero)
            *out++ = 0;  // the block keeps room after its end
    } else {
        out = DbBytes::Store(out, value, size, big);
    }
    return {r, out};
}

bool DbLexer::ListEnds(Token& token, bool braces) {
    SkipBlanks();
    if (AtStatementEnd(token, braces ? Expect::C : Expect::Statement)) {
        token.at = p_;
        return true;
    }
    if (braces && (*p_ == '}' || *p_ == '{')) {
        token.kind = static_cast<unsigned char>(*p_);
        token.text = {p_, 1};
        token.at = p_++;
        return true;
    }
    if (*p_ != ',')
        return false;
    token.kind = ',';
    token.text = {p_, 1};
    token.at = p_;
    return true;
}

bool DbLexer::Delimited(Token& end) {
    SkipBlanks();
    // The characters that start no literal, string or comment.
    static constexpr std::string_view kDelimiters = "/|!.:*=^~\\?<>+";
    if (p_ == in_.End() || kDelimiters.find(*p_) == std::string_view::npos || (Cls(*p_) & kEnds))
        return false;
    const char* const open = p_;
    const char* q = open + 1;
    // No further than the longest token: the buffer may end there.
    while (q != in_.End() && *q != *open && *q != '\n' && static_cast<std::size_t>(q - open) <= kMaxToken)
        ++q;
    if (static_cast<std::size_t>(q - open) > kMaxToken)
        Fail(open, TooLong(open, kMaxToken));
    const std::string_view text(open, static_cast<std::size_t>(q - open) + (q != in_.End() && *q == *open));
    if (q == in_.End() || *q != *open)
        Fail(open, text, UnclosedStringMessage(text));
    for (const char* c = open + 1; c != q; ++c)
        bytes_.Put(static_cast<std::uint8_t>(*c));
    p_ = q + 1;
    end = Token{tok::kEnd, p_};
    SkipBlanks();
    if (!AtStatementEnd(end, Expect::Statement)) {
        const std::string_view run = RunAt(p_);
        Fail(p_, run, AfterStringMessage(text, run));
    }
    return true;
}

ListEnd DbLexer::HexPairs() {
    ListEnd list{{tok::kEnd, p_}};
    list.operandDue = true;
    for (;;) {
        SkipBlanks();
        if (AtStatementEnd(list.end, Expect::Statement))
            return list;
        const char* const p = p_;
        const char* q = p;
        while (kDigit[static_cast<unsigned char>(*q)] < 16)
            ++q;
        const std::string_view group = RunOf(class_.data(), p, in_.End());
        if (q == p || (q - p) % 2 != 0 || (q != in_.End() && !(Cls(*q) & kStop)) ||
            static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, group, HexPairsMessage(group));
        for (const char* d = p; d != q; d += 2)
            bytes_.Put(static_cast<std::uint8_t>(kDigit[static_cast<unsigned char>(d[0])] << 4 |
                                                 kDigit[static_cast<unsigned char>(d[1])]));
        list.operandDue = false;
        p_ = q;
    }
}

ListEnd DbLexer::Operands(std::size_t size, bool big, bool braces, bool zero) {
    // The hot loop works on locals: a byte store may alias any member, and
    // members would be read again after every store.
    std::uint8_t* out = bytes_.Out();
    std::uint8_t* const full = bytes_.Full();
    ListEnd list{{tok::kEnd, p_}};
    list.operandDue = true;
    Token& token = list.end;
    bool comma = false;
    const char* p = p_;
    // Spaces and comments before the first operand, or what ends the list
    // where an operand is due.
    if (skip_ != Skip::None || p >= in_.Ready() || p == in_.End() || (Cls(*p) & kStop) || (braces && *p == '{')) {
        if (ListEnds(token, braces)) {
            bytes_.Commit(out);
            return list;
        }
        p = p_;
    }
    for (;;) {
        if (out >= full)
            out = bytes_.Drain(out);
        // Most literals of a line are a quick form and its comma, and its
        // last one a quick form and the line break. The quick paths read
        // ahead up to 12 characters: within the buffer's room after the
        // text, and never past its NUL.
        std::uint32_t quick = 0;
        const char* next = nullptr;
        if (size == 1) {
            next = QuickLiteral<','>(p, quick);
            if (!next)
                next = QuickBinary<','>(p, quick);
        }
        if (next) {
            *out++ = static_cast<std::uint8_t>(quick);
        } else {
            if (size == 1) {
                next = QuickLiteral<'\n'>(p, quick);
                if (!next)
                    next = QuickBinary<'\n'>(p, quick);
            }
            if (next) {
                *out++ = static_cast<std::uint8_t>(quick);
            } else {
                const Taken read = Operand(p, out, size, big, braces, zero);
                out = read.out;
                next = read.next;
            }
            // The NUL after the text is no comma: the end needs no test of
            // its own.
            if (*next != ',') {
                // The list is complete: a line end, the end of the text, or
                // what the statement layer reads after it.
                p_ = next;
                list.operandDue = false;
                token.kind = tok::kListEnd;
                token.at = next;
                if (next < in_.Ready())
                    AtStatementEnd(token, braces ? Expect::C : Expect::Statement);
                break;
            }
        }
        // Past the comma and its spaces, to the next operand.
        comma = true;
        p = next + 1;
        while (Cls(*p) & kSpace)
            ++p;
        if (p >= in_.Ready() || p == in_.End() || (Cls(*p) & kStop) || (braces && *p == '{')) {
            p_ = p;
            bytes_.Commit(out);
            if (ListEnds(token, braces))
                break;
            p = p_;
        }
    }
    list.afterComma = comma;
    bytes_.Commit(out);
    return list;
}

}  // namespace orvant
