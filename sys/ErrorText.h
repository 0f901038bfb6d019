// The program's error texts about files:
//   Cannot open file "NAME". REASON
//   Cannot create file "NAME". REASON
//   Cannot read file "NAME". REASON
//   Cannot write file "NAME". REASON
//   Cannot replace file "NAME": no temporary file can be made in the folder "FOLDER". REASON
//   Cannot read standard input. REASON
//   Cannot write to standard output. REASON
#pragma once

#include <string>
#include <string_view>

#include "sys/Exception.h"

namespace orvant {

// The system's description of an error number (errno, or GetLastError on
// Windows), without trailing blanks, line breaks and periods.
std::string SystemErrorText(int error);

// `text` without its trailing blanks, line breaks and periods.
std::string WithoutTrailingMarks(std::string text);

enum class FileAction { Open, Create, Read, Write };

// "Cannot ACTION file "NAME". REASON"; every such message is built here.
Exception FileError(FileAction action, const std::string& name, const std::string& reason);

// The same with the system's description of `error` as the reason.
Exception FileError(FileAction action, const std::string& name, int error);

// An existing file that is replaced through a temporary file beside it,
// when that file cannot be made: names the folder, where the reason lies.
Exception TempFileError(const std::string& name, const std::string& folder, int error);

// How messages name standard input, as a file's name is named.
inline constexpr std::string_view kStandardInputName = "standard input";

// "Cannot read standard input. REASON" and "Cannot write to standard
// output. REASON", with the system's description of `error`.
Exception StandardInputError(int error);
Exception StandardOutputError(int error);

}  // namespace orvant
