#include "form/Texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Syntax.h"
#include "form/FormMain.h"
#include "form/FormRules.h"
#include "form/Layout.h"
#include "form/Menu.h"
#include "form/TextMenu.h"

namespace {

using orvant::Language;

constexpr Language kBoth[] = {Language::Hungarian, Language::English};

// The access key of `caption`: the character after its one "&", in lower
// case when it is a Latin letter of ASCII; "" when it has none, "&&" when
// it has more than one.
std::string AccessKey(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size())
        return "";
    if (caption.find('&', at + 1) != std::string_view::npos)
        return "&&";
    // A UTF-8 character: its first byte and the bytes 10xxxxxx after it.
    std::size_t end = at + 2;
    while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80)
        ++end;
    std::string key(caption.substr(at + 1, end - at - 1));
    if (key.size() == 1)
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    return key;
}

// Every item of every menu has one access key in each language, unique
// among the items of its menu, so that the keys reach every item in either.
TEST(Texts, MenuItemsHaveUniqueAccessKeysInEachLanguage) {
    namespace menu = orvant::menu;
    for (const Language language : kBoth) {
        // The keys taken in each open menu, by the index of its row.
        std::vector<std::size_t> parents(3, menu::kMenuBar.size());
        std::map<std::size_t, std::set<std::string>> taken;
        for (std::size_t i = 0; i < menu::kMenuBar.size(); ++i) {
            const menu::Row& row = menu::kMenuBar[i];
            const auto depth = static_cast<std::size_t>(row.depth);
            if (row.kind == menu::Kind::Menu)
                parents[depth] = i;
            if (row.kind == menu::Kind::Separator)
                continue;
            const std::string caption = row.caption.In(language);
            const std::string key = AccessKey(caption);
            EXPECT_TRUE(!key.empty() && key != "&&") << caption;
            const std::size_t parent = depth == 0 ? menu::kMenuBar.size() : parents[depth - 1];
            EXPECT_TRUE(taken[parent].insert(key).second) << caption << ": its key is another item's";
        }
    }
}

TEST(Texts, TextMenuItemsHaveUniqueAccessKeysInEachLanguage) {
    for (const Language language : kBoth) {
        std::set<std::string> taken;
        for (const orvant::textmenu::Row& row : orvant::textmenu::kRows) {
            if (row.command == orvant::textmenu::Command::None)
                continue;
            const std::string caption = row.caption.In(language);
            const std::string key = AccessKey(caption);
            EXPECT_TRUE(!key.empty() && key != "&&") << caption;
            EXPECT_TRUE(taken.insert(key).second) << caption << ": its key is another item's";
        }
    }
}

// Each label of the range dialog gives the focus to its field by a key of
// its own, in either language.
TEST(Texts, RangeLabelsHaveUniqueAccessKeysInEachLanguage) {
    for (const Language language : kBoth) {
        std::set<std::string> taken;
        for (const orvant::layout::ControlRow& row : orvant::layout::kRangeControls) {
            if (!row.buddy)
                continue;
            const std::string caption = row.caption.In(language);
            const std::string key = AccessKey(caption);
            EXPECT_TRUE(!key.empty() && key != "&&") << caption;
            EXPECT_TRUE(taken.insert(key).second) << caption << ": its key is another label's";
        }
    }
}

// The texts that are not a row's, in both languages, written out.
TEST(Texts, AboutBoxAndProgressSpeakTheLanguage) {
    const std::string hungarian = orvant::AboutText(Language::Hungarian);
    const std::string english = orvant::AboutText(Language::English);
    const std::string_view hungarianHead = "Orvant konverter\nVerzi\xC3\xB3: ";  // Verzió
    const std::string_view englishHead = "Orvant konverter\nVersion: ";
    ASSERT_TRUE(hungarian.starts_with(hungarianHead)) << hungarian;
    ASSERT_TRUE(english.starts_with(englishHead)) << english;
    const std::string version = hungarian.substr(hungarianHead.size());
    EXPECT_EQ(english.substr(englishHead.size()), version);
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(orvant::AboutText(), hungarian) << "Hungarian is the default";
    EXPECT_STREQ(orvant::texts::kAboutTitle.In(Language::English), "About");
    EXPECT_STREQ(orvant::texts::kAboutTitle.In(Language::Hungarian), "N\xC3\xA9vjegy");
    EXPECT_STREQ(orvant::texts::kLoading.In(Language::English), "Loading: ");
    EXPECT_STREQ(orvant::texts::kLoading.In(Language::Hungarian), "Bet\xC3\xB6lt\xC3\xA9s: ");
}

// The syntax list in each language: the names and the assemblers' names
// stay, the words around them follow the language.
TEST(Texts, SyntaxListSpeaksTheLanguage) {
    struct Case {
        const char* name;
        Language language;
        const char* text;       // open
        const char* shortText;  // closed
    };
    const Case cases[] = {
        {"db", Language::English, "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm; sjasmplus up to 128 bytes a line",
         "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm"},
        {"db", Language::Hungarian,
         "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm; sjasmplus soronk\xC3\xA9nt legfeljebb 128 b\xC3\xA1jtig",
         "db \xE2\x80\x93 Z80, 8080: Pasmo, z80asm"},
        {"gas", Language::English, "gas \xE2\x80\x93 GNU as on every target", "gas \xE2\x80\x93 GNU as, every target"},
        {"gas", Language::Hungarian, "gas \xE2\x80\x93 GNU as minden c\xC3\xA9lra",
         "gas \xE2\x80\x93 GNU as, minden c\xC3\xA9l"},
        {"c", Language::English, "c \xE2\x80\x93 C and C++: an array's initializer; with a label, a whole definition",
         "c \xE2\x80\x93 C and C++ arrays"},
        {"c", Language::Hungarian,
         "c \xE2\x80\x93 C \xC3\xA9s C++: egy t\xC3\xB6mb kezd\xC5\x91\xC3\xA9rt\xC3\xA9ke; c\xC3\xADmk\xC3\xA9vel "
         "egy teljes defin\xC3\xAD"
         "ci\xC3\xB3",
         "c \xE2\x80\x93 C \xC3\xA9s C++ t\xC3\xB6mb\xC3\xB6k"},
    };
    for (const Case& c : cases) {
        const orvant::Syntax* syntax = orvant::FindSyntax(c.name);
        ASSERT_NE(syntax, nullptr) << c.name;
        const auto index = static_cast<std::size_t>(syntax - orvant::Syntaxes().data());
        const std::vector<orvant::ListItem> items = orvant::SyntaxChoices(c.language);
        ASSERT_EQ(items.size(), orvant::Syntaxes().size());
        EXPECT_EQ(items[index].text, c.text);
        EXPECT_EQ(items[index].shortText, c.shortText);
    }
    EXPECT_EQ(orvant::SyntaxChoices().front().text, orvant::SyntaxChoices(Language::Hungarian).front().text)
        << "Hungarian is the default";
}

// The language as the choice store keeps it.
TEST(Texts, LanguagesHaveTheirNames) {
    EXPECT_STREQ(orvant::NameOf(Language::Hungarian), "hu");
    EXPECT_STREQ(orvant::NameOf(Language::English), "en");
}

}  // namespace
