// The text the data line reader reads, in a buffer of its own: pulled from
// a TextSource in parts, and counted in lines and UTF-8 columns. The lexer
// (core/DbLexer.h) holds the place it reads at, and asks for a refill
// only where a token starts and the rest of its line is not in the
// buffer, so that a token is always whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace orvant {

// Where the reader's text comes from, in parts of any size.
class TextSource {
public:
    virtual ~TextSource() = default;
    // Copies the next characters of the text to `to`, at most `room` (never
    // 0) of them, and returns how many; 0 only at the end of the text.
    // May throw; the reader passes the exception on.
    virtual std::size_t Read(char* to, std::size_t room) = 0;
};

// A text held whole in memory.
class StringSource final : public TextSource {
public:
    explicit StringSource(std::string_view text) noexcept : text_(text) {}
    std::size_t Read(char* to, std::size_t room) override;

private:
    std::string_view text_;
};

class DbInput {
public:
#ifdef ORVANT_SMALL_READER
    // Fuzz builds: limits that texts of a few KiB reach, so that the fuzzer
    // meets tokens and lines longer than the buffer holds.
    static constexpr std::size_t kMaxToken = 512;
    static constexpr std::size_t kLookahead = 512;
    static constexpr std::size_t kChunk = 256;
#else
    // The longest word, literal or string taken; a longer one is refused,
    // so that the buffer stays bounded.
    static constexpr std::size_t kMaxToken = std::size_t{1} << 20;
    // What the buffer holds after a token's start, at the least, where no
    // line end comes first: the longest token, then its spaces and what a
    // message or a check looks at after it.
    static constexpr std::size_t kLookahead = 1u << 10;
    // How much text is pulled at a time.
    static constexpr std::size_t kChunk = 64u << 10;
#endif
    // The most characters the buffer holds, whatever the text.
    static constexpr std::size_t kMaxBuffer = kMaxToken + kLookahead + kChunk;
    // Room after the text: a NUL, and the characters the quick paths read
    // ahead without looking where the text ends.
    static constexpr std::size_t kPad = 16;
    // Each pull goes to an address of this alignment: the kernel copies a
    // read fastest to an aligned destination. The kept text before it
    // starts where that puts it, in the buffer's first kAlign characters.
    static constexpr std::size_t kAlign = 64;

    explicit DbInput(TextSource& source);
    DbInput(const DbInput&) = delete;
    DbInput& operator=(const DbInput&) = delete;

    // The text in the buffer is [Begin(), End()), a NUL after it; a token
    // that starts before Ready() is whole in it.
    [[nodiscard]] const char* Begin() const noexcept { return front_; }
    [[nodiscard]] const char* End() const noexcept { return end_; }
    [[nodiscard]] const char* Ready() const noexcept { return ready_; }
    // Whether the source has no more.
    [[nodiscard]] bool Ended() const noexcept { return ended_; }

    // Keeps [from, End()), and pulls text up to a line end, the end of the
    // text, or room for the longest token and what follows it; or, to pass
    // over a comment (`token` false), any more text. Returns where `from`
    // is now: no other place in the buffer holds after it.
    const char* Fill(const char* from, bool token = true);
    // Past a byte order mark at `p`, the start of the text.
    const char* PastByteOrderMark(const char* p) noexcept;

    // The line at `start` begins.
    void NewLine(const char* start) noexcept {
        ++line_;
        lineStart_ = start;
        column_ = 0;
    }
    // Whether `p` is in column 1.
    [[nodiscard]] bool AtLineStart(const char* p) const noexcept { return p == lineStart_ && column_ == 0; }
    // Where `at` is, in the current line.
    [[nodiscard]] std::uint64_t Line() const noexcept { return line_; }
    [[nodiscard]] std::uint64_t ColumnAt(const char* at) const noexcept;
    // Whether `p` is in the current line's part of the buffer, its end
    // included.
    [[nodiscard]] bool InLine(const char* p) const noexcept;
    // The characters (UTF-8) of [from, to).
    static std::uint64_t Characters(const char* from, const char* to) noexcept;

    // The characters the buffer can hold now: at most kMaxBuffer.
    [[nodiscard]] std::size_t Capacity() const noexcept { return capacity_; }

private:
    // Pulls more text after end_, keeping the buffer's text, when the text
    // goes on; false at its end.
    bool More();
    void Grow(std::size_t size);
    // Where text of `kept` characters starts in `buffer` (capacity + the
    // room of Allocate), so that what follows it is aligned.
    static char* FrontFor(char* buffer, std::size_t kept) noexcept;
    static std::unique_ptr<char[]> Allocate(std::size_t capacity);

    TextSource& source_;
    std::unique_ptr<char[]> buffer_;
    char* front_ = nullptr;  // where the text starts in it
    std::size_t capacity_ = 0;
#ifdef ORVANT_CHECK_REFILLS
    // Checked builds: the buffer the last refill left, poisoned.
    std::unique_ptr<char[]> spare_;
    std::size_t spareCapacity_ = 0;
#endif
    const char* end_ = nullptr;
    const char* ready_ = nullptr;
    bool ended_ = false;  // the source has no more
    std::uint64_t line_ = 1;
    // Characters of the current line before lineStart_, which is where the
    // line, or its part in the buffer, starts.
    std::uint64_t column_ = 0;
    const char* lineStart_ = nullptr;
};

}  // namespace orvant
