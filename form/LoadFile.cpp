#include "form/LoadFile.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "sys/AvailableMemory.h"
#include "core/Choices.h"
#include "core/DbLines.h"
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

std::string LoadDbText(const std::string& path, const LoadChoices& choices, std::string_view lineEnd,
                       const TextMemoryCost& cost) {
    InputFile file(path);
    DbLineWriter writer(choices.perLine, lineEnd, choices.format);
    const auto pastEnd = [&](std::uint64_t size) {
        return Exception(OffsetPastEndError('"' + path + '"', choices.start, size));
    };
    // The label's lines around the data, for `size` bytes of it.
    std::string head, tail;
    const auto frame = [&](std::uint64_t size) {
        if (choices.label) {
            head = writer.LabelLine(*choices.label, size);
            tail = writer.SizeLine(*choices.label, size);
        }
    };
    const auto requireMemory = [&](std::uint64_t size) {
        frame(size);
        const std::uint64_t text = SaturatingAdd(writer.TextSizeBound(size), static_cast<std::uint64_t>(head.size() + tail.size()));
        RequireMemoryFor(size, text, cost, AvailableMemory());
    };

    std::vector<std::uint8_t> bytes;
    if (const std::uint64_t size = file.Size(); size > 0) {
        // The size rules come first: a part too large for the in-memory copy
        // gets that message whatever memory is free.
        if (choices.start > size)
            throw pastEnd(size);
        const std::uint64_t count = std::min(choices.length, size - choices.start);
        RequireInMemorySize(count);
        requireMemory(count);
        bytes = file.ReadAt(choices.start, count);
    } else {
        // Only now is the size known.
        bytes = file.ReadAll();
        if (choices.start > bytes.size())
            throw pastEnd(bytes.size());
        const std::uint64_t count = std::min<std::uint64_t>(choices.length, bytes.size() - choices.start);
        bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(choices.start));
        bytes.resize(static_cast<std::size_t>(count));
        requireMemory(count);
    }
    const std::uint64_t chars = SaturatingAdd(writer.ExactTextSize(bytes), static_cast<std::uint64_t>(head.size() + tail.size()));

    std::string text;
    try {
        text.resize(static_cast<std::size_t>(chars));
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    } catch (const std::length_error&) {
        throw OutOfMemory();
    }
    char* out = std::copy(head.begin(), head.end(), text.data());
    out = writer.Finish(writer.Write(bytes, out));
    std::copy(tail.begin(), tail.end(), out);
    return text;
}

}  // namespace orvant
