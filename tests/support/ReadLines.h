// Reads data lines with DbLineReader in pieces of chosen sizes, the way a
// stream arrives, for the reader's tests and fuzz targets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DbReader.h"

namespace orvant::test {

// The bytes read, or the error as "LINE:COLUMN: message".
struct ReadOutcome {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool operator==(const ReadOutcome&) const = default;
};

// Reads `text` in pieces of the sizes given, the last size repeating.
inline ReadOutcome ReadInPieces(std::string_view text, const std::vector<std::size_t>& pieces) {
    DbLineReader reader;
    ReadOutcome outcome;
    try {
        std::size_t at = 0;
        for (std::size_t i = 0; at < text.size(); ++i) {
            const std::size_t size = std::min(text.size() - at, std::max<std::size_t>(1, pieces[std::min(i, pieces.size() - 1)]));
            const std::size_t old = outcome.bytes.size();
            outcome.bytes.resize(old + reader.MaxBytes(size));
            const std::uint8_t* const end = reader.Read(text.substr(at, size), outcome.bytes.data() + old);
            outcome.bytes.resize(static_cast<std::size_t>(end - outcome.bytes.data()));
            at += size;
        }
        const std::size_t old = outcome.bytes.size();
        outcome.bytes.resize(old + reader.MaxBytes(0));
        const std::uint8_t* const end = reader.Finish(outcome.bytes.data() + old);
        outcome.bytes.resize(static_cast<std::size_t>(end - outcome.bytes.data()));
    } catch (const DataLineError& e) {
        outcome.bytes.clear();
        outcome.error = std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " + e.what();
    }
    return outcome;
}

inline ReadOutcome ReadWhole(std::string_view text) { return ReadInPieces(text, {text.size() + 1}); }

}  // namespace orvant::test
