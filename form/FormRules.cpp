#include "FormRules.h"

#include <limits>

#include "Exception.h"

namespace orvant {
namespace {

// The lower-case form of a Latin capital letter; others are returned as
// they are.
char32_t LatinToLower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    // Latin Extended-A pairs a capital with the small letter after it, on
    // even codes up to U+0137 and from U+014A, on odd codes in between.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c % 2 == 0) ? c + 1 : c;
    if (c >= 0x139 && c <= 0x148)
        return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    if (c == 0x179 || c == 0x17B || c == 0x17D)
        return c + 1;
    return c;
}

// Decodes the UTF-8 sequence at `i` of `text` and advances `i` past it. A
// byte that does not start a valid sequence stands for itself.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) {
        return static_cast<unsigned char>(text[at]);
    };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length <= 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    // Built step by step: GCC 12 warns falsely about overlap in a + chain.
    const auto invalid = [&] {
        std::string message = "'";
        message += text;
        message += "' is not a valid integer value";
        return Exception(message);
    };
    if (text.empty())
        throw invalid();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            throw invalid();
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            throw invalid();
    }
    return static_cast<std::int32_t>(value);
}

std::string TitleFromProgramPath(std::string_view path) {
#ifdef _WIN32
    const std::size_t slash = path.find_last_of("/\\");
#else
    const std::size_t slash = path.rfind('/');
#endif
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodePoint(name, i);
        if (start == 0 || (i - start == 1 && c >= 0x80))  // the first, or a stray byte
            title.append(name.substr(start, i - start));
        else
            AppendUtf8(title, LatinToLower(c));
    }
    return title;
}

std::string WithClosingPeriod(std::string message) {
    // In UTF-8 every byte of a character beyond ASCII is above ".", as the
    // character's code is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

}  // namespace orvant
