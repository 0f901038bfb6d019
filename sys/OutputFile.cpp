/*
 * Finishes an output file by closing or replacing it; on failure it discards, then throws.
 */
#include "sys/OutputFile.h"

#include "sys/ErrorText.h"

namespace orvant {

void OutputFile::Commit() {
    const int error = temp_.empty() ? file_.Close() : Replace();
    if (error != 0) {
        Discard();
        throw FileError(FileAction::Write, name_, error);
    }
}

}  // namespace orvant
