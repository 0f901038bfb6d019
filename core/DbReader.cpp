#include "core/DbReader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace orvant {
namespace {

// Character classes, one table built once.
enum : std::uint8_t {
    kSpace = 1,       // between tokens; CR too, so CR LF ends a line as LF does
    kStop = 2,        // ends a literal: a space, a line end, a comma or a comment
    kWordStart = 4,   // starts a label or a directive
    kWordChar = 8,    // continues one
    kLabelStart = 16,
    kOperator = 32,   // makes an operand an expression
};

constexpr std::array<std::uint8_t, 256> kClass = [] {
    std::array<std::uint8_t, 256> table{};
    for (const char c : std::string_view(" \t\r\v\f"))
        table[static_cast<unsigned char>(c)] |= kSpace | kStop;
    for (const char c : std::string_view("\n,;/"))
        table[static_cast<unsigned char>(c)] |= kStop;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || c == '_' || c == '.' || c == '@' || c == '?')
            table[static_cast<std::size_t>(c)] |= kWordStart | kWordChar | kLabelStart;
        if (digit || c == '$')
            table[static_cast<std::size_t>(c)] |= kWordChar;
    }
    table['!'] |= kWordStart | kWordChar;  // acme's directives
    for (const char c : std::string_view("+-*/()<>|^~="))
        table[static_cast<unsigned char>(c)] |= kOperator;
    return table;
}();

// Each character's value as a digit, 0xFF for none.
constexpr std::array<std::uint8_t, 256> kDigit = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    for (int c = 0; c < 10; ++c)
        table[static_cast<std::size_t>('0' + c)] = static_cast<std::uint8_t>(c);
    for (int c = 0; c < 6; ++c) {
        table[static_cast<std::size_t>('A' + c)] = static_cast<std::uint8_t>(10 + c);
        table[static_cast<std::size_t>('a' + c)] = static_cast<std::uint8_t>(10 + c);
    }
    return table;
}();

inline std::uint8_t Class(char c) { return kClass[static_cast<unsigned char>(c)]; }

constexpr std::string_view kDirectives[] = {"db", "defb", "byte", ".byte", ".byt", ".db", "!byte", "!by", "!8", "dc.b"};
// Equates that start a line (.set NAME, VALUE) and that follow a label.
constexpr std::string_view kLineEquates[] = {".set", ".equ"};
constexpr std::string_view kLabelEquates[] = {"equ", ".equ", ".set"};

// Literals followed by more spaces than this are taken; what comes after
// the spaces is checked on its own.
constexpr std::size_t kSpaceLookahead = 256;
// A message shows this much of a token.
constexpr std::size_t kShown = 64;

bool SameWord(std::string_view word, std::string_view lower) {
    return word.size() == lower.size() && std::equal(word.begin(), word.end(), lower.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a + 32) : a) == b;
           });
}

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&list)[N]) {
    return std::any_of(std::begin(list), std::end(list), [&](std::string_view w) { return SameWord(word, w); });
}

// A label: a letter, "_", ".", "@" or "?", then those, digits and "$".
// Without a colon it may not start with a dot: that is a directive.
bool IsLabel(std::string_view word, bool colon) {
    if (word.empty() || !(Class(word.front()) & kLabelStart) || (!colon && word.front() == '.'))
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c != '!' && (Class(c) & kWordChar); });
}

// A token as a message shows it: its first kShown characters, with
// control characters and bytes beyond ASCII as \xHH.
std::string Shown(std::string_view token) {
    while (!token.empty() && (Class(token.back()) & kSpace))
        token.remove_suffix(1);
    std::string text;
    for (const char c : token.substr(0, kShown)) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 0x20 && u < 0x7F) || c == '\t') {
            text += c;
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[u >> 4];
            text += kHex[u & 15];
        }
    }
    if (token.size() > kShown)
        text += "...";
    return text;
}

std::string Quoted(std::string_view token) {
    std::string text(1, '"');
    text += Shown(token);
    text += '"';
    return text;
}

std::string TooLong(const char* start) {
    return Quoted(std::string_view(start, kShown + 1)) + " is longer than " + std::to_string(DbLineReader::kMaxToken) +
           " characters";
}

enum class Literal : std::uint8_t { Byte, Over255, LeadingZero, NotANumber, Unterminated, Backslash };

// The digits [p, end) in `base` into `value`; Over255 clamps the value.
Literal Digits(const char* p, const char* end, unsigned base, unsigned& value) {
    if (p == end)
        return Literal::NotANumber;
    unsigned v = 0;
    for (; p != end; ++p) {
        const unsigned d = kDigit[static_cast<unsigned char>(*p)];
        if (d >= base)
            return Literal::NotANumber;
        v = std::min(v * base + d, 256u);
    }
    value = v;
    return v > 255 ? Literal::Over255 : Literal::Byte;
}

// A number literal: $4D &4D 0x4D 4Dh 0FFh %0101 0b0101 0101b 77.
Literal Number(const char* p, const char* end, unsigned& value) {
    const auto size = static_cast<std::size_t>(end - p);
    if (size == 0)
        return Literal::NotANumber;
    const char last = static_cast<char>(end[-1] | 0x20);
    const bool digitFirst = p[0] >= '0' && p[0] <= '9';
    if (last == 'h' && digitFirst)
        return Digits(p, end - 1, 16, value);
    if (p[0] == '$' || p[0] == '&')
        return Digits(p + 1, end, 16, value);
    if (p[0] == '%')
        return Digits(p + 1, end, 2, value);
    if (size > 2 && p[0] == '0' && (p[1] | 0x20) == 'x')
        return Digits(p + 2, end, 16, value);
    if (size > 2 && p[0] == '0' && (p[1] | 0x20) == 'b') {
        if (const Literal binary = Digits(p + 2, end, 2, value); binary != Literal::NotANumber)
            return binary;
    }
    if (last == 'b' && size > 1)
        return Digits(p, end - 1, 2, value);
    const Literal decimal = Digits(p, end, 10, value);
    // 010 is 8 to some assemblers and 10 to others, and 08 an error to
    // some; 00 to 07 are the same to all.
    if (decimal != Literal::NotANumber && p[0] == '0' && value > 7)
        return Literal::LeadingZero;
    return decimal;
}

// The common literals, $4D 0x4D 4Dh 0FFh 77, each followed at once by a
// comma, read without the general path: the same value, faster. Returns the
// comma, or nullptr for the general path. Reads 5 characters at `p`.
inline const char* QuickLiteral(const char* p, unsigned& value) {
    const auto digit = [](char c) { return kDigit[static_cast<unsigned char>(c)]; };
    if (p[0] == '$' || (p[0] == '0' && (p[1] | 0x20) == 'x')) {
        p += p[0] == '$' ? 1 : 2;
        const unsigned high = digit(p[0]);
        const unsigned low = digit(p[1]);
        if (high < 16 && low < 16 && p[2] == ',') {
            value = high << 4 | low;
            return p + 2;
        }
        if (high < 16 && p[1] == ',') {
            value = high;
            return p + 1;
        }
        return nullptr;
    }
    // 9h 4Dh 0FFh
    if (digit(p[0]) < 10) {
        const auto isH = [](char c) { return (c | 0x20) == 'h'; };
        if (isH(p[1]) && p[2] == ',') {
            value = digit(p[0]);
            return p + 2;
        }
        if (digit(p[1]) < 16 && isH(p[2]) && p[3] == ',') {
            value = 16u * digit(p[0]) + digit(p[1]);
            return p + 3;
        }
        if (p[0] == '0' && digit(p[1]) < 16 && digit(p[2]) < 16 && isH(p[3]) && p[4] == ',') {
            value = 16u * digit(p[1]) + digit(p[2]);
            return p + 4;
        }
    }
    // 1 to 3 decimal digits, no leading zero.
    unsigned v = digit(p[0]);
    if (v >= 10 || (v == 0 && p[1] != ','))
        return nullptr;
    for (int i = 1; i < 3 && p[i] != ','; ++i) {
        const unsigned d = digit(p[i]);
        if (d >= 10)
            return nullptr;
        v = v * 10 + d;
    }
    const char* const comma = p + (p[1] == ',' ? 1 : p[2] == ',' ? 2 : 3);
    if (*comma != ',' || v > 255)
        return nullptr;
    value = v;
    return comma;
}

// The message for the operand at `start`, whose literal read as `literal`
// and was followed well or not. False when the piece ends before the
// operand's text is known: from the start to the next comma, comment or
// line end outside quotes, or kShown characters.
bool OperandMessage(const char* start, const char* end, bool last, Literal literal, bool followed,
                    std::string& message) {
    const char* q = start;
    char quote = 0;
    bool expression = false;
    for (; q != end && static_cast<std::size_t>(q - start) <= kShown; ++q) {
        const char c = *q;
        if (c == '\n')
            break;
        if (quote) {
            quote = c == quote ? 0 : quote;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == ',' || c == ';')
            break;
        if (c == '/' && q + 1 != end && q[1] == '*')
            break;
        if (c == '/' && q + 1 == end && !last)
            return false;
        if (Class(c) & kOperator)
            expression = true;
    }
    if (q == end && !last && static_cast<std::size_t>(q - start) <= kShown)
        return false;
    const std::string_view text(start, static_cast<std::size_t>(q - start));
    const std::string token = Quoted(text);
    if (literal == Literal::Unterminated)
        message = "the string " + Shown(text) + " is not closed on its line";
    else if (literal == Literal::Backslash)
        message = "the string " + Shown(text) + " holds a backslash, which assemblers read in different ways";
    else if (expression)
        message = token + " is an expression; only literal bytes and strings are read";
    else if (followed && literal == Literal::Over255)
        message = token + " is over 255, too large for a byte";
    else if (followed && literal == Literal::LeadingZero)
        message = token + " has a leading zero, which some assemblers read as octal";
    else
        message = "cannot read " + token + " as a byte";
    return true;
}

// The characters at `p` up to a space or the end of a token, for a
// message; false when the piece ends first.
bool Run(const char* p, const char* end, bool last, std::string_view& run) {
    const char* q = p;
    while (q != end && static_cast<std::size_t>(q - p) <= kShown && (q == p || !(Class(*q) & kStop)))
        ++q;
    if (q == end && !last && static_cast<std::size_t>(q - p) <= kShown)
        return false;
    run = {p, static_cast<std::size_t>(q - p)};
    return true;
}

}  // namespace

std::uint64_t DbLineReader::ColumnAt(const char* at) const noexcept {
    const char* from = lineStart_ ? lineStart_ : piece_;
    std::uint64_t column = lineStart_ ? 0 : column_;
    for (; from != at; ++from)
        column += (static_cast<unsigned char>(*from) & 0xC0) != 0x80;
    return column + 1;
}

void DbLineReader::Rebase(const char* stop) noexcept {
    column_ = ColumnAt(stop) - 1;
    lineStart_ = nullptr;
}

void DbLineReader::Fail(const char* at, const std::string& message) const {
    throw DataLineError(line_, ColumnAt(at), message);
}

void DbLineReader::FailWord() const { throw DataLineError(wordLine_, wordColumn_, "unknown directive " + word_); }

void DbLineReader::FailNoByte(const char* at) const {
    Fail(at, "expected a byte after \"" + (afterComma_ ? std::string(",") : directive_) + "\"");
}

void DbLineReader::EndStatement(const char* at) {
    if (stage_ == Stage::Operand)
        FailNoByte(at);
    // An indented word alone is an instruction or a directive, not a label.
    if (stage_ == Stage::AfterWord && indented_)
        FailWord();
}

const char* DbLineReader::ReadWord(const char* p, const char* const end, const bool last) {
    const bool afterName = stage_ != Stage::LineStart;
    if (!(Class(*p) & kWordStart)) {
        if (*p == '=' && afterName) {
            stage_ = Stage::Rest;
            return p + 1;
        }
        if (stage_ == Stage::AfterWord)
            FailWord();  // "org $100": the word before is the directive
        std::string_view run;
        if (!Run(p, end, last, run))
            return p;
        Fail(p, "unknown directive " + Quoted(run));
    }
    const char* q = p + 1;
    while (q != end && (Class(*q) & kWordChar))
        ++q;
    if (static_cast<std::size_t>(q - p) > kMaxToken)
        Fail(p, TooLong(p));
    if (q == end && !last)
        return p;
    const std::string_view word(p, static_cast<std::size_t>(q - p));
    const char next = q == end ? '\n' : *q;
    if (!(Class(next) & kStop) && next != ':' && next != '=') {
        std::string_view run;
        if (!Run(p, end, last, run))
            return p;
        Fail(p, "unknown directive " + Quoted(run));
    }

    if (IsOneOf(word, kDirectives)) {
        directive_ = word;
        afterComma_ = false;
        stage_ = Stage::Operand;
        return q;
    }
    if (!afterName) {
        if (next == ':' && IsLabel(word, true)) {
            // NAME: or NAME::
            if (q + 1 == end && !last)
                return p;
            stage_ = Stage::AfterLabel;
            return q + 1 + (q + 1 != end && q[1] == ':');
        }
        if (IsOneOf(word, kLineEquates)) {
            stage_ = Stage::Rest;
            return q;
        }
        if (IsLabel(word, false)) {
            if (next == '=') {
                stage_ = Stage::Rest;
                return q + 1;
            }
            word_ = Quoted(word);
            wordLine_ = line_;
            wordColumn_ = ColumnAt(p);
            stage_ = Stage::AfterWord;
            return q;
        }
    } else if (IsOneOf(word, kLabelEquates)) {
        stage_ = Stage::Rest;
        return q;
    }
    // Two words: an indented first one is the directive ("\tld a, 5"); one
    // at the start of the line is a label ("font nop").
    if (stage_ == Stage::AfterWord && indented_)
        FailWord();
    Fail(p, "unknown directive " + Quoted(word));
}

const char* DbLineReader::ReadOperand(const char* const p, const char* const end, const bool last,
                                      std::uint8_t*& out) {
    const char* q = p;
    const char* text = p;  // a string's bytes, [text, q - 1)
    unsigned value = 0;
    Literal literal = Literal::Byte;
    const bool string = *p == '"' || *p == '\'';
    if (string) {
        const char quote = *p;
        q = p + 1;
        text = q;
        bool backslash = false;
        while (q != end && *q != quote && *q != '\n') {
            backslash |= *q == '\\';
            ++q;
        }
        if (static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, TooLong(p));
        if (q == end && !last)
            return nullptr;
        if (q == end || *q == '\n')
            literal = Literal::Unterminated;
        else
            literal = backslash ? Literal::Backslash : Literal::Byte;
        if (q != end && *q == quote)
            ++q;
    } else {
        while (q != end && !(Class(*q) & kStop))
            ++q;
        if (static_cast<std::size_t>(q - p) > kMaxToken)
            Fail(p, TooLong(p));
        if (q == end && !last)
            return nullptr;
        if (q == p && *p == ',')
            FailNoByte(p);
        literal = Number(p, q, value);
    }

    // What follows: spaces, then a comma, a comment, a line end, or the
    // end of the text.
    const char* r = q;
    while (r != end && (Class(*r) & kSpace) && static_cast<std::size_t>(r - q) < kSpaceLookahead)
        ++r;
    const bool manySpaces = static_cast<std::size_t>(r - q) == kSpaceLookahead;
    bool followed = true;
    if (!manySpaces && r == end) {
        if (!last)
            return nullptr;
    } else if (!manySpaces && *r != ',' && *r != ';' && *r != '\n') {
        if (*r != '/')
            followed = false;
        else if (r + 1 == end && !last)
            return nullptr;
        else
            followed = r + 1 != end && r[1] == '*';
    }
    if (literal != Literal::Byte || !followed) {
        std::string message;
        if (!OperandMessage(p, end, last, literal, followed, message))
            return nullptr;
        Fail(p, message);
    }

    if (string) {
        const auto size = static_cast<std::size_t>(q - 1 - text);
        std::memcpy(out, text, size);
        out += size;
    } else {
        *out++ = static_cast<std::uint8_t>(value);
    }
    return r;
}

const char* DbLineReader::ReadOperands(const char* p, const char* const end, const bool last, std::uint8_t*& out) {
    for (;;) {
        // Most literals of a line are a quick form and its comma.
        unsigned quick = 0;
        const char* next = end - p >= 8 ? QuickLiteral(p, quick) : nullptr;
        if (next) {
            *out++ = static_cast<std::uint8_t>(quick);
        } else {
            next = ReadOperand(p, end, last, out);
            if (!next)
                return p;  // the piece ends inside the operand
            if (next == end || *next != ',') {
                stage_ = Stage::AfterOperand;
                return next;
            }
        }
        // Past the comma and its spaces, to the next operand.
        afterComma_ = true;
        p = next + 1;
        while (p != end && (Class(*p) & kSpace))
            ++p;
        if (p == end || (Class(*p) & kStop)) {
            stage_ = Stage::Operand;
            return p;
        }
    }
}

const char* DbLineReader::SkipRest(const char* p, const char* const end, const bool last) {
    // Up to the line end or a comment; a quoted ";" or "/*" is no comment.
    while (p != end && *p != '\n' && *p != ';' && *p != '/') {
        if (*p == '"' || *p == '\'') {
            const char quote = *p;
            const char* q = p + 1;
            while (q != end && *q != quote && *q != '\n' && static_cast<std::size_t>(q - p) <= kMaxToken)
                ++q;
            if (q == end && !last)
                return p;
            p = q != end && *q == quote ? q + 1 : p + 1;
            continue;
        }
        ++p;
    }
    if (p != end && *p == '/') {
        if (p + 1 == end && !last)
            return p;
        if (p + 1 == end || p[1] != '*')
            ++p;  // a division; the main loop sees "/*"
    }
    return p;
}

const char* DbLineReader::SkipBlockComment(const char* p, const char* const end, const bool last) {
    for (; p != end; ++p) {
        if (*p == '\n') {
            ++line_;
            lineStart_ = p + 1;
        } else if (*p == '*' && p + 1 == end && !last) {
            return p;
        } else if (*p == '*' && p + 1 != end && p[1] == '/') {
            skip_ = Skip::None;
            return p + 2;
        }
    }
    return p;
}

const char* DbLineReader::Parse(const char* p, const char* const end, const bool last, std::uint8_t*& out) {
    piece_ = p;
    lineStart_ = column_ == 0 ? p : nullptr;
    if (!started_) {
        // A byte order mark at the start of the text is no character.
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        const std::string_view head(p, std::min<std::size_t>(static_cast<std::size_t>(end - p), 3));
        if (head.size() < 3 && !last && kBom.starts_with(head))
            return p;
        if (head == kBom) {
            p += 3;
            lineStart_ = p;
        }
        started_ = true;
    }
    while (p != end) {
        if (skip_ == Skip::LineComment) {
            const void* const lineEnd = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            if (!lineEnd)
                return end;
            p = static_cast<const char*>(lineEnd);
            skip_ = Skip::None;
        } else if (skip_ == Skip::BlockComment) {
            p = SkipBlockComment(p, end, last);
            if (skip_ == Skip::BlockComment)
                return p;
            continue;
        }
        const char c = *p;
        if (Class(c) & kSpace) {
            indented_ |= stage_ == Stage::LineStart;
            ++p;
            continue;
        }
        if (c == '\n') {
            EndStatement(p);
            ++line_;
            lineStart_ = ++p;
            stage_ = Stage::LineStart;
            indented_ = false;
            continue;
        }
        if (c == ';') {
            if (stage_ == Stage::Operand)
                EndStatement(p);
            skip_ = Skip::LineComment;
            ++p;
            continue;
        }
        if (c == '/') {
            if (p + 1 == end && !last)
                return p;
            if (p + 1 != end && p[1] == '*') {
                skip_ = Skip::BlockComment;
                commentLine_ = line_;
                commentColumn_ = ColumnAt(p);
                indented_ |= stage_ == Stage::LineStart;
                p += 2;
                continue;
            }
        }
        const char* next = p;
        switch (stage_) {
            case Stage::LineStart:
            case Stage::AfterWord:
            case Stage::AfterLabel:
                next = ReadWord(p, end, last);
                break;
            case Stage::Operand:
                next = ReadOperands(p, end, last, out);
                break;
            case Stage::AfterOperand:
                if (c != ',') {
                    std::string_view run;
                    if (!Run(p, end, last, run))
                        return p;
                    Fail(p, "cannot read " + Quoted(run) + " as a byte");
                }
                stage_ = Stage::Operand;
                afterComma_ = true;
                next = p + 1;
                break;
            case Stage::Rest:
                next = SkipRest(p, end, last);
                break;
        }
        if (next == p)
            return p;  // the piece ends inside the token at p
        p = next;
    }
    return p;
}

std::uint8_t* DbLineReader::Read(std::string_view text, std::uint8_t* out) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Complete the kept token with as much of the text as it needs, taking
    // more each round: the end of what is taken may cut a token too.
    while (!kept_.empty() && p != end) {
        const std::size_t old = kept_.size();
        const std::size_t take = std::min(static_cast<std::size_t>(end - p), std::max<std::size_t>(4096, old));
        kept_.append(p, take);
        const char* const stop = Parse(kept_.data(), kept_.data() + kept_.size(), false, out);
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
        const char* const stop = Parse(p, end, false, out);
        Rebase(stop);
        kept_.assign(stop, end);
    }
    return out;
}

std::uint8_t* DbLineReader::Finish(std::uint8_t* out) {
    const char* const end = kept_.data() + kept_.size();
    Parse(kept_.data(), end, true, out);
    if (skip_ == Skip::BlockComment)
        throw DataLineError(commentLine_, commentColumn_, "the comment \"/*\" is not closed");
    EndStatement(end);
    kept_.clear();
    stage_ = Stage::LineStart;
    return out;
}

}  // namespace orvant
