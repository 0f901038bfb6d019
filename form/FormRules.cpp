#include "form/FormRules.h"

#include "Version.h"

#include <limits>
#include <new>

#include "sys/Exception.h"
#include "sys/Path.h"
#include "text/Utf16.h"

namespace orvant {

std::string AboutText(Language language) {
    std::string text = texts::kProgramName.In(language);
    text += '\n';
    text += texts::kVersion.In(language);
    text += ORVANT_VERSION_FOUR;
    return text;
}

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
    std::string_view name = FileNameOf(path);
    name = name.substr(0, name.find('.'));
    // Every letter that changes is in the Basic Multilingual Plane, so one
    // UTF-16 unit is one character here.
    std::u16string title = ToUtf16(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char16_t>(LatinToLower(title[i]));
    return ToUtf8(title);
}

std::string WithClosingPeriod(std::string message) {
    // In UTF-8 every byte of a character beyond ASCII is above ".", as the
    // character's code is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

ErrorBox CurrentErrorBox(std::string_view programPath) {
    std::string message;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        message = OutOfMemory().what();
    } catch (const std::exception& e) {  // Exception included
        message = e.what();
    } catch (...) {
        // Not an error of ours: shown with an empty message.
    }
    return {TitleFromProgramPath(programPath), WithClosingPeriod(std::move(message))};
}

}  // namespace orvant
