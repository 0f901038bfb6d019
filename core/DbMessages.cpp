/*
 * Words the messages for input that the data line reader cannot take. Most functions return the
 * text; OperandMessage also finds how far the operand goes and hands that back. Pieces of the
 * input pass through Shown, mostly by way of QuotedToken, which makes them printable and cuts them
 * at kShown characters. RunOf, TooLong and OperandMessage therefore pass on up to one character
 * more than kShown, so that Shown can see that there was more and add "...". NotTextAt and
 * CommentElsewhereMessage return an empty string where they have nothing to say.
 */
#include "core/DbMessages.h"

#include <vector>

#include "core/DbLiterals.h"

namespace orvant {
namespace {

// A byte's two hexadecimal digits, for messages: "4D".
std::string HexDigits(unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // The braces build a string of two characters, one for each half of the byte: 0x4D gives 4 and
    // 13, so "4D".
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

std::string WidthName(std::size_t size) { return size == 1 ? "a byte" : std::to_string(size) + " bytes"; }

// The syntaxes that say how to read "&": "db, acme or rgbds".
std::string AmpersandSyntaxes() {
    // Collected from the syntax table, so a syntax that gains a rule for "&" shows up in the
    // message by itself.
    std::vector<std::string_view> names;
    for (const Syntax& syntax : Syntaxes())
        if (syntax.ampersand != Ampersand::Unsure)
            names.push_back(syntax.name);
    return Alternatives(names);
}

}  // namespace

std::string Hex(unsigned char byte) { return "0x" + HexDigits(byte); }

std::string Shown(std::string_view token) {
    // Trailing spaces go first, so that they neither count toward kShown nor bring on the "...".
    while (!token.empty() && (Class(token.back()) & kSpace))
        token.remove_suffix(1);
    std::string text;
    // The limit counts characters of the input, not of the result: a byte outside printable ASCII
    // takes four characters here, so a UTF-8 letter of two bytes shows as "\xC3\xA9".
    for (const char c : token.substr(0, kShown)) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 0x20 && u < 0x7F) || c == '\t') {
            text += c;
        } else {
            text += "\\x" + HexDigits(u);
        }
    }
    if (token.size() > kShown)
        text += "...";
    return text;
}

std::string QuotedToken(std::string_view token) {
    std::string text(1, '"');
    text += Shown(token);
    text += '"';
    return text;
}

// The first character is taken whatever its class, so the run is empty only when `p` is `end`; a
// stop or punctuation character ends it after that.
std::string_view RunOf(const std::uint8_t* table, const char* p, const char* end) {
    const char* q = p;
    while (q != end && static_cast<std::size_t>(q - p) <= kShown &&
           (q == p || !(table[static_cast<unsigned char>(*q)] & (kStop | kPunct))))
        ++q;
    return {p, static_cast<std::size_t>(q - p)};
}

// Reads kShown + 1 characters at `start`, so the caller must have at least that many there.
std::string TooLong(const char* start, std::size_t max) {
    return QuotedToken(std::string_view(start, kShown + 1)) + " is longer than " + std::to_string(max) +
           " characters";
}

// `text` is set to a view into the caller's characters, with trailing spaces still in it, and is
// valid only as long as they are. `table` holds the classes with the rules' own comment and
// separator characters, while operators are looked up in the common table.
void OperandMessage(const std::uint8_t* table, bool slashSlash, const char* start, const char* end, Literal literal,
                    bool followed, std::size_t size, bool braces, std::string_view& text, std::string& message) {
    const char* q = start;
    char quote = 0;
    bool expression = false;
    for (; q != end && static_cast<std::size_t>(q - start) <= kShown; ++q) {
        const char c = *q;
        // Tested before the quotes, so that an unclosed string ends with its line.
        if (c == '\n')
            break;
        // Inside quotes, commas, comment characters and operators are plain text: they neither end
        // the operand nor make it an expression.
        if (quote) {
            quote = c == quote ? 0 : quote;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == ',' || (table[static_cast<unsigned char>(c)] & kEnds) || (braces && c == '}'))
            break;
        if (c == '/' && q + 1 != end && (q[1] == '*' || (q[1] == '/' && slashSlash)))
            break;
        if (Class(c) & kOperator)
            expression = true;
    }
    text = {start, static_cast<std::size_t>(q - start)};
    const std::string token = QuotedToken(text);
    // The order decides which reason is given. A minus sign sets `expression`, so TooSmall has to
    // come before it: "-200" for a byte is told that it is below -128, from 255 / 2 + 1. Without
    // `followed`, TooLarge and LeadingZero pass on to the expression message or the general one.
    if (literal == Literal::Unterminated)
        message = "the string " + Shown(text) + " is not closed on its line";
    else if (literal == Literal::Backslash)
        message = "the string " + Shown(text) + " holds a backslash, which assemblers read in different ways";
    else if (literal == Literal::CString)
        message = "the string " + Shown(text) +
                  " is among an array's values; C reads a string only as the whole initializer, with a zero after it";
    else if (literal == Literal::CCharacters)
        message = Shown(text) + " is not one character; a constant of several has a value of the compiler's choosing";
    else if (literal == Literal::StringValue)
        message = "the string " + Shown(text) + " is among values of " + std::to_string(size) +
                  " bytes, where assemblers store strings in different ways";
    else if (followed && literal == Literal::TooLarge)
        message = token + " is over " + std::to_string(MaxValue(size)) + ", too large for " + WidthName(size);
    else if (followed && literal == Literal::LeadingZero)
        message = token + " has a leading zero, which some assemblers read as octal";
    else if (literal == Literal::TooSmall)
        message = token + " is below -" + std::to_string(MaxValue(size) / 2 + 1) + ", too small for " + WidthName(size);
    else if (literal == Literal::HashDecimal)
        message = token +
                  " is decimal to sdas and hexadecimal to Amstrad CPC assemblers; after \"#\" only a number "
                  "with its base is read (#0x1E, #$1E, #%00011110)";
    else if (literal == Literal::Ampersand)
        message = token +
                  " is hexadecimal to Pasmo and BBC BASIC, octal to ACME and RGBDS, and decimal to lwasm: read it with "
                  "--syntax " +
                  AmpersandSyntaxes() + " where that is meant";
    else if (expression)
        message = token + " is an expression; only literal bytes and strings are read";
    else
        message = "cannot read " + token + " as a byte";
}

std::string EscapeMessage(Escapes escapes, const EscapeRefusal& refusal) {
    // The range starts at the backslash and ends where Unescape stopped: "\18" is shown with its
    // 8, but "\xG" only as "\x".
    const std::string shown = QuotedToken({refusal.at, static_cast<std::size_t>(refusal.last - refusal.at)});
    switch (refusal.fault) {
        case EscapeFault::NoOctal:
            return "cannot read the escape " + shown + ": " + std::string(FamilyOf(escapes).noOctal);
        case EscapeFault::OctalEightNine:
            return "the escape " + shown + " holds a digit that GNU as reads as octal";
        case EscapeFault::OverByte:
            return "the escape " + shown + " is over 255, too large for a byte";
        case EscapeFault::NoHexDigits:
            return "the escape " + shown + " has no hex digits";
        case EscapeFault::ManyHexDigits:
            return "the escape " + shown + " has more than two hex digits, too many for a byte";
        // These have no reason to add and get the plain message below.
        case EscapeFault::None:
        case EscapeFault::Unknown:
            break;
    }
    return "cannot read the escape " + shown;
}

// Reads the character at `p`, so `p` must not be `end`. Tab, CR, VT and FF pass as spaces, but a
// line feed is not in kSpace and counts as a control character.
std::string NotTextAt(const char* p, const char* end) {
    const auto u = static_cast<unsigned char>(*p);
    std::string why;
    if (u == 0)
        why = "it holds a NUL byte";
    else if ((u < 0x20 && !(Class(*p) & kSpace)) || u == 0x7F)
        why = "it holds the control character " + Hex(u);
    else if (u >= 0x80 && Utf8Size(p, end) == 0 &&
             static_cast<std::size_t>(end - p) >= Utf8Length(u))  // not cut by the token's end
        why = "it holds the byte " + Hex(u) + ", which is not UTF-8";
    return why.empty() ? why : "the input does not look like text: " + why;
}

std::string SeparatorMessage(std::string_view directive) {
    return "\";\" starts a comment here, but GNU as reads it as a statement separator and " + QuotedToken(directive) +
           " after it as a statement: put each statement on a line of its own";
}

std::string CommentElsewhereMessage(const char* at, bool gasNamed) {
    std::vector<std::string_view> targets;
    for (const GasTarget& target : kGasTargets)
        if (target.lineComments.find(*at) != std::string_view::npos)
            targets.push_back(target.name);
    // ";" gets no hint here even if a target lists it.
    if (targets.empty() || *at == ';')
        return {};
    // When the user has already named gas, only the target is left to give.
    const std::string told = gasNamed ? "" : "--syntax gas ";
    return QuotedToken(std::string_view(at, 1)) + " starts a comment to GNU as on " + AllOf(targets) +
           ", and to no other: read it with " + told + "--target " +
           Alternatives(targets) + " where that is meant";
}

std::string OpenCommentMessage() { return "the comment \"/*\" is not closed"; }

std::string UnclosedStringMessage(std::string_view text) {
    return "the string " + QuotedToken(text) + " is not closed on its line";
}

// Each of the two is quoted and cut on its own, so a long string does not push the run out of the
// message.
std::string AfterStringMessage(std::string_view text, std::string_view run) {
    return "expected the line's end after the string " + QuotedToken(text) + ", not " + QuotedToken(run);
}

std::string HexPairsMessage(std::string_view group) {
    return "cannot read " + QuotedToken(group) + " as pairs of hexadecimal digits";
}

}  // namespace orvant
