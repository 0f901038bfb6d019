// The rules of the main window that need no window: reading the
// bytes-per-line field, the title of error boxes and the text they show.
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace orvant
