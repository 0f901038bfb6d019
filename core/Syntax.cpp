/*
 * Describes, as a constant table, how each family of assemblers writes and reads byte data, and
 * answers questions about its rows. The table comes first. A long run of static_asserts then holds
 * it, and the directive, alignment and target lists of the header, to the rules that the rest of
 * the program relies on, so a row that breaks one of them stops the build and the run-time
 * functions need not check the rows again. Those functions are lookups: most split a row's
 * space-separated list with NextName and compare words in any case. Nothing here changes at run
 * time, so they can be called in any order, and what they point to lives as long as the program.
 */
#include "core/Syntax.h"

#include "core/DbLexer.h"
#include "core/ReservedNames.h"

#include <algorithm>
#include <array>
#include <string>

namespace orvant {
namespace {

// The assemblers of each row that Debian packages take its lines in the
// tests (tests/asm/); the forms of the others come from their manuals.
constexpr std::array kSyntaxes{
    // Pasmo and z80asm have no directive for 4-byte values.
    Syntax{.name = "db",
           .description = "Z80, 8080: Pasmo, z80asm; sjasmplus up to 128 bytes a line",
           .brief = "Z80, 8080: Pasmo, z80asm",
           .descriptionHu = "Z80, 8080: Pasmo, z80asm; sjasmplus soronk\xC3\xA9nt legfeljebb 128 b\xC3\xA1jtig",
           .briefHu = "Z80, 8080: Pasmo, z80asm",
           .head = "\t\tdb\t",
           .sizeEquals = ":\tequ\t",
           .reserved = kZ80Reserved,
           .wordHead = "\t\tdw\t",
           .noBytes = " module public extern global",
           .zeroSpace = " ds defs",
           .ampersand = Ampersand::Hex,
           .noObjects = "Pasmo and z80asm write no object files to link",
           .noAlign = "Pasmo and z80asm place data at the addresses that the source gives"},
    Syntax{.name = "ca65",
           .description = "6502: ca65, 64tass; xa up to 128 bytes a line, no 4-byte values",
           .brief = "6502: ca65, 64tass, xa",
           .descriptionHu = "6502: ca65, 64tass; xa soronk\xC3\xA9nt legfeljebb 128 b\xC3\xA1jtig, 4 b\xC3\xA1jtos \xC3\xA9rt\xC3\xA9kek n\xC3\xA9lk\xC3\xBCl",
           .briefHu = "6502: ca65, 64tass, xa",
           .head = "\t.byte",
           .reserved = k6502Reserved,
           .reservedPrefix = "__",
           .wordHead = "\t.word",
           .longHead = "\t.dword",
           .extension = ".s",
           .noBytes =
               " .segment .code .rodata .data .export .exportzp .import .importzp .global .globalzp .setcpu .p02 .pc02 "
               ".p816 .debuginfo .list .listbytes .feature .smart .autoimport .proc .endproc .scope .endscope",
           .own = " .word .dword",
           .zeroSpace = " .res",
           .emptyAligns = " .align=1",
           .anonymousLabels = ":",
           .anonymousWhose = "ca65",
           .digitSeparators = true,  // 64tass: %0000_1111; ca65 refuses them
           .escapes = Escapes::None,
           .sectionOpen = "\t.segment \"{section}\"",
           .readOnlySection = "RODATA",
           .alignLine = "\t.align {align}",
           .exportLabel = "\t.export {name}",
           .exportSize = "\t.export {name}: absolute"},
    Syntax{.name = "acme",
           .description = "6502: ACME",
           .brief = "6502: ACME",
           .descriptionHu = "6502: ACME",
           .briefHu = "6502: ACME",
           .head = "\t!byte",
           .labelSuffix = "",
           .reserved = k6502Mnemonics,
           .wordHead = "\t!word",
           .longHead = "\t!32",
           .bigWordHead = "\t!be16",
           .bigLongHead = "\t!be32",
           .extension = ".a",
           .noBytes = " !cpu !zone !zn !to !sl",
           .zeroSpace = " !fill !fi",
           .anonymousLabels = "+-",
           .anonymousWhose = "ACME and 64tass",
           .escapes = Escapes::Acme,
           .ampersand = Ampersand::Octal,
           .noObjects = "ACME writes no object files to link",
           .alignLine = "\t!align {mask}, 0, 0"},
    // DASM 2.20 crashes on longer lines.
    Syntax{.name = "dasm",
           .description = "6502 and others: DASM (lines of at most 511 characters)",
           .brief = "6502 and others: DASM",
           .descriptionHu = "6502 \xC3\xA9s m\xC3\xA1sok: DASM (legfeljebb 511 karakteres sorok)",
           .briefHu = "6502 \xC3\xA9s m\xC3\xA1sok: DASM",
           .head = "\tdc.b",
           .labelSuffix = "",
           .maxLineSize = 511,
           .wordHead = "\tdc.w",
           .longHead = "\tdc.l",
           .order = WordOrder::Target,
           .noBytes = " processor seg",
           .zeroSpace = " ds ds.b",
           .emptyAligns = " align=1",
           .escapes = Escapes::None,
           .trailingComma = TrailingComma::Zero,
           .noObjects = "DASM writes no object files to link",
           .alignLine = "\talign {align}, 0"},
    // Binary as 01001101b: YASM does not read 0b01001101.
    Syntax{.name = "nasm",
           .description = "x86: NASM, YASM",
           .brief = "x86: NASM, YASM",
           .descriptionHu = "x86: NASM, YASM",
           .briefHu = "x86: NASM, YASM",
           .head = "\tdb",
           .hexPrefix = " 0x",
           .binPrefix = " ",
           .binSuffix = "b",
           .sizeEquals = " equ ",
           .reserved = kX86Reserved,
           .wordHead = "\tdw",
           .longHead = "\tdd",
           .noBytes = " section segment global extern bits cpu default",
           .emptyAligns = " align=1",
           .digitSeparators = true,
           .repeats = true,  // NASM from 2.15 on, and fasm; YASM refuses "dup"
           .escapes = Escapes::None,
           .backquotes = true,
           .trailingComma = TrailingComma::Ignored,
           .sectionOpen = "\tsection {section}",
           .readOnlySection = ".rodata",
           .alignLine = "\talign {align}, db 0",
           .exportLabel = "\tglobal {name}",
           .sourceStart = "\tsection .note.GNU-stack noalloc noexec nowrite progbits"},
    Syntax{.name = "masm",
           .description = "x86: MASM and the assemblers that read its syntax",
           .brief = "x86: MASM",
           .descriptionHu = "x86: MASM \xC3\xA9s az assemblerek, amelyek a szintaxis\xC3\xA1t olvass\xC3\xA1k",
           .briefHu = "x86: MASM",
           .head = "\tDB",
           .hexPrefix = " ",
           .hexSuffix = "h",
           .hexLeadingZero = true,
           .binPrefix = " ",
           .binSuffix = "b",
           .sizeEquals = " EQU ",
           .reserved = kX86Reserved,
           .wordHead = "\tDW",
           .longHead = "\tDD",
           .noBytes = " .model .code .data .const public extrn externdef option",
           .emptyAligns = " align=1",
           .repeats = true,
           .escapes = Escapes::None,
           .sectionOpen = "{section}\tSEGMENT READONLY{{ ALIGN({align})}}",
           .sectionClose = "{section}\tENDS",
           .readOnlySection = "CONST",
           .alignLine = "\tALIGN {align}",
           .exportLabel = "\tPUBLIC {name}",
           .sourceEnd = "\tEND"},
    // The line comment character of GNU as differs by target; /* */ does not.
    Syntax{.name = "gas",
           .description = "GNU as on every target",
           .brief = "GNU as, every target",
           .descriptionHu = "GNU as minden c\xC3\xA9lra",
           .briefHu = "GNU as, minden c\xC3\xA9l",
           .head = "\t.byte",
           .hexPrefix = " 0x",
           .binPrefix = " 0b",
           .commentOpen = "\t/* ",
           .commentClose = " */",
           .sizeOpen = "\t.set ",
           .sizeEquals = ", ",
           .wordHead = "\t.2byte",
           .longHead = "\t.4byte",
           .order = WordOrder::Target,
           .extension = ".s",
           .startComments = "#",
           .noBytes =
               " .text .data .section .globl .global .type .size .file .ident .local .weak .hidden .protected .syntax "
               ".arch .cpu .fpu .list .nolist .title .sbttl .psize .eject .code .thumb .arm .thumb_func .module",
           .targets = true,
           .own = " .long .fill",
           .zeroSpace = " .skip .space .fill",
           .escapes = Escapes::Gas,
           .trailingComma = TrailingComma::ZeroButStrings,
           .sectionOpen = "\t.section {section},\"a\"",
           .readOnlySection = ".rodata",
           .alignLine = "\t.balign {align}",
           .exportLabel = "\t.global {name}",
           // Quoted, and without a type, so that COFF's GNU as takes it too.
           .sourceStart = "\t.section \".note.GNU-stack\",\"\""},
    // sdas stores .dw in its processor's order (big-endian on the 6808,
    // STM8 and 8051) and has no directive for 4-byte values.
    Syntax{.name = "sdcc",
           .description = "SDCC's sdas family, WLA-DX",
           .brief = "sdas, WLA-DX",
           .descriptionHu = "az SDCC sdas csal\xC3\xA1" "dja, WLA-DX",
           .briefHu = "sdas, WLA-DX",
           .head = "\t.db",
           .hexPrefix = " 0x",
           .binPrefix = " 0b",
           .wordHead = "\t.dw",
           .order = WordOrder::Target,
           .extension = ".s",
           .noBytes = " .area .module .globl .optsdcc .list .nlist .title .sbttl .page",
           .sectionOpen = "\t.area {section}",
           .readOnlySection = "_CODE",
           .noAlign = "sdas aligns data only within its area, whose place in memory the linker chooses",
           .exportLabel = "\t.globl {name}"},
    // AVR program memory holds words: an odd line gains a zero byte. avra
    // refuses lines of 4096 characters or more.
    Syntax{.name = "avr",
           .description = "AVR: avra, Microchip's AVR assembler (an even number of bytes a line)",
           .brief = "AVR: avra, Microchip",
           .descriptionHu = "AVR: avra, a Microchip AVR assemblere (soronk\xC3\xA9nt p\xC3\xA1ros sz\xC3\xA1m\xC3\xBA b\xC3\xA1jt)",
           .briefHu = "AVR: avra, Microchip",
           .head = "\t.db",
           .hexPrefix = " 0x",
           .binPrefix = " 0b",
           .sizeOpen = "\t.equ ",
           .sizeEquals = " = ",
           .evenPerLine = true,
           .maxLineSize = 4095,
           .reserved = kAvrReserved,
           .wordHead = "\t.dw",
           .noBytes = " .cseg .device .list .nolist .listmac .def .undef",
           .trailingComma = TrailingComma::Ignored,
           .noObjects = "avra writes no object files to link",
           .noAlign = "avra has no directive that aligns data"},
    Syntax{.name = "rgbds",
           .description = "Game Boy: RGBDS",
           .brief = "Game Boy: RGBDS",
           .descriptionHu = "Game Boy: RGBDS",
           .briefHu = "Game Boy: RGBDS",
           .head = "\tdb",
           .sizeOpen = "DEF ",
           .sizeEquals = " EQU ",
           .reserved = kRgbdsReserved,
           .wordHead = "\tdw",
           .longHead = "\tdl",
           .noBytes = " section export global purge opt pusho popo",
           .own = " dl",
           .emptyAligns = " align=0",
           .digitSeparators = true,
           .dotLabels = true,
           .ampersand = Ampersand::Octal,
           .sectionOpen = "\tSECTION \"{name}\", {section}",
           .readOnlySection = "ROM0",
           .sectionEach = true,
           .alignLine = "\tDS ALIGN[{log2}], 0",
           .exportSize = "\tEXPORT {name}",
           .exportedLabelSuffix = "::"},
    // Lines that go between the braces of an initializer, four spaces in;
    // with a label, a definition that a header of C and C++ can hold. An
    // array cannot be empty: an empty input's name points at no bytes, and
    // not at null, which memcpy and fwrite may not be given.
    Syntax{.name = "c",
           .description = "C and C++: an array's initializer; with a label, a whole definition",
           .brief = "C and C++ arrays",
           .descriptionHu = "C \xC3\xA9s C++: egy t\xC3\xB6mb kezd\xC5\x91\xC3\xA9rt\xC3\xA9ke; c\xC3\xADmk\xC3\xA9vel egy teljes defin\xC3\xAD" "ci\xC3\xB3",
           .briefHu = "C \xC3\xA9s C++ t\xC3\xB6mb\xC3\xB6k",
           .head = "   ",
           .hexPrefix = " 0x",
           .binPrefix = "",
           .separator = "",
           .terminator = ",",
           .commentOpen = "\t/* ",
           .commentClose = " */",
           .preamble = "#include <stddef.h>",
           .labelOpen = "static const unsigned char ",
           .labelSuffix = "[]",
           .dataClose = "};",
           .sizeOpen = "static const size_t ",
           .sizeClose = ";",
           .emptyOpen = "static const unsigned char *const ",
           .emptySuffix = " = (const unsigned char *)\"\";",
           .reserved = kCReserved,
           .reservedPrefix = "__",
           .noBinary = "C takes binary literals only from C23 on",
           .noValues = "an array of wider integers keeps its bytes in the target's byte order, so the file would not "
                       "come back on every target",
           .extension = ".h",
           .lineComments = "",
           .bareValues = true,
           .includes = true,
           .escapes = Escapes::C,
           .labelAssign = " = {",
           .endLabels = false,
           .exportOpen = "#ifdef __cplusplus\nextern \"C\" {\n#endif",
           .exportLabel = "extern const unsigned char {name}[];",
           .exportSize = "extern const size_t {name};",
           .exportClose = "#ifdef __cplusplus\n}\n#endif",
           .exportedLabelOpen = "const unsigned char ",
           .exportedSizeOpen = "const size_t ",
           .alignPrefix = "alignas({align}) ",
           .sectionAttribute = " __attribute__((section(\"{section}\")))",
           .alignPreamble = "#include <stdalign.h>",
           .declarations = true},
};

// What the writer assumes of every row, checked here so that a new row
// that breaks it does not build.
template <typename Rule>
constexpr bool EveryRow(Rule rule) {
    // The rule runs during constant evaluation, so it may call only constexpr helpers. That is why
    // the checks below have helpers of their own instead of using Lists, the run-time lookup
    // further down.
    for (const Syntax& syntax : kSyntaxes)
        if (!rule(syntax))
            return false;
    return true;
}

// Syntaxes() hands the table out in this order and promises the default first, so a new row goes
// anywhere but the front.
static_assert(kSyntaxes.front().name == "db", "the default, db, comes first");

// A head without the spaces and tabs around it: the directive it writes.
constexpr std::string_view DirectiveIn(std::string_view head) {
    // "\t\tdb\t" loses its two leading tabs here and its last one in the next loop, leaving "db".
    // C's head of three spaces is used up here entirely; the test for empty then keeps the second
    // loop from calling back() on nothing.
    while (!head.empty() && (head.front() == '\t' || head.front() == ' '))
        head.remove_prefix(1);
    while (!head.empty() && (head.back() == '\t' || head.back() == ' '))
        head.remove_suffix(1);
    return head;
}

// Whether the directive list has `name`, in any case, holding `size`.
constexpr bool Listed(std::string_view name, std::uint8_t size) {
    // Name and size must match in the same entry: ".dw" with size 2 is found, ".dw" with size 4 is
    // not. Comparing in any case lets MASM's "DB" find the entry "db".
    return std::any_of(std::begin(kDirectives), std::end(kDirectives),
                       [&](const Directive& d) { return d.size == size && SameInAnyCase(name, d.name); });
}

// Every directive a syntax writes is in the list, of its size, so that
// the lines read back.
static_assert(EveryRow([](const Syntax& s) {
                  const auto listed = [](std::string_view head, std::uint8_t size) {
                      // A head that trims to nothing passes, as there is no directive to look up:
                      // C's head is only spaces, and a row without 4-byte values, such as db,
                      // leaves longHead empty.
                      return DirectiveIn(head).empty() || Listed(DirectiveIn(head), size);
                  };
                  // The sizes tie each field to its width: moving "\tdd" into wordHead would fail,
                  // since "dd" is listed with 4 bytes. Byte order is not part of this check.
                  return listed(s.head, 1) && listed(s.wordHead, 2) && listed(s.longHead, 4) &&
                         listed(s.bigWordHead, 2) && listed(s.bigLongHead, 4);
              }),
              "every directive a syntax writes is a directive the reader knows, of its size");
// Whether every name of `list` (each after a space) passes `known`.
template <typename Known>
constexpr bool EveryName(std::string_view list, Known known) {
    // NextName would read a list without the leading space just as well, so the form that the
    // header describes is enforced here. An empty list is fine and passes.
    if (!list.empty() && list.front() != ' ')
        return false;
    // NextName shortens the view it is given, which is this function's own copy. " ds defs" gives
    // "ds" and leaves " defs", then gives "defs" and leaves nothing, and the empty name after that
    // ends the loop.
    for (std::string_view name = NextName(list); !name.empty(); name = NextName(list))
        if (!known(name))
            return false;
    return true;
}
// The comparison is exact, so a row has to spell the directive in lower case, as kSpaceDirectives
// does.
constexpr bool IsSpace(std::string_view name) {
    return std::any_of(std::begin(kSpaceDirectives), std::end(kSpaceDirectives),
                       [&](const SpaceDirective& d) { return d.name == name; });
}
// "align=1": an alignment of the list, of that operand, that adds nothing
// only to some.
constexpr bool IsAlignment(std::string_view pair) {
    const std::size_t equals = pair.find('=');
    // The operand must be a single digit at the very end. For "align=1" the sign is at 5 and 5 + 2
    // is the size, 7; "align=16" has size 8 and fails. ListsAlignment depends on this, because it
    // reads only the last character as the operand.
    if (equals == std::string_view::npos || equals + 2 != pair.size() || pair.back() < '0' || pair.back() > '9')
        return false;
    // Alignments marked `everywhere` are turned away: AlignsToNothing accepts those before it
    // looks at a list, so naming ".balign=1" in a row would have no effect.
    return std::any_of(std::begin(kAlignDirectives), std::end(kAlignDirectives), [&](const AlignDirective& a) {
        return !a.everywhere && a.name == pair.substr(0, equals) &&
               a.nothing == static_cast<std::uint32_t>(pair.back() - '0');
    });
}
// The compile-time counterpart of HoldsAsOwn, comparing exactly rather than in any case. It walks
// a copy of the list, since NextName consumes the view and the row is constant.
constexpr bool Owns(const Syntax& s, std::string_view name) {
    std::string_view list = s.own;
    for (std::string_view word = NextName(list); !word.empty(); word = NextName(list))
        if (word == name)
            return true;
    return false;
}
static_assert(EveryRow([](const Syntax& s) {
                  // Only sizes 2 and 4 are tried, so a directive of single bytes cannot be a row's
                  // own. In the gas row, ".long" passes as a 4-byte directive and ".fill" as a
                  // space directive.
                  return EveryName(s.own, [](std::string_view n) { return IsSpace(n) || Listed(n, 2) || Listed(n, 4); });
              }),
              "each directive a row holds as its own is a space directive or one of values");
static_assert(EveryRow([](const Syntax& s) { return EveryName(s.zeroSpace, IsSpace); }),
              "each space directive a row fills with zeros is one the reader knows");
static_assert(EveryRow([](const Syntax& s) { return EveryName(s.emptyAligns, IsAlignment); }),
              "each alignment a row reads as nothing is one the reader knows, of one family");
// Both fields are set or both are empty: a message about an anonymous label needs the name of the
// assembler, and a name without label characters would go unused.
static_assert(EveryRow([](const Syntax& s) { return s.anonymousLabels.empty() == s.anonymousWhose.empty(); }),
              "a row of anonymous labels says whose they are");
// A directive one row holds as its own says how assemblers differ, and no
// two rows hold it.
static_assert(std::all_of(std::begin(kDirectives), std::end(kDirectives),
                          [](const Directive& d) {
                              // Counts the rows that claim this directive. With two claims, the
                              // row that a user names would no longer single out one meaning.
                              std::size_t owners = 0;
                              for (const Syntax& s : kSyntaxes)
                                  owners += Owns(s, d.name);
                              // The meaning depends on the assembler when the byte order follows
                              // the target or processor, or when some row claims the directive.
                              // ".dword" is little-endian and gets here only by its claim in the
                              // ca65 row.
                              const bool depends =
                                  d.order == ValueOrder::Target || d.order == ValueOrder::Processor || owners > 0;
                              // Comparing with != demands a reason exactly when one is due. "dl"
                              // has one owner, so `depends` is true and its `why` must be filled;
                              // "db" has none, so its `why` must be empty. The last term keeps
                              // 1-byte directives from being owned.
                              return owners <= 1 && d.why.empty() != depends && (d.size > 1 || owners == 0);
                          }),
              "a directive of one row's says why, and is one row's");
// Targets follow the same form as rows, because AlignsToNothing searches both lists with the same
// "NAME=OPERAND" text. An empty list, as for arm, passes.
static_assert(std::all_of(std::begin(kGasTargets), std::end(kGasTargets),
                          [](const GasTarget& t) { return EveryName(t.emptyAligns, IsAlignment); }),
              "each alignment a target reads as nothing is one the reader knows, of one family");
// ".word" takes its size from the target, so this keeps it to the two multi-byte sizes that
// kDirectives uses.
static_assert(std::all_of(std::begin(kGasTargets), std::end(kGasTargets),
                          [](const GasTarget& t) { return t.word == 2 || t.word == 4; }),
              "a target's word is a size the reader writes");
// Whether the list of "NAME=OPERAND" holds `a`.
constexpr bool ListsAlignment(std::string_view list, const AlignDirective& a) {
    // Takes the last character as the whole operand, which holds because the checks above allow
    // only one digit after the sign. For ".align=0" the name is ".align" and the operand '0' -
    // '0', so 0.
    for (std::string_view pair = NextName(list); !pair.empty(); pair = NextName(list))
        if (pair.substr(0, pair.find('=')) == a.name && static_cast<std::uint32_t>(pair.back() - '0') == a.nothing)
            return true;
    return false;
}
static_assert(std::all_of(std::begin(kAlignDirectives), std::end(kAlignDirectives),
                          [](const AlignDirective& a) {
                              // An entry that no row or target lists could not be accepted by
                              // AlignsToNothing, whatever the user says. {"align", 0} is there for
                              // rgbds, and {".align", 0} for several GNU as targets. Removing the
                              // last mention of an entry from the rows therefore means removing
                              // the entry too.
                              return a.everywhere ||
                                     std::any_of(kSyntaxes.begin(), kSyntaxes.end(),
                                                 [&](const Syntax& s) { return ListsAlignment(s.emptyAligns, a); }) ||
                                     std::any_of(std::begin(kGasTargets), std::end(kGasTargets),
                                                 [&](const GasTarget& t) { return ListsAlignment(t.emptyAligns, a); });
                          }),
              "an alignment of one family is some row's or some target's");
static_assert(EveryRow([](const Syntax& s) {
                  return std::none_of(s.name.begin(), s.name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
              }),
              "names are lower case, so that they are found in any case");
static_assert(EveryRow([](const Syntax& s) {
                  return !s.name.empty() && !s.description.empty() && !s.brief.empty() && !s.descriptionHu.empty() &&
                         !s.briefHu.empty();
              }),
              "every row has a name and names its assemblers, in English and in Hungarian");
static_assert(EveryRow([](const Syntax& s) {
                  // The inner loop also meets the row itself, so a unique name counts 1, not 0.
                  // FindSyntax returns the first match, which would leave a second row of the same
                  // name out of reach. As names are lower case, the exact comparison also rules
                  // out names that differ only in case.
                  std::size_t same = 0;
                  for (const Syntax& other : kSyntaxes)
                      same += other.name == s.name;
                  return same == 1;
              }),
              "no two rows share a name");
// A plain loop: the x86 list is long, and compilers bound the steps of
// constant evaluation.
constexpr bool LowerCaseBetweenSpaces(std::string_view list) {
    // Rows without reserved names, such as gas and dasm, leave the list empty, and front() and
    // back() below need at least one character.
    if (list.empty())
        return true;
    // Stricter than EveryName: a space is required at the end as well, so that each name has one
    // on both sides, " a b " rather than " a b".
    if (list.front() != ' ' || list.back() != ' ')
        return false;
    for (const char c : list)
        if (c >= 'A' && c <= 'Z')
            return false;
    return true;
}
static_assert(EveryRow([](const Syntax& s) { return LowerCaseBetweenSpaces(s.reserved); }),
              "reserved names are lower case, each between spaces, so that they are found in any case");
// The head may not be empty, so even C, which writes no directive, has one: the three spaces that,
// with the space of the literal's prefix, make its indent of four.
static_assert(EveryRow([](const Syntax& s) { return !s.head.empty() && s.head.size() <= kMaxHeadSize; }),
              "a line's head fits the writer's room for it");
// Each prefix starts with the space after the head or the separator: the
// first literal of a line and an offset comment leave the separator out.
static_assert(EveryRow([](const Syntax& s) {
                  // An empty prefix fails starts_with, so a row cannot simply leave out the space.
                  // Only the binary prefix may, and only where noBinary says why there are no such
                  // literals, as in the c row.
                  return s.hexPrefix.starts_with(' ') && s.decPrefix.starts_with(' ') &&
                         (s.binPrefix.starts_with(' ') || !s.noBinary.empty());
              }),
              "every prefix starts with a space");
static_assert(EveryRow([](const Syntax& s) {
                  // The digits are those of one byte: two in hexadecimal, three in decimal (255),
                  // eight in binary. MASM's longest hexadecimal form, " 0FFh", is 1 + 1 + 2 + 1 =
                  // 5 characters.
                  const std::size_t hex = s.hexPrefix.size() + (s.hexLeadingZero ? 1 : 0) + 2 + s.hexSuffix.size();
                  const std::size_t dec = s.decPrefix.size() + 3;
                  const std::size_t bin = s.binPrefix.size() + 8 + s.binSuffix.size();
                  // The longest base decides, which is binary when the prefixes are short. For
                  // gas, " 0b" and eight digits make 11, and the comma brings it to 12 of the 16
                  // allowed. A longer separator or terminator counts against the same room.
                  return s.separator.size() + std::max({hex, dec, bin}) + s.terminator.size() <= kMaxLiteralSize;
              }),
              "a literal with its separator fits the writer's room for it");
static_assert(EveryRow([](const Syntax& s) {
                  // The 1 beside the 16 digits leaves room for one more character, such as the 0
                  // that hexLeadingZero puts in front. For gas the sum is 4 + 3 + 1 + 16 + 0 + 3 =
                  // 27, well under the limit of 64.
                  return s.commentOpen.size() + s.hexPrefix.size() + 1 + 16 + s.hexSuffix.size() +
                             s.commentClose.size() <=
                         kMaxCommentSize;
              }),
              "an offset comment of 16 digits fits the writer's room for it");

}  // namespace

// The span views the static table itself, so callers may keep it, or pointers to its rows, without
// copying.
std::span<const Syntax> Syntaxes() { return kSyntaxes; }

// The loop has to take rows by reference: the address returned is that of the table's own row, and
// a copy's would dangle once the function returns.
const Syntax* FindSyntax(std::string_view name) {
    // Names are lower case; a name is found in any case ("CA65").
    for (const Syntax& syntax : kSyntaxes)
        if (SameInAnyCase(syntax.name, name))
            return &syntax;
    // An unknown name is an ordinary result, not an error, so callers test the pointer before
    // using it.
    return nullptr;
}

namespace {

// True when the space-separated, lower-case `list` holds `name` in any case.
bool Lists(std::string_view list, std::string_view name) {
    // Whole words are compared, so "sec" does not match " section". NextName returns an empty word
    // only at the end of the list, so an empty `name` matches nothing.
    for (std::string_view word = NextName(list); !word.empty(); word = NextName(list))
        if (SameInAnyCase(word, name))
            return true;
    return false;
}

}  // namespace

// The answer depends on the row: "SECTION" makes no bytes under nasm, but the dasm row lists only
// "processor" and "seg".
bool MakesNoBytes(const Syntax& syntax, std::string_view word) { return Lists(syntax.noBytes, word); }

namespace {

// Shares its name with the compile-time check of directives above; the argument types keep the two
// apart. This one joins names into text for messages.
std::string Listed(std::span<const std::string_view> names, std::string_view last) {
    std::string list;
    // The first name is tested before the last, so a single name gets no joiner. With " or " as
    // `last`, the names db, nasm and masm add "db", ", nasm" and " or masm", giving "db, nasm or
    // masm". No names give an empty string.
    for (std::size_t i = 0; i < names.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == names.size() ? last : ", ").append(names[i]);
    return list;
}

}  // namespace

std::string Alternatives(std::span<const std::string_view> names) { return Listed(names, " or "); }

std::string AllOf(std::span<const std::string_view> names) { return Listed(names, " and "); }

// Goes by the row alone: ".res" without a fill byte counts as zeros under ca65, but not under gas,
// whose list does not have it.
bool FillsWithZeros(const SpaceDirective& space, const Syntax& syntax) { return Lists(syntax.zeroSpace, space.name); }

bool AlignsToNothing(const AlignDirective& align, const Syntax* syntax, const GasTarget* target) {
    // Comes before the test of `syntax`, so that ".balign 1" and ".p2align 0" are accepted even
    // when the user has named no syntax.
    if (align.everywhere)
        return true;
    // Without a syntax the remaining alignments are ambiguous, so the answer is no rather than a
    // guess.
    if (!syntax)
        return false;
    // Rebuilds the "NAME=OPERAND" text that the lists hold. Name and operand must match together:
    // nasm lists "align=1" and rgbds "align=0", so neither accepts the other's. The operand comes
    // from the entry, so the caller passes the entry whose `nothing` equals the number it read.
    std::string pair(align.name);
    pair += '=';
    pair += std::to_string(align.nothing);
    // The target counts only for a row that reads by target, and may be null. The gas row lists no
    // alignments itself, so ".align 1" adds nothing under gas with x86, but is not accepted with
    // aarch64, with arm or with no target given.
    return Lists(syntax->emptyAligns, pair) || (syntax->targets && target && Lists(target->emptyAligns, pair));
}

bool HoldsAsOwn(const Syntax& syntax, std::string_view word) { return Lists(syntax.own, word); }

bool AnyOwns(std::string_view word) {
    // Used when no particular syntax is in question: "dl" is owned, by rgbds, while "dw" is owned
    // by no row. The checks above allow a directive one owner at most.
    return std::any_of(kSyntaxes.begin(), kSyntaxes.end(), [&](const Syntax& s) { return Lists(s.own, word); });
}

// Returns the message for the first rule that `name` breaks, from the most general to the one
// about reading back. An empty string means the label can be used, so callers test for empty
// rather than for an error code.
std::string LabelError(const Syntax& syntax, std::string_view name) {
    // Checked first, so the tests below see only letters, digits and underscores. An empty name is
    // refused here as well.
    if (!IsIdentifier(name))
        return "the label must be ASCII letters, digits and _, not starting with a digit, not '" + std::string(name) +
               "'";
    // The prefix has to be tested for empty: each name starts with the empty string, so without
    // that test a row with no reserved prefix would refuse all labels. Reserved names match in any
    // case. With the prefix "__", ca65 and c refuse "__size" but not "_size" on that account.
    if (Lists(syntax.reserved, name) || (!syntax.reservedPrefix.empty() && name.starts_with(syntax.reservedPrefix)))
        return "the label cannot be '" + std::string(name) + "': the assemblers of the " + std::string(syntax.name) +
               " syntax reserve that name";
    // The keyword test is the same for all syntaxes, while MakesNoBytes goes by the row, so "seg"
    // is refused under dasm by its own list. Entries of noBytes that begin with a dot or "!"
    // cannot matter here, since IsIdentifier has already refused such names.
    if (const Keyword keyword = KeywordOf(name); keyword == Keyword::Byte || keyword == Keyword::Value ||
                                                 keyword == Keyword::Def || keyword == Keyword::Hex ||
                                                 keyword == Keyword::Space || MakesNoBytes(syntax, name))
        return "the label cannot be '" + std::string(name) + "': reading the lines back takes it for a directive";
    return {};
}

bool IsIdentifier(std::string_view name) {
    // The test for empty must come first, as front() needs a character. "9lives" is refused and
    // "_9" accepted.
    if (name.empty() || (name.front() >= '0' && name.front() <= '9'))
        return false;
    // The ranges are spelled out instead of calling isalnum, whose answer follows the locale and
    // which may not be given a negative char. Bytes of UTF-8 letters beyond ASCII fall outside the
    // ranges and are refused.
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

}  // namespace orvant
