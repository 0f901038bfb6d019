// Any bytes, any bytes-per-line value, any chunking: the streamed text must
// equal the independent reference's lines, and the writer must never store
// past MaxTextSize.
//
// Input: the format's bytes (fuzz/FuzzFormat.h: N up to 4096, the line end,
// the base, the case, offset comments and the syntax); 1 byte seeding the chunk sizes; then
// the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "tests/support/ReferenceLines.h"
#include "core/DbLines.h"
#include "fuzz/FuzzFormat.h"

// The format's bytes and this target's own.
constexpr std::size_t kHead = orvant::fuzz::kFormatBytes + 1;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHead)
        return 0;
    const auto [perLine, lineEnd, format] = orvant::fuzz::ChooseFormat(data, 4096);
    unsigned seed = data[kHead - 1];
    const std::span<const std::uint8_t> bytes(data + kHead, size - kHead);

    const std::string expected = orvant::test::ReferenceText(bytes, perLine, lineEnd, format);

    orvant::DbLineWriter writer(perLine, lineEnd, format);
    if (writer.ExactTextSize(bytes) != expected.size() || writer.TextSizeBound(bytes.size()) < expected.size())
        std::abort();
    std::string streamed;
    for (std::size_t at = 0; at <= bytes.size();) {
        seed = seed * 1103515245u + 12345u;
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - at, (seed >> 16) % 300);
        // Exactly as large as promised, on the heap, so that AddressSanitizer
        // sees any store beyond it.
        const std::size_t room = writer.MaxTextSize(chunk);
        const std::unique_ptr<char[]> out(new char[room]);
        char* end = writer.Write(bytes.subspan(at, chunk), out.get());
        if (at + chunk == bytes.size())
            end = writer.Finish(end);
        if (static_cast<std::size_t>(end - out.get()) > room)
            std::abort();
        streamed.append(out.get(), end);
        at += chunk;
        if (at == bytes.size())
            break;
    }
    if (streamed != expected)
        std::abort();
    return 0;
}
