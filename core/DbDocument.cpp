/*
 * Puts a label's line and a size line around the data lines that lines_ makes. Write takes the
 * chunks in order and End closes the document; written_, the bytes so far, decides whether the
 * label's line is still due and gives the final size. The caller sizes `out` from the bounds, as
 * no write here checks the room.
 */
#include "core/DbDocument.h"

#include <algorithm>
#include <utility>

#include "core/Saturating.h"

namespace orvant {

DbDocumentWriter::DbDocumentWriter(std::int32_t bytesPerLine, std::string_view lineEnd, const LineFormat& format,
                                   std::optional<std::string> label)
    : lines_(bytesPerLine, lineEnd, format), label_(std::move(label)) {
    // The final size is unknown when the first chunk is written, so 1 stands for any size but 0.
    head_ = Head(1);
    longestHead_ = std::max(head_.size(), Head(0).size());
    // The size's digits are the most for the largest size.
    longestTail_ = std::max(Tail(0).size(), Tail(UINT64_MAX).size());
}

std::string DbDocumentWriter::Head(std::uint64_t size) const {
    return label_ ? lines_.LabelLine(*label_, size) : std::string();
}

std::string DbDocumentWriter::Tail(std::uint64_t size) const {
    return label_ ? lines_.SizeLine(*label_, size) : std::string();
}

char* DbDocumentWriter::Write(std::span<const std::uint8_t> bytes, char* out) {
    // An empty chunk must not bring out the label's line: written_ would stay 0 and the next chunk
    // would write it again.
    if (bytes.empty())
        return out;
    if (written_ == 0)
        out = std::copy(head_.begin(), head_.end(), out);
    written_ += bytes.size();
    return lines_.Write(bytes, out);
}

char* DbDocumentWriter::End(char* out) {
    // Finish comes first, so that the size line follows the completed data.
    out = lines_.Finish(out);
    if (written_ == 0) {
        const std::string head = Head(0);
        out = std::copy(head.begin(), head.end(), out);
    }
    const std::string tail = Tail(written_);
    return std::copy(tail.begin(), tail.end(), out);
}

std::size_t DbDocumentWriter::MaxTextSize(std::size_t inputSize) const noexcept {
    return SaturatingAdd(lines_.MaxTextSize(inputSize), written_ == 0 ? head_.size() : std::size_t{0});
}

std::size_t DbDocumentWriter::MaxEndSize() const noexcept {
    // Counts the label's line even when data came, so the bound holds in either state.
    return SaturatingAdd(SaturatingAdd(lines_.MaxTextSize(0), longestHead_), longestTail_);
}

std::uint64_t DbDocumentWriter::TextSizeBound(std::uint64_t inputSize) const noexcept {
    return SaturatingAdd(lines_.TextSizeBound(inputSize),
                         static_cast<std::uint64_t>(Head(inputSize).size() + Tail(inputSize).size()));
}

std::uint64_t DbDocumentWriter::ExactTextSize(std::span<const std::uint8_t> bytes) const {
    return SaturatingAdd(lines_.ExactTextSize(bytes),
                         static_cast<std::uint64_t>(Head(bytes.size()).size() + Tail(bytes.size()).size()));
}

}  // namespace orvant
