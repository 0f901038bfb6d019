// The Save command's work below the window: write a text to a named file so
// that it holds its old content or the whole new one.
#pragma once

#include <string>
#include <string_view>

#include "form/TextBuffer.h"

namespace orvant {

// Writes `text` to the file at `path` through a temporary file beside it,
// which replaces the file only once the whole text is on the disk: a
// failure leaves an existing file as it was. Throws Exception with
// "Cannot ... file "PATH". REASON".
void SaveText(const std::string& path, std::string_view text);
// The same for the text area's text, edits included, written as UTF-8 as
// it is read, in constant memory.
void SaveText(const std::string& path, const TextBuffer& text);

// `path`'s file name with `extension` (".asm") in place of its own, which
// is what follows its last "." unless that starts the name: "sprites.bin"
// gives "sprites.asm", ".hidden" gives ".hidden.asm". The folder is dropped.
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace orvant
