// Data lines as people write them, each with the bytes an assembler makes
// of them, or with the place and reason they are refused: one table for the
// reader's tests and its fuzz target.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvant::test {

struct HandWrittenLines {
    std::string_view name;
    std::string_view text;
    std::string_view bytes;  // in hexadecimal, "4D 5A"; empty for none
    std::string_view error;  // "LINE:COLUMN: message"; empty when the text is data
};

// The bytes of a row's "4D 5A".
inline std::vector<std::uint8_t> HexBytes(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < hex.size(); at += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

inline constexpr std::array kHandWrittenLines{
    // Directives, in any case.
    HandWrittenLines{"db", "\t\tdb\t $4D, $5A", "4D 5A", ""},
    HandWrittenLines{"every_directive",
                     "\tdb 1\n\tdefb 2\n\tbyte 3\n\t.byte 4\n\t.byt 5\n\t.db 6\n\t!byte 7\n\t!by 8\n\t!8 9\n\tdc.b 10",
                     "01 02 03 04 05 06 07 08 09 0A", ""},
    HandWrittenLines{"directives_in_any_case", " DB 1\n DEFB 2\n Byte 3\n .BYTE 4\n .Byt 5\n .DB 6\n !BYTE 7\n !By 8\n DC.B 9",
                     "01 02 03 04 05 06 07 08 09", ""},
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
    HandWrittenLines{"comments",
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
    HandWrittenLines{"string_with_comment_characters", "\tdb \"a;b\", \"c,d\", \"/*\", ' '", "61 3B 62 63 2C 64 2F 2A 20",
                     ""},
    HandWrittenLines{"string_beyond_ascii", "\tdb \"\xC3\xA9\"", "C3 A9", ""},
    // Equates and size symbols are skipped.
    HandWrittenLines{"equates",
                     "font_size = 10\nfont_size equ 10\nfont_size: EQU 10\n\t.set font_size, 10\n.equ x, 2\nx .set 2\nX=1\n"
                     "\tx = 1 + 2 ; c\ny equ \"/*\"\n\tdb 1",
                     "01", ""},
    HandWrittenLines{"equate_with_an_unclosed_quote", "x = 'a\n\tdb 1, 'b'", "01 62", ""},
    // The writer's own lines, a few syntaxes.
    HandWrittenLines{"masm_lines", "font:\n\tDB 4Dh, 0FFh\t; 0000h\nfont_size EQU 2\n", "4D FF", ""},
    HandWrittenLines{"gas_lines", "font:\n\t.byte 0x4d, 0b11111111\t/* 0x0000 */\n\t.set font_size, 2\n", "4D FF", ""},
    HandWrittenLines{"acme_lines", "font\n\t!byte $4D, 255\t; $0000\nfont_size = 2\n", "4D FF", ""},

    // Refusals: the place and the reason.
    HandWrittenLines{"immediate", "\tdb #$4D", "", "1:5: cannot read \"#$4D\" as a byte"},
    HandWrittenLines{"over_255_decimal", "\tdb 1, 256", "", "1:8: \"256\" is over 255, too large for a byte"},
    HandWrittenLines{"over_255_hex", "\tdb $100", "", "1:5: \"$100\" is over 255, too large for a byte"},
    HandWrittenLines{"over_255_suffix", "\tdb 100h", "", "1:5: \"100h\" is over 255, too large for a byte"},
    HandWrittenLines{"over_255_binary", "\tdb %100000000", "", "1:5: \"%100000000\" is over 255, too large for a byte"},
    HandWrittenLines{"expression", "\tdb 1+2", "", "1:5: \"1+2\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"expression_with_spaces", "\tdb 2 * 3, 4", "",
                     "1:5: \"2 * 3\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"negative", "\tdb -1", "", "1:5: \"-1\" is an expression; only literal bytes and strings are read"},
    HandWrittenLines{"low_byte", "\t.byte <font", "", "1:8: \"<font\" is an expression; only literal bytes and strings are read"},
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
    HandWrittenLines{"leading_zero", "\tdb 010", "", "1:5: \"010\" has a leading zero, which some assemblers read as octal"},
    HandWrittenLines{"leading_zero_before_eight", "\tdb 1, 08", "", "1:8: \"08\" has a leading zero, which some assemblers read as octal"},
    HandWrittenLines{"unknown_directive", "\tnop", "", "1:2: unknown directive \"nop\""},
    HandWrittenLines{"word_directive", "\tdw $1234", "", "1:2: unknown directive \"dw\""},
    HandWrittenLines{"instruction_with_operands", "\tld a, 5", "", "1:2: unknown directive \"ld\""},
    HandWrittenLines{"directive_at_the_start", "org $100", "", "1:1: unknown directive \"org\""},
    HandWrittenLines{"dot_directive_at_the_start", ".org $100", "", "1:1: unknown directive \".org\""},
    HandWrittenLines{"equals_sign_at_the_start", "= 5", "", "1:1: unknown directive \"=\""},
    HandWrittenLines{"dot_word_alone", ".loc", "", "1:1: unknown directive \".loc\""},
    HandWrittenLines{"instruction_after_a_comment", "/* c */nop", "", "1:8: unknown directive \"nop\""},
    HandWrittenLines{"column_after_a_byte_order_mark", "\xEF\xBB\xBF\tdb x", "", "1:5: cannot read \"x\" as a byte"},
    HandWrittenLines{"instruction_after_a_label", "font: nop", "", "1:7: unknown directive \"nop\""},
    HandWrittenLines{"instruction_after_a_plain_label", "font nop", "", "1:6: unknown directive \"nop\""},
    HandWrittenLines{"data_without_a_directive", "\t$4D, $5A", "", "1:2: unknown directive \"$4D\""},
    HandWrittenLines{"no_byte", "\tdb", "", "1:4: expected a byte after \"db\""},
    HandWrittenLines{"no_byte_before_a_comment", "\t.BYTE ; none", "", "1:8: expected a byte after \".BYTE\""},
    HandWrittenLines{"trailing_comma", "\tdb 1,\n", "", "1:7: expected a byte after \",\""},
    HandWrittenLines{"leading_comma", "\tdb ,1", "", "1:5: expected a byte after \"db\""},
    HandWrittenLines{"unclosed_string", "\tdb \"AB\n", "", "1:5: the string \"AB is not closed on its line"},
    HandWrittenLines{"backslash_in_a_string", "\tdb \"A\\n\"", "",
                     "1:5: the string \"A\\n\" holds a backslash, which assemblers read in different ways"},
    HandWrittenLines{"text_after_a_string", "\tdb \"AB\"x", "", "1:5: cannot read \"\"AB\"x\" as a byte"},
    HandWrittenLines{"unclosed_comment", "\tdb 1\n\tdb 2 /* the end", "", "2:7: the comment \"/*\" is not closed"},
    HandWrittenLines{"line_and_column", "\tdb 1\n\n  db 2\r\n\tdb 3, x", "", "4:8: cannot read \"x\" as a byte"},
    HandWrittenLines{"column_counts_characters", "\tdb \"\xC3\xA9\", x", "", "1:10: cannot read \"x\" as a byte"},
    HandWrittenLines{"bytes_beyond_ascii", "\tdb \xC3\xA9", "", "1:5: cannot read \"\\xC3\\xA9\" as a byte"},
    HandWrittenLines{"line_comment_of_c", "\tdb 1 // one", "",
                     "1:5: \"1 // one\" is an expression; only literal bytes and strings are read"},
};

}  // namespace orvant::test
