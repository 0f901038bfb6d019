// A made text held whole, as the text area's tests' reference: its lines
// found once, read as the loaded files' text is.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/TextBuffer.h"

namespace orvant::test {

class StringText : public MadeText {
public:
    explicit StringText(std::string text) : text_(std::move(text)) {
        for (std::size_t i = 0; i < text_.size(); ++i)
            if (text_[i] == '\n')
                starts_.push_back(i + 1);
    }
    [[nodiscard]] std::uint64_t Size() const override { return text_.size(); }
    [[nodiscard]] std::uint64_t LineCount() const override { return starts_.size() - 1; }
    [[nodiscard]] std::uint64_t LineStart(std::uint64_t line) const override {
        return line < starts_.size() ? starts_[static_cast<std::size_t>(line)] : text_.size();
    }
    // The line ends before it: those whose next line starts at or before it.
    [[nodiscard]] std::uint64_t LineOf(std::uint64_t position) const override {
        return static_cast<std::uint64_t>(std::upper_bound(starts_.begin() + 1, starts_.end(), position) -
                                          (starts_.begin() + 1));
    }
    void Read(std::uint64_t position, std::span<char> out) const override {
        if (position > text_.size() || out.size() > text_.size() - position)
            throw std::out_of_range("a read past the made text's end");
        std::memcpy(out.data(), text_.data() + static_cast<std::size_t>(position), out.size());
    }

private:
    std::string text_;
    std::vector<std::size_t> starts_{0};
};

}  // namespace orvant::test
