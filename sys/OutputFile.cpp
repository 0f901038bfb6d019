/*
 * Ends an output by dropping the new file when the target already matches, or by putting it in
 * place. The comparison reads both files in step and takes any failure as a difference, so a doubt
 * leads to replacement. A directly written output has no temporary file and is just closed.
 */
#include "sys/OutputFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sys/ErrorText.h"
#include "sys/InputFile.h"

namespace orvant {

bool OutputFile::TargetHoldsTheSame() noexcept {
    try {
        FileHandle target = OpenStream(target_);
        // Writing left the position behind the last byte written, so the comparison must go back
        // first.
        if (!Rewind(file_.Get()))
            return false;
        constexpr std::size_t kBlock = 64 << 10;
        std::vector<std::uint8_t> ours(kBlock), theirs(kBlock);
        for (;;) {
            const std::size_t got = ReadSome(file_.Get(), ours.data(), kBlock);
            // The target's bytes up to as many, in as many reads as it takes.
            std::size_t have = 0;
            while (have < got) {
                const std::size_t more = ReadSome(target.Get(), theirs.data() + have, got - have);
                if (more == 0)
                    return false;
                have += more;
            }
            // Our content has ended, so the target must end here too: 10 bytes that begin with our
            // 8 are not the same.
            if (got == 0) {
                std::uint8_t byte = 0;
                return ReadSome(target.Get(), &byte, 1) == 0;
            }
            if (!std::equal(ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(got), theirs.begin()))
                return false;
        }
    } catch (...) {
        return false;  // no such target, or one that cannot be read: replaced
    }
}

void OutputFile::Commit(bool keepSame) {
    if (keepSame && !temp_.empty() && TargetHoldsTheSame()) {
        Discard();
        return;
    }
    const int error = temp_.empty() ? file_.Close() : Replace();
    if (error != 0) {
        Discard();
        throw FileError(FileAction::Write, name_, error);
    }
}

}  // namespace orvant
