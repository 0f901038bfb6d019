/*
 * Builds the messages for failed file and stream operations. The overloads that take an error
 * number get their reason from SystemErrorText, which each platform defines for itself, so the
 * wording around it stays the same everywhere.
 */
#include "sys/ErrorText.h"

namespace orvant {

// "Access is denied.\r\n" becomes "Access is denied"; a text made only of such marks becomes
// empty.
std::string WithoutTrailingMarks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '.' || text.back() == '\r' || text.back() == '\n' ||
                             text.back() == '\t'))
        text.pop_back();
    return text;
}

Exception FileError(FileAction action, const std::string& name, const std::string& reason) {
    // Keeps the pointer valid even for a value outside the enumerators, which the switch would
    // pass over.
    const char* verb = "open";
    switch (action) {
        case FileAction::Open:
            verb = "open";
            break;
        case FileAction::Create:
            verb = "create";
            break;
        case FileAction::Read:
            verb = "read";
            break;
        case FileAction::Write:
            verb = "write";
            break;
    }
    // The reason ends the message as it stands; no period is added.
    return Exception(std::string("Cannot ") + verb + " file \"" + name + "\". " + reason);
}

Exception FileError(FileAction action, const std::string& name, int error) {
    return FileError(action, name, SystemErrorText(error));
}

Exception TempFileError(const std::string& name, const std::string& folder, int error) {
    return Exception("Cannot replace file \"" + name + "\": no temporary file can be made in the folder \"" + folder +
                     "\". " + SystemErrorText(error));
}

Exception StandardInputError(int error) {
    return Exception("Cannot read " + std::string(kStandardInputName) + ". " + SystemErrorText(error));
}

Exception StandardOutputError(int error) {
    return Exception("Cannot write to standard output. " + SystemErrorText(error));
}

}  // namespace orvant
