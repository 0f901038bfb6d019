// The choices both windows are tested with against bin2db: each syntax
// with each of these forms of bin2db's options, as arguments. Among them
// are every writing option, and choices that bin2db refuses: a label that
// is no identifier or is reserved, a line past an assembler's limit, a
// width or an order a row lacks, a start past the end, a length that is no
// number, an export, section or alignment the syntax has not.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Syntax.h"

namespace orvant::test {

namespace detail {
inline std::vector<std::string> WithSyntax(const Syntax& syntax, const std::vector<std::string>& form) {
    std::vector<std::string> args{"--syntax", std::string(syntax.name)};
    args.insert(args.end(), form.begin(), form.end());
    return args;
}
}  // namespace detail

inline const std::vector<std::vector<std::string>>& WindowOptionForms() {
    static const std::vector<std::vector<std::string>> forms = {
        {},
        {"--base", "dec", "-n", "5"},
        {"--base", "bin", "--offsets", "-n", "3"},
        {"--lower", "--label", "data", "-n", "7"},
        {"-w", "2", "-n", "4"},
        {"-w", "4", "--big-endian", "--offsets"},
        {"-w", "2", "--base", "dec", "--label", "words"},
        {"-s", "3", "-l", "0x11", "--label", "part"},
        {"-s", "37", "--label", "none"},
        {"-s", "38"},
        {"-n", "102", "--label", "1st"},
        {"-n", "3", "--label", "db", "-l", "x"},
        // For a build: exported, named after the file or labelled, a
        // section, an alignment, a zero after the data.
        {"--export", "-n", "5"},
        {"--export", "--nul", "--label", "data", "--align", "16"},
        {"--section", "x", "--align", "0x4", "--label", "data"},
        {"--nul", "--align", "3", "--label", "data"},
    };
    return forms;
}

// Every syntax with every form.
inline std::vector<std::vector<std::string>> WindowOptionCases() {
    std::vector<std::vector<std::string>> cases;
    for (const Syntax& syntax : Syntaxes())
        for (const std::vector<std::string>& form : WindowOptionForms())
            cases.push_back(detail::WithSyntax(syntax, form));
    return cases;
}

// Fewer, where each case costs a program start: every form and every
// syntax at least once, each form with another syntax.
inline std::vector<std::vector<std::string>> FewerWindowOptionCases() {
    const auto& forms = WindowOptionForms();
    const auto syntaxes = Syntaxes();
    std::vector<std::vector<std::string>> cases;
    for (std::size_t i = 0; i < std::max(forms.size(), syntaxes.size()); ++i)
        cases.push_back(detail::WithSyntax(syntaxes[i % syntaxes.size()], forms[i % forms.size()]));
    return cases;
}

// The file they are tried on: 37 bytes, an odd size, 00 and FF among them.
inline std::vector<std::uint8_t> WindowOptionInput() {
    std::vector<std::uint8_t> bytes;
    for (unsigned i = 0; i < 37; ++i)
        bytes.push_back(static_cast<std::uint8_t>((i * 113 + 0xF0) & 0xFF));
    return bytes;
}

}  // namespace orvant::test
