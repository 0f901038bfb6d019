// The main window's menu bar: the one place where its menus, their items,
// captions, access keys and shortcuts are written, one row an item. Both
// toolkits build their menu bars by looping over the rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvant::menu {

// What an item does. Each command's value is its menu id on Windows, so
// the values stay clear of the controls' ids and of IDOK and IDCANCEL.
enum class Command : std::uint16_t {
    None = 0,  // a menu that opens a submenu, or a separator
    Load = 1001,
    Save,
    Exit,
    CopyAll,
    SelectAll,
    BaseHex,
    BaseDec,
    BaseBin,
    LowerCase,
    Width1,
    Width2,
    Width4,
    OrderLittle,
    OrderBig,
    Offsets,
    Export,
    Nul,
    Range,
    About,
    CopyCommand,
};

enum class Kind : std::uint8_t {
    Menu,       // opens the rows below it that are one level deeper
    Command,    // does something
    Radio,      // one of the rows of its group, all under one menu: chosen or not
    Check,      // ticked or not
    Separator,  // a line between groups
};

struct Row {
    int depth;  // 0 on the menu bar, 1 in its menus, 2 in their submenus
    Kind kind;
    Command command;
    // "&" marks the access key's letter; every caption has one, unique
    // among the items of its menu. "..." ends the caption of a command
    // that asks something before it acts.
    const char* caption;
    // Its shortcut in the form "Ctrl+Shift+O", or nullptr for none.
    const char* shortcut = nullptr;
};

// clang-format off
inline constexpr std::array kMenuBar{
    Row{0, Kind::Menu, Command::None, "&F\xC3\xA1jl"},  // Fájl
    Row{1, Kind::Command, Command::Load, "&Bet\xC3\xB6lt\xC3\xA9s...", "Ctrl+O"},  // Betöltés...
    Row{1, Kind::Command, Command::Save, "&Ment\xC3\xA9s...", "Ctrl+S"},  // Mentés...
    Row{1, Kind::Separator, Command::None, ""},
    Row{1, Kind::Command, Command::Exit, "&Kil\xC3\xA9p\xC3\xA9s", "Alt+F4"},  // Kilépés

    Row{0, Kind::Menu, Command::None, "S&zerkeszt\xC3\xA9s"},  // Szerkesztés
    Row{1, Kind::Command, Command::CopyAll, "Minden sor &m\xC3\xA1sol\xC3\xA1sa", "Ctrl+Shift+C"},  // Minden sor másolása
    Row{1, Kind::Command, Command::SelectAll, "Min&d kijel\xC3\xB6l\xC3\xA9se", "Ctrl+A"},  // Mind kijelölése
    Row{1, Kind::Separator, Command::None, ""},
    Row{1, Kind::Command, Command::CopyCommand, "A bin2db &parancs m\xC3\xA1sol\xC3\xA1sa"},  // A bin2db parancs másolása

    Row{0, Kind::Menu, Command::None, "&Be\xC3\xA1ll\xC3\xADt\xC3\xA1sok"},  // Beállítások
    Row{1, Kind::Menu, Command::None, "&Sz\xC3\xA1mrendszer"},  // Számrendszer
    Row{2, Kind::Radio, Command::BaseHex, "&hexadecim\xC3\xA1lis"},  // hexadecimális
    Row{2, Kind::Radio, Command::BaseDec, "&decim\xC3\xA1lis"},  // decimális
    Row{2, Kind::Radio, Command::BaseBin, "&bin\xC3\xA1ris"},  // bináris
    Row{1, Kind::Check, Command::LowerCase, "&Kisbet\xC5\xB1s hexa"},  // Kisbetűs hexa
    Row{1, Kind::Menu, Command::None, "\xC3\x89r&t\xC3\xA9kek"},  // Értékek
    Row{2, Kind::Radio, Command::Width1, "&1 b\xC3\xA1jt"},  // 1 bájt
    Row{2, Kind::Radio, Command::Width2, "&2 b\xC3\xA1jt"},
    Row{2, Kind::Radio, Command::Width4, "&4 b\xC3\xA1jt"},
    Row{1, Kind::Menu, Command::None, "&B\xC3\xA1jtsorrend"},  // Bájtsorrend
    Row{2, Kind::Radio, Command::OrderLittle, "&alacsony b\xC3\xA1jt el\xC3\xB6l"},  // alacsony bájt elöl
    Row{2, Kind::Radio, Command::OrderBig, "&magas b\xC3\xA1jt el\xC3\xB6l"},  // magas bájt elöl
    Row{1, Kind::Check, Command::Offsets, "&Eltol\xC3\xA1sok megjegyz\xC3\xA9sben"},  // Eltolások megjegyzésben
    Row{1, Kind::Separator, Command::None, ""},
    Row{1, Kind::Check, Command::Export, "C\xC3\xADmk\xC3\xA9k e&xport\xC3\xA1l\xC3\xA1sa"},  // Címkék exportálása
    Row{1, Kind::Check, Command::Nul, "&Nulla b\xC3\xA1jt az adatok ut\xC3\xA1n"},  // Nulla bájt az adatok után
    Row{1, Kind::Command, Command::Range, "&C\xC3\xADmke, r\xC3\xA9sz, elhelyez\xC3\xA9s..."},  // Címke, rész, elhelyezés...

    Row{0, Kind::Menu, Command::None, "&S\xC3\xBAg\xC3\xB3"},  // Súgó
    Row{1, Kind::Command, Command::About, "&N\xC3\xA9vjegy"},  // Névjegy
};
// clang-format on

// The row of `command`; the first row for Command::None.
constexpr const Row& RowOf(Command command) {
    for (const Row& row : kMenuBar)
        if (row.command == command)
            return row;
    return kMenuBar.front();
}

// Each command has one row, a row is at most one level below the row
// before it, and only a menu has rows below it.
static_assert([] {
    for (std::size_t i = 0; i < kMenuBar.size(); ++i) {
        const Row& row = kMenuBar[i];
        if (row.command != Command::None && &RowOf(row.command) != &row)
            return false;
        if ((row.command == Command::None) != (row.kind == Kind::Menu || row.kind == Kind::Separator))
            return false;
        if (i == 0)
            continue;
        const Row& before = kMenuBar[i - 1];
        if (row.depth > before.depth + 1 || (row.depth == before.depth + 1) != (before.kind == Kind::Menu))
            return false;
    }
    return kMenuBar.front().depth == 0 && kMenuBar.back().kind != Kind::Menu;
}());

}  // namespace orvant::menu
