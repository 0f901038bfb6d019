#pragma once

#include <QString>

#include <cstdint>

namespace orvant {

// Converts plain decimal digits to a signed 32-bit integer. Anything else
// (a sign, a space, an empty text, a value beyond 2147483647) throws
// Exception("'TEXT' is not a valid integer value").
std::int32_t StrToInt(const QString& text);

}  // namespace orvant
