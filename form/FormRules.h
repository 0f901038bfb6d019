// The rules of the main window that need no window: reading the
// bytes-per-line field, and the title and text of error boxes.
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "form/Texts.h"

namespace orvant {

// Converts plain decimal digits to a signed 32-bit integer. Anything else
// (a sign, a space, an empty text, a value beyond 2147483647) throws
// Exception("'TEXT' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);

// The program file's name without its folder, cut at its first ".", with
// every character after the first in lower case: "/usr/bin/orvant" gives
// "orvant", "C:\Tools\ORVANT.EXE" gives "Orvant". Lower case covers the
// Latin letters of ASCII, Latin-1 and Latin Extended-A (Hungarian's
// included); other characters stay as they are. Backslashes separate
// folders on Windows only.
std::string TitleFromProgramPath(std::string_view path);

// The message as an error box shows it: a "." is added when the message is
// not empty and its last character's code is above that of ".".
std::string WithClosingPeriod(std::string message);

// The About box's text in `language`: the program's name and its version,
// UTF-8.
std::string AboutText(Language language = Language::Hungarian);

// What an error box shows.
struct ErrorBox {
    std::string title;
    std::string text;
};

// The box for the exception in flight; call only inside a catch block. The
// title is TitleFromProgramPath(programPath). The text is the exception's
// message with WithClosingPeriod: an Exception's or another
// std::exception's message, "Out of memory" for std::bad_alloc, and an
// empty message for anything else. May throw std::bad_alloc itself.
ErrorBox CurrentErrorBox(std::string_view programPath);

}  // namespace orvant
