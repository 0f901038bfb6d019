// The output syntaxes: how each family of assemblers writes a line of byte
// data, a label and a symbol that holds the data's size. A syntax is data:
// the line writer builds its tables from these fields once and has no
// branch for any one syntax.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvant {

enum class Base { Hex, Dec, Bin };

// How a syntax's word and long directives store a value's bytes: always
// least significant first, or in the order of the target the assembler
// builds for (GNU as on every target, DASM by its processor).
enum class WordOrder : std::uint8_t { Little, Target };

// The byte order that a user asks for; Unsaid leaves it to the syntax.
enum class Endian : std::uint8_t { Unsaid, Little, Big };

// What a data directive holds, where assemblers agree on it; the reader
// settles the rest with what the user says.
enum class ValueOrder : std::uint8_t {
    Little,
    Big,
    Target,  // the order of the target or processor the assembler builds for
    // The processor's order, as Target, but little-endian under a syntax
    // whose processors are all little-endian (a row of WordOrder::Little):
    // x86 and Z80 assemblers store dw least significant byte first, 6800,
    // 6809 and 8051 ones most significant first.
    Processor,
};

// Whether `a` and `b` are the same word when ASCII letters are taken in
// any case, as assemblers take directives and names.
constexpr bool SameInAnyCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// How a syntax's assemblers read a backslash in a string.
enum class Escapes : std::uint8_t {
    Unsure,  // in different ways among them: a string with one is refused
    None,    // as a character
    Gas,     // \b \f \n \r \t \\ \" and octal and hexadecimal codes
    C,       // C's escapes: also \a \v \' \?
    Acme,    // \0 \t \n \r \\ \' \"
    Nasm,    // NASM's in backquotes: C's, \e and \`
};

// How a syntax's assemblers read a literal after "&": hexadecimal to
// Pasmo, BBC BASIC and Amstrad assemblers, octal to ACME and RGBDS, and
// decimal to lwasm (6809).
enum class Ampersand : std::uint8_t {
    Unsure,  // "&17" is refused, "&4D" (a letter: no other base) hexadecimal
    Hex,
    Octal,
};

// A data directive that the reader of lines knows.
struct Directive {
    std::string_view name;  // lower case; read in any case
    std::uint8_t size;      // the bytes of a value: 1, 2 or 4
    ValueOrder order = ValueOrder::Little;
    // For Target and Processor, and for a directive that some syntax holds
    // as its own (Syntax::own: assemblers give it other sizes): how
    // assemblers differ.
    std::string_view why = "";
    bool zero = false;          // a zero byte follows each string
    bool strings = false;       // a directive of strings (GNU as's .ascii and the like)
    // After a name without a colon it defines a string constant and makes
    // no bytes (RGBDS: NAME EQUS "text"); alone, it makes them (BBC BASIC).
    bool equate = false;
    // Its string may be between two of any character: "FCC /AB/".
    bool delimited = false;
    bool bbc = false;  // BBC BASIC's, whose "&" literals are hexadecimal
    // GNU as gives it the size of its target's word (GasTarget::word), in
    // the target's byte order.
    bool targetWord = false;
};

namespace directive_why {
inline constexpr std::string_view kTarget = "holds values in the target's byte order to GNU as";
inline constexpr std::string_view kProcessor =
    "holds values in the processor's byte order: big-endian to 68k assemblers, little-endian to DASM on the 6502";
inline constexpr std::string_view kDw =
    "holds values in the processor's byte order: little-endian to x86, Z80 and Game Boy assemblers, big-endian to "
    "6800, 6809 and 8051 ones";
}  // namespace directive_why

// The data directives, the one list of them: Syntax.cpp checks at compile
// time that every syntax's directives are here, of their size, and that
// each names how assemblers differ where they do; the lexer knows its
// words from it.
inline constexpr Directive kDirectives[] = {
    {"db", 1},
    {"defb", 1},
    {"byte", 1},
    {".byte", 1},
    {".byt", 1},
    {".db", 1},
    {"!byte", 1},
    {"!by", 1},
    {"!8", 1},
    {"!text", 1},  // ACME: strings
    {"!tx", 1},
    {"dc.b", 1},
    {"fcb", 1},                                                                 // 6800, 6809
    {.name = "fcc", .size = 1, .delimited = true},                              // 6800, 6809: strings
    {.name = "equb", .size = 1, .bbc = true},                                   // BBC BASIC
    {"defm", 1},                                                                // Z80
    {"dm", 1},                                                                  // Z80
    {.name = "equs", .size = 1, .strings = true, .equate = true, .bbc = true},  // BBC BASIC; RGBDS's constants
    {.name = ".ascii", .size = 1, .strings = true},                             // GNU as, sdas
    {.name = ".asciz", .size = 1, .zero = true, .strings = true},
    {.name = ".string", .size = 1, .zero = true, .strings = true},
    {"fdb", 2, ValueOrder::Big},               // 6800, 6809
    {.name = "equw", .size = 2, .bbc = true},  // BBC BASIC, on the 6502
    {.name = "equd", .size = 4, .bbc = true},
    {"dw", 2, ValueOrder::Processor, directive_why::kDw},
    {"defw", 2},
    {"!word", 2},
    {"!wo", 2},
    {"!16", 2},
    {"!le16", 2},
    {"!be16", 2, ValueOrder::Big},
    {"dd", 4, ValueOrder::Processor, directive_why::kDw},
    {"!32", 4},
    {"!le32", 4},
    {"!be32", 4, ValueOrder::Big},
    {"dc.w", 2, ValueOrder::Target, directive_why::kProcessor},
    {"dc.l", 4, ValueOrder::Target, directive_why::kProcessor},
    {".2byte", 2, ValueOrder::Target, directive_why::kTarget},
    {".4byte", 4, ValueOrder::Target, directive_why::kTarget},
    {".short", 2, ValueOrder::Target, directive_why::kTarget},
    {".hword", 2, ValueOrder::Target, directive_why::kTarget},
    {".half", 2, ValueOrder::Target, directive_why::kTarget},
    {".dw", 2, ValueOrder::Target,
     "holds values in the processor's byte order: big-endian to sdas on the 6808, STM8 and 8051, little-endian to "
     "sdas on the Z80 and to avra"},
    {.name = ".word",
     .size = 2,
     .why = "is 2 bytes, little-endian, to 6502 assemblers, and 2 or 4 bytes in the target's byte order to GNU as",
     .targetWord = true},
    {".dword", 4, ValueOrder::Little, "is 4 bytes to 6502 assemblers, and 8 to GNU as on RISC-V and MIPS"},
    {".long", 4, ValueOrder::Target, "is 4 bytes in the target's byte order to GNU as, and 3 bytes to 64tass"},
    {"dl", 4, ValueOrder::Little, "is 4 bytes to RGBDS, and 3 bytes to eZ80 assemblers"},
};

// A directive that reserves space, "ds COUNT [, FILL]": COUNT bytes of
// FILL. Without FILL, assemblers differ (Pasmo, z80asm and DASM write
// zeros, RGBDS its pad value, sdas leaves a gap in its output), so zeros
// are read only under the syntaxes whose rows say their assemblers write
// them (Syntax::zeroSpace).
struct SpaceDirective {
    std::string_view name;  // lower case; read in any case
};
inline constexpr SpaceDirective kSpaceDirectives[] = {
    {"ds"}, {"defs"}, {"ds.b"}, {".res"}, {"!fill"}, {"!fi"}, {".skip"}, {".space"},
    // GNU as: ".fill REPEAT [, SIZE [, VALUE]]"; 64tass: ".fill COUNT [, FILL]".
    {".fill"},
};

// Takes the first name off a list of names each after a space (" db dasm")
// and returns it; empty at the list's end.
constexpr std::string_view NextName(std::string_view& list) {
    while (!list.empty() && list.front() == ' ')
        list.remove_prefix(1);
    const std::size_t size = list.find(' ') < list.size() ? list.find(' ') : list.size();
    const std::string_view name = list.substr(0, size);
    list.remove_prefix(size);
    return name;
}

// An alignment that adds nothing whatever the address: "align 1". Others
// pad to an address that the text does not settle, and are refused. The
// same number means other things to other assemblers ("align 1" is one
// byte to NASM and two to RGBDS, ".align 1" two bytes to GNU as on ARM),
// so most are read only under the syntaxes whose rows name them
// (Syntax::emptyAligns, as "align=1"), and GNU as's under the targets
// whose rows do (GasTarget::emptyAligns).
struct AlignDirective {
    std::string_view name;    // lower case; read in any case
    std::uint32_t nothing;    // the operand that adds nothing
    bool everywhere = false;  // to every assembler that has the name: one family's alone
};
inline constexpr AlignDirective kAlignDirectives[] = {
    {"align", 1},
    {"align", 0},
    {".align", 1},
    {".align", 0},
    {".balign", 1, true},   // GNU as: a number of bytes on every target
    {".p2align", 0, true},  // GNU as: a power of two on every target
};

// What a comma at the end of a list of values makes.
enum class TrailingComma : std::uint8_t {
    Refused,         // nothing sure: the assemblers refuse it, or are not known to take it
    Ignored,         // nothing (NASM, avra)
    Zero,            // a zero value of the directive's size (DASM)
    ZeroButStrings,  // a zero value, but nothing after a directive of strings (GNU as)
};

// The bases by the names that options and lists show, the default first.
struct BaseName {
    Base base;
    std::string_view name;
};
inline constexpr std::array kBaseNames{
    BaseName{Base::Hex, "hex"},
    BaseName{Base::Dec, "dec"},
    BaseName{Base::Bin, "bin"},
};

// The base called `name`; none when there is none.
constexpr std::optional<Base> FindBase(std::string_view name) {
    for (const BaseName& entry : kBaseNames)
        if (entry.name == name)
            return entry.base;
    return std::nullopt;
}

// The room the line writer keeps for each piece of a line; every row of
// the table fits, as Syntax.cpp checks at compile time.
inline constexpr std::size_t kMaxHeadSize = 8;      // a line's head
inline constexpr std::size_t kMaxLiteralSize = 16;  // a literal with the separator before it
inline constexpr std::size_t kMaxCommentSize = 64;  // an offset comment of 16 digits

// The fields' defaults are what most syntaxes write.
struct Syntax {
    std::string_view name;
    std::string_view description;  // one line: the assemblers that take it
    // The processors and the main assemblers, short enough to show in a
    // closed list beside the name.
    std::string_view brief;
    // The same two in Hungarian, UTF-8: the window's words when it speaks
    // Hungarian. The names of syntaxes and assemblers stay as they are.
    std::string_view descriptionHu;
    std::string_view briefHu;
    std::string_view head;  // starts every data line
    // A literal of each base is prefix + digits + suffix. Prefixes start
    // with the space that follows the head or the separator.
    std::string_view hexPrefix = " $";
    std::string_view hexSuffix = "";
    bool hexLeadingZero = false;  // a 0 before hex digits that start with a letter
    std::string_view decPrefix = " ";
    std::string_view binPrefix = " %";
    std::string_view binSuffix = "";
    std::string_view separator = ",";  // between two literals, before the next prefix
    std::string_view terminator = "";  // after every literal
    // A comment at the end of a line: open + text + close.
    std::string_view commentOpen = "\t; ";
    std::string_view commentClose = "";
    // The label line: labelOpen + NAME + labelSuffix, after a preamble line
    // where there is one. After the data, a dataClose line where there is
    // one, then the size symbol's line: sizeOpen + NAME + "_size" +
    // sizeEquals + the number of bytes + sizeClose. Where an empty input
    // cannot have the label line, emptyOpen + NAME + emptySuffix stands
    // for it, and no dataClose follows.
    std::string_view preamble = "";
    std::string_view labelOpen = "";
    std::string_view labelSuffix = ":";
    std::string_view dataClose = "";
    std::string_view sizeOpen = "";
    std::string_view sizeEquals = " = ";
    std::string_view sizeClose = "";
    std::string_view emptyOpen = "";
    std::string_view emptySuffix = "";
    // What the assemblers take. An assembler that pads each line of an odd
    // number of bytes with a zero byte needs an even number on every line
    // but the last.
    bool evenPerLine = false;
    // The longest line, without its end, that the assemblers read; 0 when
    // they take any.
    std::size_t maxLineSize = 0;
    // The names the assemblers reserve, that a label cannot have: lower
    // case (the assemblers take them in any case), separated by spaces.
    std::string_view reserved = "";
    std::string_view reservedPrefix = "";  // and every name that starts with it
    // Values of 2 and 4 bytes: the heads of their lines, empty where the
    // assemblers have no such directive; they store values in `order`.
    // Where the assemblers also have big-endian directives, their heads.
    std::string_view wordHead = "";
    std::string_view longHead = "";
    WordOrder order = WordOrder::Little;
    std::string_view bigWordHead = "";
    std::string_view bigLongHead = "";
    // Why the syntax has no binary literals, or no values of several bytes;
    // empty when it has them.
    std::string_view noBinary = "";
    std::string_view noValues = "";
    // The extension its assemblers' source files usually have.
    std::string_view extension = ".asm";
    // Reading: the characters that start a comment to the end of the line,
    // and the directives that make no bytes, skipped with their operands
    // (lower case, each after a space; read in any case).
    std::string_view lineComments = ";";
    std::string_view startComments = "";  // each starts a comment line in column 1 only, as "*" does everywhere
    std::string_view noBytes = "";
    // GNU as: comments, statement separators and the order of words follow
    // the target (--target, kGasTargets).
    bool targets = false;
    // The directives whose size or meaning here only this row's assemblers
    // give (each after a space): read only told this row.
    std::string_view own = "";
    // The space directives its assemblers fill with zeros where no fill
    // byte is given, and the alignments that add nothing to them, each
    // "NAME=OPERAND" (each after a space).
    std::string_view zeroSpace = "";
    std::string_view emptyAligns = "";
    // The characters that alone at a line's start make an anonymous label
    // (ca65's ":", ACME's "+" and "-"), and whose labels they are, for
    // messages.
    std::string_view anonymousLabels = "";
    std::string_view anonymousWhose = "";
    // A line of bare values is the inside of an initializer of bytes (C).
    bool bareValues = false;
    // '#include "FILE"' outside an initializer adds nothing to the data
    // read: the text is a definition of its own (C), not lines of data
    // that another file goes on.
    bool includes = false;
    bool digitSeparators = false;  // "_" between two digits of a literal separates them
    // "COUNT dup (VALUE, ...)" among the operands is the values COUNT times.
    bool repeats = false;
    // A word after "." alone at a line's start is a local label (RGBDS's
    // ".loop"), where others read a directive.
    bool dotLabels = false;
    Escapes escapes = Escapes::Unsure;
    // Strings in backquotes take C's escapes and "\e", as "" and '' take
    // `escapes` (NASM).
    bool backquotes = false;
    TrailingComma trailingComma = TrailingComma::Refused;
    Ampersand ampersand = Ampersand::Unsure;
    // After the label's name, where something stands between it and the
    // data (C's " = {").
    std::string_view labelAssign = "";
    // NAME_end follows the data: the syntax has labels.
    bool endLabels = true;
    // Data that goes into a build (--export, --section, --align), in the
    // assemblers' own words. In these lines {name} stands for a label,
    // {section} for a section, {align} for a number of bytes and {log2} for
    // its power of two; a line break separates lines.
    // Why names cannot be made visible to other objects: the assemblers make
    // no object files to link. Empty where they can.
    std::string_view noObjects = "";
    // The line that opens a section and, where one must be closed, the line
    // that closes it; the section exported data goes in unless one is
    // named. Empty where the assemblers have no sections. With
    // sectionEach, every label's data is a section of its own, named after
    // the label, and {section} is its type.
    std::string_view sectionOpen = "";
    std::string_view sectionClose = "";
    std::string_view readOnlySection = "";
    bool sectionEach = false;
    // The line that aligns the data after it; empty where the lines cannot
    // align it, and then why.
    std::string_view alignLine = "";
    std::string_view noAlign = "";
    // The lines that make a label and a size symbol visible to other
    // objects, and what stands before and after them.
    std::string_view exportOpen = "";
    std::string_view exportLabel = "";
    std::string_view exportSize = "";  // where it differs from exportLabel
    std::string_view exportClose = "";
    std::string_view exportedLabelSuffix = "";  // where an exported label is written otherwise (RGBDS's "::")
    // C: the definitions' start, exported, in place of labelOpen and
    // sizeOpen; the alignment before a definition and the section after
    // its name; what the alignment needs included.
    std::string_view exportedLabelOpen = "";
    std::string_view exportedSizeOpen = "";
    std::string_view alignPrefix = "";
    std::string_view sectionAttribute = "";
    std::string_view alignPreamble = "";
    // The export lines declare the data in C, as a header can (--header).
    bool declarations = false;
    // The first and last lines of a source that is assembled on its own,
    // where a section makes it one: the ELF note that keeps the stack of a
    // program it links into from being executable (GNU as, NASM), and
    // MASM's END.
    std::string_view sourceStart = "";
    std::string_view sourceEnd = "";
};

// GNU as reads comments and statement separators by its target: the
// targets the reader knows. Every target also takes "/* */", and "#" in
// column 1 as a comment line.
struct GasTarget {
    std::string_view name;
    std::string_view brief;
    std::string_view lineComments;  // each starts a comment to the end of the line
    char separator;                 // between two statements on a line; 0 for none
    bool slashSlash;                // "//" starts a comment too
    Endian order;                   // of its values, where the target has one
    std::uint8_t word;              // the bytes of a value of ".word"
    // The alignments that add nothing, each "NAME=OPERAND" after a space:
    // ".align" counts bytes on some targets and powers of two on others,
    // and on ARM ".align 0" is ".align 2". On RISC-V ".align 1" in code
    // is left to the linker, which may pad it.
    std::string_view emptyAligns;
};
inline constexpr GasTarget kGasTargets[] = {
    {"x86", "x86 and x86-64", "#", ';', false, Endian::Little, 2, " .align=1 .align=0"},
    {"arm", "32-bit ARM", "@", ';', true, Endian::Little, 4, ""},
    {"aarch64", "64-bit ARM", "", ';', true, Endian::Little, 4, " .align=0"},
    {"mips", "MIPS", "#", ';', false, Endian::Unsaid, 4, " .align=0"},
    {"riscv", "RISC-V", "#", ';', false, Endian::Little, 4, " .align=0"},
    {"ppc", "PowerPC", "#", ';', false, Endian::Unsaid, 2, " .align=0"},
    {"m68k", "68000 family", "|", ';', false, Endian::Big, 2, " .align=1 .align=0"},
    // binutils 2.40 takes no "$" between statements, which its manual gives.
    {"avr", "AVR", ";", 0, false, Endian::Little, 2, " .align=0"},
};

// The GNU as target called `name`; nullptr when there is none.
constexpr const GasTarget* FindGasTarget(std::string_view name) {
    for (const GasTarget& target : kGasTargets)
        if (target.name == name)
            return &target;
    return nullptr;
}

// Every syntax, the default (db) first.
std::span<const Syntax> Syntaxes();

// The syntax called `name`, in any case; nullptr when there is none.
const Syntax* FindSyntax(std::string_view name);

// True when `name` can be a label: ASCII letters, digits and "_", not empty and
// not starting with a digit.
bool IsIdentifier(std::string_view name);

// The names as a message lists them: "db, nasm or masm".
std::string Alternatives(std::span<const std::string_view> names);
// The names as a message lists all of them: "x86, arm and m68k".
std::string AllOf(std::span<const std::string_view> names);

// The syntaxes, in the table's order, for which `holds` is true, as a
// message lists them: "db or dasm"; empty for none.
template <typename Holds>
std::string SyntaxesWhere(Holds holds) {
    std::vector<std::string_view> names;
    for (const Syntax& syntax : Syntaxes())
        if (holds(syntax))
            names.push_back(syntax.name);
    return Alternatives(names);
}

// Whether `word`, in any case, is a directive that makes no bytes to the
// assemblers of `syntax`.
bool MakesNoBytes(const Syntax& syntax, std::string_view word);
// Whether "align.name align.nothing" adds nothing to the assemblers of
// `syntax` (nullptr: told no syntax), on `target` where the syntax's
// assemblers read by their target.
bool AlignsToNothing(const AlignDirective& align, const Syntax* syntax, const GasTarget* target = nullptr);
// Whether the assemblers of `syntax` fill `space` with zeros when it has no
// fill byte.
bool FillsWithZeros(const SpaceDirective& space, const Syntax& syntax);
// Whether `word`, in any case, is a directive whose size or meaning only
// `syntax`'s assemblers give, and whether any syntax holds it so.
bool HoldsAsOwn(const Syntax& syntax, std::string_view word);
bool AnyOwns(std::string_view word);


// Why `name` cannot label data in `syntax`: not an identifier, or a name
// that its assemblers or the reader of lines reserve. Empty when it can.
std::string LabelError(const Syntax& syntax, std::string_view name);

}  // namespace orvant
