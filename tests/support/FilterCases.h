// The table of edits for the bytes-per-line field, run against every
// implementation of the field: a fake one natively, Qt's offscreen and the
// Win32 edit control under Wine. Texts are UTF-8.
//
// Steps:
//   "type:TEXT"   types TEXT key by key
//   "paste:TEXT"  pastes TEXT from the clipboard
//   "all"         selects everything
//   "undo"        the edit's own undo
//   "Backspace", "Delete"
//   "filter"      runs the filter on the field as it stands
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace orvant::test {

struct FilterCase {
    const char* name;
    const char* start;  // a clean text, set before the steps
    int caret;          // where the caret is put before the steps
    std::vector<std::string_view> steps;
    const char* text;  // the field's text after the steps
    int caretAfter;
    const char* selected;

    [[nodiscard]] bool UsesUndo() const {
        for (const std::string_view step : steps)
            if (step == "undo")
                return true;
        return false;
    }
};

// Names the row in test reports.
inline void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<FilterCase>& FilterCases() {
    // clang-format off
    static const std::vector<FilterCase> cases{
        {"letter after 16 is removed, caret at end", "16", 2, {"type:a"}, "16", 2, ""},
        {"letter before 16 is removed, caret at end", "16", 0, {"type:a"}, "16", 2, ""},
        {"digit in the middle keeps the caret after it", "16", 1, {"type:5"}, "156", 2, ""},
        {"delete all gives a selected 0", "16", 2, {"all", "Backspace"}, "0", 1, "0"},
        {"delete all then 5", "16", 2, {"all", "Backspace", "type:5"}, "5", 1, ""},
        {"10 with the 1 deleted selects the 0", "10", 1, {"Backspace"}, "0", 1, "0"},
        {"last digit deleted with Delete", "7", 0, {"Delete"}, "0", 1, "0"},
        {"Delete in the middle keeps the caret", "123", 1, {"Delete"}, "13", 1, ""},
        {"paste abcde gives 0, caret after it", "16", 2, {"all", "paste:abcde"}, "0", 1, ""},
        {"paste abcde then 5 gives 05", "16", 2, {"all", "paste:abcde", "type:5"}, "05", 2, ""},
        {"paste x0yz9 gives 0, caret after it", "16", 2, {"all", "paste:x0yz9"}, "0", 1, ""},
        {"leading zeros typed before 7 stay", "7", 0, {"type:00"}, "007", 2, ""},
        {"00 pasted stays", "16", 2, {"all", "paste:00"}, "00", 2, ""},
        {"fifth digit at the end is dropped", "1234", 4, {"type:5"}, "1234", 4, ""},
        {"9 after the 12 of 1234 gives 1293", "1234", 2, {"type:9"}, "1293", 4, ""},
        {"x after the 12 of 1234 gives 123", "1234", 2, {"type:x"}, "123", 3, ""},
        {"paste ab12345 gives 12", "16", 2, {"all", "paste:ab12345"}, "12", 2, ""},
        {"paste 12 3 gives 123", "16", 2, {"all", "paste:12 3"}, "123", 3, ""},
        {"signs, points and hex letters go", "16", 2, {"all", "paste:-1.F"}, "1", 1, ""},
        {"other scripts' digits go", "16", 2, {"all", "paste:1\xD9\xA3" "2\xEF\xBC\x93"}, "12", 2, ""},
        {"emoji among digits goes", "16", 2, {"all", "paste:1\xF0\x9F\x98\x80" "2"}, "12", 2, ""},
        {"cut never splits an emoji", "16", 2, {"all", "paste:12\xF0\x9F\x98\x80" "34"}, "123", 3, ""},
        {"clean text: filter moves nothing", "16", 1, {"filter"}, "16", 1, ""},
        {"undo after a removed letter", "16", 2, {"type:a", "undo"}, "16", 2, ""},
        {"undo after a cut", "1234", 4, {"type:5", "undo", "undo"}, "1234", 4, ""},
        {"undo after delete all", "16", 2, {"all", "Backspace", "undo"}, "0", 1, "0"},
    };
    // clang-format on
    return cases;
}

// The rows that need no undo, for a field that has none of its own.
inline std::vector<FilterCase> FilterCasesWithoutUndo() {
    std::vector<FilterCase> rows;
    for (const FilterCase& c : FilterCases())
        if (!c.UsesUndo())
            rows.push_back(c);
    return rows;
}

}  // namespace orvant::test
