#include "form/LoadFile.h"

#include <algorithm>
#include <span>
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

namespace {

// The chosen part of the file, read whole after the checks that LoadDbText
// lists, and the label's lines around its text.
struct Part {
    std::vector<std::uint8_t> bytes;
    std::string head, tail;
};

Part ReadPart(const std::string& path, const LoadChoices& choices, const DbLineWriter& writer,
              const TextMemoryCost& cost) {
    InputFile file(path);
    Part part;
    const auto pastEnd = [&](std::uint64_t size) {
        return Exception(OffsetPastEndError('"' + path + '"', choices.start, size));
    };
    // The label's lines around the data, for `size` bytes of it.
    const auto frame = [&](std::uint64_t size) {
        if (choices.label) {
            part.head = writer.LabelLine(*choices.label, size);
            part.tail = writer.SizeLine(*choices.label, size);
        }
    };
    const auto requireMemory = [&](std::uint64_t size) {
        frame(size);
        const std::uint64_t text =
            SaturatingAdd(writer.TextSizeBound(size), static_cast<std::uint64_t>(part.head.size() + part.tail.size()));
        RequireMemoryFor(size, text, cost, AvailableMemory());
    };

    if (const std::uint64_t size = file.Size(); size > 0) {
        // The size rules come first: a part too large for the in-memory copy
        // gets that message whatever memory is free.
        if (choices.start > size)
            throw pastEnd(size);
        const std::uint64_t count = std::min(choices.length, size - choices.start);
        RequireInMemorySize(count);
        requireMemory(count);
        part.bytes = file.ReadAt(choices.start, count);
    } else {
        // Only now is the size known.
        part.bytes = file.ReadAll();
        if (choices.start > part.bytes.size())
            throw pastEnd(part.bytes.size());
        const std::uint64_t count = std::min<std::uint64_t>(choices.length, part.bytes.size() - choices.start);
        part.bytes.erase(part.bytes.begin(), part.bytes.begin() + static_cast<std::ptrdiff_t>(choices.start));
        part.bytes.resize(static_cast<std::size_t>(count));
        requireMemory(count);
    }
    return part;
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

}  // namespace

std::string LoadDbText(const std::string& path, const LoadChoices& choices, std::string_view lineEnd,
                       const TextMemoryCost& cost) {
    DbLineWriter writer(choices.perLine, lineEnd, choices.format);
    const Part part = ReadPart(path, choices, writer, cost);
    std::string text = TextOfSize(
        SaturatingAdd(writer.ExactTextSize(part.bytes), static_cast<std::uint64_t>(part.head.size() + part.tail.size())));
    char* out = std::copy(part.head.begin(), part.head.end(), text.data());
    out = writer.Finish(writer.Write(part.bytes, out));
    std::copy(part.tail.begin(), part.tail.end(), out);
    return text;
}

bool LoadDbPieces(const std::string& path, const LoadChoices& choices, std::string_view lineEnd,
                  const TextMemoryCost& cost, std::size_t pieceSize, const TakePiece& take) {
    DbLineWriter writer(choices.perLine, lineEnd, choices.format);
    const Part part = ReadPart(path, choices, writer, cost);
    // Whole lines of values to a piece, as many as fit its size.
    const std::size_t lineBytes = static_cast<std::size_t>(choices.perLine) * static_cast<std::size_t>(choices.format.width);
    const std::uint64_t lineSize = writer.LongestLineSize() + lineEnd.size();
    const std::size_t chunk = lineBytes * static_cast<std::size_t>(std::max<std::uint64_t>(pieceSize / lineSize, 1));

    const std::span<const std::uint8_t> bytes(part.bytes);
    std::string piece;
    std::size_t done = 0;
    do {
        const std::size_t count = std::min(chunk, bytes.size() - done);
        // The most this chunk can write from the writer's state, with the
        // label's lines; the buffer only grows.
        const std::uint64_t most =
            SaturatingAdd(writer.MaxTextSize(count), static_cast<std::uint64_t>(part.head.size() + part.tail.size()));
        if (most > piece.size())
            piece = TextOfSize(most);
        char* out = piece.data();
        if (done == 0)
            out = std::copy(part.head.begin(), part.head.end(), out);
        out = writer.Write(bytes.subspan(done, count), out);
        done += count;
        if (done == bytes.size()) {
            out = writer.Finish(out);
            out = std::copy(part.tail.begin(), part.tail.end(), out);
        }
        if (!take(std::string_view(piece.data(), static_cast<std::size_t>(out - piece.data())), done, bytes.size()))
            return false;
    } while (done < bytes.size());
    return true;
}

}  // namespace orvant
