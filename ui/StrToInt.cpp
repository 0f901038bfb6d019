/*
 * Reads digits left to right into a 64-bit total and throws one shared message for every rejected
 * text.
 */
#include "StrToInt.h"

#include <limits>

#include "Exception.h"

namespace orvant {

std::int32_t StrToInt(const QString& text) {
    const auto invalid = [&] {
        std::string message = "'";
        message += text.toStdString();
        message += "' is not a valid integer value";
        return Exception(message);
    };
    if (text.isEmpty())
        throw invalid();
    std::int64_t value = 0;
    for (const QChar c : text) {
        // Only ASCII digits: QChar::isDigit would also take other scripts'.
        if (c < u'0' || c > u'9')
            throw invalid();
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so the total never outgrows 64 bits: 2147483648 reaches
        // 214748364, then throws on the 8.
        if (value > std::numeric_limits<std::int32_t>::max())
            throw invalid();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace orvant
