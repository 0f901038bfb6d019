#include "core/DbInput.h"

#include <cstdint>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef ORVANT_CHECK_REFILLS
#include <sanitizer/asan_interface.h>
#endif

namespace orvant {

std::size_t StringSource::Read(char* to, std::size_t room) {
    const std::size_t size = std::min(room, text_.size());
    std::memcpy(to, text_.data(), size);
    text_.remove_prefix(size);
    return size;
}

std::uint64_t DbInput::Characters(const char* from, const char* to) noexcept {
    std::uint64_t count = 0;
    for (; from != to; ++from)
        count += (static_cast<unsigned char>(*from) & 0xC0) != 0x80;
    return count;
}

DbInput::DbInput(TextSource& source) : source_(source) {
    Grow(2 * kChunk);
    end_ = ready_ = lineStart_ = front_;
}

std::unique_ptr<char[]> DbInput::Allocate(std::size_t capacity) {
    // Room to align the start, and to shift the text by less than kAlign.
    return std::unique_ptr<char[]>(new char[capacity + 2 * kAlign + kPad]());
}

char* DbInput::FrontFor(char* buffer, std::size_t kept) noexcept {
    const auto address = reinterpret_cast<std::uintptr_t>(buffer);
    const std::uintptr_t aligned = (address + kAlign - 1) / kAlign * kAlign;
    return buffer + (aligned - address) + (kAlign - kept % kAlign) % kAlign;
}

void DbInput::Grow(std::size_t size) {
    size = std::min(std::max(size, 2 * capacity_), kMaxBuffer);
    std::unique_ptr<char[]> bigger = Allocate(size);
    const char* const old = front_;
    const std::size_t kept = old ? static_cast<std::size_t>(end_ - old) : 0;
    char* const front = FrontFor(bigger.get(), kept);
    if (old) {
        std::memcpy(front, old, kept);
        const auto moved = [&](const char* p) {
            return front + (p - old);
        };
        end_ = moved(end_);
        ready_ = moved(ready_);
        lineStart_ = moved(lineStart_);
    }
    buffer_ = std::move(bigger);
    front_ = front;
    capacity_ = size;
}

const char* DbInput::Fill(const char* from, bool token) {
    // Move what is kept to the front; the line's characters before it are
    // counted for the columns.
    column_ += Characters(lineStart_, from);
    const auto kept = static_cast<std::size_t>(end_ - from);
#ifdef ORVANT_CHECK_REFILLS
    // Checked builds move the text to the other of two buffers at every
    // refill and poison the one it left, so that the sanitizer reports any
    // pointer into it that is kept across a refill (a token's text, a
    // place for a message). The first fill has nothing to move.
    char* front = front_;
    if (end_ != front_) {
        if (!spare_ || spareCapacity_ != capacity_) {
            spare_ = Allocate(capacity_);
            spareCapacity_ = capacity_;
        }
        const std::size_t room = capacity_ + 2 * kAlign + kPad;
        ASAN_UNPOISON_MEMORY_REGION(spare_.get(), room);
        front = FrontFor(spare_.get(), kept);
        std::memcpy(front, from, kept);
        std::swap(buffer_, spare_);
        ASAN_POISON_MEMORY_REGION(spare_.get(), room);
    }
#else
    char* const front = FrontFor(buffer_.get(), kept);
    std::memmove(front, from, kept);
#endif
    front_ = front;
    lineStart_ = front;
    end_ = front + kept;
    while (!More() && token) {
    }
    return front_;  // the front, though a growth moved it
}

bool DbInput::More() {
    // Pull until a line end comes, the text ends, or the longest token and
    // its lookahead fit after the kept text's start, the buffer's front.
    const auto used = static_cast<std::size_t>(end_ - front_);
    if (capacity_ - used < kChunk)
        Grow(used + kChunk);
    char* const to = front_ + (end_ - front_);
    const std::size_t got = source_.Read(to, std::min(kChunk, capacity_ - used));
    to[got] = '\0';
    if (got == 0) {
        ended_ = true;
        ready_ = end_ + 1;
        return true;
    }
    end_ = to + got;
    for (const char* q = end_; q != to;)
        if (*--q == '\n') {
            ready_ = q + 1;
            return true;
        }
    if (used + got >= kMaxToken + kLookahead) {
        ready_ = end_ - (kMaxToken + kLookahead) + 1;
        return true;
    }
    // Not yet room for a token at the front: the next one to start pulls
    // more.
    ready_ = front_;
    return false;
}

const char* DbInput::PastByteOrderMark(const char* p) noexcept {
    // A byte order mark at the start of the text is no character.
    if (std::string_view(p, std::min<std::size_t>(static_cast<std::size_t>(end_ - p), 3)) == "\xEF\xBB\xBF") {
        p += 3;
        lineStart_ = p;
    }
    return p;
}

bool DbInput::InLine(const char* p) const noexcept {
    // One comparison of addresses as numbers: a place in another object is
    // far from the line either way, and which way makes no other branch.
    const auto offset = reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(lineStart_);
    return offset <= static_cast<std::uintptr_t>(end_ - lineStart_);
}

std::uint64_t DbInput::ColumnAt(const char* at) const noexcept {
    // Only a place in the current line has a column here: one before its
    // start in the buffer, or past the text, is a token kept too long.
    if (!InLine(at)) {
#ifdef ORVANT_CHECK_REFILLS
        std::abort();  // checked builds: a place kept past its line, or past a refill
#endif
        at = lineStart_;
    }
    return column_ + Characters(lineStart_, at) + 1;
}

}  // namespace orvant
