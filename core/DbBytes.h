// The bytes the data line reader makes, gathered in a block and handed to
// a ByteSink a block at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace orvant {

// Where the bytes read go, in blocks.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Takes the next `size` bytes; false when no more are wanted, which
    // ends the reading there.
    virtual bool Write(const std::uint8_t* bytes, std::size_t size) = 0;
};

// Thrown when the sink wants no more bytes; the reader ends there,
// quietly.
struct StopReading {};

class DbBytes {
public:
#ifdef ORVANT_SMALL_READER
    static constexpr std::size_t kBlock = 64;  // fuzz builds: blocks that short texts fill
#else
    static constexpr std::size_t kBlock = 64u << 10;  // the bytes handed on at a time
#endif
    // Room the block keeps after its end, for a string's zero, and a value,
    // stored past a check that only its first byte fits.
    static constexpr std::size_t kSlack = 8;

    explicit DbBytes(ByteSink& sink) : sink_(sink), block_(new std::uint8_t[kBlock + kSlack]), out_(block_.get()) {}
    DbBytes(const DbBytes&) = delete;
    DbBytes& operator=(const DbBytes&) = delete;

    // Where the next byte goes, and the block's end. A writer of many bytes
    // stores them through a copy of the place and gives it back with Commit:
    // a byte store may alias any member, and a member would be read again
    // after every store.
    [[nodiscard]] std::uint8_t* Out() const noexcept { return out_; }
    [[nodiscard]] std::uint8_t* Full() const noexcept { return block_.get() + kBlock; }
    void Commit(std::uint8_t* out) noexcept { out_ = out; }

    // Hands the block's bytes [block, out) to the sink; returns where the
    // next ones go. Throws StopReading when it wants no more.
    std::uint8_t* Drain(std::uint8_t* out);

    // One byte, after the others.
    void Put(std::uint8_t byte) {
        if (out_ >= Full())
            out_ = Drain(out_);
        *out_++ = byte;
    }
    // A value of `size` bytes (1, 2 or 4) at `out`, low byte first, or high
    // byte first when `big`; returns what follows it.
    static std::uint8_t* Store(std::uint8_t* out, std::uint32_t value, std::size_t size, bool big) noexcept {
        if (size == 1) {
            *out++ = static_cast<std::uint8_t>(value);
            return out;
        }
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<std::uint8_t>(value >> (8 * (big ? size - 1 - i : i)));
        return out + size;
    }
    // The `count` bytes at `bytes` at `out`; where they do not fit in the
    // block, the block's bytes and then they go to the sink, from where
    // they stand. Returns where the next ones go.
    std::uint8_t* Append(std::uint8_t* out, const char* bytes, std::size_t count) {
        if (count <= static_cast<std::size_t>(Full() - out)) {
            std::memcpy(out, bytes, count);
            return out + count;
        }
        return WriteThrough(out, bytes, count);
    }
    // `size` bytes of `byte`.
    void Repeat(std::uint64_t size, std::uint8_t byte = 0);
    // Hands the sink what is left; false when it wants no more.
    bool Flush();

    // The bytes made so far.
    [[nodiscard]] std::uint64_t Written() const noexcept {
        return handed_ + static_cast<std::uint64_t>(out_ - block_.get());
    }
    // Whether the sink has said it wants no more bytes.
    [[nodiscard]] bool Stopped() const noexcept { return stopped_; }

private:
    std::uint8_t* WriteThrough(std::uint8_t* out, const char* bytes, std::size_t count);

    ByteSink& sink_;
    std::unique_ptr<std::uint8_t[]> block_;
    std::uint8_t* out_;
    std::uint64_t handed_ = 0;  // the bytes handed to the sink
    bool stopped_ = false;
};

}  // namespace orvant
