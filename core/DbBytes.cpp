/*
 * Moves the gathered bytes from the block to the sink and counts them, whether they fill the
 * block, are too long for it or are left at the end. Once the sink wants no more, StopReading
 * unwinds the reader, and Flush turns it into false.
 */
#include "core/DbBytes.h"

#include <algorithm>

namespace orvant {

std::uint8_t* DbBytes::Drain(std::uint8_t* out) {
    std::uint8_t* const block = block_.get();
    handed_ += static_cast<std::uint64_t>(out - block);
    if (out != block && !stopped_ && !sink_.Write(block, static_cast<std::size_t>(out - block)))
        stopped_ = true;
    if (stopped_)
        throw StopReading{};
    return block;
}

std::uint8_t* DbBytes::WriteThrough(std::uint8_t* out, const char* bytes, std::size_t count) {
    // A long string goes to the sink as it stands in the text.
    out = Drain(out);
    handed_ += count;
    if (!sink_.Write(reinterpret_cast<const std::uint8_t*>(bytes), count)) {
        stopped_ = true;
        throw StopReading{};
    }
    return out;
}

bool DbBytes::Flush() {
    try {
        out_ = Drain(out_);
    } catch (const StopReading&) {
        return false;
    }
    return true;
}

void DbBytes::Repeat(std::uint64_t size, std::uint8_t byte) {
    // A full block is handed on at once and filled again, so a run of any length needs no memory
    // beyond it.
    while (size > 0) {
        std::uint8_t* out = out_;
        const auto room = static_cast<std::size_t>(Full() - out);
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(size, room));
        std::memset(out, byte, n);
        out += n;
        size -= n;
        out_ = out >= Full() ? Drain(out) : out;
    }
}

}  // namespace orvant
