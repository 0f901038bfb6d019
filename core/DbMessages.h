// The texts of the data line reader's messages about characters: how a
// token is shown, and why a literal, a string, an escape or a comment is
// refused. The lexer (core/DbLexer.h) says where, and throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Syntax.h"

namespace orvant {

enum class Literal : std::uint8_t;  // core/DbLiterals.h
struct EscapeRefusal;

// A message shows this much of a token.
inline constexpr std::size_t kShown = 64;

// A token as messages show it, in double quotes: its first 64 characters,
// with control characters and bytes beyond ASCII as \xHH.
std::string QuotedToken(std::string_view token);
// The same without the quotes, and with the spaces at its end left out.
std::string Shown(std::string_view token);
// A byte as a message names it: "0x4D".
std::string Hex(unsigned char byte);

// The characters at `p` up to a space or the end of a token, of the
// character classes `table`, for a message; at most kShown + 1 of them.
std::string_view RunOf(const std::uint8_t* table, const char* p, const char* end);

// A token at `start` longer than `max` characters.
std::string TooLong(const char* start, std::size_t max);

// The message for the operand at `start`, whose literal read as `literal`
// and was followed well or not, and the text it shows: from the start to
// the next comma, comment or line end outside quotes, or kShown characters.
// `table` is the character classes, with the rules' comment characters;
// `slashSlash`, whether "//" starts a comment.
void OperandMessage(const std::uint8_t* table, bool slashSlash, const char* start, const char* end, Literal literal,
                    bool followed, std::size_t size, bool braces, std::string_view& text, std::string& message);

// Why the escape `refusal` of the family `escapes` is not taken.
std::string EscapeMessage(Escapes escapes, const EscapeRefusal& refusal);

// Why the character at `p`, before `end`, is not text; empty where it is.
std::string NotTextAt(const char* p, const char* end);

// A ";" before `directive` that GNU as may read as a statement separator.
std::string SeparatorMessage(std::string_view directive);
// The character at `at`, after a literal, that starts a comment to GNU as
// on some targets; empty where it starts none. `gasNamed`: the syntax was
// told.
std::string CommentElsewhereMessage(const char* at, bool gasNamed);
// A "/*" open at the end of the text.
std::string OpenCommentMessage();
// A delimited string `text` (FCC /AB/), not closed, or followed by `run`.
std::string UnclosedStringMessage(std::string_view text);
std::string AfterStringMessage(std::string_view text, std::string_view run);
// `group`, which is not pairs of hexadecimal digits.
std::string HexPairsMessage(std::string_view group);

}  // namespace orvant
