#include "core/Syntax.h"

#include <algorithm>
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

// What the writer assumes of every row, checked here so that a new row
// that breaks it does not build.
template <typename Rule>
constexpr bool EveryRow(Rule rule) {
    for (const Syntax& syntax : kSyntaxes)
        if (!rule(syntax))
            return false;
    return true;
}

static_assert(kSyntaxes.front().name == "db", "the default, db, comes first");
static_assert(EveryRow([](const Syntax& s) {
                  return std::ranges::none_of(s.name, [](char c) { return c >= 'A' && c <= 'Z'; });
              }),
              "names are lower case, so that they are found in any case");
static_assert(EveryRow([](const Syntax& s) { return !s.name.empty() && !s.description.empty(); }),
              "every row has a name and names its assemblers");
static_assert(EveryRow([](const Syntax& s) {
                  std::size_t same = 0;
                  for (const Syntax& other : kSyntaxes)
                      same += other.name == s.name;
                  return same == 1;
              }),
              "no two rows share a name");
static_assert(EveryRow([](const Syntax& s) { return !s.head.empty() && s.head.size() <= kMaxHeadSize; }),
              "a line's head fits the writer's room for it");
// Each prefix starts with the space after the head or the separator: the
// first literal of a line and an offset comment leave the separator out.
static_assert(EveryRow([](const Syntax& s) {
                  return s.hexPrefix.starts_with(' ') && s.decPrefix.starts_with(' ') && s.binPrefix.starts_with(' ');
              }),
              "every prefix starts with a space");
static_assert(EveryRow([](const Syntax& s) {
                  const std::size_t hex =
                      s.hexPrefix.size() + (s.hexLeadingZero ? 1 : 0) + 2 + s.hexSuffix.size();
                  const std::size_t dec = s.decPrefix.size() + 3;
                  const std::size_t bin = s.binPrefix.size() + 8 + s.binSuffix.size();
                  return s.separator.size() + std::max({hex, dec, bin}) <= kMaxLiteralSize;
              }),
              "a literal with its separator fits the writer's room for it");
static_assert(EveryRow([](const Syntax& s) {
                  return s.commentOpen.size() + s.hexPrefix.size() + 1 + 16 + s.hexSuffix.size() +
                             s.commentClose.size() <=
                         kMaxCommentSize;
              }),
              "an offset comment of 16 digits fits the writer's room for it");

}  // namespace

std::span<const Syntax> Syntaxes() { return kSyntaxes; }

const Syntax* FindSyntax(std::string_view name) {
    // Names are lower case; a name is found in any case ("CA65").
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (const Syntax& syntax : kSyntaxes)
        if (std::ranges::equal(syntax.name, name, {}, {}, lower))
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
