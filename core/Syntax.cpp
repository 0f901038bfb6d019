#include "core/Syntax.h"

#include <array>

namespace orvant {
namespace {

// Each row is checked by a real assembler in tests/asm/.
constexpr std::array kSyntaxes{
    Syntax{.name = "db",
           .description = "Z80, 8080, Game Boy: sjasmplus, Pasmo, z80asm, rgbds, WLA-DX",
           .head = "\t\tdb\t",
           .sizeEquals = ":\tequ\t"},
    Syntax{.name = "ca65", .description = "6502: ca65, 64tass, xa", .head = "\t.byte"},
    Syntax{.name = "acme", .description = "6502: ACME", .head = "\t!byte", .labelSuffix = ""},
    Syntax{.name = "dasm", .description = "6502 and others: DASM", .head = "\tdc.b", .labelSuffix = ""},
    Syntax{.name = "nasm",
           .description = "x86: NASM, YASM",
           .head = "\tdb",
           .hexPrefix = " 0x",
           .binPrefix = " 0b",
           .sizeEquals = " equ "},
    Syntax{.name = "masm",
           .description = "x86: MASM and the assemblers that read its syntax",
           .head = "\tDB",
           .hexPrefix = " ",
           .hexSuffix = "h",
           .hexLeadingZero = true,
           .binPrefix = " ",
           .binSuffix = "b",
           .sizeEquals = " EQU "},
    // The line comment character of GNU as differs by target; /* */ does not.
    Syntax{.name = "gas",
           .description = "GNU as on every target",
           .head = "\t.byte",
           .hexPrefix = " 0x",
           .binPrefix = " 0b",
           .commentOpen = "\t/* ",
           .commentClose = " */",
           .sizeOpen = "\t.set ",
           .sizeEquals = ", "},
    Syntax{.name = "sdcc",
           .description = "SDCC's sdas family, AVR assemblers",
           .head = "\t.db",
           .hexPrefix = " 0x",
           .binPrefix = " 0b"},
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
