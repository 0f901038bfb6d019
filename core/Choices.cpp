/*
 * Turns the texts and settings a user gives into checked values, or into a sentence that says why
 * they are refused. ParseCount reads the digits and tells only the kind of error, which its
 * callers word for their own field. The label and placement checks pass the work on to the rules
 * for syntaxes and documents and return the first error they meet. In each check that returns
 * text, an empty one means success.
 */
#include "core/Choices.h"

#include <charconv>
#include <system_error>

namespace orvant {

NumberError ParseCount(std::string_view text, bool allowHex, std::uint64_t& value) {
    int base = 10;
    // A bare "0x" is too short for this test and stays in base 10, where the parse stops at the
    // "x" and it is refused.
    if (allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // from_chars would take a leading minus; only digits are numbers here.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return NumberError::NotANumber;
    std::uint64_t parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, base);
    // A valid start is not enough: "12k" stops at the "k". Digits that overflow are still consumed
    // to their end, so twenty nines reach the next test and are too large, while the same digits
    // with a letter after them are no number.
    if (end != text.data() + text.size() || ec == std::errc::invalid_argument)
        return NumberError::NotANumber;
    if (ec == std::errc::result_out_of_range)
        return NumberError::TooLarge;
    value = parsed;
    return NumberError::None;
}

std::string ParseRangeNumber(RangeField field, std::string_view text, std::uint64_t& value) {
    const std::string what = field == RangeField::Offset ? "offset" : "length";
    switch (ParseCount(text, true, value)) {
        case NumberError::None:
            return {};
        case NumberError::NotANumber:
            return what + " must be a decimal or 0x hexadecimal number, not '" + std::string(text) + "'";
        case NumberError::TooLarge:
            break;
    }
    return what + " '" + std::string(text) + "' is too large; the largest is " + std::to_string(UINT64_MAX);
}

std::string ParseAlignment(std::string_view text, std::uint32_t& value) {
    std::uint64_t n = 0;
    // n & (n - 1) clears the lowest set bit, so it is 0 for a power of two: 8 & 7 is 0, 12 & 11 is
    // 8. Zero would pass too, hence n < 1 before it.
    if (ParseCount(text, true, n) != NumberError::None || n < 1 || n > kMaxAlign || (n & (n - 1)) != 0)
        return "the alignment must be a power of two from 1 to " + std::to_string(kMaxAlign) + ", not '" +
               std::string(text) + "'";
    value = static_cast<std::uint32_t>(n);
    return {};
}

std::string FileLabels(const Syntax& syntax, std::span<const std::string> fileNames, std::string_view prefix,
                       std::vector<std::string>& labels, std::string_view remedy) {
    labels.clear();
    const std::string orElse = remedy.empty() ? "" : ", or " + std::string(remedy);
    for (const std::string& name : fileNames) {
        labels.push_back(LabelOfFileName(name, prefix));
        if (std::string error = LabelError(syntax, labels.back()); !error.empty())
            return "'" + name + "': " + error + "; rename the file" + orElse;
    }
    if (std::string error = LabelsError(syntax, labels, fileNames); !error.empty())
        return error + ": rename one" + orElse;
    return {};
}

std::string WritingError(const LineFormat& format, std::int32_t perLine, const std::optional<std::string>& label,
                         const Placement& placement, bool named) {
    const Syntax& syntax = format.syntax ? *format.syntax : Syntaxes().front();
    if (label)
        if (std::string error = LabelError(syntax, *label); !error.empty())
            return error;
    if (std::string error = FormatError(format, perLine); !error.empty())
        return error;
    return PlacementError(format, placement, named || label.has_value());
}

std::string OffsetPastEndError(std::string_view name, std::uint64_t offset, std::uint64_t size) {
    std::string message = "offset ";
    message += std::to_string(offset);
    message += " is past the end of ";
    message += name;
    message += ", which has ";
    message += std::to_string(size);
    message += size == 1 ? " byte" : " bytes";
    return message;
}

}  // namespace orvant
