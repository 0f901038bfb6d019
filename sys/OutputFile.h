// Writing a file so that it holds either its old content or the whole new
// one, as a careful command does.
#pragma once

#include <string>

#include "sys/FileHandle.h"

namespace orvant {

// Where output to a named file goes.
//
// A regular file, or a name that does not exist yet, is written to a
// temporary file beside it. Commit flushes that to the disk and renames it
// over the target, so that even a crash leaves the old file or the whole
// new one. A replaced file keeps its permission bits (but never the
// set-user-ID and set-group-ID bits) and, where the user may keep them, its
// owner and group. Through a symbolic link, the file the link names is
// replaced. Anything else, such as a device or a FIFO, is written directly.
//
// The temporary file is removed when the object dies without Commit, and
// also when SIGINT, SIGTERM or SIGHUP (Ctrl+C on Windows) ends the process:
// one OutputFile at a time may be alive. On Windows the new file is flushed
// and moved over the old one with write-through; owner and permissions
// come from the folder.
//
// Errors: "Cannot open file" for an existing target that the user may not
// write (it is left as it is) or a device that does not open, "Cannot
// create file" when the temporary file cannot be made, and "Cannot write
// file" from Commit.
class OutputFile {
public:
    explicit OutputFile(std::string name);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    [[nodiscard]] NativeHandle Handle() const noexcept { return file_.Get(); }

    // The name as the user gave it, for messages.
    [[nodiscard]] const std::string& Name() const noexcept { return name_; }

    // Ends the output and, for a replaced file, puts it in place; with
    // `keepSame`, a target that already holds exactly the new content is
    // left as it is, its time unchanged, and the new file dropped.
    void Commit(bool keepSame = false);

private:
    int Replace() noexcept;
    // Whether the target is a file that holds what the temporary file does.
    [[nodiscard]] bool TargetHoldsTheSame() noexcept;
    void Discard() noexcept;

    std::string name_;
    std::string target_;  // the file a rename replaces
    std::string temp_;    // empty when writing directly
    FileHandle file_;
};

}  // namespace orvant
