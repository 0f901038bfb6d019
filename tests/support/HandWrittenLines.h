// Data lines as people write them, each with the bytes an assembler makes
// of them, or with the place and reason they are refused: one table for the
// reader's tests and its fuzz target.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Syntax.h"

namespace orvant::test {

// Pairs short assembler and C source texts with the exact bytes they stand for, or with the place
// and message of their refusal, in tables built at compile time. A row of the first table is read
// from its text alone; a row of the second also carries what the text is read with: a syntax, a
// byte order and, for GNU as, a target. A row never fills both its bytes and its error, and where
// both are empty the text is accepted and holds no data. HexBytes turns the spaced hexadecimal of
// either table into real bytes. The tables hold expectations only; no text is read here.
struct HandWrittenLines {
    // Says what the row is about, in letters, digits and underscores only, so it can serve as an
    // identifier as well as a label in a report. The rows of FilterCases use free text with spaces
    // instead. A refused row's name tells which rule refuses it, which matters where two texts
    // look alike: "hash_before_a_digit" is accepted and "hash_before_ten" is not.
    std::string_view name;
    // The whole input, byte for byte, which need not be valid UTF-8. A plain literal is measured
    // up to its first NUL, so a text that must keep a NUL is given as a string_view with its
    // length: "\tdb 1\n\0\1\2" is 6 characters up to the line end and 3 after it, hence 9. Edit
    // such a text and the number has to change with it. Some literals are split in two because a
    // hexadecimal escape takes in every hex digit that follows: "\x7F" "ELF" in one piece would
    // read the E as part of the escape.
    std::string_view text;
    // One space between pairs and two digits in each, since HexBytes finds the pairs by position.
    // Empty has two meanings: a text without data, as in "only_comments_and_labels", and a refused
    // text. A refusal leaves nothing of the data before it: "unclosed_comment" has a good "db 1"
    // on its first line, and its bytes are still empty. Look at the error to tell the two cases
    // apart.
    std::string_view bytes;  // in hexadecimal, "4D 5A"; empty for none
    // Lines and columns count from 1, and a tab is one column. In "\tdb 1, 256" the tab is column
    // 1, "db" is 2 and 3, the first value is 5, the comma 6, and "256" begins at 8, hence "1:8".
    // Columns count characters, not bytes: the two bytes of an accented letter move the place by
    // one. A byte order mark at the start counts for nothing, and a carriage return before a line
    // feed does not make a second line. One refusal is given for each text, even where more than
    // one thing in it could be refused.
    std::string_view error;  // "LINE:COLUMN: message"; empty when the text is data
    // Matters to code that joins the texts of several rows: a row with this set can stand only at
    // the end. The row "odd_last_line_of_dot_db" ends in "\t.db 5 ; c" and gives 01 02 03 04 05,
    // but with a data line after it the odd ".db" line is refused, as
    // "odd_line_of_dot_db_then_data" shows with its error at 2:2. Being the last member with a
    // default, it can be left off by rows whose bytes hold wherever they stand.
    bool last = false;       // its bytes are these only where no data follows it
};

// The bytes of a row's "4D 5A".
inline std::vector<std::uint8_t> HexBytes(std::string_view hex) {
    // Stays empty for an empty string, which is what a row without data and a refused row both
    // hold. An empty result therefore does not say that the text was accepted; the row's error
    // does.
    std::vector<std::uint8_t> bytes;
    // Each pair takes three characters, two digits and a space, so the index steps by 3: in "4D
    // 5A" it is 0 for "4D", 3 for "5A", and 6 ends the loop past the length of 5. The last pair
    // needs no space after it. The text must keep to this spacing, because nothing here looks for
    // the separators: "4D5A" would give 4D and then, from index 3, 0A. Two digits are at most FF,
    // so the cast to a byte loses nothing. std::stoul takes a std::string, hence the copy of each
    // pair, and throws where a pair begins with no hex digit.
    for (std::size_t at = 0; at < hex.size(); at += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(at, 2)), nullptr, 16)));
    // Holds one byte for each pair, in the order written. A row of n pairs is 3n - 1 characters
    // long, so the 5 characters of "4D 5A" give 2 bytes.
    return bytes;
}

// The element type and the count are deduced from the rows, so a new row needs no number changed,
// but each one has to name its type for the deduction to work. Members are given by position and
// the first four are all string_views: bytes and error put in each other's place still compile,
// and the row then expects the wrong outcome. Accepted texts come first and the refusals mostly
// after them, grouped by the rule they show. The views point into string literals, which live as
// long as the program, so rows can be copied freely.
inline constexpr std::array kHandWrittenLines{
    // Directives, in any case.
    HandWrittenLines{"db", "\t\tdb\t $4D, $5A", "4D 5A", ""},
    HandWrittenLines{"every_directive",
                     "\tdb 1\n\tdefb 2\n\tbyte 3\n\t.byte 4\n\t.byt 5\n\t.db 6, 7\n\t!byte 8\n\t!by 9\n\t!8 10\n\tdc.b "
                     "11",
                     "01 02 03 04 05 06 07 08 09 0A 0B", ""},
    HandWrittenLines{"directives_in_any_case",
                     " DB 1\n DEFB 2\n Byte 3\n .BYTE 4\n .Byt 5\n !BYTE 6\n !By 7\n DC.B 8\n .DB 9, 10",
                     "01 02 03 04 05 06 07 08 09 0A", ""},
    // Literals.
    HandWrittenLines{"every_literal_form",
                     "\tdb $4D, 0x4D, 0X4d, 4Dh, 4dH, &4D, 77, %01001101, 0b01001101, 0B01001101, 01001101b, 01001101B",
                     "4D 4D 4D 4D 4D 4D 4D 4D 4D 4D 4D 4D", ""},
    HandWrittenLines{"smallest_and_largest", "\tdb 0, 255, $0, $FF, 0h, 0FFh, %0, %11111111, 0b, 1b, $00FF, 0x00ff",
                     "00 FF 00 FF 00 FF 00 FF 00 01 FF FF", ""},
    HandWrittenLines{"hex_suffix_with_b_digits", "\tdb 1bh, 0Bh, 0bbh", "1B 0B BB", ""},
    HandWrittenLines{"leading_zeros_below_eight", "\tdb 00, 07, 007", "00 07 07", ""},
    // Spaces, labels, comments, line ends.
    HandWrittenLines{"spaces_and_tabs", "  \t db\t\t1 ,\t2 ,3\t \n\tdb  4,5", "01 02 03 04 05", ""},
    HandWrittenLines{"labels", "a: db 1\nb db 2\nc:db 3\nd:: db 4\n.e: db 5\n@f: db 6\ng\n\tdb 7\nh:\n\tdb 8\n\ti db 9",
                     "01 02 03 04 05 06 07 08 09", ""},
    HandWrittenLines{
        "comments",
        "; db 9\n\tdb 1 ; 9\n\tdb 2 /* 9 */\n/* 9 */ db 3\n\tdb /* 9 */ 4 /* 9 */, /* 9 */ 5\n/* db 9\n\tdb 9 "
        "*/ db 6\n\tdb 7;9\n\tdb 8/*9*/",
        "01 02 03 04 05 06 07 08", ""},
    // More spaces after a literal than the reader looks ahead.
    HandWrittenLines{"many_spaces_then_a_comma",
                     "\tdb 1                                                                                       "
                     "                                                                                              "
                     "                                                                                              "
                     "    , 2",
                     "01 02", ""},
    HandWrittenLines{"blank_lines_and_crlf", "\r\n\tdb 1\r\n\r\n  \t\r\n\tdb 2\r\n", "01 02", ""},
    HandWrittenLines{"no_line_end_at_the_end", "\tdb 1", "01", ""},
    HandWrittenLines{"nothing", "", "", ""},
    HandWrittenLines{"only_comments_and_labels", "; data\nfont:\nfont_end\n", "", ""},
    HandWrittenLines{"byte_order_mark", "\xEF\xBB\xBF\tdb 1", "01", ""},
    HandWrittenLines{"label_before_a_comment", "font /* c */\n\tdb 1", "01", ""},
    HandWrittenLines{"label_alone_after_an_indented_line", "\tdb 1\nfont\n\tdb 2", "01 02", ""},
    // Strings.
    HandWrittenLines{"strings", "\tdb \"AB\", 0\n\t.byte 'A', \"it's\", ''", "41 42 00 41 69 74 27 73", ""},
    HandWrittenLines{"string_with_comment_characters", "\tdb \"a;b\", \"c,d\", \"/*\", ' '",
                     "61 3B 62 63 2C 64 2F 2A 20", ""},
    HandWrittenLines{"string_beyond_ascii", "\tdb \"\xC3\xA9\"", "C3 A9", ""},
    // Equates and size symbols are skipped.
    HandWrittenLines{
        "equates",
        "font_size = 10\nfont_size equ 10\nfont_size: EQU 10\n\t.set font_size, 10\n.equ x, 2\nx .set 2\nX=1\n"
        "\tx = 1 + 2 ; c\ny equ \"/*\"\n\tdb 1",
        "01", ""},
    HandWrittenLines{"equate_with_an_unclosed_quote", "x = 'a\n\tdb 1, 'b'", "01 62", ""},
    // The writer's own lines, a few syntaxes.
    HandWrittenLines{"masm_lines", "font:\n\tDB 4Dh, 0FFh\t; 0000h\nfont_size EQU 2\n", "4D FF", ""},
    HandWrittenLines{"gas_lines", "font:\n\t.byte 0x4d, 0b11111111\t/* 0x0000 */\n\t.set font_size, 2\n", "4D FF", ""},
    HandWrittenLines{"acme_lines", "font\n\t!byte $4D, 255\t; $0000\nfont_size = 2\n", "4D FF", ""},
    HandWrittenLines{"avr_lines", "font:\n\t.db 0x4D, 0xFF\t; 0x0000\n\t.equ font_size = 2\n", "4D FF", ""},
    HandWrittenLines{"rgbds_lines", "font:\n\tdb $4D, $FF\t; $0000\nDEF font_size EQU 2\n", "4D FF", ""},
    HandWrittenLines{"rgbds_constants", "def a = 1\nDEF b EQU 2\n  Def c=3\n\tdb 4", "04", ""},
    HandWrittenLines{"def_as_a_label", "def:\tdb 1\nDEF: db 2", "01 02", ""},
    HandWrittenLines{"def_as_a_label_before_a_directive", "def !byte 1\ndef db 2", "01 02", ""},

    // Forms of other people's sources.
    HandWrittenLines{"negative_decimals", "	.byte 0, -3, -5, -128, -0, -1, -03", "00 FD FB 80 00 FF FD", ""},
    HandWrittenLines{"hash_before_a_base", "	.db #0x30, #$31, #%0101, #0b11, #30h, #0X4d", "30 31 05 03 30 4D", ""},
    HandWrittenLines{"hash_before_a_digit", "	.db #0, #5, #9, #07", "00 05 09 07", ""},
    HandWrittenLines{"line_comments_of_c",
                     "// font\n\tdb 1 // one\n\tdb 2, 3// two\n  // indented\nx = 3 // three\n\tdb 4//", "01 02 03 04",
                     ""},
    HandWrittenLines{"division_then_line_comment", "x = 6 / 2 // three\n\tdb 1", "01", ""},
    HandWrittenLines{"words_after_a_semicolon",
                     "\t.byte 1 ; byte two follows\n\t.byte 2;.5 is not a directive\n\t.byte 3 ;... nor this\n"
                     "\t.byte 4 ; \xC3\xA9t\xC3\xA9",
                     "01 02 03 04", ""},
    HandWrittenLines{"directive_in_a_comment_line",
                     "; .byte 1\n;\t.byte 2\n\tdb 3\n; .byte 4\nx = 1\n  ; .byte 5\n\tdb 6", "03 06", ""},
    HandWrittenLines{"directive_after_a_line_comment_of_c", "\t.byte 1 // .byte 2", "01", ""},
    HandWrittenLines{
        "utf8_labels",
        "tbl_\xD0\xB1\xD0\xBB\xD0\xBE\xD0\xBA\xD0\xB8:\n\tdb 1\n\xC3\xA9t\xC3\xA9 db 2\n\xE6\x95\xB0: db 3", "01 02 03",
        ""},
    HandWrittenLines{"latin1_in_a_comment",
                     "\tdb 1 ; gr\xFC\xDF"
                     "e\n\tdb 2 /* \xE9 */",
                     "01 02", ""},

    // The directives of further families.
    HandWrittenLines{"motorola_forms", "\tFCB $4D, 10\n\tFDB $1234, 1\n\tFCC \"AB\"\nlabel fcb 1",
                     "4D 0A 12 34 00 01 41 42 01", ""},
    HandWrittenLines{"bbc_forms", ".font EQUB &4D\n\tEQUW &1234\n\tequd 1", "4D 34 12 01 00 00 00", ""},
    HandWrittenLines{"z80_strings", "\tDEFM \"AB\", 0\n\tDM \"C\"", "41 42 00 43", ""},
    HandWrittenLines{"gas_strings", "\t.ascii \"AB\"\n\t.asciz \"C\", \"\"\n\t.string \"D\"", "41 42 43 00 00 44 00",
                     ""},
    HandWrittenLines{"hex_pairs", "\thex 4D5A 00 ff\n\tHEX 01 ; c\nx hex 02", "4D 5A 00 FF 01 02", ""},
    HandWrittenLines{"local_labels", "10$:\t.db 1, 2\n 20$: .db 3, 4\n.loop: db 5\n@l: db 6\nl$: db 7",
                     "01 02 03 04 05 06 07", ""},
    // avra pads a line of ".db" of an odd number of bytes with a zero, the
    // others do not: untold, one that more data follows is refused.
    HandWrittenLines{"odd_last_line_of_dot_db", "\t.db 1, 2\n\t.db 3, 4\n\t.db 5 ; c\n\n", "01 02 03 04 05", "", true},
    HandWrittenLines{"odd_line_of_dot_db_then_data", "\t.db 1, 2\n\t.db 3 ; c\n\n\tdb 4", "",
                     "2:2: \".db\" holds an odd number of bytes and more data follows: the assemblers of avr pad such "
                     "a line with a zero byte, and those of sdcc do not: read it with --syntax avr or sdcc where that "
                     "is meant"},
    // Refusals: the place and the reason.
    HandWrittenLines{"hex_odd_digits", "\thex 4D5", "", "1:6: cannot read \"4D5\" as pairs of hexadecimal digits"},
    HandWrittenLines{"hex_with_a_prefix", "\thex $4D", "", "1:6: cannot read \"$4D\" as pairs of hexadecimal digits"},
    HandWrittenLines{"hex_alone", "\thex ; none", "", "1:6: expected a byte after \"hex\""},
    HandWrittenLines{"dot_label_before_an_instruction", ".loop nop", "", "1:1: unknown directive \".loop\""},
    HandWrittenLines{"number_label_without_a_colon", "10$ db 1", "", "1:1: unknown directive \"10$\""},
    HandWrittenLines{"hash_before_decimal", "\t.db 1, #30", "",
                     "1:9: \"#30\" is decimal to sdas and hexadecimal to Amstrad CPC assemblers; after \"#\" only a "
                     "number with its base is read (#0x1E, #$1E, #%00011110)"},
    HandWrittenLines{"hash_before_ten", "\t.db #10", "",
                     "1:6: \"#10\" is decimal to sdas and hexadecimal to Amstrad CPC assemblers; after \"#\" only a "
                     "number with its base is read (#0x1E, #$1E, #%00011110)"},
    HandWrittenLines{"hash_before_a_sign", "\tdb #-3", "",
                     "1:5: \"#-3\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"hash_alone", "\tdb #", "", "1:5: cannot read \"#\" as a byte"},
    HandWrittenLines{"over_255_decimal", "\tdb 1, 256", "", "1:8: \"256\" is over 255, too large for a byte"},
    HandWrittenLines{"over_255_hex", "\tdb $100", "", "1:5: \"$100\" is over 255, too large for a byte"},
    HandWrittenLines{"over_255_suffix", "\tdb 100h", "", "1:5: \"100h\" is over 255, too large for a byte"},
    HandWrittenLines{"over_255_binary", "\tdb %100000000", "", "1:5: \"%100000000\" is over 255, too large for a byte"},
    HandWrittenLines{"expression", "\tdb 1+2", "",
                     "1:5: \"1+2\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"expression_with_spaces", "\tdb 2 * 3, 4", "",
                     "1:5: \"2 * 3\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"below_minus_128", "\tdb -1, -129", "", "1:9: \"-129\" is below -128, too small for a byte"},
    HandWrittenLines{"far_below_minus_128", "\tdb -99999", "", "1:5: \"-99999\" is below -128, too small for a byte"},
    HandWrittenLines{"negative_hex", "\tdb -$10", "",
                     "1:5: \"-$10\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"negative_expression", "\tdb -3+1", "",
                     "1:5: \"-3+1\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"minus_and_a_space", "\tdb - 3", "",
                     "1:5: \"- 3\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"negative_with_a_leading_zero", "\tdb -010", "",
                     "1:5: \"-010\" has a leading zero, which some assemblers read as octal"},
    // GNU as on x86, ARM and RISC-V reads ";" as a statement separator.
    HandWrittenLines{"gnu_as_separator", "\t.byte 0x01; .byte 0x00", "",
                     "1:12: \";\" starts a comment here, but GNU as reads it as a statement separator and \".byte\" "
                     "after it as a statement: put each statement on a line of its own"},
    HandWrittenLines{"gnu_as_separator_after_an_equate", "\t.set x, 1;\t.fill 2", "",
                     "1:11: \";\" starts a comment here, but GNU as reads it as a statement separator and \".fill\" "
                     "after it as a statement: put each statement on a line of its own"},
    HandWrittenLines{"gnu_as_separator_after_a_label", "font: ;.byte 1", "",
                     "1:7: \";\" starts a comment here, but GNU as reads it as a statement separator and \".byte\" "
                     "after it as a statement: put each statement on a line of its own"},
    // Not text at all: where, and why.
    HandWrittenLines{"not_text_program", "MZ\x90\x00\x03\x00\x00\x00", "",
                     "1:3: the input does not look like text: it holds the byte 0x90, which is not UTF-8"},
    HandWrittenLines{"not_text_nul", std::string_view("\tdb 1\n\0\1\2", 9), "",
                     "2:1: the input does not look like text: it holds a NUL byte"},
    HandWrittenLines{"not_text_control",
                     "\x7F"
                     "ELF\x02\x01",
                     "", "1:1: the input does not look like text: it holds the control character 0x7F"},
    HandWrittenLines{"not_text_in_an_operand", "\tdb 1, 2\x1B[0m", "",
                     "1:9: the input does not look like text: it holds the control character 0x1B"},
    // Only the refused token's bytes are judged: what follows it may not have
    // been read yet.
    HandWrittenLines{"not_text_after_the_token", "\tdb' x\xF4\xF4", "", "1:2: unknown directive \"db'\""},
    HandWrittenLines{"not_utf8_label", "ab\xFF:\n", "",
                     "1:3: the input does not look like text: it holds the byte 0xFF, which is not UTF-8"},
    HandWrittenLines{"overlong_utf8", "\xC0\xAF:", "",
                     "1:1: the input does not look like text: it holds the byte 0xC0, which is not UTF-8"},
    HandWrittenLines{"overlong_utf8_of_three_bytes", "a\xE0\x80\xAF:", "",
                     "1:2: the input does not look like text: it holds the byte 0xE0, which is not UTF-8"},
    HandWrittenLines{"utf16_surrogate_in_utf8", "a\xED\xA0\x80:", "",
                     "1:2: the input does not look like text: it holds the byte 0xED, which is not UTF-8"},
    HandWrittenLines{"utf8_past_u10ffff", "a\xF4\x90\x80\x80:", "",
                     "1:2: the input does not look like text: it holds the byte 0xF4, which is not UTF-8"},
    // Words read again after a refill moved the text: the attribute before a
    // comment of two lines, an array's size that is no text, with CR alone
    // between lines (a space, as CR is to every assembler here).
    HandWrittenLines{"not_text_after_an_attribute_and_a_comment",
                     "_Alignas/* a\n/ */ \xEF\xBB"
                     "Alignas/* a\n/",
                     "", "2:6: the input does not look like text: it holds the byte 0xEF, which is not UTF-8"},
    HandWrittenLines{"not_text_in_an_array_size",
                     "PROGMEM\rbyte\r[\x04\xC7\x7F\xFF'\x1F"
                     "byte\rAco\rbco*\rco\r\t.t;nbj",
                     "", "1:15: the input does not look like text: it holds the control character 0x04"},
    HandWrittenLines{"not_text_in_a_long_array_size",
                     std::string_view("PROGMEM\rbyte\rROGMEM\rbyt[e\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                                      "\xFF\xFF\xFF\xFF\rAc\rob\x9Bo*\rco.\r?\xFF\x00\x00\x00.j",
                                      63),
                     "", "1:26: the input does not look like text: it holds the byte 0xFF, which is not UTF-8"},
    // A comment of two lines after a directive: the text moves before its
    // operands are read, and the messages still name the directive.
    HandWrittenLines{"align_across_a_comment", "\t.align /* a\n */ 3", "",
                     "1:2: \".align 3\" pads to an address that the text does not settle; only an alignment that "
                     "adds nothing is read"},
    HandWrittenLines{"space_across_a_comment", "\tds /* a\n */ 2", "",
                     "1:2: \"ds\" without a fill byte, which assemblers choose in different ways: write one (ds 2, "
                     "0), or read it with --syntax db or dasm"},
    HandWrittenLines{"hex_across_a_comment", "\tHEX /* a\n */ 4D /* b\n */ 5A", "4D 5A", ""},
    HandWrittenLines{"hex_without_pairs_across_a_comment", "\thex /* a\n */ ", "",
                     "2:5: expected a byte after \"hex\""},
    HandWrittenLines{"preprocessor_name_after_a_comment", "#/* a\n */ db", "", "1:1: unknown directive \"#db\""},
    HandWrittenLines{"preprocessor_without_a_name_after_a_comment", "#/* a\n */ 1", "", "1:1: unknown directive \"#\""},
    HandWrittenLines{"def_without_equ", "DEF x\n\tdb 1", "", "1:1: expected NAME EQU VALUE after \"DEF\""},
    HandWrittenLines{"def_string", "DEF s EQUS \"x\"\n\tdb 1", "01", ""},
    HandWrittenLines{"low_byte", "\t.byte <font", "",
                     "1:8: \"<font\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"string_plus_one", "\tdb \"A\"+1", "",
                     "1:5: \"\"A\"+1\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"many_spaces_then_a_symbol",
                     "\tdb $4D                                                                                     "
                     "                                                                                              "
                     "                                                                                              "
                     "      x",
                     "", "1:287: cannot read \"x\" as a byte"},
    HandWrittenLines{"symbol", "\tdb font", "", "1:5: cannot read \"font\" as a byte"},
    HandWrittenLines{"hex_without_prefix", "\tdb 4D", "", "1:5: cannot read \"4D\" as a byte"},
    HandWrittenLines{"hex_suffix_starting_with_a_letter", "\tdb FFh", "", "1:5: cannot read \"FFh\" as a byte"},
    HandWrittenLines{"prefix_without_digits", "\tdb $", "", "1:5: cannot read \"$\" as a byte"},
    HandWrittenLines{"binary_digit_two", "\tdb %102", "", "1:5: cannot read \"%102\" as a byte"},
    HandWrittenLines{"missing_comma", "\tdb $4D $5A", "", "1:5: cannot read \"$4D $5A\" as a byte"},
    HandWrittenLines{"leading_zero", "\tdb 010", "",
                     "1:5: \"010\" has a leading zero, which some assemblers read as octal"},
    HandWrittenLines{"leading_zero_before_eight", "\tdb 1, 08", "",
                     "1:8: \"08\" has a leading zero, which some assemblers read as octal"},
    HandWrittenLines{"unknown_directive", "\tnop", "", "1:2: unknown directive \"nop\""},
    HandWrittenLines{"instruction_with_operands", "\tld a, 5", "", "1:2: unknown directive \"ld\""},
    HandWrittenLines{"directive_at_the_start", "org $100", "", "1:1: unknown directive \"org\""},
    HandWrittenLines{"dot_directive_at_the_start", ".org $100", "", "1:1: unknown directive \".org\""},
    HandWrittenLines{"equals_sign_at_the_start", "= 5", "", "1:1: unknown directive \"=\""},
    HandWrittenLines{"dot_word_alone", ".loc", "", "1:1: unknown directive \".loc\": alone at a line's start it is a local label to the assemblers of rgbds: read it with --syntax rgbds where that is meant"},
    HandWrittenLines{"instruction_after_a_comment", "/* c */nop", "", "1:8: unknown directive \"nop\""},
    HandWrittenLines{"column_after_a_byte_order_mark", "\xEF\xBB\xBF\tdb x", "", "1:5: cannot read \"x\" as a byte"},
    HandWrittenLines{"instruction_after_a_label", "font: nop", "", "1:7: unknown directive \"nop\""},
    HandWrittenLines{"instruction_after_a_plain_label", "font nop", "", "1:6: unknown directive \"nop\""},
    HandWrittenLines{"data_without_a_directive", "\t$4D, $5A", "", "1:2: unknown directive \"$4D\""},
    HandWrittenLines{"no_byte", "\tdb", "", "1:4: expected a byte after \"db\""},
    // The text ends where a longer line stood in the reader's buffer before.
    HandWrittenLines{"no_byte_after_a_longer_line", "\tdb 1,2\n\tdb", "", "2:4: expected a byte after \"db\""},
    HandWrittenLines{"no_byte_before_a_comment", "\t.BYTE ; none", "", "1:8: expected a byte after \".BYTE\""},
    HandWrittenLines{"trailing_comma", "\tdb 1,\n", "", "1:7: expected a byte after \",\": a comma at the end of a list adds nothing to the assemblers of nasm or avr and a zero to those of dasm or gas: read it with --syntax dasm, nasm, gas or avr where that is meant"},
    HandWrittenLines{"two_commas", "\tdb 1,,2", "", "1:7: expected a byte after \",\""},
    HandWrittenLines{"leading_comma", "\tdb ,1", "", "1:5: expected a byte after \"db\""},
    HandWrittenLines{"unclosed_string", "\tdb \"AB\n", "", "1:5: the string \"AB is not closed on its line"},
    HandWrittenLines{"backslash_in_a_string", "\tdb \"A\\n\"", "",
                     "1:5: the string \"A\\n\" holds a backslash, which assemblers read in different ways"},
    HandWrittenLines{"text_after_a_string", "\tdb \"AB\"x", "", "1:5: cannot read \"\"AB\"x\" as a byte"},
    HandWrittenLines{"unclosed_comment", "\tdb 1\n\tdb 2 /* the end", "", "2:7: the comment \"/*\" is not closed"},
    HandWrittenLines{"line_and_column", "\tdb 1\n\n  db 2\r\n\tdb 3, x", "", "4:8: cannot read \"x\" as a byte"},
    HandWrittenLines{"column_counts_characters", "\tdb \"\xC3\xA9\", x", "", "1:10: cannot read \"x\" as a byte"},
    HandWrittenLines{"bytes_beyond_ascii", "\tdb \xC3\xA9", "", "1:5: cannot read \"\\xC3\\xA9\" as a byte"},
    HandWrittenLines{"slash_after_a_byte", "\tdb 1 / 2", "",
                     "1:5: \"1 / 2\" is an expression; only literal bytes and strings are read"},
};

// Directives of values of several bytes, read with what the user says:
// the syntax row (a name, or empty for none) and the byte order.
struct HandWrittenValues {
    // Often names the directive or rule first and then the setting that decides the outcome, so
    // rows that differ in one setting can be found together: "dc_of_dasm_little", "dc_of_dasm_big"
    // and "dc_of_dasm_unsaid" read "dc.w" under one syntax with three byte orders. Two of them
    // give bytes and the third is refused.
    std::string_view name;
    // Decides what a directive, a literal or an escape means where assemblers differ. "&17" is 17
    // under "db", where it is hexadecimal, and 0F under "acme", where it is octal: 1 * 8 + 7 = 15.
    // It can also decide whether a text is read at all: the bare values "0x4D, 0x5A," are bytes
    // under "c" and refused both untold and under "db". An empty name means that nothing was said,
    // so only what has one meaning everywhere, or is settled by the byte order, is accepted.
    std::string_view syntax;
    // Unsaid is a case of its own and not a default order: "\tdw $0010" is then refused unless the
    // syntax settles the order, as "nasm" and "db" do. A said order goes before the target's own:
    // "gas_m68k_told_little" gives 02 00 for ".2byte 2", though m68k alone gives 00 02. It does
    // not touch directives that fix their order: "!word $1234" stays 34 12 when told Big, and
    // "!be16 $1234" is 12 34 when nothing is said.
    Endian endian;
    // The same text may stand in several rows on purpose, as the settings beside it are what is
    // tested: "\tdw $0010" is 10 00 with Little and 00 10 with "gas" and Big. Change one such text
    // and the comparison with its neighbours is lost. Texts of C matter down to their line ends,
    // because a definition has to close with its semicolon on its own line and each definition
    // needs a line of its own. A text with NUL bytes inside carries its length here too, as the 63
    // of the long array size does.
    std::string_view text;
    // Holds all that the text produces, including bytes it does not spell out. Under "avr" a ".db"
    // line of an odd count gets a zero when data follows: "1, 2, 3" gives 01 02 03 00, "4" gives
    // 04 00, "5, 6," is even and gets none, and the closing "7" gets none because nothing follows
    // it. An array with a size larger than its values is filled up with zeros: x[4] = {1, 2} gives
    // 01 02 00 00. Values of several bytes are written out at full width, so -32768 in a
    // little-endian word is 00 80.
    std::string_view bytes;
    // The advice at the end of a message depends on what was already said. For ".4byte 1" under
    // "gas" with no target it offers the byte-order options and the targets of one order; for
    // ".2byte" with the target mips it offers the byte order alone, since mips has two. Limits
    // follow the width: 65536 is refused as over 65535 for 2 bytes, and $100000000 as over
    // 4294967295 for 4. Where something is missing at the end, the place is where the text stops:
    // "{1, 2,\n" ends at 2:1, and the message names the opening brace at 1:34 as well.
    std::string_view error;
    // Settles more than comments and separators. The size of ".word" follows it: 0x1234 is the 2
    // bytes 34 12 on x86, while 0x12345678 is the 4 bytes 78 56 34 12 on arm. A target of one byte
    // order settles that too, so ".long 1" is 00 00 00 01 on m68k with nothing said, and is
    // refused on mips. The meaning of ".align" also follows it: ".align 1" adds nothing on x86 and
    // is refused on arm and riscv. Rows that give a target name "gas" as their syntax; the others
    // leave this last member at its empty default.
    std::string_view target = "";  // with gas: the target's comments and separators
};

// Rows are best read in groups, since one text under different settings shows which setting
// decides. For ".word" under "gas": with no target it is refused because the size is open, with
// mips and no order it is refused because the order is open, and with mips and Big it gives 00 00
// 00 01. A new rule needs its refused rows as much as its accepted ones. Members go by position:
// the byte order in third place stops some mix-ups at compile time, but name and syntax, or bytes
// and error, can change places without a complaint from the compiler.
inline constexpr std::array kHandWrittenValues{
    // One meaning everywhere: nothing to say.
    HandWrittenValues{"words", "", Endian::Unsaid,
                      "\tdefw 1234h, 4660\n\t!word $1234\n\t!wo $1234\n\t!16 $1234\n\t!le16 $1234\n\t!be16 $1234",
                      "34 12 34 12 34 12 34 12 34 12 34 12 12 34", ""},
    HandWrittenValues{"longs", "", Endian::Unsaid, "\t!32 $12345678\n\t!le32 1\n\t!be32 1",
                      "78 56 34 12 01 00 00 00 00 00 00 01", ""},
    // dw and dd follow the processor: little-endian to x86 and Z80
    // assemblers, big-endian to 6809 ones. A row of little-endian
    // processors or a said order settles them; nothing else does.
    HandWrittenValues{"dw_dd_of_nasm", "nasm", Endian::Unsaid,
                      "\tdw $1234, 0x1234\n\tDW 0ABCDh, %0101101001001101\n\tdd $12345678\n\tDD 0FFFFFFFFh",
                      "34 12 34 12 CD AB 4D 5A 78 56 34 12 FF FF FF FF", ""},
    HandWrittenValues{"dd_of_z80", "db", Endian::Unsaid, "\tdd 1\n\tdw 2", "01 00 00 00 02 00", ""},
    HandWrittenValues{"dw_dd_told_big", "", Endian::Big, "\tdw $0010\n\tdd 1", "00 10 00 00 00 01", ""},
    HandWrittenValues{"dw_told_little", "", Endian::Little, "\tdw $0010", "10 00", ""},
    HandWrittenValues{"dw_of_gas_told_big", "gas", Endian::Big, "\tdw $0010", "00 10", ""},
    HandWrittenValues{"dw_unsaid", "", Endian::Unsaid, "\tdb 1\n\tdw $0010", "",
                      "2:2: \"dw\" holds values in the processor's byte order: little-endian to x86, Z80 and Game Boy "
                      "assemblers, big-endian to 6800, 6809 and 8051 ones: say which with --big-endian or "
                      "--little-endian, or read it with --syntax db, nasm, masm or rgbds where their assemblers are "
                      "meant"},
    HandWrittenValues{"dd_of_sdas_unsaid", "sdcc", Endian::Unsaid, "\tDD 1", "",
                      "1:2: \"DD\" holds values in the processor's byte order: little-endian to x86, Z80 and Game Boy "
                      "assemblers, big-endian to 6800, 6809 and 8051 ones: say which with --big-endian or "
                      "--little-endian, or read it with --syntax nasm or masm where their assemblers are meant"},
    HandWrittenValues{"extremes_and_short_literals", "nasm", Endian::Unsaid,
                      "\tdw 0, 65535, -1, -32768, 1, $A\n\tdd 4294967295, -2147483648, 0",
                      "00 00 FF FF FF FF 00 80 01 00 0A 00 FF FF FF FF 00 00 00 80 00 00 00 00", ""},
    HandWrittenValues{"fixed_order_whatever_is_said", "gas", Endian::Big, "\t!word $1234\n\t!le16 $1234", "34 12 34 12",
                      ""},
    // acme has directives of either order: its little-endian ones stay so.
    HandWrittenValues{"acme_told_big", "acme", Endian::Big, "\t!word $1234\n\t!be16 $1234\n\t!32 1",
                      "34 12 12 34 01 00 00 00", ""},
    HandWrittenValues{"bytes_and_values_mixed", "db", Endian::Unsaid, "font: db 1, 2\n\tdw $0403\n\tdb \"AB\"",
                      "01 02 03 04 41 42", ""},
    HandWrittenValues{"word_too_large", "", Endian::Little, "\tdw 1, 65536", "",
                      "1:8: \"65536\" is over 65535, too large for 2 bytes"},
    HandWrittenValues{"word_too_small", "", Endian::Little, "\tdw -32769", "",
                      "1:5: \"-32769\" is below -32768, too small for 2 bytes"},
    HandWrittenValues{"long_too_large", "", Endian::Little, "\tdd $100000000", "",
                      "1:5: \"$100000000\" is over 4294967295, too large for 4 bytes"},
    HandWrittenValues{"long_too_small", "", Endian::Little, "\tdd -2147483649", "",
                      "1:5: \"-2147483649\" is below -2147483648, too small for 4 bytes"},
    HandWrittenValues{"string_among_words", "", Endian::Little, "\tdw \"AB\"", "",
                      "1:5: the string \"AB\" is among values of 2 bytes, where assemblers store strings in different "
                      "ways"},
    // The order follows the target: said, or refused.
    HandWrittenValues{"dc_big", "", Endian::Big, "\tdc.w $1234\n\tdc.l $12345678\n\tDC.W 1", "12 34 12 34 56 78 00 01",
                      ""},
    HandWrittenValues{"dc_little", "", Endian::Little, "\tdc.w $1234\n\tdc.l $12345678", "34 12 78 56 34 12", ""},
    // DASM stores words low byte first on the 6502 and high byte first on
    // the 6803 and 6809: its row settles no order.
    HandWrittenValues{"dc_of_dasm_little", "dasm", Endian::Little, "\tdc.w $1234", "34 12", ""},
    HandWrittenValues{"dc_of_dasm_big", "dasm", Endian::Big, "\tdc.w $1234\n\tdc.l 1", "12 34 00 00 00 01", ""},
    HandWrittenValues{"dc_of_dasm_unsaid", "dasm", Endian::Unsaid, "\tdc.b 1\n\tdc.w $1234", "",
                      "2:2: \"dc.w\" holds values in the target's byte order to the assemblers of the dasm syntax: say "
                      "which with --big-endian or --little-endian"},
    HandWrittenValues{"dc_unsaid", "", Endian::Unsaid, "\tdb 1\n\tdc.w $1234", "",
                      "2:2: \"dc.w\" holds values in the processor's byte order: big-endian to 68k assemblers, "
                      "little-endian to DASM on the 6502: say which with --big-endian or --little-endian"},
    HandWrittenValues{"dc_long_unsaid", "gas", Endian::Unsaid, "\tdc.l 1", "",
                      "1:2: \"dc.l\" holds values in the processor's byte order: big-endian to 68k assemblers, "
                      "little-endian to DASM on the 6502: say which with --big-endian or --little-endian"},
    HandWrittenValues{"gas_big", "gas", Endian::Big, "\t.2byte 0x1234\n\t.4byte 1\n\t.short 1\n\t.long 1",
                      "12 34 00 00 00 01 00 01 00 00 00 01", ""},
    HandWrittenValues{"gas_halves", "gas", Endian::Big, "\t.hword 0x1234\n\t.half 1", "12 34 00 01", ""},
    HandWrittenValues{"gas_row_told_little", "gas", Endian::Little, "\t.2byte 0x1234\n\t.4byte 1\n\t.long 2",
                      "34 12 01 00 00 00 02 00 00 00", ""},
    HandWrittenValues{"gas_row_unsaid", "gas", Endian::Unsaid, "\t.4byte 1", "", "1:2: \".4byte\" holds values in the target's byte order to the assemblers of the gas syntax: say which with --big-endian or --little-endian, or name a target of one order with --target x86, arm, aarch64, riscv, m68k or avr"},
    HandWrittenValues{"gas_words_of_mips_unsaid", "gas", Endian::Unsaid, "\t.2byte 0x1234", "",
                      "1:2: \".2byte\" holds values in the target's byte order to the assemblers of the gas syntax: "
                      "say which with --big-endian or --little-endian",
                      "mips"},
    HandWrittenValues{"gas_unsaid", "", Endian::Unsaid, "\t.2byte 1", "",
                      "1:2: \".2byte\" holds values in the target's byte order to GNU as: say which with --big-endian "
                      "or --little-endian"},
    HandWrittenValues{"short_unsaid", "", Endian::Unsaid, "\t.short 1", "",
                      "1:2: \".short\" holds values in the target's byte order to GNU as: say which with --big-endian "
                      "or --little-endian"},
    HandWrittenValues{"dw_of_sdas", "sdcc", Endian::Big, "\t.dw 0x1234", "12 34", ""},
    HandWrittenValues{"dw_of_avra", "avr", Endian::Unsaid, "\t.dw 0x1234", "34 12", ""},
    HandWrittenValues{"dot_dw_unsaid", "", Endian::Unsaid, "\t.dw 0x1234", "",
                      "1:2: \".dw\" holds values in the processor's byte order: big-endian to sdas on the 6808, STM8 "
                      "and 8051, little-endian to sdas on the Z80 and to avra: say which with --big-endian or "
                      "--little-endian"},
    HandWrittenValues{"dot_dw_little", "", Endian::Little, "\t.DW 0x1234", "34 12", ""},
    // The size differs between assemblers: only the row says it.
    HandWrittenValues{"ca65_words", "ca65", Endian::Unsaid, "\t.word $1234\n\t.dword 1", "34 12 01 00 00 00", ""},
    HandWrittenValues{"rgbds_longs", "rgbds", Endian::Unsaid, "\tdl 1", "01 00 00 00", ""},
    HandWrittenValues{"word_unsaid", "", Endian::Little, "\t.word $1234", "",
                      "1:2: \".word\" is 2 bytes, little-endian, to 6502 assemblers, and 2 or 4 bytes in the target's "
                      "byte order to GNU as: read it with --syntax ca65 where that is meant"},
    // Told GNU as, ".word" is its target's word: 2 bytes on x86, PowerPC,
    // the 68000 and AVR, 4 on ARM, AArch64, MIPS and RISC-V, in the
    // target's order.
    HandWrittenValues{"word_under_gas", "gas", Endian::Little, "\t.word 1", "", "1:2: \".word\" is 2 bytes to GNU as on x86, ppc, m68k and avr, and 4 bytes on arm, aarch64, mips and riscv: read it with --target x86, arm, aarch64, mips, riscv, ppc, m68k or avr where that is meant"},
    HandWrittenValues{"word_of_gas_on_x86", "gas", Endian::Unsaid, "\t.word 0x1234, -1\n\t.WORD 2", "34 12 FF FF 02 00", "", "x86"},
    HandWrittenValues{"word_of_gas_on_arm", "gas", Endian::Unsaid, "\t.word 0x12345678, -1", "78 56 34 12 FF FF FF FF", "", "arm"},
    HandWrittenValues{"word_of_gas_on_m68k", "gas", Endian::Unsaid, "\t.word 0x1234", "12 34", "", "m68k"},
    HandWrittenValues{"word_of_gas_on_mips_big", "gas", Endian::Big, "\t.word 1", "00 00 00 01", "", "mips"},
    HandWrittenValues{"word_of_gas_on_ppc_little", "gas", Endian::Little, "\t.word 1", "01 00", "", "ppc"},
    HandWrittenValues{"word_of_gas_on_mips_unsaid", "gas", Endian::Unsaid, "\t.word 1", "", "1:2: \".word\" holds values in the target's byte order to GNU as on mips: say which with --big-endian or --little-endian", "mips"},
    HandWrittenValues{"word_of_gas_too_large_on_x86", "gas", Endian::Unsaid, "\t.word 0x10000", "", "1:8: \"0x10000\" is over 65535, too large for 2 bytes", "x86"},
    HandWrittenValues{"dword_unsaid", "", Endian::Unsaid, "\t.dword 1", "",
                      "1:2: \".dword\" is 4 bytes to 6502 assemblers, and 8 to GNU as on RISC-V and MIPS: read it with "
                      "--syntax ca65 where that is meant"},
    HandWrittenValues{"long_under_ca65", "ca65", Endian::Unsaid, "\t.long 1", "",
                      "1:2: \".long\" is 4 bytes in the target's byte order to GNU as, and 3 bytes to 64tass: read it "
                      "with --syntax gas and the target's byte order where that is meant"},
    HandWrittenValues{"dl_unsaid", "", Endian::Unsaid, "\tdl 1", "",
                      "1:2: \"dl\" is 4 bytes to RGBDS, and 3 bytes to eZ80 assemblers: read it with --syntax rgbds "
                      "where that is meant"},
    // Arrays of bytes in C: a definition says its element type; bare values
    // are read only as the c syntax's.
    HandWrittenValues{"c_definition", "", Endian::Unsaid,
                      "#include <stddef.h>\nstatic const unsigned char font[] = {\n    0x4D, 0xFF,\t/* 0x0000 */\n    "
                      "0,\n};\nstatic const size_t font_size = 3;\n",
                      "4D FF 00", ""},
    HandWrittenValues{"c_as_xxd_writes_it", "", Endian::Unsaid,
                      "unsigned char a_bin[] = {\n  0x4d, 0x5a\n};\nunsigned int a_bin_len = 2;\n", "4D 5A", ""},
    HandWrittenValues{"c_other_spellings", "", Endian::Unsaid,
                      "const uint8_t a[]={1,2};\nstatic const unsigned char b[2] = { 3 , 4 } ; // two\nchar c [] = "
                      "{\n5\n,\n6 /* x */ };",
                      "01 02 03 04 05 06", ""},
    HandWrittenValues{
        "c_empty_definition", "", Endian::Unsaid,
        "static const unsigned char *const e = (const unsigned char *)\"\";\nstatic const size_t e_size = "
        "0;",
        "", ""},
    HandWrittenValues{"c_bare_values", "c", Endian::Unsaid, "    0x4D, 0x5A,\n    77,\t/* 0x0002 */\n", "4D 5A 4D", ""},
    HandWrittenValues{"c_bare_values_untold", "", Endian::Unsaid, "    0x4D, 0x5A,", "",
                      "1:5: a line of bare values is the inside of an initializer of C, whose element type is not "
                      "known here: read it with --syntax c if the array holds bytes"},
    // Told another syntax, they are no more read than untold.
    HandWrittenValues{"c_bare_values_told_db", "db", Endian::Unsaid, "    0x4D, 0x5A,", "",
                      "1:5: a line of bare values is the inside of an initializer of C, whose element type is not "
                      "known here: read it with --syntax c if the array holds bytes"},
    HandWrittenValues{"c_bare_values_told_gas", "gas", Endian::Unsaid, "\t.byte 1\n    2, 3", "",
                      "2:5: a line of bare values is the inside of an initializer of C, whose element type is not "
                      "known here: read it with --syntax c if the array holds bytes"},
    HandWrittenValues{
        "c_array_of_int", "", Endian::Unsaid, "static const int a[] = {1};", "",
        "1:18: an array of \"int\": only arrays of bytes (unsigned char, uint8_t, int8_t, char, byte) are "
        "read, and of short, uint16_t, int16_t, uint32_t and int32_t given a byte order"},
    HandWrittenValues{"c_two_definitions_on_a_line", "", Endian::Unsaid,
                      "static const unsigned char x[] = {1}; static const unsigned char y[] = {2};", "",
                      "1:39: put each definition of C on a line of its own, not \"static\""},
    HandWrittenValues{"c_array_not_closed", "", Endian::Unsaid, "static const unsigned char x[] = {1, 2,\n", "",
                      "2:1: expected \"}\" (to close \"{\" at 1:34)"},
    HandWrittenValues{"c_array_not_closed_after_a_value", "", Endian::Unsaid,
                      "static const unsigned char x[] = {1, 2\n\n", "", "3:1: expected \"}\" (to close \"{\" at 1:34)"},
    HandWrittenValues{"c_include_of_data", "", Endian::Unsaid, "#include \"a.h\"", "",
                      "1:10: \"#include\" of a file of data: its bytes are not read here; read that file itself, or this one "
                      "with --syntax c where the file adds no data to it"},
    HandWrittenValues{"c_value_too_large", "", Endian::Unsaid, "static const unsigned char x[] = {256};", "",
                      "1:35: \"256\" is over 255, too large for a byte"},
    HandWrittenValues{"c_comma_missing", "", Endian::Unsaid, "static const unsigned char x[] = {\n1\n2\n};", "",
                      "3:1: expected \",\" or \"}\", not \"2\""},
    HandWrittenValues{"c_semicolon_missing", "", Endian::Unsaid, "static const unsigned char x[] = {1}\n", "",
                      "1:37: expected \";\" after \"}\" on its line"},
    HandWrittenValues{"c_text_after_the_semicolon", "", Endian::Unsaid, "static const unsigned char x[] = {1}; 2", "",
                      "1:39: put each definition of C on a line of its own, not \"2\""},
    // Directives that make no bytes to the named syntax's assemblers.
    HandWrittenValues{"no_bytes_of_gas", "gas", Endian::Unsaid,
                      "\t.section .rodata\n\t.globl font\n\t.type font, %object\nfont:\t.byte 1\n\t.size font, 1\n"
                      "\t.TEXT",
                      "01", ""},
    HandWrittenValues{"no_bytes_of_sdas", "sdcc", Endian::Unsaid, "\t.module font\n\t.area CODE (ABS)\n\t.db 1", "01",
                      ""},
    HandWrittenValues{"no_bytes_of_ca65", "ca65", Endian::Unsaid,
                      ".segment \"RODATA\"\n.export font\nfont: .byte 1\n.proc x\n.endproc", "01", ""},
    HandWrittenValues{"no_bytes_of_nasm", "nasm", Endian::Unsaid, "section .rodata\nglobal font\nbits 16\nfont db 1",
                      "01", ""},
    HandWrittenValues{"no_bytes_of_rgbds", "rgbds", Endian::Unsaid, "SECTION \"font\", ROM0\nEXPORT font\nfont: db 1",
                      "01", ""},
    HandWrittenValues{"no_bytes_untold", "", Endian::Unsaid, "\t.globl font", "", "1:2: unknown directive \".globl\": it makes no bytes to the assemblers of the syntaxes gas or sdcc: read it with --syntax gas or sdcc where that is meant"},
    HandWrittenValues{"no_bytes_of_another_syntax", "nasm", Endian::Unsaid, "\t.area CODE", "",
                      "1:2: unknown directive \".area\": it makes no bytes to the assemblers of the sdcc syntax: read "
                      "it with --syntax sdcc where that is meant"},
    HandWrittenValues{"end_of_masm_is_refused", "masm", Endian::Unsaid, "\tDB 1\n\tEND", "",
                      "2:2: unknown directive \"END\""},
    // COUNT dup (VALUES), as MASM's manual gives it: the values COUNT times,
    // in the directive's size; "dup (?)" leaves the bytes to the assembler.
    HandWrittenValues{"dup_of_masm", "masm", Endian::Unsaid, "\tDB 1, 3 DUP (0FFh), 2\n\tdb 2 dup (1, 2), 0 dup (7) ; c\n\tDW 2 dup(1234h)\n\tDD 1 dup (-1)\nx DB 2 dup (4), 5", "01 FF FF FF 02 01 02 01 02 34 12 34 12 FF FF FF FF 04 04 05", ""},
    HandWrittenValues{"dup_of_nothing", "masm", Endian::Unsaid, "\tdb 3 dup (?)", "", "1:12: \"dup (?)\" leaves its bytes to the assembler, which writes zeros or leaves a gap; only values are read"},
    HandWrittenValues{"dup_of_a_string", "masm", Endian::Unsaid, "\tdb 3 dup (\"A\")", "", "1:12: cannot read \"\"A\"\" in \"dup\"'s parentheses, where only numbers of 1 byte are read"},
    HandWrittenValues{"dup_in_a_dup", "masm", Endian::Unsaid, "\tdb 2 dup (3 dup (1))", "", "1:14: expected \",\" or \")\" in \"dup\"'s parentheses, not \"dup\""},
    HandWrittenValues{"dup_of_a_word_too_large", "masm", Endian::Unsaid, "\tdw 2 dup (10000h)", "", "1:12: cannot read \"10000h\" in \"dup\"'s parentheses, where only numbers of 2 bytes are read"},
    HandWrittenValues{"dup_without_parentheses", "masm", Endian::Unsaid, "\tdb 3 dup 1", "", "1:11: expected \"(\" after \"dup\", not \"1\""},
    HandWrittenValues{"dup_not_closed", "masm", Endian::Unsaid, "\tdb 3 dup (1", "", "1:13: expected \",\" or \")\" in \"dup\"'s parentheses"},
    HandWrittenValues{"dup_of_a_negative_count", "masm", Endian::Unsaid, "\tdb -1 dup (1)", "", "1:5: expected a count (0 to 16777216) before \"dup\", not \"-1\""},
    HandWrittenValues{"dup_untold", "", Endian::Unsaid, "\tdb 1, 3 dup (0FFh), 2", "", "1:8: \"3 dup\" repeats the values after it to the assemblers of nasm or masm, and is no byte to others: read it with --syntax nasm or masm where that is meant"},
    HandWrittenValues{"dup_of_gas", "gas", Endian::Unsaid, "\t.byte 1, 3 dup (0FFh)", "", "1:11: \"3 dup\" repeats the values after it to the assemblers of nasm or masm, and is no byte to others: read it with --syntax nasm or masm where that is meant"},
    // Digit separators, where the assemblers take them.
    HandWrittenValues{"digit_separators_of_nasm", "nasm", Endian::Unsaid,
                      "\tdb 0b0111_1111, 0x4_D, 1_0, 0000_1111b\n\tdw 0x12_34", "7F 4D 0A 0F 34 12", ""},
    HandWrittenValues{"digit_separators_of_rgbds", "rgbds", Endian::Unsaid, "\tdb %0000_1111, $F_F", "0F FF", ""},
    HandWrittenValues{"digit_separators_of_64tass", "ca65", Endian::Unsaid, "\t.byte %0000_1111, $4_D\n\t.word $12_34",
                      "0F 4D 34 12", ""},
    HandWrittenValues{"digit_separators_untold", "", Endian::Unsaid, "\tdb %0000_1111", "",
                      "1:5: cannot read \"%0000_1111\" as a byte"},
    HandWrittenValues{"digit_separator_at_the_end", "nasm", Endian::Unsaid, "\tdb 0x4D_", "",
                      "1:5: cannot read \"0x4D_\" as a byte"},
    // Escapes in strings, as each family reads them; bytes from the
    // assemblers (tests/asm/forms/ holds the same forms for them).
    HandWrittenValues{"escapes_of_gas", "gas", Endian::Unsaid,
                      "\t.ascii \"\\b\\f\\n\\r\\t\\\"\\\\\\101\\7\\x41\\0\"\n\t.ascii \"A\\\"B\", \"\\x7f\\X7F\"",
                      "08 0C 0A 0D 09 22 5C 41 07 41 00 41 22 42 7F 7F", ""},
    HandWrittenValues{"escaped_quote_and_comment_of_arm", "gas", Endian::Unsaid, "\t.ascii \"\\\"@\" @ c\n", "22 40",
                      "", "arm"},
    HandWrittenValues{"escape_unknown_to_gas", "gas", Endian::Unsaid, "\t.ascii \"A\\q\"", "",
                      "1:11: cannot read the escape \"\\q\""},
    HandWrittenValues{"escape_of_three_hex_digits", "gas", Endian::Unsaid, "\t.ascii \"\\x414\"", "",
                      "1:10: the escape \"\\x414\" has more than two hex digits, too many for a byte"},
    HandWrittenValues{"escape_of_no_hex_digits", "gas", Endian::Unsaid, "\t.ascii \"\\xg\"", "",
                      "1:10: the escape \"\\x\" has no hex digits"},
    HandWrittenValues{"escape_over_255", "gas", Endian::Unsaid, "\t.ascii \"\\400\"", "",
                      "1:10: the escape \"\\400\" is over 255, too large for a byte"},
    HandWrittenValues{"escape_with_a_9_to_gas", "gas", Endian::Unsaid, "\t.ascii \"\\19\"", "",
                      "1:10: the escape \"\\19\" holds a digit that GNU as reads as octal"},
    HandWrittenValues{"escapes_of_c", "", Endian::Unsaid,
                      "const char s[] = {'\\n', '\\x41', '\\101', '\\'', '\\\\', '\\0', '\"', '\\a', '\\v', '\\?'};",
                      "0A 41 41 27 5C 00 22 07 0B 3F", ""},
    HandWrittenValues{"c_octal_escape_and_an_8", "", Endian::Unsaid, "const char s[] = {'\\18'};", "",
                      "1:19: '\\18' is not one character; a constant of several has a value of the compiler's "
                      "choosing"},
    HandWrittenValues{"c_string_among_values", "c", Endian::Unsaid, "const char s[] = {\"AB\"};", "",
                      "1:19: the string \"AB\" is among an array's values; C reads a string only as the whole "
                      "initializer, with a zero after it"},
    HandWrittenValues{"c_constant_of_two_characters", "", Endian::Unsaid, "const char s[] = {1, 'AB'};", "",
                      "1:22: 'AB' is not one character; a constant of several has a value of the compiler's choosing"},
    HandWrittenValues{"escapes_of_nasm", "nasm", Endian::Unsaid,
                      "\tdb `A\\nB\\x41\\101\\\\\\e\\``, \"A\\n\", 'B\\'\n\tdb `\\x414`",
                      "41 0A 42 41 41 5C 1B 60 41 5C 6E 42 5C 41 34", ""},
    HandWrittenValues{"backquotes_untold", "", Endian::Unsaid, "\tdb `A`", "", "1:5: cannot read \"`A`\" as a byte"},
    HandWrittenValues{"backslash_a_character_to_ca65", "ca65", Endian::Unsaid, "\t.byte \"A\\nB\\\\C\\\", 1",
                      "41 5C 6E 42 5C 5C 43 5C 01", ""},
    HandWrittenValues{"backslash_a_character_to_dasm", "dasm", Endian::Unsaid, "\tdc.b \"\\\"", "5C", ""},
    HandWrittenValues{"escapes_of_acme", "acme", Endian::Unsaid, "\t!text \"A\\nB\\\\C\\0\\\"\", '\\''",
                      "41 0A 42 5C 43 00 22 27", ""},
    HandWrittenValues{"octal_escape_to_acme", "acme", Endian::Unsaid, "\t!text \"\\01\"", "",
                      "1:9: cannot read the escape \"\\01\": ACME has no octal codes"},
    // "\X" is GNU as's alone: C reads '\X4' as the two characters X and 4
    // (gcc: 34), ACME refuses it.
    HandWrittenValues{"capital_x_escape_of_c", "", Endian::Unsaid, "const uint8_t a[] = {'\\X4'};", "", "1:23: cannot read the escape \"\\X\""},
    HandWrittenValues{"capital_x_escape_of_c_told", "c", Endian::Unsaid, "const uint8_t a[] = {'\\X4'};", "", "1:23: cannot read the escape \"\\X\""},
    HandWrittenValues{"capital_x_escape_of_acme", "acme", Endian::Unsaid, "\t!text \"\\X41\"", "", "1:9: cannot read the escape \"\\X\""},
    HandWrittenValues{"hex_escape_of_acme", "acme", Endian::Unsaid, "\t!text \"\\x41\"", "",
                      "1:9: cannot read the escape \"\\x\""},
    HandWrittenValues{"capital_x_escape_of_gas", "gas", Endian::Unsaid, "\t.ascii \"\\X41\\x41\"", "41 41", ""},
    // Space: COUNT bytes of the fill byte, or of zeros where the syntax's
    // assemblers write zeros (tests/asm/forms/ checks them).
    HandWrittenValues{"space_with_a_fill_byte", "", Endian::Unsaid,
                      "\tds 2, $55\n\tDEFS 1, -1\n\tds.b 1, 0\n\t.res 2, 1\n\t!fill 1, 2\n\t.skip 1, 3\n\t.space 1,4\n"
                      "\tds 0, 9\n\tdb 7",
                      "55 55 FF 00 01 01 02 03 04 07", ""},
    HandWrittenValues{"space_of_zeros_to_z80", "db", Endian::Unsaid, "\tds 2 ; c\n\tdefs 1\n\tdb 1", "00 00 00 01", ""},
    HandWrittenValues{"space_of_zeros_to_ca65", "ca65", Endian::Unsaid, "\t.res 2\n", "00 00", ""},
    HandWrittenValues{"space_of_zeros_to_gas", "gas", Endian::Unsaid,
                      "\t.skip 1\n\t.space 1\n\t.fill 2\n\t.fill 1, 1, 0x66", "00 00 00 00 66", ""},
    HandWrittenValues{
        "space_of_zeros_untold", "", Endian::Unsaid, "\tdb 1\n\tds 2", "",
        "2:2: \"ds\" without a fill byte, which assemblers choose in different ways: write one (ds 2, 0), "
        "or read it with --syntax db or dasm"},
    HandWrittenValues{
        "space_of_zeros_to_rgbds", "rgbds", Endian::Unsaid, "\tds 2", "",
        "1:2: \"ds\" without a fill byte, which assemblers choose in different ways: write one (ds 2, 0), "
        "or read it with --syntax db or dasm"},
    HandWrittenValues{"space_of_gas_untold", "", Endian::Unsaid, "\t.fill 2", "",
                      "1:2: \".fill\" means other things to other assemblers: read it with --syntax gas where that is "
                      "meant"},
    HandWrittenValues{"space_of_wide_values", "gas", Endian::Unsaid, "\t.fill 2, 2, 1", "",
                      "1:2: \".fill\" of values of several bytes is not read; only a size of 1 is"},
    HandWrittenValues{"space_too_large", "", Endian::Unsaid, "\tds $1000001, 0", "",
                      "1:5: expected a number of bytes (0 to 16777216) after \"ds\", not \"$1000001\""},
    HandWrittenValues{"space_of_a_negative_count", "", Endian::Unsaid, "\tds -1, 0", "",
                      "1:5: expected a number of bytes (0 to 16777216) after \"ds\", not \"-1\""},
    HandWrittenValues{"space_fill_too_large", "", Endian::Unsaid, "\tds 1, 256", "",
                      "1:8: expected a fill byte (-128 to 255) after \"ds\", not \"256\""},
    HandWrittenValues{"space_without_a_count", "", Endian::Unsaid, "\tds\n", "",
                      "1:4: expected a number of bytes after \"ds\""},
    HandWrittenValues{"space_with_an_expression", "", Endian::Unsaid, "\tds 2*8, 0", "",
                      "1:6: expected \",\" or the line's end after \"ds\"'s numbers, not \"*8\""},
    HandWrittenValues{"space_with_more_after_it", "", Endian::Unsaid, "\tds 1, 0, 1", "",
                      "1:9: expected the line's end after \"ds\"'s numbers, not \",\""},
    HandWrittenValues{"backslash_unsure_to_sdas", "sdcc", Endian::Unsaid, "\t.ascii \"A\\n\"", "",
                      "1:9: the string \"A\\n\" holds a backslash, which assemblers read in different ways"},
    // Sizes of arrays.
    HandWrittenValues{"c_size_larger_than_the_values", "", Endian::Unsaid,
                      "static const unsigned char x[4] = {1, 2};\nuint8_t y[0x3] = {3};\nunsigned char z[1] = {4};",
                      "01 02 00 00 03 00 00 04", ""},
    HandWrittenValues{"c_size_smaller_than_the_values", "", Endian::Unsaid, "unsigned char x[1] = {1, 2};", "",
                      "1:22: the array holds 2 values, more than its size, 1"},
    HandWrittenValues{"c_size_of_a_macro", "", Endian::Unsaid, "unsigned char x[N] = {1};", "",
                      "1:17: the array's size \"N\" is not a number, nor a macro of one defined before it"},
    // Definitions as headers and sketches write them.
    HandWrittenValues{"c_qualifiers_and_attributes", "", Endian::Unsaid,
                      "const PROGMEM uint8_t a[] = {1};\nstatic const byte b[] PROGMEM = {2, -1};\nalignas(4) static "
                      "const unsigned char c[2] __attribute__((aligned(4), section(\".rodata\"))) = {3};\nvolatile "
                      "const int8_t d[] = {-128};",
                      "01 02 FF 03 00 80", ""},
    HandWrittenValues{"c_preprocessor_lines", "", Endian::Unsaid,
                      "#pragma once\n#ifndef FONT_H\n#define FONT_H\n#define FONT_SIZE 3\n#include <stdint.h>\nstatic "
                      "const uint8_t font[FONT_SIZE] = {0b101, 0B11};\n#endif\n",
                      "05 03 00", ""},
    HandWrittenValues{"c_two_dimensions", "", Endian::Unsaid,
                      "const uint8_t m[2][3] = {{1, 2, 3}, {4}};\nconst uint8_t n[][2] = {\n  {5},\n  {6, 7},\n};\n"
                      "const uint8_t f[2][2] = {8, 9, 10};",
                      "01 02 03 04 00 00 05 00 06 07 08 09 0A 00", ""},
    // A flat initializer fills its last row (gcc: 01 02 03 00 04 00 00).
    HandWrittenValues{"c_flat_initializer_fills_its_last_row", "", Endian::Unsaid,
                      "const uint8_t m[][2] = {1, 2, 3};\nconst uint8_t n[][3] = {4};", "01 02 03 00 04 00 00", ""},
    // A macro defined again has its last value; one undefined has none.
    HandWrittenValues{"c_macro_defined_again", "", Endian::Unsaid,
                      "#define N 2\n#define N 3\nconst uint8_t n[N] = {9};", "09 00 00", ""},
    HandWrittenValues{"c_macro_undefined", "", Endian::Unsaid,
                      "#define N 2\n#undef N\nconst uint8_t n[N] = {9};", "", "3:17: the array's size \"N\" is not a number, nor a macro of one defined before it"},
    HandWrittenValues{"c_macro_undefined_then_defined", "", Endian::Unsaid,
                      "#define N 2\n#undef N /* c */\n#define N 1\nconst uint8_t n[N] = {9};", "09", ""},
    // Told C, a header of the user's outside an initializer adds no bytes;
    // inside one, it would.
    // Sizes in hexadecimal, given and by a macro (gcc makes these bytes).
    HandWrittenValues{"c_sizes_in_hexadecimal", "c", Endian::Unsaid, "const uint8_t a[0xB] = {1};\n#define N 0x3\nconst uint8_t b[N] = {2};", "01 00 00 00 00 00 00 00 00 00 00 02 00 00", ""},
    HandWrittenValues{"c_include_told", "c", Endian::Unsaid, "#include \"font.h\"\nconst uint8_t a[] = {1};\n  #include \"more.h\" // c\n#include <stdint.h>", "01", ""},
    // The user's header may define the size again: a macro defined before
    // it sizes nothing after it; a system header leaves it.
    HandWrittenValues{"c_include_after_a_size_told", "c", Endian::Unsaid, "#define N 4\n#include \"size.h\"\nconst uint8_t a[N] = {1};", "", "3:17: the array's size \"N\" is not a number, nor a macro of one defined before it"},
    HandWrittenValues{"c_system_include_after_a_size_told", "c", Endian::Unsaid, "#define N 4\n#include <stdint.h>\nconst uint8_t a[N] = {1};", "01 00 00 00", ""},
    HandWrittenValues{"c_include_in_an_initializer_told", "c", Endian::Unsaid, "const uint8_t a[] = {\n#include \"data.h\"\n};", "", "2:1: cannot read \"#include \"data.h\"\" as a byte"},
    HandWrittenValues{"c_include_without_a_name_told", "c", Endian::Unsaid, "#include\nconst uint8_t a[] = {1};", "", "1:9: expected the file's name after \"#include\""},
    // short is 2 bytes on every target, in its byte order.
    HandWrittenValues{"c_shorts_told_little", "", Endian::Little, "const short a[] = {0x1234, -1};\nunsigned short b[1] = {2};\nsigned short c[] = {-32768};\nconst short int d[] = {3};\nconst unsigned short int e[] = {65535};", "34 12 FF FF 02 00 00 80 03 00 FF FF", ""},
    HandWrittenValues{"c_shorts_told_big", "", Endian::Big, "const unsigned short a[] = {0x1234, 1};\nconst short b[2] = {-2};", "12 34 00 01 FF FE 00 00", ""},
    HandWrittenValues{"c_shorts_unsaid", "", Endian::Unsaid, "const unsigned short int a[] = {1};", "", "1:26: an array of \"unsigned short int\" holds its values in the target's byte order: say which with --big-endian or --little-endian"},
    HandWrittenValues{"c_short_too_large", "", Endian::Little, "const short a[] = {65536};", "", "1:20: \"65536\" is over 65535, too large for 2 bytes"},
    HandWrittenValues{"c_array_of_long", "", Endian::Little, "const unsigned long a[] = {1};", "", "1:21: an array of \"unsigned long\": only arrays of bytes (unsigned char, uint8_t, int8_t, char, byte) are read, and of short, uint16_t, int16_t, uint32_t and int32_t given a byte order"},
    // A guard of one definition: it applies where nothing else defines the
    // name, and leaves the text's own definition as it was; a macro of
    // nothing stands where attributes do. (gcc: 01 02 00 04 00.)
    HandWrittenValues{"c_guard_of_an_attribute", "", Endian::Unsaid, "#ifndef PROGMEM\n#define PROGMEM\n#endif\n#ifndef FLASH /* c */\n#define FLASH\n#endif\nconst unsigned char a[] PROGMEM = {1, 2};\n#define N 3\n#ifndef N\n#define N 5\n#endif\nconst FLASH uint8_t b[N] FLASH = {0, 4};", "01 02 00 04 00", ""},
    HandWrittenValues{"c_guards_in_an_include_guard", "", Endian::Unsaid, "#ifndef FONT_H\n#define FONT_H\n#ifndef PROGMEM\n#define PROGMEM\n#endif\nconst uint8_t a[] PROGMEM = {1};\n#endif", "01", ""},
    HandWrittenValues{"c_guard_of_a_number", "", Endian::Unsaid, "#ifndef N\n#define N 4\n#endif\nconst uint8_t a[N] = {1};", "", "4:17: the array's size \"N\" is not a number, nor a macro of one defined before it"},
    HandWrittenValues{"c_guard_of_a_value_leaves_it_unknown", "", Endian::Unsaid, "#ifndef ROM\n#define ROM __attribute__((section(\".rom\")))\n#endif\nconst uint8_t a[] ROM = {1};", "", "4:19: expected \"= {\" after the array's name, not \"ROM\""},
    HandWrittenValues{"c_guard_that_keeps_data", "", Endian::Unsaid, "const uint8_t a[] = {1};\n#ifndef X\n#define X\nconst uint8_t b[] = {2};\n#endif", "", "2:1: \"#ifndef\": a condition of the preprocessor keeps lines or not by what is defined elsewhere; only an include guard, and a guard of one definition, are read"},
    HandWrittenValues{"c_guard_of_another_name", "", Endian::Unsaid, "const uint8_t a[] = {1};\n#ifndef X\n#define Y\n#endif", "", "2:1: \"#ifndef\": a condition of the preprocessor keeps lines or not by what is defined elsewhere; only an include guard, and a guard of one definition, are read"},
    HandWrittenValues{"c_guard_not_closed", "", Endian::Unsaid, "#ifndef X\n#define X", "", "1:1: \"#ifndef\": a condition of the preprocessor keeps lines or not by what is defined elsewhere; only an include guard, and a guard of one definition, are read"},
    HandWrittenValues{"c_comments_between_values", "", Endian::Unsaid,
                      "const uint8_t a[] = { // first\n  1, /* two */ 2, // trailing\n  3, // last\n};", "01 02 03",
                      ""},
    HandWrittenValues{"c_words_told_little", "", Endian::Little,
                      "const uint16_t w[] = {0x1234, -1};\nconst int32_t l[2] = {1};",
                      "34 12 FF FF 01 00 00 00 00 00 00 00", ""},
    HandWrittenValues{"c_words_told_big", "", Endian::Big, "const uint16_t w[] = {0x1234};", "12 34", ""},
    HandWrittenValues{"c_words_on_many_lines", "", Endian::Little, "const uint16_t w[] = {\n  0x1234,\n  0x5678 };",
                      "34 12 78 56", ""},
    HandWrittenValues{"c_words_unsaid", "", Endian::Unsaid, "const uint16_t w[] = {1};", "",
                      "1:16: an array of \"uint16_t\" holds its values in the target's byte order: say which with "
                      "--big-endian or --little-endian"},
    HandWrittenValues{"c_longs_unsaid", "", Endian::Unsaid, "const uint32_t l[] = {1};", "", "1:16: an array of \"uint32_t\" holds its values in the target's byte order: say which with "
                      "--big-endian or --little-endian"},
    HandWrittenValues{"c_signed_longs_unsaid", "", Endian::Unsaid, "const int32_t l[] = {1};", "", "1:15: an array of \"int32_t\" holds its values in the target's byte order: say which with "
                      "--big-endian or --little-endian"},
    HandWrittenValues{"c_signed_words_unsaid", "", Endian::Unsaid, "const int16_t l[] = {1};", "", "1:15: an array of \"int16_t\" holds its values in the target's byte order: say which with "
                      "--big-endian or --little-endian"},
    HandWrittenValues{"c_condition", "", Endian::Unsaid, "#ifdef DEBUG\nconst uint8_t a[] = {1};\n#endif", "",
                      "1:1: \"#ifdef\": a condition of the preprocessor keeps lines or not by what is defined "
                      "elsewhere; only an include guard, and a guard of one definition, are read"},
    HandWrittenValues{"c_if_0", "", Endian::Unsaid, "const uint8_t a[] = {1};\n#if 0\nconst uint8_t b[] = {2};\n#endif",
                      "",
                      "2:1: \"#if\": a condition of the preprocessor keeps lines or not by what is defined "
                      "elsewhere; only an include guard, and a guard of one definition, are read"},
    HandWrittenValues{"c_too_many_items", "", Endian::Unsaid, "const uint8_t m[1][2] = {{1}, {2}};", "",
                      "1:25: the array holds 4 values, more than its size, 2"},
    HandWrittenValues{"c_attribute_not_closed", "", Endian::Unsaid,
                      "const uint8_t a[] __attribute__((aligned(4)) = {1};", "",
                      "1:52: expected \")\" (to close \"(\" at 1:32) on its line"},
    // Each assembler's own comments and separators, when it is named.
    HandWrittenValues{"gas_x86", "gas", Endian::Unsaid,
                      "\t.byte 1 # one\n# a line\n\t.byte 2; .byte 3 # two statements\n\t.byte 4;.byte 5",
                      "01 02 03 04 05", "", "x86"},
    HandWrittenValues{"gas_arm", "gas", Endian::Unsaid,
                      "table:\t.byte 0x10, -16 @ a comment\n\t.byte 2 // c\n@ .byte 9\n\t.byte 3; .byte 4\n#.byte 9",
                      "10 F0 02 03 04", "", "arm"},
    HandWrittenValues{"gas_aarch64", "gas", Endian::Unsaid, "\t.byte 1 // c\n\t.byte 2; .byte 3", "01 02 03", "",
                      "aarch64"},
    HandWrittenValues{"gas_m68k", "gas", Endian::Unsaid, "\t.byte 1 | one\n| a line\n#NO_APP\n\t.2byte 2\n\t.short 3",
                      "01 00 02 00 03", "", "m68k"},
    HandWrittenValues{"gas_m68k_told_little", "gas", Endian::Little, "\t.2byte 2", "02 00", "", "m68k"},
    HandWrittenValues{"gas_x86_words", "gas", Endian::Unsaid, "\t.short 2\n\t.hword 3", "02 00 03 00", "", "x86"},
    // ".long" is GNU as's size, in the target's order: the row settles the
    // size alone (mips-linux-gnu-as makes 00 00 00 01 of it).
    HandWrittenValues{"gas_long_of_mips_unsaid", "gas", Endian::Unsaid, "\t.long 1", "",
                      "1:2: \".long\" is 4 bytes in the target's byte order to GNU as, and 3 bytes to 64tass: say which "
                      "with --big-endian or --little-endian",
                      "mips"},
    HandWrittenValues{"gas_long_unsaid", "gas", Endian::Unsaid, "\t.long 1", "", "1:2: \".long\" is 4 bytes in the target's byte order to GNU as, and 3 bytes to 64tass: say which with --big-endian or --little-endian, or name a target of one order with --target x86, arm, aarch64, riscv, m68k or avr"},
    HandWrittenValues{"gas_long_of_m68k", "gas", Endian::Unsaid, "\t.long 1", "00 00 00 01", "", "m68k"},
    HandWrittenValues{"gas_long_of_x86", "gas", Endian::Unsaid, "\t.long 1", "01 00 00 00", "", "x86"},
    HandWrittenValues{"gas_mips_words_unsaid", "gas", Endian::Unsaid, "\t.short 2", "",
                      "1:2: \".short\" holds values in the target's byte order to GNU as: say which with --big-endian "
                      "or --little-endian",
                      "mips"},
    HandWrittenValues{"gas_avr", "gas", Endian::Unsaid, "\t.byte 1 ; c\n\t.byte 2 $ .byte 3", "",
                      "2:8: cannot read \"2 $ .byte 3\" as a byte", "avr"},
    HandWrittenValues{"gas_mips_division_is_no_comment", "gas", Endian::Unsaid, "\t.byte 4//2", "",
                      "1:8: \"4//2\" is an expression; only literal bytes and strings are read", "mips"},
    HandWrittenValues{"gas_x86_at_is_no_comment", "gas", Endian::Unsaid, "\t.byte 1 @ c", "",
                      "1:10: \"@\" starts a comment to GNU as on arm, and to no other: read it with --target arm where "
                      "that is meant",
                      "x86"},
    HandWrittenValues{"gas_x86_at_line_is_no_comment", "gas", Endian::Unsaid, "@ c\n\t.byte 1", "",
                      "1:3: unknown directive \"c\"", "x86"},
    HandWrittenValues{"gas_mips_slashes_are_no_comment", "gas", Endian::Unsaid, "// c\n\t.byte 1", "",
                      "1:1: unknown directive \"/\"", "mips"},
    HandWrittenValues{"gas_hash_line_of_any_target", "gas", Endian::Unsaid, "# 1 \"font.c\"\n\t.byte 1", "01", ""},
    HandWrittenValues{"gas_hash_comment_untold", "gas", Endian::Unsaid, "\t.byte 1 # one", "", "1:10: \"#\" starts a comment to GNU as on x86, mips, riscv and ppc, and to no other: read it with --target x86, mips, riscv or ppc where that is meant"},
    HandWrittenValues{"gas_at_comment_untold", "", Endian::Unsaid, "\t.byte 1 @ one", "",
                      "1:10: \"@\" starts a comment to GNU as on arm, and to no other: read it with --syntax gas "
                      "--target arm where that is meant"},
    HandWrittenValues{"nasm_semicolon_is_a_comment", "nasm", Endian::Unsaid, "\tdb 1 ; .byte 2\n\tdb 3;.x", "01 03",
                      ""},
    // "*" in column 1 starts a comment line, but "*=" sets the address.
    HandWrittenValues{"star_comment_lines", "", Endian::Unsaid, "* font data\n*\n\tdb 1\n**** end", "01", ""},
    HandWrittenValues{"star_sets_the_address", "", Endian::Unsaid, "* = $1000\n\tdb 1", "",
                      "1:1: unknown directive \"*\""},
    // A comma at the end of a list, as each assembler reads it (tests/asm/forms/
    // checks them with NASM, DASM and GNU as).
    HandWrittenValues{"trailing_commas_of_nasm", "nasm", Endian::Unsaid, "\tdb 1, 2,\n\tdw 3,\n\tdb \"A\", ; c\n\tdb 4",
                      "01 02 03 00 41 04", ""},
    HandWrittenValues{"trailing_commas_of_dasm", "dasm", Endian::Little,
                      "\tdc.b 1, 2,\n\tdc.b \"AB\",\n\tdc.w 3,\n\tbyte 4", "01 02 00 41 42 00 03 00 00 00 04", ""},
    HandWrittenValues{"trailing_commas_of_gas", "gas", Endian::Unsaid,
                      "\t.byte 1,\n\t.short 2,\n\t.ascii \"A\",\n\t.asciz \"B\",\n\t.byte 3",
                      "01 00 02 00 00 00 41 42 00 03", "", "x86"},
    HandWrittenValues{"trailing_comma_of_ca65", "ca65", Endian::Unsaid, "\t.byte 1,", "", "1:10: expected a byte after \",\": a comma at the end of a list adds nothing to the assemblers of nasm or avr and a zero to those of dasm or gas: read it with --syntax dasm, nasm, gas or avr where that is meant"},
    // avra pads a line of .db of an odd number of bytes with a zero.
    HandWrittenValues{"odd_lines_of_avra", "avr", Endian::Unsaid,
                      "\t.db 1, 2, 3\n\t.db 4\n\t.db \"ABC\"\n\t.db 5, 6, ; c\n\t.dw $1234\n\t.db 7",
                      "01 02 03 00 04 00 41 42 43 00 05 06 34 12 07", ""},
    HandWrittenValues{"odd_lines_of_gas_on_avr", "gas", Endian::Unsaid, "\t.byte 1\n\t.byte 2", "01 02", "", "avr"},
    // The zero comes before whatever data follows, words too (avra makes
    // 01 00 34 12 02 00 03 04 of these lines).
    HandWrittenValues{"odd_line_of_avra_before_words", "avr", Endian::Unsaid,
                      "\t.db 1\n\t.dw 0x1234\n\t.db 2\n\t.db 3, 4", "01 00 34 12 02 00 03 04", ""},
    // Statements separated by ":" (BBC BASIC, ACME, sjasmplus) or "::"
    // (RGBDS), which no assembler reads otherwise.
    HandWrittenValues{"statements_after_colons", "", Endian::Unsaid,
                      "\tEQUB 1:EQUB 2\n\t!byte 3 : !byte 4\n\tdb 5 :: db 6\nx: db 7: y: db 8\n\tdb 9:",
                      "01 02 03 04 05 06 07 08 09", ""},
    HandWrittenValues{"instruction_after_a_colon", "", Endian::Unsaid, "\tdb 1 : ld a, 2", "",
                      "1:9: unknown directive \"ld\""},
    // Anonymous and local labels, as each family writes them.
    HandWrittenValues{"anonymous_labels_of_ca65", "ca65", Endian::Unsaid, ":\t.byte 1\n:\n\t.byte 2\n@x:\t.byte 3",
                      "01 02 03", ""},
    HandWrittenValues{"anonymous_labels_of_acme", "acme", Endian::Unsaid,
                      "-\t!byte 1\n+\t!byte 2\n--\t!byte 3\n++ !byte 4\n.loc\t!byte 5", "01 02 03 04 05", ""},
    HandWrittenValues{"anonymous_label_untold", "", Endian::Unsaid, ":\t.byte 1", "",
                      "1:1: \":\" at the start of a line is an anonymous label to ca65, and no label to others: read "
                      "it with --syntax ca65 where that is meant"},
    HandWrittenValues{"anonymous_label_of_acme_untold", "nasm", Endian::Unsaid, "\tdb 0\n-\tdb 1", "",
                      "2:1: \"-\" at the start of a line is an anonymous label to ACME and 64tass, and no label to "
                      "others: read it with --syntax acme where that is meant"},
    // RGBDS's local labels, as its manual writes them: ".loop" needs no colon.
    HandWrittenValues{"local_labels_of_rgbds", "rgbds", Endian::Unsaid, "Parent:\n.loop\n\tdb 1\n.next ; c\n.other:\n\tdb 2\nParent.child:\n\tdb 3\nParent.child2:: db 4\n.last db 5", "01 02 03 04 05", ""},
    HandWrittenValues{"local_label_of_rgbds_indented", "rgbds", Endian::Unsaid, "\t.loop\n\tdb 1", "", "1:2: unknown directive \".loop\""},
    HandWrittenValues{"local_label_untold", "", Endian::Unsaid, "\tdb 1\n.loop\n\tdb 2", "", "2:1: unknown directive \".loop\": alone at a line's start it is a local label to the assemblers of rgbds: read it with --syntax rgbds where that is meant"},
    HandWrittenValues{"local_label_of_rgbds_told_ca65", "ca65", Endian::Unsaid, ".loop\n\t.byte 2", "", "1:1: unknown directive \".loop\": alone at a line's start it is a local label to the assemblers of rgbds: read it with --syntax rgbds where that is meant"},
    HandWrittenValues{"no_bytes_alone_untold", "", Endian::Unsaid, ".globl", "", "1:1: unknown directive \".globl\": it makes no bytes to the assemblers of the syntaxes gas or sdcc: read it with --syntax gas or sdcc where that is meant; alone at a line's start it is a local label to the assemblers of rgbds: read it with --syntax rgbds where that is meant"},
    HandWrittenValues{"multi_labels_of_kick", "", Endian::Unsaid, "!loop:\t.byte 1\n!x: db 2", "01 02", ""},
    // BBC BASIC's EQUS writes a string; after a name, RGBDS's defines one.
    HandWrittenValues{"equs_of_bbc", "", Endian::Unsaid, "\tEQUS \"AB\"\n.msg EQUS \"C\":EQUB 13", "41 42 43 0D", ""},
    HandWrittenValues{"equs_of_rgbds", "rgbds", Endian::Unsaid, "DEF greeting EQUS \"hi\"\nname EQUS \"x\"\n\tdb 1",
                      "01", ""},
    HandWrittenValues{"equs_after_a_colon", "", Endian::Unsaid, "x: EQUS \"A\"", "", "1:4: unknown directive \"EQUS\""},
    // FCC's string between two of any character.
    HandWrittenValues{"fcc_delimiters", "", Endian::Unsaid, "\tFCC /AB/\n\tfcc |C,D| ; c\n\tFCC \"E\", 0\n\tFCC .;.",
                      "41 42 43 2C 44 45 00 3B", ""},
    HandWrittenValues{"fcc_not_closed", "", Endian::Unsaid, "\tFCC /AB\n", "",
                      "1:6: the string \"/AB\" is not closed on its line"},
    HandWrittenValues{"fcc_with_more_after_it", "", Endian::Unsaid, "\tFCC /AB/,13", "",
                      "1:10: expected the line's end after the string \"/AB/\", not \",13\""},
    // Alignments, read where they add nothing.
    HandWrittenValues{"alignments_that_add_nothing", "nasm", Endian::Unsaid,
                      "\tdb 1\n\talign 1\n\t.balign 1\n\t.P2ALIGN 0 ; c\n\tdb 2", "01 02", ""},
    HandWrittenValues{"alignment_of_rgbds", "rgbds", Endian::Unsaid, "\tALIGN 0\n\tdb 1", "01", ""},
    HandWrittenValues{"alignment_of_ca65", "ca65", Endian::Unsaid, "\t.align 1\n\t.byte 1", "01", ""},
    HandWrittenValues{"alignment_then_more", "ca65", Endian::Unsaid, "\t.byte 1\n\t.align 1 2\n\t.byte 3", "", "2:11: expected the line's end after \".align 1\", not \"2\""},
    HandWrittenValues{"alignment_untold", "", Endian::Unsaid, "\tdb 1\n\talign 1", "", "2:2: \"align 1\" adds nothing to the assemblers of dasm, nasm or masm, and pads to other sizes to others: read it with --syntax dasm, nasm or masm where that is meant"},
    HandWrittenValues{"alignment_that_pads", "nasm", Endian::Unsaid, "\talign 4", "",
                      "1:2: \"align 4\" pads to an address that the text does not settle; only an alignment that "
                      "adds nothing is read"},
    HandWrittenValues{"alignment_zero_of_gas_on_arm", "gas", Endian::Unsaid, "\t.align 0", "",
                      "1:2: \".align 0\" pads to an address that the text does not settle; only an alignment that "
                      "adds nothing is read",
                      "arm"},
    // ".align 1" adds nothing to ca65 alone: GNU as on ARM pads it to 2
    // bytes (01 00 02 of these lines), on RISC-V otherwise again.
    HandWrittenValues{"alignment_one_of_gas_on_arm", "gas", Endian::Unsaid, "\t.byte 1\n\t.align 1\n\t.byte 2", "", "2:2: \".align 1\" pads to an address that the text does not settle; only an alignment that adds nothing is read", "arm"},
    HandWrittenValues{"alignment_one_of_nasm", "nasm", Endian::Unsaid, "\tdb 1\n\t.align 1\n\tdb 2", "", "2:2: \".align 1\" adds nothing to the assemblers of ca65 and to GNU as on x86 and m68k, and pads to other sizes to others: read it with --syntax ca65, or --syntax gas --target x86 or m68k, where that is meant"},
    HandWrittenValues{"alignment_one_untold", "", Endian::Unsaid, "\tdb 1\n\t.align 1\n\tdb 2", "", "2:2: \".align 1\" adds nothing to the assemblers of ca65 and to GNU as on x86 and m68k, and pads to other sizes to others: read it with --syntax ca65, or --syntax gas --target x86 or m68k, where that is meant"},
    // ".align" counts bytes to GNU as on x86 and the 68000, and powers of
    // two on the other targets; told none, it is refused.
    HandWrittenValues{"alignment_one_of_gas_on_x86", "gas", Endian::Unsaid, "\t.byte 1\n\t.align 1\n\t.ALIGN 0 # c\n\t.byte 2", "01 02", "", "x86"},
    HandWrittenValues{"alignment_zero_of_gas_on_riscv", "gas", Endian::Unsaid, "\t.byte 1\n\t.align 0\n\t.byte 2", "01 02", "", "riscv"},
    HandWrittenValues{"alignment_one_of_gas_on_riscv", "gas", Endian::Unsaid, "\t.byte 1\n\t.align 1", "", "2:2: \".align 1\" pads to an address that the text does not settle; only an alignment that adds nothing is read", "riscv"},
    HandWrittenValues{"alignment_one_of_gas_untold_target", "gas", Endian::Unsaid, "\t.byte 1\n\t.align 1", "", "2:2: \".align 1\" adds nothing to GNU as on x86 and m68k, and pads to other sizes on other targets: read it with --target x86 or m68k where that is meant"},
    HandWrittenValues{"alignment_zero_untold", "", Endian::Unsaid, "\t.align 0", "", "1:2: \".align 0\" adds nothing to GNU as on x86, aarch64, mips, riscv, ppc, m68k and avr, and pads to other sizes to others: read it with --syntax gas --target x86, aarch64, mips, riscv, ppc, m68k or avr where that is meant"},
    HandWrittenValues{"label_named_align", "", Endian::Unsaid, "align db 1", "01", ""},
    // "&" is hexadecimal to Pasmo and BBC BASIC, octal to ACME and RGBDS,
    // and decimal to lwasm: "&19" is 19h, or 13h.
    HandWrittenValues{"ampersand_of_a_letter", "", Endian::Unsaid, "\tdb &4D, &0f", "4D 0F", ""},
    HandWrittenValues{"ampersand_unsure", "", Endian::Unsaid, "\tdb &4D, &19", "",
                      "1:10: \"&19\" is hexadecimal to Pasmo and BBC BASIC, octal to ACME and RGBDS, and decimal to "
                      "lwasm: read it with --syntax db, acme or rgbds where that is meant"},
    HandWrittenValues{"ampersand_unsure_of_one_digit", "nasm", Endian::Unsaid, "\tdb &9", "",
                      "1:5: \"&9\" is hexadecimal to Pasmo and BBC BASIC, octal to ACME and RGBDS, and decimal to "
                      "lwasm: read it with --syntax db, acme or rgbds where that is meant"},
    HandWrittenValues{"ampersand_of_pasmo", "db", Endian::Unsaid, "\tdb &17\n\tdw &1234", "17 34 12", ""},
    HandWrittenValues{"ampersand_of_acme", "acme", Endian::Unsaid, "\t!byte &17, &377\n\t!word &177777", "0F FF FF FF",
                      ""},
    HandWrittenValues{"ampersand_of_rgbds", "rgbds", Endian::Unsaid, "\tdb &17, &4D", "",
                      "1:10: cannot read \"&4D\" as a byte"},
    HandWrittenValues{"ampersand_of_bbc", "acme", Endian::Unsaid, ".t EQUB &17\n\tEQUW &1234\n\t!byte &17",
                      "17 34 12 0F", ""},
    HandWrittenValues{"ampersand_space_count", "db", Endian::Unsaid, "\tds &10, 0", "",
                      "1:5: expected a number of bytes (0 to 16777216) after \"ds\", not \"&10\""},
    // Type words are labels where no definition follows.
    HandWrittenValues{"labels_named_as_types", "", Endian::Unsaid, "char\n\t!byte 1\nint db 2\nstatic: db 3",
                      "01 02 03", ""},
    // Words read again after a refill moved the text, told the syntax.
    HandWrittenValues{"not_text_after_an_attribute_told_db", "db", Endian::Unsaid,
                      "_Alignas/* a\n/ */ \xEF\xBB"
                      "Alignas/* a\n/",
                      "", "2:6: the input does not look like text: it holds the byte 0xEF, which is not UTF-8"},
    HandWrittenValues{"not_text_in_an_array_size_told_c", "c", Endian::Unsaid,
                      "PROGMEM\rbyte\r[\x04\xC7\x7F\xFF'\x1F"
                      "byte\rAco\rbco*\rco\r\t.t;nbj",
                      "", "1:15: the input does not look like text: it holds the control character 0x04"},
    HandWrittenValues{"not_text_in_a_long_array_size_told_c", "c", Endian::Unsaid,
                      std::string_view("PROGMEM\rbyte\rROGMEM\rbyt[e\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                                       "\xFF\xFF\xFF\xFF\xFF\rAc\rob\x9Bo*\rco.\r?\xFF\x00\x00\x00.j",
                                       63),
                      "", "1:26: the input does not look like text: it holds the byte 0xFF, which is not UTF-8"},
    // A refill inside each place the lexer looks ahead: a word kept
    // across a comment, an attribute's name across its parentheses.
    HandWrittenValues{"attribute_across_a_comment_told_c", "c", Endian::Unsaid,
                      "static /* a\n */ const __attribute__ /* b\n */ ((used)) uint8_t t[] /* c\n */ "
                      "__attribute__((aligned(2))) = {1, 2};",
                      "01 02", ""},
};

}  // namespace orvant::test
