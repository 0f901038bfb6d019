// db lines written the plain way, straight from the line format, one
// snprintf per operand: the independent reference that every test and fuzz
// target compares the engine's text with. It shares no code with core/.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvant::test {

// The lines of `bytes` at `perLine` (at least 1) bytes a line, without
// their ends.
inline std::vector<std::string> ReferenceDbLines(std::span<const std::uint8_t> bytes, std::int32_t perLine) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < bytes.size()) {
        std::string line = "\t\tdb\t";
        for (std::int32_t i = 0; i < perLine && p < bytes.size(); ++i) {
            char operand[8];
            std::snprintf(operand, sizeof operand, "%s $%02X", i == 0 ? "" : ",", bytes[p++]);
            line += operand;
        }
        lines.push_back(line);
    }
    return lines;
}

// The same lines as one text, each followed by `lineEnd`.
inline std::string ReferenceDbText(std::span<const std::uint8_t> bytes, std::int32_t perLine,
                                   std::string_view lineEnd = "\n") {
    std::string text;
    for (const std::string& line : ReferenceDbLines(bytes, perLine)) {
        text += line;
        text += lineEnd;
    }
    return text;
}

}  // namespace orvant::test
