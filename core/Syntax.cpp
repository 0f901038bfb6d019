#include "Syntax.h"

#include <array>

namespace orvant {
namespace {

// Each row is checked by a real assembler in tests/asm/.
constexpr std::array kSyntaxes{
    Syntax{.name = "db",
           .description = "Z80, 8080, Game Boy: sjasmplus, Pasmo, z80asm, rgbds, WLA-DX",
           .head = "\t\tdb\t",
           .hexPrefix = " $",
           .hexSuffix = "",
           .hexLeadingZero = false,
           .decPrefix = " ",
           .binPrefix = " %",
           .binSuffix = "",
           .separator = ",",
           .commentOpen = "\t; ",
           .commentClose = "",
           .labelSuffix = ":",
           .sizeOpen = "",
           .sizeEquals = ":\tequ\t"},
    Syntax{.name = "ca65",
           .description = "6502: ca65, 64tass, xa",
           .head = "\t.byte",
           .hexPrefix = " $",
           .hexSuffix = "",
           .hexLeadingZero = false,
           .decPrefix = " ",
           .binPrefix = " %",
           .binSuffix = "",
           .separator = ",",
           .commentOpen = "\t; ",
           .commentClose = "",
           .labelSuffix = ":",
           .sizeOpen = "",
           .sizeEquals = " = "},
    Syntax{.name = "acme",
           .description = "6502: ACME",
           .head = "\t!byte",
           .hexPrefix = " $",
           .hexSuffix = "",
           .hexLeadingZero = false,
           .decPrefix = " ",
           .binPrefix = " %",
           .binSuffix = "",
           .separator = ",",
           .commentOpen = "\t; ",
           .commentClose = "",
           .labelSuffix = "",
           .sizeOpen = "",
           .sizeEquals = " = "},
    Syntax{.name = "dasm",
           .description = "6502 and others: DASM",
           .head = "\tdc.b",
           .hexPrefix = " $",
           .hexSuffix = "",
           .hexLeadingZero = false,
           .decPrefix = " ",
           .binPrefix = " %",
           .binSuffix = "",
           .separator = ",",
           .commentOpen = "\t; ",
           .commentClose = "",
           .labelSuffix = "",
           .sizeOpen = "",
           .sizeEquals = " = "},
    Syntax{.name = "nasm",
           .description = "x86: NASM, YASM",
           .head = "\tdb",
           .hexPrefix = " 0x",
           .hexSuffix = "",
           .hexLeadingZero = false,
           .decPrefix = " ",
           .binPrefix = " 0b",
           .binSuffix = "",
           .separator = ",",
           .commentOpen = "\t; ",
           .commentClose = "",
           .labelSuffix = ":",
           .sizeOpen = "",
           .sizeEquals = " equ "},
    Syntax{.name = "masm",
           .description = "x86: MASM and the assemblers that read its syntax",
           .head = "\tDB",
           .hexPrefix = " ",
           .hexSuffix = "h",
           .hexLeadingZero = true,
           .decPrefix = " ",
           .binPrefix = " ",
           .binSuffix = "b",
           .separator = ",",
           .commentOpen = "\t; ",
           .commentClose = "",
           .labelSuffix = ":",
           .sizeOpen = "",
           .sizeEquals = " EQU "},
    Syntax{.name = "gas",
           .description = "GNU as on every target",
           .head = "\t.byte",
           .hexPrefix = " 0x",
           .hexSuffix = "",
           .hexLeadingZero = false,
           .decPrefix = " ",
           .binPrefix = " 0b",
           .binSuffix = "",
           .separator = ",",
           // The line comment character differs by target; this one does not.
           .commentOpen = "\t/* ",
           .commentClose = " */",
           .labelSuffix = ":",
           .sizeOpen = "\t.set ",
           .sizeEquals = ", "},
    Syntax{.name = "sdcc",
           .description = "SDCC's sdas family, AVR assemblers",
           .head = "\t.db",
           .hexPrefix = " 0x",
           .hexSuffix = "",
           .hexLeadingZero = false,
           .decPrefix = " ",
           .binPrefix = " 0b",
           .binSuffix = "",
           .separator = ",",
           .commentOpen = "\t; ",
           .commentClose = "",
           .labelSuffix = ":",
           .sizeOpen = "",
           .sizeEquals = " = "},
};

}  // namespace

std::span<const Syntax> Syntaxes() { return kSyntaxes; }

const Syntax* FindSyntax(std::string_view name) {
    for (const Syntax& syntax : kSyntaxes)
        if (syntax.name == name)
            return &syntax;
    return nullptr;
}

bool IsIdentifier(std::string_view name) {
    if (name.empty() || (name.front() >= '0' && name.front() <= '9'))
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

}  // namespace orvant
