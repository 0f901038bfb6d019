// The text area's context menu and its editing keys, one row an item, for
// both toolkits to build from: what an edit control's own menu holds, in
// the window's language.
#pragma once

#include <array>
#include <cstdint>

#include "form/Texts.h"

namespace orvant::textmenu {

enum class Command : std::uint16_t {
    None = 0,  // a separator
    Undo = 2001,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
};

struct Row {
    Command command;
    // In each language, UTF-8; "&" marks the access key's letter. A
    // separator's is empty.
    Words caption;
    // Its shortcut in the form "Ctrl+Z", or nullptr for none.
    const char* shortcut = nullptr;
};

// clang-format off
inline constexpr std::array kRows{
    Row{Command::Undo, {"&Visszavon\xC3\xA1s", "&Undo"}, "Ctrl+Z"},  // Visszavonás
    Row{Command::Redo, {"&Ism\xC3\xA9tl\xC3\xA9s", "&Redo"}, "Ctrl+Y"},  // Ismétlés
    Row{Command::None, {"", ""}},
    Row{Command::Cut, {"&Kiv\xC3\xA1g\xC3\xA1s", "Cu&t"}, "Ctrl+X"},  // Kivágás
    Row{Command::Copy, {"&M\xC3\xA1sol\xC3\xA1s", "&Copy"}, "Ctrl+C"},  // Másolás
    Row{Command::Paste, {"&Beilleszt\xC3\xA9s", "&Paste"}, "Ctrl+V"},  // Beillesztés
    Row{Command::Delete, {"&T\xC3\xB6rl\xC3\xA9s", "&Delete"}, "Del"},  // Törlés
    Row{Command::None, {"", ""}},
    Row{Command::SelectAll, {"&Az \xC3\xB6sszes kijel\xC3\xB6l\xC3\xA9se", "Select &all"}, "Ctrl+A"},  // Az összes kijelölése
};

// Every caption has both languages, and only a separator's is empty.
static_assert([] {
    for (const Row& row : kRows)
        if (row.caption.None() || !Complete(row.caption) ||
            std::string_view(row.caption.hu).empty() != (row.command == Command::None))
            return false;
    return true;
}());
// clang-format on

}  // namespace orvant::textmenu
