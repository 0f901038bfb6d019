#include "form/LoadFile.h"

#include <algorithm>
#include <span>
#include <new>
#include <stdexcept>
#include <vector>

#include "sys/AvailableMemory.h"
#include "core/Choices.h"
#include "core/DbDocument.h"
#include "core/DbLines.h"
#include "core/DbTextMap.h"
#include "sys/Exception.h"
#include "sys/InputFile.h"
#include "core/Saturating.h"

namespace orvant {

void RequireMemoryFor(std::uint64_t fileSize, std::uint64_t textSize, const TextMemoryCost& cost,
                      std::uint64_t available) {
    // Refused before allocating: a failed allocation inside a toolkit may
    // abort, and an overcommitted one gets the process killed later.
    const std::uint64_t building = SaturatingAdd(fileSize, SaturatingMul(cost.whileBuilding, textSize));
    const std::uint64_t held = SaturatingMul(cost.held, textSize);
    if (std::max(building, held) > available || textSize > std::string().max_size())
        throw OutOfMemory();
}

void RequireMemoryForCopy(std::uint64_t units, const TextMemoryCost& cost, std::uint64_t available) {
    if (SaturatingMul(units, cost.copied) > available)
        throw OutOfMemory();
}

namespace {

// The chosen part of the file, read whole after the checks that LoadDbText
// lists; `before` bytes of other files are held beside it, whose text
// `sizes` holds, and the file's size is added there.
std::vector<std::uint8_t> ReadPart(const std::string& path, const LoadChoices& choices,
                                   const DbDocumentWriter& document, const TextMemoryCost& cost, std::uint64_t before,
                                   std::vector<std::uint64_t>& sizes, const InputFile::ReadStep& step = {},
                                   std::size_t readStep = InputFile::kReadStep) {
    InputFile file(path);
    const auto pastEnd = [&](std::uint64_t size) {
        return Exception(OffsetPastEndError('"' + path + '"', choices.start, size));
    };
    const auto requireMemory = [&](std::uint64_t size) {
        sizes.push_back(size);
        RequireMemoryFor(SaturatingAdd(before, size), document.TextSizeBound(sizes), cost, AvailableMemory());
    };

    std::vector<std::uint8_t> bytes;
    if (const std::uint64_t size = file.Size(); size > 0) {
        // The size rules come first: a part too large for the in-memory copy
        // gets that message whatever memory is free.
        if (choices.start > size)
            throw pastEnd(size);
        const std::uint64_t count = std::min(choices.length, size - choices.start);
        RequireInMemorySize(SaturatingAdd(before, count));
        requireMemory(count);
        bytes = file.ReadAt(choices.start, count, step, readStep);
    } else {
        // Only now is the size known.
        bytes = file.ReadAll();
        if (choices.start > bytes.size())
            throw pastEnd(bytes.size());
        const std::uint64_t count = std::min<std::uint64_t>(choices.length, bytes.size() - choices.start);
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(choices.start));
        bytes.resize(static_cast<std::size_t>(count));
        RequireInMemorySize(SaturatingAdd(before, count));
        requireMemory(count);
    }
    return bytes;
}

// The document that `choices` asks for.
DbDocumentWriter DocumentOf(const LoadChoices& choices, std::string_view lineEnd) {
    if (!choices.labels.empty())
        return {choices.perLine, lineEnd, choices.format, choices.labels, choices.placement};
    return {choices.perLine, lineEnd, choices.format, choices.label, choices.placement};
}

// A string of `size` characters, or "Out of memory".
std::string TextOfSize(std::uint64_t size) {
    std::string text;
    try {
        text.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    } catch (const std::length_error&) {
        throw OutOfMemory();
    }
    return text;
}

// The text of files' parts held in memory, made where it is read.
class LoadedText final : public MadeText {
public:
    LoadedText(std::vector<std::vector<std::uint8_t>> parts, DbDocumentWriter document)
        : parts_(std::move(parts)), map_(std::move(document), Spans(parts_)) {}

    [[nodiscard]] std::uint64_t Size() const override { return map_.Size(); }
    [[nodiscard]] std::uint64_t LineCount() const override { return map_.LineCount(); }
    [[nodiscard]] std::uint64_t LineStart(std::uint64_t line) const override { return map_.LineStart(line); }
    [[nodiscard]] std::uint64_t LineOf(std::uint64_t position) const override { return map_.LineOf(position); }
    void Read(std::uint64_t position, std::span<char> out) const override { map_.Read(position, out); }

private:
    static std::vector<std::span<const std::uint8_t>> Spans(const std::vector<std::vector<std::uint8_t>>& parts) {
        return {parts.begin(), parts.end()};
    }

    std::vector<std::vector<std::uint8_t>> parts_;  // before map_, which reads them
    DbTextMap map_;
};

}  // namespace

std::shared_ptr<const MadeText> LoadDbSource(const std::vector<std::string>& paths, const LoadChoices& choices,
                                               std::string_view lineEnd, const TextMemoryCost& cost,
                                               const ReadProgress& progress, std::size_t readStep) {
    DbDocumentWriter document = DocumentOf(choices, lineEnd);
    std::vector<std::vector<std::uint8_t>> parts;
    std::vector<std::uint64_t> sizes;
    std::uint64_t before = 0;
    bool stopped = false;
    for (const std::string& path : paths) {
        // The total is known once each file is opened: the bytes so far
        // and this one's part count.
        parts.push_back(ReadPart(path, choices, document, cost, before, sizes, [&](std::uint64_t done) {
            stopped = progress && !progress(before + done, before + sizes.back());
            return !stopped;
        }, readStep));
        if (stopped)
            return nullptr;
        before += parts.back().size();
    }
    try {
        return std::make_shared<LoadedText>(std::move(parts), std::move(document));
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
}

std::string LoadDbText(const std::string& path, const LoadChoices& choices, std::string_view lineEnd,
                       const TextMemoryCost& cost) {
    DbDocumentWriter document = DocumentOf(choices, lineEnd);
    std::vector<std::uint64_t> sizes;
    const std::vector<std::uint8_t> bytes = ReadPart(path, choices, document, cost, 0, sizes);
    std::string text = TextOfSize(document.ExactTextSize(bytes));
    document.End(document.Write(bytes, text.data()));
    return text;
}

}  // namespace orvant
