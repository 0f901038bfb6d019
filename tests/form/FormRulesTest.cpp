// The window's rules that need no window: the field's number, and the
// title and text of error boxes.
#include "form/FormRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "support/ThrownMessage.h"
#include "sys/Exception.h"

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    std::int32_t value;  // -1: not a valid integer
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class StrToInt : public testing::TestWithParam<NumberCase> {};

TEST_P(StrToInt, TakesOnlyPlainDecimalDigits) {
    const NumberCase& c = GetParam();
    if (c.value >= 0) {
        EXPECT_EQ(orvant::StrToInt(c.text), c.value);
        return;
    }
    // Built step by step: GCC 12 warns falsely about overlap in a + chain.
    std::string expected = "'";
    expected += c.text;
    expected += "' is not a valid integer value";
    EXPECT_EQ(orvant::test::ThrownMessage([&] { (void)orvant::StrToInt(c.text); }), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, StrToInt,
                         testing::Values(NumberCase{"digits", "16", 16}, NumberCase{"nine", "9", 9},
                                         NumberCase{"nineteen", "19", 19}, NumberCase{"ninety_nine", "99", 99},
                                         NumberCase{"colon", "1:", -1}, NumberCase{"slash", "/1", -1}, NumberCase{"leading_zeros", "007", 7},
                                         NumberCase{"zero", "0000", 0}, NumberCase{"largest", "2147483647", 2147483647},
                                         NumberCase{"too_large", "2147483648", -1},
                                         NumberCase{"far_too_large", "99999999999999999999", -1},
                                         NumberCase{"empty", "", -1}, NumberCase{"plus", "+5", -1},
                                         NumberCase{"minus", "-5", -1}, NumberCase{"space", " 5", -1},
                                         NumberCase{"hex", "0x10", -1},
                                         NumberCase{"arabic_indic_five", "\xD9\xA5", -1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TitleFromProgramPath, IsTheFileNameCutAtItsFirstDotWithTheRestInLowerCase) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/orvant", "orvant"},
        {"/usr/bin/ORVANT", "Orvant"},
        {"/opt/my.tool.bin", "my"},
        {"orvant", "orvant"},
        {"/opt/.hidden", ""},
        {"/opt/tools/", ""},
        {"/opt/\xC3\x89LET\xC5\x90.exe", "\xC3\x89let\xC5\x91"},  // ÉLETŐ: É stays first, Ő becomes ő
        {"/opt/X\xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90", "X\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91"},
        {"/opt/A\xCE\xA3", "A\xCE\xA3"},          // Greek is left as it is
        {"/opt/A\xC3\x97" "B", "A\xC3\x97" "b"},   // A×B: the sign is no letter and stays
        {"/opt/A\xFF\x42", "A\xEF\xBF\xBD\x62"},  // a stray byte becomes U+FFFD; B becomes b
        // The ends of each range that changes, and the letters beside them.
        {"/opt/AZ@[", "Az@["},
        {"/opt/A\xC3\x80\xC3\x9E\xC3\x9F", "A\xC3\xA0\xC3\xBE\xC3\x9F"},  // ÀÞß: àþß
        {"/opt/A\xC4\x80\xC4\xB6", "A\xC4\x81\xC4\xB7"},                   // ĀĶ: āķ
        {"/opt/A\xC4\xB9\xC5\x81\xC5\x87", "A\xC4\xBA\xC5\x82\xC5\x88"},    // ĹŁŇ: ĺłň
        {"/opt/A\xC5\x89\xC5\x8A\xC5\xB6", "A\xC5\x89\xC5\x8B\xC5\xB7"},    // ŉŊŶ: ŉŋŷ
        {"/opt/A\xC5\xB8\xC5\xB9\xC5\xBD\xC5\xBF", "A\xC3\xBF\xC5\xBA\xC5\xBE\xC5\xBF"},  // ŸŹŽſ: ÿźžſ
#ifdef _WIN32
        {"C:\\Tools\\ORVANT.EXE", "Orvant"},
#else
        {"/opt/back\\SLASH", "back\\slash"},
#endif
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvant::TitleFromProgramPath(c.path), c.title) << c.path;
}

TEST(WithClosingPeriod, AddsAPeriodAfterACharacterAboveIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"Stream read error", "Stream read error."},
        {"Done.", "Done."},
        {"(x)", "(x)"},
        {"", ""},
        {"a-", "a-"},
        {"x/", "x/."},
        {"\xC3\xA9", "\xC3\xA9."},  // é, above "." as every non-ASCII code is
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvant::WithClosingPeriod(c.message), c.shown) << c.message;
}

// Each kind of exception a handler may end with, as its error box shows it.
TEST(CurrentErrorBox, ShowsTheMessageOfAnyErrorWithTheTitleAndPeriodRules) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* text;
    };
    const Case cases[] = {
        {"program error", [] { throw orvant::Exception("Stream read error"); }, "Stream read error."},
        {"ends in a period", [] { throw orvant::Exception("Done."); }, "Done."},
        {"file name with tags", [] { throw orvant::Exception("Cannot open file \"/tmp/<b>x</b>.bin\". Gone"); },
         "Cannot open file \"/tmp/<b>x</b>.bin\". Gone."},
        {"memory", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"standard error", [] { throw std::length_error("vector too long"); }, "vector too long."},
        {"empty message", [] { throw orvant::Exception(""); }, ""},
        {"not an exception class", [] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << c.name << " did not throw";
        } catch (...) {
            const orvant::ErrorBox box = orvant::CurrentErrorBox("/usr/bin/ORVANT.bin");
            EXPECT_EQ(box.title, "Orvant") << c.name;
            EXPECT_EQ(box.text, c.text) << c.name;
        }
    }
}

}  // namespace
