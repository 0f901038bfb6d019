// The words the windows and the page show, each in Hungarian and in
// English, UTF-8. A control's or a menu item's words are in its row
// (form/Layout.h, form/Menu.h, form/TextMenu.h); the rest are here. Every
// text has both languages, as the checks below and the rows' own make sure
// at compile time. Messages of errors are not among them: they stay
// English, as bin2db writes them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvant {

// The language of the window's words. Hungarian is the program's own, and
// the default.
enum class Language : std::uint8_t { Hungarian, English };

// A language as the choice store keeps it, and as the page names it.
struct LanguageName {
    Language language;
    const char* name;
};
inline constexpr std::array kLanguageNames{LanguageName{Language::Hungarian, "hu"},
                                           LanguageName{Language::English, "en"}};

constexpr const char* NameOf(Language language) {
    return language == Language::English ? kLanguageNames[1].name : kLanguageNames[0].name;
}

// A text in both languages; both null for none (a field without a hint).
struct Words {
    const char* hu = nullptr;
    const char* en = nullptr;

    [[nodiscard]] constexpr const char* In(Language language) const {
        return language == Language::English ? en : hu;
    }
    [[nodiscard]] constexpr bool None() const { return hu == nullptr; }
};

// Both languages or neither: both null, both empty (a separator, a field
// with no text) or both with words.
constexpr bool Complete(const Words& words) {
    if (words.hu == nullptr || words.en == nullptr)
        return words.hu == words.en;
    return std::string_view(words.hu).empty() == std::string_view(words.en).empty();
}

namespace texts {

// The program's name, the same in both.
inline constexpr Words kProgramName{"Orvant konverter", "Orvant konverter"};
// The About box: its title, and the word before the version.
inline constexpr Words kAboutTitle{"N\xC3\xA9vjegy", "About"};  // Névjegy
inline constexpr Words kVersion{"Verzi\xC3\xB3: ", "Version: "};  // Verzió:
// The progress of a long Load: before the file's name, and its button.
inline constexpr Words kLoading{"Bet\xC3\xB6lt\xC3\xA9s: ", "Loading: "};  // Betöltés:
inline constexpr Words kCancel{"M\xC3\xA9gse", "Cancel"};  // Mégse

// The page's own texts, beside the window's words that it shows too, by
// the keys the page looks them up with.
struct PageWords {
    const char* key;
    Words words;
};

// clang-format off
inline constexpr std::array kPageOnly{
    PageWords{"command", {"A bin2db parancs:", "The bin2db command:"}},
    PageWords{"commandCopied", {"A parancs a v\xC3\xA1g\xC3\xB3lapon.", "The command is on the clipboard."}},
    PageWords{"lineEnds", {"Sorv\xC3\xA9g", "Line ends"}},
    PageWords{"target", {"C\xC3\xA9l (GNU as)", "Target (GNU as)"}},
    PageWords{"download", {"Let\xC3\xB6lt\xC3\xA9s", "Download"}},
    PageWords{"language", {"Nyelv", "Language"}},
    PageWords{"drop", {"Vagy h\xC3\xBAzzon egy vagy t\xC3\xB6"
                       "bb f\xC3\xA1jlt b\xC3\xA1rhov\xC3\xA1 az oldalon.",
                       "Or drop one or more files anywhere on the page."}},
    PageWords{"lines", {"Sorok", "Lines"}},
    PageWords{"reverse", {"Sorokb\xC3\xB3l b\xC3\xA1jtok", "Lines back to bytes"}},
    PageWords{"reverseHint", {"Illesszen be vagy h\xC3\xBAzzon ide sorokat.", "Paste or drop lines here."}},
    PageWords{"reverseRun", {"B\xC3\xA1jtok let\xC3\xB6lt\xC3\xA9se", "Download the bytes"}},
    PageWords{"working", {"Dolgozom: ", "Working: "}},
    PageWords{"done", {"K\xC3\xA9sz: ", "Done: "}},
    PageWords{"bytes", {" b\xC3\xA1jt", " bytes"}},
    PageWords{"characters", {" karakter", " characters"}},
    PageWords{"tooLarge", {"A sorok t\xC3\xBAl hossz\xC3\xBA"
                           "ak ahhoz, hogy itt megjelenjenek; a Let\xC3\xB6lt\xC3\xA9s gomb menti "
                           "\xC5\x91ket.",
                           "The lines are too long to show here; Download saves them."}},
    PageWords{"copied", {"A sorok a v\xC3\xA1g\xC3\xB3lapon.", "The lines are on the clipboard."}},
    PageWords{"private", {"A f\xC3\xA1jl nem hagyja el a g\xC3\xA9pet: minden itt, a b\xC3\xB6ng\xC3\xA9sz\xC5\x91"
                          "ben fut.",
                          "The file never leaves this machine: everything runs here, in the browser."}},
};
// clang-format on

static_assert(Complete(kProgramName) && Complete(kAboutTitle) && Complete(kVersion) && Complete(kLoading) &&
                  Complete(kCancel),
              "every text has both languages");
static_assert(
    [] {
        for (const PageWords& text : kPageOnly)
            if (text.words.None() || !Complete(text.words) || std::string_view(text.words.hu).empty())
                return false;
        return true;
    }(),
    "every page text has both languages");

}  // namespace texts

}  // namespace orvant
