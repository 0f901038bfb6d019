#include "form/LoadFile.h"

#include <algorithm>
#include <new>
#include <vector>

#include "sys/AvailableMemory.h"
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

std::string LoadDbText(const std::string& path, std::int32_t bytesPerLine, std::string_view lineEnd,
                       const TextMemoryCost& cost, const LineFormat& format) {
    InputFile file(path);
    DbLineWriter writer(bytesPerLine, lineEnd, format);

    // The size rule comes first: a file too large for the in-memory copy
    // gets that message whatever memory is free.
    if (file.Size() > 0) {
        RequireInMemorySize(file.Size());
        RequireMemoryFor(file.Size(), writer.TextSizeBound(file.Size()), cost, AvailableMemory());
    }
    const std::vector<std::uint8_t> bytes = file.ReadAll();
    if (file.Size() == 0)  // only now is the size known
        RequireMemoryFor(bytes.size(), writer.TextSizeBound(bytes.size()), cost, AvailableMemory());
    const std::uint64_t chars = writer.ExactTextSize(bytes);

    std::string text;
    try {
        text.resize(static_cast<std::size_t>(chars));
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
    writer.Finish(writer.Write(bytes, text.data()));
    return text;
}

}  // namespace orvant
