// Each syntax's lines written out as text: the bytes 4D FF 00 at 2 a line,
// with the label "font", its end and size symbols and offset comments, in every
// base. The writer, the reference lines and bin2db are held to these, so a
// wrong row of the syntax table fails here and not only in an assembler.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvant::test {

// Pairs fixed input bytes with the exact text expected for them, in two compile-time tables:
// single bytes, with one text per number base for each syntax, and wider values, with one text for
// each chosen mix of syntax, width, byte order and base. A row means something only together with
// the inputs it was written for: kExampleBytes and kExamplePerLine for the first table,
// kValueBytes for the second, kExampleLabel's "font" in both. The texts are literals and not
// computed, so a change to an input means rewriting them by hand, down to tabs and the final line
// break. Rows are filled by position, so the order of the fields matters.
struct SyntaxExample {
    std::string_view syntax;
    // Two upper-case digits for each byte, so 0 is still written $00 or 0x00.
    std::string_view hex;
    // Values carry no padding (0x00 is a plain 0), while the offsets in the comments stay
    // hexadecimal.
    std::string_view dec;
    // Eight digits for each byte, leading zeros kept: 0x4D is 01001101. Empty means there is no
    // text to compare, because the syntax refuses this base.
    std::string_view bin;
};

// 0xFF brings out the rule for literals that would begin with a letter: masm writes 0FFh, but 4Dh
// without an added zero.
inline constexpr std::uint8_t kExampleBytes[] = {0x4D, 0xFF, 0x00};
// Does not divide the three bytes evenly, so the texts have a full line at offset 0 and a short
// one at offset 2.
inline constexpr std::int32_t kExamplePerLine = 2;
inline constexpr std::string_view kExampleLabel = "font";

// clang-format off
inline constexpr std::array kSyntaxExamples{
    SyntaxExample{"db",
        "font:\n\t\tdb\t $4D, $FF\t; $0000\n\t\tdb\t $00\t; $0002\nfont_end:\nfont_size:\tequ\t3\n",
        "font:\n\t\tdb\t 77, 255\t; $0000\n\t\tdb\t 0\t; $0002\nfont_end:\nfont_size:\tequ\t3\n",
        "font:\n\t\tdb\t %01001101, %11111111\t; $0000\n\t\tdb\t %00000000\t; $0002\nfont_end:\nfont_size:\tequ\t3\n"},
    SyntaxExample{"ca65",
        "font:\n\t.byte $4D, $FF\t; $0000\n\t.byte $00\t; $0002\nfont_end:\nfont_size = 3\n",
        "font:\n\t.byte 77, 255\t; $0000\n\t.byte 0\t; $0002\nfont_end:\nfont_size = 3\n",
        "font:\n\t.byte %01001101, %11111111\t; $0000\n\t.byte %00000000\t; $0002\nfont_end:\nfont_size = 3\n"},
    SyntaxExample{"acme",
        "font\n\t!byte $4D, $FF\t; $0000\n\t!byte $00\t; $0002\nfont_end\nfont_size = 3\n",
        "font\n\t!byte 77, 255\t; $0000\n\t!byte 0\t; $0002\nfont_end\nfont_size = 3\n",
        "font\n\t!byte %01001101, %11111111\t; $0000\n\t!byte %00000000\t; $0002\nfont_end\nfont_size = 3\n"},
    SyntaxExample{"dasm",
        "font\n\tdc.b $4D, $FF\t; $0000\n\tdc.b $00\t; $0002\nfont_end\nfont_size = 3\n",
        "font\n\tdc.b 77, 255\t; $0000\n\tdc.b 0\t; $0002\nfont_end\nfont_size = 3\n",
        "font\n\tdc.b %01001101, %11111111\t; $0000\n\tdc.b %00000000\t; $0002\nfont_end\nfont_size = 3\n"},
    SyntaxExample{"nasm",
        "font:\n\tdb 0x4D, 0xFF\t; 0x0000\n\tdb 0x00\t; 0x0002\nfont_end:\nfont_size equ 3\n",
        "font:\n\tdb 77, 255\t; 0x0000\n\tdb 0\t; 0x0002\nfont_end:\nfont_size equ 3\n",
        "font:\n\tdb 01001101b, 11111111b\t; 0x0000\n\tdb 00000000b\t; 0x0002\nfont_end:\nfont_size equ 3\n"},
    SyntaxExample{"masm",
        "font:\n\tDB 4Dh, 0FFh\t; 0000h\n\tDB 00h\t; 0002h\nfont_end:\nfont_size EQU 3\n",
        "font:\n\tDB 77, 255\t; 0000h\n\tDB 0\t; 0002h\nfont_end:\nfont_size EQU 3\n",
        "font:\n\tDB 01001101b, 11111111b\t; 0000h\n\tDB 00000000b\t; 0002h\nfont_end:\nfont_size EQU 3\n"},
    SyntaxExample{"gas",
        "font:\n\t.byte 0x4D, 0xFF\t/* 0x0000 */\n\t.byte 0x00\t/* 0x0002 */\nfont_end:\n\t.set font_size, 3\n",
        "font:\n\t.byte 77, 255\t/* 0x0000 */\n\t.byte 0\t/* 0x0002 */\nfont_end:\n\t.set font_size, 3\n",
        "font:\n\t.byte 0b01001101, 0b11111111\t/* 0x0000 */\n\t.byte 0b00000000\t/* 0x0002 */\nfont_end:\n\t.set font_size, 3\n"},
    SyntaxExample{"sdcc",
        "font:\n\t.db 0x4D, 0xFF\t; 0x0000\n\t.db 0x00\t; 0x0002\nfont_end:\nfont_size = 3\n",
        "font:\n\t.db 77, 255\t; 0x0000\n\t.db 0\t; 0x0002\nfont_end:\nfont_size = 3\n",
        "font:\n\t.db 0b01001101, 0b11111111\t; 0x0000\n\t.db 0b00000000\t; 0x0002\nfont_end:\nfont_size = 3\n"},
    SyntaxExample{"avr",
        "font:\n\t.db 0x4D, 0xFF\t; 0x0000\n\t.db 0x00\t; 0x0002\nfont_end:\n\t.equ font_size = 3\n",
        "font:\n\t.db 77, 255\t; 0x0000\n\t.db 0\t; 0x0002\nfont_end:\n\t.equ font_size = 3\n",
        "font:\n\t.db 0b01001101, 0b11111111\t; 0x0000\n\t.db 0b00000000\t; 0x0002\nfont_end:\n\t.equ font_size = 3\n"},
    SyntaxExample{"rgbds",
        "font:\n\tdb $4D, $FF\t; $0000\n\tdb $00\t; $0002\nfont_end:\nDEF font_size EQU 3\n",
        "font:\n\tdb 77, 255\t; $0000\n\tdb 0\t; $0002\nfont_end:\nDEF font_size EQU 3\n",
        "font:\n\tdb %01001101, %11111111\t; $0000\n\tdb %00000000\t; $0002\nfont_end:\nDEF font_size EQU 3\n"},
    // No binary literals: refused.
    SyntaxExample{"c",
        "#include <stddef.h>\nstatic const unsigned char font[] = {\n    0x4D, 0xFF,\t/* 0x0000 */\n    0x00,\t/* 0x0002 */\n"
        "};\nstatic const size_t font_size = 3;\n",
        "#include <stddef.h>\nstatic const unsigned char font[] = {\n    77, 255,\t/* 0x0000 */\n    0,\t/* 0x0002 */\n"
        "};\nstatic const size_t font_size = 3;\n",
        ""},
};

// Values of several bytes: 4D FF 00 as values of `width` bytes (the last
// bytes as byte values), 2 a line, with the label "font".
struct ValueExample {
    std::string_view syntax;
    // Bytes in one value, 2 or 4 in these rows.
    std::int32_t width;
    // True puts the first byte highest: 4D FF is $4DFF, and $FF4D when false.
    bool big;
    // Chooses between decimal and hexadecimal only; no row here has binary values.
    bool decimal;
    std::string_view text;
};

// Seven bytes, a multiple of neither width, so each text must end in leftover bytes: one after
// three 2-byte values, three after a single 4-byte value.
inline constexpr std::uint8_t kValueBytes[] = {0x4D, 0xFF, 0x00, 0x12, 0x34, 0x56, 0x78};

// Leftover bytes get a line of their own with the byte directive and their own offset. At width 4,
// 4D FF 00 12 is $1200FF4D little-endian (302055245 in the rgbds row) and 0x4DFF0012 big-endian
// (1308557330 in the dasm row); 34 56 78 then follow as single bytes at offset 4.
inline constexpr std::array kValueExamples{
    ValueExample{"db", 2, false, false,
        "font:\n\t\tdw\t $FF4D, $1200\t; $0000\n\t\tdw\t $5634\t; $0004\n\t\tdb\t $78\t; $0006\nfont_end:\nfont_size:\tequ\t7\n"},
    ValueExample{"ca65", 4, false, false,
        "font:\n\t.dword $1200FF4D\t; $0000\n\t.byte $34, $56, $78\t; $0004\nfont_end:\nfont_size = 7\n"},
    ValueExample{"acme", 2, true, false,
        "font\n\t!be16 $4DFF, $0012\t; $0000\n\t!be16 $3456\t; $0004\n\t!byte $78\t; $0006\nfont_end\nfont_size = 7\n"},
    ValueExample{"dasm", 4, true, true,
        "font\n\tdc.l 1308557330\t; $0000\n\tdc.b 52, 86, 120\t; $0004\nfont_end\nfont_size = 7\n"},
    ValueExample{"masm", 2, false, false,
        "font:\n\tDW 0FF4Dh, 1200h\t; 0000h\n\tDW 5634h\t; 0004h\n\tDB 78h\t; 0006h\nfont_end:\nfont_size EQU 7\n"},
    ValueExample{"gas", 2, true, true,
        "font:\n\t.2byte 19967, 18\t/* 0x0000 */\n\t.2byte 13398\t/* 0x0004 */\n\t.byte 120\t/* 0x0006 */\n"
        "font_end:\n\t.set font_size, 7\n"},
    ValueExample{"rgbds", 4, false, true,
        "font:\n\tdl 302055245\t; $0000\n\tdb 52, 86, 120\t; $0004\nfont_end:\nDEF font_size EQU 7\n"},
};
// clang-format on

}  // namespace orvant::test
