// The reading rules of each syntax row and each GNU as target, each caught
// where a row loses it or another row gains it: every probe below is read
// under every row, told no syntax, and under gas with every target, and
// the outcome of each is a case named after the row and the rule.
//
// Which rows hold a rule is written out here, by name, and so are the
// bytes; nothing is taken from the rows themselves. Where an assembler of
// tests/asm/forms.tsv makes the bytes, the probe is that form.
#include "core/DbReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/HandWrittenLines.h"
#include "support/ReadLines.h"

namespace {

using orvant::Endian;

// Every row the probes are read under: the syntaxes, in the table's
// order, and the GNU as targets. A row added to either table without its
// cases here fails RowRules.NameEveryRow.
constexpr std::string_view kSyntaxNames[] = {"db",  "ca65", "acme", "dasm", "nasm", "masm",
                                             "gas", "sdcc", "avr",  "rgbds", "c"};
constexpr std::string_view kTargetNames[] = {"x86", "arm", "aarch64", "mips", "riscv", "ppc", "m68k", "avr"};
// Read told no syntax.
constexpr std::string_view kUntold = "untold";

// The rows that read a probe alike: syntax names, "untold", and "gas/NAME"
// for gas told the target NAME, each after a space or at the start.
// A target a probe does not name reads it as gas told no target does.
struct Outcome {
    std::string bytes;  // in hexadecimal, "4D 5A"; empty for none
    std::string error;  // a part of the refusal's message; empty when read
};
Outcome Bytes(std::string_view hex) { return {std::string(hex), {}}; }
Outcome Refused(std::string_view message) { return {{}, std::string(message)}; }

struct Group {
    std::string rows;
    Outcome outcome;
};

struct Probe {
    std::string rule;  // the cases' name
    std::string text;
    Endian endian;
    std::vector<Group> groups;  // the rows that read it otherwise than the rest
    Outcome others;
};

// GNU as targets by the order of their values.
const std::string kLittleTargets = "gas/x86 gas/arm gas/aarch64 gas/riscv gas/avr";
const std::string kBigTargets = "gas/m68k";
const std::string kUnsaidTargets = "gas/mips gas/ppc";
const std::string kAllTargets = kLittleTargets + " " + kBigTargets + " " + kUnsaidTargets;
// An alignment refused where the row's assemblers pad it.
constexpr std::string_view kPads = "pads to an address that the text does not settle";

// The rows whose processors are all little-endian, which settle "dw" and
// "dd", and the rows of the target's order, which settle neither: c
// writes no values of several bytes, and its arrays keep the target's.
const std::string kLittleRows = "db ca65 acme nasm masm avr rgbds";
const std::string kTargetRows = "dasm gas sdcc c untold";

// The directives that make no bytes, by the rows whose assemblers read
// them so; each is a probe "\tWORD x" of its own.
struct NoBytes {
    std::string_view rows;
    std::string_view words;
    // What the others make of it, where it is not "unknown directive WORD".
    std::string_view elsewhere = "";
};
constexpr NoBytes kNoBytes[] = {
    {"db", "module"},
    {"db masm", "public"},
    // Elsewhere the start of a declaration of C.
    {"db nasm", "extern", "1:10: the definition of C goes on past its line"},
    {"db nasm rgbds", "global"},
    {"ca65", ".segment .rodata .export .exportzp .import .importzp .globalzp .setcpu .p02 .pc02 .p816 .debuginfo "
             ".listbytes .feature .smart .autoimport .proc .endproc .scope .endscope"},
    {"ca65 gas", ".global"},
    {"ca65 gas masm", ".code .data"},
    {"ca65 gas sdcc avr", ".list"},
    {"acme", "!cpu !zone !zn !to !sl"},
    {"dasm", "processor seg"},
    {"nasm", "segment bits cpu default"},
    {"nasm rgbds", "section"},
    {"masm", ".model .const extrn externdef option"},
    {"gas", ".text .section .type .size .file .ident .local .weak .hidden .protected .syntax .arch .cpu .fpu "
            ".psize .eject .thumb .arm .thumb_func"},
    {"gas sdcc", ".globl .title .sbttl .module"},
    {"gas avr", ".nolist"},
    {"sdcc", ".area .optsdcc .nlist .page"},
    {"avr", ".cseg .device .listmac .def .undef"},
    {"rgbds", "export purge opt pusho popo"},
};

// The parts one after another.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

// A name as a case's name takes it: letters, digits and "_"; a leading
// "." or "!" is spelled out, as ".fill" and "!fill" are two directives.
std::string CaseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (c == '.' && name.empty())
            name += "dot_";
        else if (c == '!')
            name += "bang_";
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
        else
            name += '_';
    }
    return name;
}

// The values of several bytes: each directive a row writes or holds as
// its own, told no order and told each, with the bytes of each row.
void AddOrderProbes(std::vector<Probe>& probes) {
    const auto add = [&](std::string rule, std::string text, Endian endian, std::vector<Group> groups,
                         const Outcome& others) {
        const std::string_view said = endian == Endian::Unsaid ? "unsaid" : endian == Endian::Big ? "big" : "little";
        probes.push_back({Joined({"order_", CaseName(rule), "_", said}), std::move(text), endian,
                          std::move(groups), others});
    };
    const Outcome kWordLittle = Bytes("34 12"), kWordBig = Bytes("12 34");
    const Outcome kLongLittle = Bytes("01 00 00 00"), kLongBig = Bytes("00 00 00 01");

    // dw and dd: little-endian where the row's processors all are; nasm
    // writes "dw 0x1234" and "dd 1" (34 12, 01 00 00 00).
    add("dw", "\tdw 0x1234", Endian::Unsaid,
        {{kLittleRows + " " + kLittleTargets, kWordLittle},
         {kBigTargets, kWordBig},
         {kTargetRows, Refused("\"dw\" holds values in the processor's byte order: little-endian to x86, Z80 and Game "
                               "Boy assemblers, big-endian to 6800, 6809 and 8051 ones: say which with --big-endian "
                               "or --little-endian, or read it with --syntax db, nasm, masm or rgbds where")},
         {kUnsaidTargets, Refused("\"dw\" holds values in the processor's byte order")}},
        {});
    add("dw", "\tdw 0x1234", Endian::Little, {}, kWordLittle);
    add("dw", "\tdw 0x1234", Endian::Big, {{kLittleRows, kWordLittle}}, kWordBig);
    add("dd", "\tdd 1", Endian::Unsaid,
        {{kLittleRows + " " + kLittleTargets, kLongLittle},
         {kBigTargets, kLongBig},
         {kTargetRows, Refused("\"dd\" holds values in the processor's byte order: little-endian to x86, Z80 and Game "
                               "Boy assemblers, big-endian to 6800, 6809 and 8051 ones: say which with --big-endian "
                               "or --little-endian, or read it with --syntax nasm or masm where")},
         {kUnsaidTargets, Refused("\"dd\" holds values in the processor's byte order")}},
        {});
    add("dd", "\tdd 1", Endian::Little, {}, kLongLittle);
    add("dd", "\tdd 1", Endian::Big, {{kLittleRows, kLongLittle}}, kLongBig);

    // Directives in the target's order: the row that writes one says so in
    // its refusal, and a target of one order settles it (dasm on the 6803
    // makes 12 34 and 00 00 00 01 of these).
    struct TargetOrder {
        std::string_view name;
        std::string_view text;
        bool word;
        std::string_view owner;    // the row that writes it
        std::string_view unsaid;   // the refusal of the others
    };
    constexpr TargetOrder kTargetOrder[] = {
        {"dc.w", "\tdc.w $1234", true, "dasm",
         "\"dc.w\" holds values in the processor's byte order: big-endian to 68k assemblers"},
        {"dc.l", "\tdc.l 1", false, "dasm",
         "\"dc.l\" holds values in the processor's byte order: big-endian to 68k assemblers"},
        {".2byte", "\t.2byte 0x1234", true, "gas", "\".2byte\" holds values in the target's byte order to GNU as"},
        {".4byte", "\t.4byte 1", false, "gas", "\".4byte\" holds values in the target's byte order to GNU as"},
    };
    for (const TargetOrder& d : kTargetOrder) {
        const Outcome little = d.word ? kWordLittle : kLongLittle, big = d.word ? kWordBig : kLongBig;
        const Outcome own = Refused(Joined(
            {"\"", d.name, "\" holds values in the target's byte order to the assemblers of the ", d.owner, " syntax"}));
        std::vector<Group> groups{{kLittleTargets, little},
                                  {kBigTargets, big},
                                  {std::string(d.owner), own},
                                  {kUnsaidTargets, d.owner == "gas" ? own : Refused(d.unsaid)}};
        add(std::string(d.name), std::string(d.text), Endian::Unsaid, groups, Refused(d.unsaid));
        add(std::string(d.name), std::string(d.text), Endian::Little, {}, little);
        add(std::string(d.name), std::string(d.text), Endian::Big, {}, big);
    }

    // ".dw": sdas stores it in its processor's order (as31 on the 8051:
    // 12 34), avra low byte first whatever is said (34 12).
    add(".dw", "\t.dw 0x1234", Endian::Unsaid,
        {{"avr " + kLittleTargets, kWordLittle},
         {kBigTargets, kWordBig},
         {"sdcc", Refused("\".dw\" holds values in the target's byte order to the assemblers of the sdcc syntax")}},
        Refused("\".dw\" holds values in the processor's byte order: big-endian to sdas"));
    add(".dw", "\t.dw 0x1234", Endian::Little, {}, kWordLittle);
    add(".dw", "\t.dw 0x1234", Endian::Big, {{"avr", kWordLittle}}, kWordBig);

    // ".word": 2 bytes, little-endian, to ca65; told gas, the target's
    // size and order (x86-64 as 34 12, arm-none-eabi-as and
    // riscv64-linux-gnu-as 34 12 00 00, m68k-linux-gnu-as 12 34,
    // mips-linux-gnu-as 00 00 12 34: tests/asm/forms/gas-word-*).
    const std::string kWordOfTwo = "gas/x86 gas/avr gas/ppc gas/m68k";
    const std::string kWordOfFour = "gas/arm gas/aarch64 gas/riscv gas/mips";
    const Outcome kWordLongLittle = Bytes("34 12 00 00"), kWordLongBig = Bytes("00 00 12 34");
    const Outcome kWordUnsaid = Refused("\".word\" holds values in the target's byte order to GNU as on");
    const Outcome kWordOfGas = Refused(
        "\".word\" is 2 bytes to GNU as on x86, ppc, m68k and avr, and 4 bytes on arm, aarch64, mips and riscv: read it "
        "with --target");
    const Outcome kWordElsewhere =
        Refused("\".word\" is 2 bytes, little-endian, to 6502 assemblers, and 2 or 4 bytes in the target's byte "
                "order to GNU as: read it with --syntax ca65 where");
    add(".word", "\t.word $1234", Endian::Unsaid,
        {{"ca65 gas/x86 gas/avr", kWordLittle},
         {"gas/m68k", kWordBig},
         {"gas/arm gas/aarch64 gas/riscv", kWordLongLittle},
         {"gas/mips gas/ppc", kWordUnsaid},
         {"gas", kWordOfGas}},
        kWordElsewhere);
    add(".word", "\t.word $1234", Endian::Big,
        {{"ca65", kWordLittle}, {kWordOfTwo, kWordBig}, {kWordOfFour, kWordLongBig}, {"gas", kWordOfGas}},
        kWordElsewhere);
    add(".word", "\t.word $1234", Endian::Little,
        {{"ca65", kWordLittle}, {kWordOfTwo, kWordLittle}, {kWordOfFour, kWordLongLittle}, {"gas", kWordOfGas}},
        kWordElsewhere);
    // Sizes only one row gives: its order is its own whatever is said.
    for (const Endian endian : {Endian::Unsaid, Endian::Big}) {
        add(".dword", "\t.dword 1", endian, {{"ca65", kLongLittle}},
            Refused("\".dword\" is 4 bytes to 6502 assemblers, and 8 to GNU as on RISC-V and MIPS: read it with "
                    "--syntax ca65 where"));
        add("dl", "\tdl 1", endian, {{"rgbds", kLongLittle}},
            Refused("\"dl\" is 4 bytes to RGBDS, and 3 bytes to eZ80 assemblers: read it with --syntax rgbds where"));
    }
    // ".long": GNU as's 4 bytes, in the target's order (GNU as on MIPS told
    // big-endian makes 05 06 07 08).
    constexpr std::string_view kLongElsewhere =
        "\".long\" is 4 bytes in the target's byte order to GNU as, and 3 bytes to 64tass: read it with --syntax gas "
        "and the target's byte order where";
    constexpr std::string_view kLongUnsaid =
        "\".long\" is 4 bytes in the target's byte order to GNU as, and 3 bytes to 64tass: say which with "
        "--big-endian or --little-endian";
    add(".long", "\t.long 0x05060708", Endian::Unsaid,
        {{"gas " + kUnsaidTargets, Refused(kLongUnsaid)},
         {kLittleTargets, Bytes("08 07 06 05")},
         {kBigTargets, Bytes("05 06 07 08")}},
        Refused(kLongElsewhere));
    add(".long", "\t.long 0x05060708", Endian::Little, {{"gas " + kAllTargets, Bytes("08 07 06 05")}},
        Refused(kLongElsewhere));
    add(".long", "\t.long 0x05060708", Endian::Big, {{"gas " + kAllTargets, Bytes("05 06 07 08")}},
        Refused(kLongElsewhere));
}

std::vector<Probe> MakeProbes() {
    std::vector<Probe> probes{
        // Comments to the line's end: ";" to all but C, and to GNU as by
        // its target ("#" on x86, "@" on ARM, "|" on the 68000; the forms
        // gas-x86, gas-arm, gas-m68k and gas-avr).
        {"semicolon_comment", "\t.byte 1 ; c\n\t.byte 2", Endian::Unsaid,
         {{"c", Refused("cannot read \"1 ; c\" as a byte")},
          {"gas/x86 gas/arm gas/aarch64 gas/mips gas/riscv gas/ppc gas/m68k", Refused("1:12: unknown directive \"c\"")}},
         Bytes("01 02")},
        {"hash_comment", "\t.byte 1 # c\n\t.byte 2", Endian::Unsaid,
         {{"gas/x86 gas/mips gas/riscv gas/ppc", Bytes("01 02")}},
         Refused("1:10: \"#\" starts a comment to GNU as on ")},
        {"at_comment", "\t.byte 1 @ c\n\t.byte 2", Endian::Unsaid, {{"gas/arm", Bytes("01 02")}},
         Refused("1:10: \"@\" starts a comment to GNU as on ")},
        {"bar_comment", "\t.byte 1 | c\n\t.byte 2", Endian::Unsaid, {{"gas/m68k", Bytes("01 02")}},
         Refused("1:10: \"|\" starts a comment to GNU as on ")},
        // "//" to all but GNU as on targets other than ARM.
        {"slash_slash_comment", "\t.byte 1 // c\n\t.byte 2", Endian::Unsaid,
         {{"gas/x86 gas/mips gas/riscv gas/ppc gas/m68k gas/avr",
           Refused("1:8: \"1 // c\" is an expression; only literal bytes and strings are read")}},
         Bytes("01 02")},
        // ";" between two statements (gas-arm: 01 02), a comment to GNU as
        // on the AVR and to others; GNU as told no target refuses what
        // follows it, as it does told nothing.
        {"separator", "\t.byte 1; .byte 2", Endian::Unsaid,
         {{"gas/x86 gas/arm gas/aarch64 gas/mips gas/riscv gas/ppc gas/m68k", Bytes("01 02")},
          {"gas/avr", Bytes("01")},
          {"gas untold", Refused("1:9: \";\" starts a comment here, but GNU as reads it as a statement separator")},
          {"c", Refused("cannot read \"1; .byte 2\" as a byte")}},
         Bytes("01")},
        // A comment character of GNU as named where it is none: GNU as told
        // no target is told only the target.
        {"target_named", "\t.byte 1 @ c", Endian::Unsaid,
         {{"gas/arm", Bytes("01")},
          {"gas", Refused("read it with --target arm where that is meant")}},
         Refused("read it with --syntax gas --target arm where that is meant")},
        // "#" in column 1 is a comment line to GNU as on every target
        // (gas-arm: "# .byte 0x99"), and elsewhere on the line only where it
        // starts comments.
        {"column_one_comment", "# .byte 9\n\t.byte 1", Endian::Unsaid, {{"gas", Bytes("01")}},
         Refused("1:1: unknown directive \"#.byte\"")},
        {"indented_hash", "\t.byte 1\n\t# c", Endian::Unsaid, {{"gas/x86 gas/mips gas/riscv gas/ppc", Bytes("01")}},
         Refused("2:2: unknown directive \"#c\"")},

        // Space without a fill byte: zeros where the row's assemblers write
        // them (pasmo, dasm, ca65, acme, gas-x86: 00 00).
        {"zero_space_ds", "\tds 2", Endian::Unsaid, {{"db dasm", Bytes("00 00")}},
         Refused("\"ds\" without a fill byte")},
        {"zero_space_defs", "\tdefs 2", Endian::Unsaid, {{"db", Bytes("00 00")}},
         Refused("\"defs\" without a fill byte")},
        {"zero_space_ds_b", "\tds.b 2", Endian::Unsaid, {{"dasm", Bytes("00 00")}},
         Refused("\"ds.b\" without a fill byte")},
        {"zero_space_res", "\t.res 2", Endian::Unsaid, {{"ca65", Bytes("00 00")}},
         Refused("\".res\" without a fill byte")},
        {"zero_space_fill", "\t!fill 2", Endian::Unsaid, {{"acme", Bytes("00 00")}},
         Refused("\"!fill\" without a fill byte")},
        {"zero_space_fi", "\t!fi 2", Endian::Unsaid, {{"acme", Bytes("00 00")}}, Refused("\"!fi\" without a fill byte")},
        {"zero_space_skip", "\t.skip 2", Endian::Unsaid, {{"gas", Bytes("00 00")}},
         Refused("\".skip\" without a fill byte")},
        {"zero_space_space", "\t.space 2", Endian::Unsaid, {{"gas", Bytes("00 00")}},
         Refused("\".space\" without a fill byte")},
        {"zero_space_dot_fill", "\t.fill 2", Endian::Unsaid, {{"gas", Bytes("00 00")}},
         Refused("\".fill\" means other things to other assemblers")},
        // GNU as's .fill REPEAT, SIZE, VALUE (gas-x86: 66 66).
        {"own_dot_fill", "\t.fill 2, 1, 0x66", Endian::Unsaid, {{"gas", Bytes("66 66")}},
         Refused("\".fill\" means other things to other assemblers")},

        // Alignments that add nothing, by the operand each family gives
        // (ca65, dasm, nasm: nothing of "align 1").
        {"empty_align_dot_align_1", "\tdb 1\n\t.align 1\n\tdb 2", Endian::Unsaid,
         {{"ca65 gas/x86 gas/m68k", Bytes("01 02")},
          {"gas", Refused("\".align 1\" adds nothing to GNU as on x86 and m68k, and pads to other sizes on other "
                          "targets: read it with --target x86 or m68k")},
          {"gas/arm gas/aarch64 gas/mips gas/riscv gas/ppc gas/avr", Refused(kPads)}},
         Refused("\".align 1\" adds nothing to the assemblers of ca65 and to GNU as on x86 and m68k")},
        // GNU as's ".align 0" adds nothing but on ARM, which pads it to 4
        // (arm-none-eabi-as: tests/asm/forms/gas-arm-align).
        {"empty_align_dot_align_0", "\tdb 1\n\t.align 0\n\tdb 2", Endian::Unsaid,
         {{"gas/x86 gas/aarch64 gas/mips gas/riscv gas/ppc gas/m68k gas/avr", Bytes("01 02")},
          {"gas/arm", Refused(kPads)},
          {"gas", Refused("\".align 0\" adds nothing to GNU as on x86, aarch64, mips, riscv, ppc, m68k and avr, and "
                          "pads to other sizes on other targets: read it with --target")}},
         Refused("\".align 0\" adds nothing to GNU as on x86, aarch64, mips, riscv, ppc, m68k and avr, and pads to "
                 "other sizes to others: read it with --syntax gas --target")},
        {"empty_align_align_1", "\tdb 1\n\talign 1\n\tdb 2", Endian::Unsaid,
         {{"dasm nasm masm", Bytes("01 02")}, {kAllTargets, Refused(kPads)}},
         Refused("\"align 1\" adds nothing to the assemblers of")},
        {"empty_align_align_0", "\tdb 1\n\talign 0\n\tdb 2", Endian::Unsaid,
         {{"rgbds", Bytes("01 02")}, {kAllTargets, Refused(kPads)}},
         Refused("\"align 0\" adds nothing to the assemblers of")},

        // Anonymous labels (ca65: ":\t.byte 7", acme: "-\t!byte 7 : !byte 8").
        {"anonymous_colon", ":\t.byte 7", Endian::Unsaid, {{"ca65", Bytes("07")}},
         Refused("1:1: \":\" at the start of a line is an anonymous label to")},
        {"anonymous_minus", "-\t!byte 7 : !byte 8", Endian::Unsaid, {{"acme", Bytes("07 08")}},
         Refused("1:1: \"-\" at the start of a line is an anonymous label to")},
        {"anonymous_plus", "+\t!byte 7", Endian::Unsaid, {{"acme", Bytes("07")}},
         Refused("1:1: \"+\" at the start of a line is an anonymous label to")},

        // The inside of an initializer of C.
        {"bare_values", "    1, 2,", Endian::Unsaid, {{"c", Bytes("01 02")}},
         Refused("1:5: a line of bare values is the inside of an initializer of C")},

        // "_" between digits (64tass: 1_0 is 0A).
        {"digit_separators", "\tdb 1_0", Endian::Unsaid, {{"ca65 nasm rgbds", Bytes("0A")}},
         Refused("1:5: cannot read \"1_0\" as a byte")},

        // A backslash in a string, by the row's family: a character (ca65:
        // 41 5C 6E 42 5C 5C 43), an escape (acme, gas-x86, c), or refused.
        {"escapes_of_the_family", "\tdb \"A\\nB\\\\C\"", Endian::Unsaid,
         {{"ca65 dasm nasm masm", Bytes("41 5C 6E 42 5C 5C 43")}, {"acme gas c", Bytes("41 0A 42 5C 43")}},
         Refused("1:5: the string \"A\\nB\\\\C\" holds a backslash, which assemblers read in different ways")},
        // One string that each family reads otherwise: "\'" is C's and
        // ACME's, "\x41" C's and GNU as's.
        {"escapes_each_otherwise", "\tdb \"\\'\\x41\"", Endian::Unsaid,
         {{"ca65 dasm nasm masm", Bytes("5C 27 5C 78 34 31")},
          {"c", Bytes("27 41")},
          {"gas", Refused("1:6: cannot read the escape \"\\'\"")},
          {"acme", Refused("1:8: cannot read the escape \"\\x\"")}},
         Refused("1:5: the string \"\\'\\x41\" holds a backslash")},
        // "\X" is GNU as's alone (gcc: c-capital-x).
        {"escapes_capital_x", "\tdb \"\\X41\"", Endian::Unsaid,
         {{"gas", Bytes("41")},
          {"ca65 dasm nasm masm", Bytes("5C 58 34 31")},
          {"acme c", Refused("1:6: cannot read the escape \"\\X\"")}},
         Refused("1:5: the string \"\\X41\" holds a backslash")},
        // Backquotes take NASM's escapes (nasm: 41 0A 42 41 41 5C 1B).
        {"backquotes", "\tdb `A\\nB\\x41\\101\\\\\\e`", Endian::Unsaid, {{"nasm", Bytes("41 0A 42 41 41 5C 1B")}},
         Refused("1:5: cannot read \"`A\\nB")},

        // A comma at the end of a list: a zero (gas-x86 ".byte 7,": 07 00;
        // dasm), nothing (nasm, avra), or refused; after a directive of
        // strings, nothing to GNU as (gas-x86 ".ascii \"E\",": 45).
        {"trailing_comma", "\t.byte 7,", Endian::Unsaid,
         {{"nasm avr", Bytes("07")}, {"dasm gas", Bytes("07 00")}},
         Refused("1:10: expected a byte after \",\": a comma at the end of a list")},
        {"trailing_comma_after_a_string", "\t.ascii \"E\",", Endian::Unsaid,
         {{"nasm avr gas", Bytes("45")}, {"dasm", Bytes("45 00")}},
         Refused("1:13: expected a byte after \",\": a comma at the end of a list")},

        // "&": hexadecimal to Pasmo (17 4D), octal to ACME (&17 is 0F) and
        // RGBDS, refused where unsure but for a letter.
        {"ampersand", "\tdb &17, &4D", Endian::Unsaid,
         {{"db", Bytes("17 4D")}, {"acme rgbds", Refused("1:10: cannot read \"&4D\" as a byte")}},
         Refused("1:5: \"&17\" is hexadecimal to Pasmo and BBC BASIC, octal to ACME and RGBDS")},
        {"ampersand_of_acme", "\t!byte &17", Endian::Unsaid, {{"db", Bytes("17")}, {"acme rgbds", Bytes("0F")}},
         Refused("1:8: \"&17\" is hexadecimal to Pasmo")},
        {"ampersand_of_a_letter", "\tdb &4D", Endian::Unsaid,
         {{"acme rgbds", Refused("1:5: cannot read \"&4D\" as a byte")}}, Bytes("4D")},

        // A user's header outside an initializer adds no data to C (gcc:
        // tests/asm/forms/c-include); to GNU as "#" in column 1 starts a
        // comment line.
        {"includes", "#include \"font.h\"\nconst unsigned char a[] = {1};", Endian::Unsaid,
         {{"c gas", Bytes("01")}},
         Refused("1:10: \"#include\" of a file of data: its bytes are not read here")},
        // COUNT dup (VALUES) (nasm, fasm: tests/asm/forms/nasm-dup, fasm-dup).
        {"repeats", "\tdb 1, 2 dup (3), 4", Endian::Unsaid, {{"nasm masm", Bytes("01 03 03 04")}},
         Refused("1:8: \"2 dup\" repeats the values after it to the assemblers of nasm or masm")},
        // A local label alone at a line's start, without its colon.
        {"dot_labels", ".loop\n\tdb 1", Endian::Unsaid, {{"rgbds", Bytes("01")}},
         Refused("1:1: unknown directive \".loop\": alone at a line's start it is a local label")},

        // An odd line of ".db" that more data follows: avra pads it with a
        // zero (08 00 78 56), sdas does not, and told nothing it is refused.
        {"even_per_line", "\t.db 8\n\t.dw 0x5678", Endian::Little,
         {{"avr", Bytes("08 00 78 56")},
          {"untold", Refused("1:2: \".db\" holds an odd number of bytes and more data follows")}},
         Bytes("08 78 56")},
    };
    for (const NoBytes& row : kNoBytes) {
        std::string_view words = row.words;
        for (std::string_view word = orvant::NextName(words); !word.empty(); word = orvant::NextName(words)) {
            probes.push_back({Joined({"no_bytes_", CaseName(word)}), Joined({"\t", word, " x\n\tdb 1"}), Endian::Unsaid,
                              {{std::string(row.rows), Bytes("01")}},
                              Refused(row.elsewhere.empty() ? Joined({"1:2: unknown directive \"", word, "\""})
                                                            : std::string(row.elsewhere))});
        }
    }
    AddOrderProbes(probes);
    return probes;
}

const std::vector<Probe>& Probes() {
    static const std::vector<Probe> probes = MakeProbes();
    return probes;
}

// Whether the list `rows` names `row`.
bool Names(std::string_view rows, std::string_view row) {
    for (std::string_view name = orvant::NextName(rows); !name.empty(); name = orvant::NextName(rows))
        if (name == row)
            return true;
    return false;
}

// What `row` reads of `probe`, as the probe writes it out.
Outcome ExpectedOf(const Probe& probe, std::string_view row) {
    for (const Group& group : probe.groups)
        if (Names(group.rows, row))
            return group.outcome;
    if (row.starts_with("gas/"))
        return ExpectedOf(probe, "gas");
    return probe.others;
}

// A row the probes are read under: a syntax, none, or gas and a target.
struct Row {
    std::string name;  // as the probes' lists name it
    orvant::ReadFormat format;
};

std::vector<Row> Rows() {
    std::vector<Row> rows{{std::string(kUntold), {}}};
    for (const orvant::Syntax& syntax : orvant::Syntaxes())
        rows.push_back({std::string(syntax.name), {.syntax = &syntax}});
    for (const orvant::GasTarget& target : orvant::kGasTargets)
        rows.push_back({Joined({"gas/", target.name}), {.syntax = orvant::FindSyntax("gas"), .target = &target}});
    return rows;
}

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// A case a row: every probe read under it, each failure named after the
// row and the rule (one process a row keeps the suite quick under the
// sanitizers, where each case of its own would start one).
class RowRule : public testing::TestWithParam<Row> {};

TEST_P(RowRule, ReadsEachProbeAsTheRowsOfTheRuleDo) {
    const Row& row = GetParam();
    for (const Probe& probe : Probes()) {
        orvant::ReadFormat format = row.format;
        format.endian = probe.endian;
        const Outcome expected = ExpectedOf(probe, row.name);
        const orvant::test::ReadOutcome read = orvant::test::ReadWhole(probe.text, format);
        SCOPED_TRACE(row.name + ", " + probe.rule + ": " + probe.text);
        if (expected.error.empty()) {
            EXPECT_EQ(read, (orvant::test::ReadOutcome{orvant::test::HexBytes(expected.bytes), ""}));
        } else {
            EXPECT_TRUE(read.bytes.empty());
            EXPECT_NE(read.error.find(expected.error), std::string::npos)
                << "the refusal \"" << read.error << "\" does not hold \"" << expected.error << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RowRule, testing::ValuesIn(Rows()),
                         [](const auto& named) { return CaseName(named.param.name); });

// Every row of both tables is one the probes name, and no probe names a
// row that is not there: a row added without its cases, or a name that
// matches nothing, fails here.
TEST(RowRules, NameEveryRow) {
    std::vector<std::string_view> syntaxes;
    for (const orvant::Syntax& syntax : orvant::Syntaxes())
        syntaxes.push_back(syntax.name);
    EXPECT_EQ(syntaxes, std::vector<std::string_view>(std::begin(kSyntaxNames), std::end(kSyntaxNames)));
    std::vector<std::string_view> targets;
    for (const orvant::GasTarget& target : orvant::kGasTargets)
        targets.push_back(target.name);
    EXPECT_EQ(targets, std::vector<std::string_view>(std::begin(kTargetNames), std::end(kTargetNames)));

    std::vector<std::string> rows;
    for (const Row& row : Rows())
        rows.push_back(row.name);
    for (const std::string& row : rows) {
        const bool named = std::any_of(Probes().begin(), Probes().end(), [&](const Probe& probe) {
            return std::any_of(probe.groups.begin(), probe.groups.end(),
                               [&](const Group& group) { return Names(group.rows, row); });
        });
        EXPECT_TRUE(named) << "no probe names the row " << row;
    }
    for (const Probe& probe : Probes())
        for (const Group& group : probe.groups) {
            std::string_view list = group.rows;
            for (std::string_view name = orvant::NextName(list); !name.empty(); name = orvant::NextName(list))
                EXPECT_NE(std::find(rows.begin(), rows.end(), name), rows.end())
                    << probe.rule << " names " << name << ", which is no row";
        }
}

// C's targets are of either byte order, and the c row writes no values for
// that reason: told --syntax c, "dw" and "dd" follow the order said, as an
// array of uint16_t does, and are refused where none is said. The c row's
// little order stands only for the values it does not write.
TEST(RowRules, CReadsValuesInTheOrderSaid) {
    const orvant::Syntax* const c = orvant::FindSyntax("c");
    ASSERT_NE(c, nullptr);
    using orvant::test::ReadOutcome;
    using orvant::test::ReadWhole;
    EXPECT_EQ(ReadWhole("const uint16_t w[] = {0x1234};", {.syntax = c, .endian = Endian::Big}),
              (ReadOutcome{{0x12, 0x34}, ""}));
    EXPECT_EQ(ReadWhole("\tdw 0x1234", {.syntax = c, .endian = Endian::Big}), (ReadOutcome{{0x12, 0x34}, ""}));
    EXPECT_EQ(ReadWhole("\tdd 1", {.syntax = c, .endian = Endian::Big}), (ReadOutcome{{0, 0, 0, 1}, ""}));
    const ReadOutcome unsaid = ReadWhole("\tdw 0x1234", {.syntax = c});
    EXPECT_TRUE(unsaid.bytes.empty());
    EXPECT_NE(unsaid.error.find("say which with --big-endian or --little-endian"), std::string::npos)
        << unsaid.error;
}

}  // namespace
