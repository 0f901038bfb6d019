#include "LoadFile.h"

#include <algorithm>
#include <new>
#include <vector>

#include "AvailableMemory.h"
#include "DbLines.h"
#include "Exception.h"
#include "InputFile.h"
#include "Saturating.h"

namespace orvant {

void RequireMemoryFor(std::uint64_t fileSize, std::uint64_t textSize, const TextMemoryCost& cost,
                      std::uint64_t available) {
    // Refused before allocating: a failed allocation inside a toolkit may
    // abort, and an overcommitted one gets the process killed later.
    const std::uint64_t building = SaturatingAdd(fileSize, SaturatingMul(cost.whileBuilding, textSize));
    const std::uint64_t held = SaturatingMul(cost.held, textSize);
    if (std::max(building, held) > available || textSize > std::string().max_size())
        throw Exception("Out of memory");
}

std::string LoadDbText(const std::string& path, std::int32_t bytesPerLine, std::string_view lineEnd,
                       const TextMemoryCost& cost, const LineFormat& format) {
    InputFile file(path);
    DbLineWriter writer(bytesPerLine, lineEnd, format);

    // The size rule comes first: a file too large for the in-memory copy
    // gets that message whatever memory is free.
    if (file.Size() > 0) {
        RequireInMemorySize(file.Size());
        RequireMemoryFor(file.Size(), writer.TextSize(file.Size()), cost, AvailableMemory());
    }
    const std::vector<std::uint8_t> bytes = file.ReadAll();
    if (file.Size() == 0)  // only now is the size known
        RequireMemoryFor(bytes.size(), writer.TextSize(bytes.size()), cost, AvailableMemory());
    const std::uint64_t chars = writer.TextSize(bytes);

    std::string text;
    try {
        text.resize(static_cast<std::size_t>(chars));
    } catch (const std::bad_alloc&) {
        throw Exception("Out of memory");
    }
    writer.Finish(writer.Write(bytes, text.data()));
    return text;
}

}  // namespace orvant
