/*
 * Reads the literals that the header's inline scanners leave to a call: numbers with "_" between
 * digits, and strings with escapes. SeparatedNumber copies the text without its separators and
 * hands the copy to Number. Unescape walks a string once, looks each backslash up in the row that
 * FamilyOf picks, and appends the bytes to the caller's string; it stops at the first escape it
 * refuses, and what it appended before that stays there.
 */
#include "core/DbLiterals.h"

namespace orvant {
namespace {

constexpr EscapeRow kGasEscapes[] = {{'b', 8}, {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}, {'\\', '\\'}, {'"', '"'}};
constexpr EscapeRow kCEscapes[] = {{'a', 7},  {'b', 8},     {'f', 12},    {'n', 10},  {'r', 13}, {'t', 9},
                                   {'v', 11}, {'\\', '\\'}, {'\'', '\''}, {'"', '"'}, {'?', '?'}};
constexpr EscapeRow kAcmeEscapes[] = {{'0', 0}, {'t', 9}, {'n', 10}, {'r', 13}, {'\\', '\\'}, {'\'', '\''}, {'"', '"'}};
constexpr EscapeRow kNasmEscapes[] = {{'a', 7},  {'b', 8},     {'f', 12},    {'n', 10},  {'r', 13},
                                      {'t', 9},  {'v', 11},    {'e', 27},    {'\\', '\\'}, {'\'', '\''},
                                      {'"', '"'}, {'`', '`'}, {'?', '?'}};
// Indexed by the value of Escapes, so the rows must stand in the enum's order; the assertion below
// checks only their count.
constexpr EscapeFamily kEscapeFamilies[] = {
    {},  // Unsure: no escape is read
    {},  // None: a backslash is a character
    {.simple = kGasEscapes, .octal = true, .octalEightNine = true, .hex = true, .capitalX = true},
    {.simple = kCEscapes, .octal = true, .hex = true},
    {.simple = kAcmeEscapes, .noOctal = "ACME has no octal codes"},
    {.simple = kNasmEscapes, .octal = true, .hex = true, .hexDigits = 2},
};
static_assert(std::size(kEscapeFamilies) == static_cast<std::size_t>(Escapes::Nasm) + 1, "a row for each family");

}  // namespace

const EscapeFamily& FamilyOf(Escapes escapes) noexcept { return kEscapeFamilies[static_cast<std::size_t>(escapes)]; }

Literal SeparatedNumber(const char* p, const char* end, std::uint32_t max, std::uint32_t& value) {
    // %0000_1111: "_" between two digits separates them. No number is
    // as long as its copy's room.
    char digits[64];
    if (end - p >= static_cast<std::ptrdiff_t>(sizeof digits))
        return Literal::NotANumber;
    std::size_t n = 0;
    // Only a "_" with a letter or digit on both sides is dropped. In "1__0" both stay in the copy,
    // and Number then refuses it.
    for (const char* c = p; c != end; ++c)
        if (!(*c == '_' && c != p && c + 1 != end && std::isalnum(static_cast<unsigned char>(c[-1])) &&
              std::isalnum(static_cast<unsigned char>(c[1]))))
            digits[n++] = *c;
    return Number(digits, digits + n, max, value);
}

[[gnu::noinline]] EscapeRefusal Unescape(Escapes escapes, const char* p, const char* const end, std::string& out) {
    const EscapeFamily& family = FamilyOf(escapes);
    for (; p != end; ++p) {
        if (*p != '\\') {
            out += *p;
            continue;
        }
        // `p` moves to the character after the backslash without a test against `end`: the caller
        // guarantees that there is one.
        const char* const at = p++;
        const char c = *p;
        // Tested before the simple escapes, whose "\0" would otherwise take "\01" as a zero byte
        // and then the text "1".
        if (!family.noOctal.empty() && c == '0' && p + 1 != end && p[1] >= '0' && p[1] <= '9')
            return {at, p + 2, EscapeFault::NoOctal};
        const auto simple = std::find_if(family.simple.begin(), family.simple.end(),
                                         [&](const EscapeRow& row) { return row.c == c; });
        if (simple != family.simple.end()) {
            out += static_cast<char>(simple->byte);
            continue;
        }
        if (c >= '0' && c <= '7' && family.octal) {
            // Up to three octal digits.
            const char* d = p;
            unsigned value = 0;
            while (d != end && d - p < 3 && *d >= '0' && *d <= '7')
                value = value * 8 + static_cast<unsigned>(*d++ - '0');
            // "\18" is refused, but in "\1018" the three digits are used up and the 8 is plain
            // text.
            if (family.octalEightNine && d != end && d - p < 3 && (*d == '8' || *d == '9'))
                return {at, d + 1, EscapeFault::OctalEightNine};
            // Three digits reach 511: "\101" is 65, "\400" is 256.
            if (value > 255)
                return {at, d, EscapeFault::OverByte};
            out += static_cast<char>(value);
            // Left on the last digit, as the loop's ++p steps past it.
            p = d - 1;
            continue;
        }
        if (family.hex && (c == 'x' || (c == 'X' && family.capitalX))) {
            // Two hexadecimal digits; NASM stops there, GNU as and C go on.
            const char* d = p + 1;
            unsigned value = 0;
            while (d != end && kDigit[static_cast<unsigned char>(*d)] < 16 &&
                   (family.hexDigits == 0 || static_cast<std::size_t>(d - p) <= family.hexDigits))
                value = value * 16 + kDigit[static_cast<unsigned char>(*d++)];
            if (d == p + 1)
                return {at, p + 1, EscapeFault::NoHexDigits};
            // `p` is on the "x", so two digits make d - p 3. A long run may wrap `value`, but it
            // is refused here before the value is used.
            if (d - p > 3)
                return {at, d, EscapeFault::ManyHexDigits};
            out += static_cast<char>(value);
            p = d - 1;
            continue;
        }
        // The empty rows, Unsure and None, end here at their first backslash.
        return {at, p + 1, EscapeFault::Unknown};
    }
    return {};
}

}  // namespace orvant
