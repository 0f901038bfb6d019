// The whole document: the label's line, the data, the size line.
#include "core/DbDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Choices.h"
#include "core/Syntax.h"

namespace {

// Writes `bytes` in chunks of `chunk` (0: at once) into buffers of the
// sizes the writer asks for.
std::string Written(orvant::DbDocumentWriter& document, const std::vector<std::uint8_t>& bytes, std::size_t chunk) {
    std::string text;
    std::size_t done = 0;
    do {
        const std::size_t count = chunk == 0 ? bytes.size() : std::min(chunk, bytes.size() - done);
        std::string buffer(document.MaxTextSize(count), '\0');
        char* const end = document.Write({bytes.data() + done, count}, buffer.data());
        EXPECT_LE(static_cast<std::size_t>(end - buffer.data()), buffer.size());
        text.append(buffer.data(), end);
        done += count;
    } while (done < bytes.size());
    std::string buffer(document.MaxEndSize(), '\0');
    text.append(buffer.data(), document.End(buffer.data()));
    return text;
}

// The label's lines go around the data whatever its chunks: before the
// first byte, and the size after the last; an empty document has its own
// form where the syntax has one. Written out as bin2db writes them.
TEST(DbDocumentWriter, PutsTheLabelAroundTheDataInAnyChunks) {
    struct Case {
        const char* syntax;
        std::vector<std::uint8_t> bytes;
        const char* label;
        std::string expected;
    };
    const Case cases[] = {
        {"db", {1, 2, 3}, nullptr, "\t\tdb\t $01, $02\n\t\tdb\t $03\n"},
        {"db", {}, nullptr, ""},
        {"db", {1, 2, 3}, "data", "data:\n\t\tdb\t $01, $02\n\t\tdb\t $03\ndata_end:\ndata_size:\tequ\t3\n"},
        {"db", {}, "data", "data:\ndata_end:\ndata_size:\tequ\t0\n"},
        {"c",
         {1, 2, 3},
         "data",
         "#include <stddef.h>\nstatic const unsigned char data[] = {\n    0x01, 0x02,\n    0x03,\n};\n"
         "static const size_t data_size = 3;\n"},
        {"c",
         {},
         "data",
         "#include <stddef.h>\nstatic const unsigned char *const data = (const unsigned char *)\"\";\n"
         "static const size_t data_size = 0;\n"},
    };
    for (const Case& c : cases)
        for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
            orvant::DbDocumentWriter document(2, "\n", {.syntax = orvant::FindSyntax(c.syntax)},
                                              c.label ? std::optional<std::string>(c.label) : std::nullopt);
            const std::uint64_t exact = document.ExactTextSize(c.bytes);
            EXPECT_LE(exact, document.TextSizeBound(c.bytes.size()));
            const std::string text = Written(document, c.bytes, chunk);
            EXPECT_EQ(text, c.expected) << c.syntax << ", " << c.bytes.size() << " bytes, chunks of " << chunk;
            EXPECT_EQ(text.size(), exact) << c.syntax << ", " << c.bytes.size() << " bytes";
        }
}

}  // namespace

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes each file of `files` into a document, in chunks of `chunk` (0: at
// once), each file ended before the next; the buffers are the sizes the
// writer asks for, so a bound too small shows as an overrun under the
// sanitizers and a text longer than its buffer here.
std::string WrittenFiles(orvant::DbDocumentWriter& document, const std::vector<Bytes>& files, std::size_t chunk) {
    std::string text;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const Bytes& bytes = files[f];
        for (std::size_t done = 0; done < bytes.size();) {
            const std::size_t count = chunk == 0 ? bytes.size() : std::min(chunk, bytes.size() - done);
            std::string buffer(document.MaxTextSize(count), '\0');
            char* const end = document.Write({bytes.data() + done, count}, buffer.data());
            EXPECT_LE(static_cast<std::size_t>(end - buffer.data()), buffer.size());
            text.append(buffer.data(), end);
            done += count;
        }
        std::string buffer(document.MaxEndSize(), '\0');
        char* const end = f + 1 == files.size() ? document.End(buffer.data()) : document.EndFile(buffer.data());
        EXPECT_LE(static_cast<std::size_t>(end - buffer.data()), buffer.size());
        text.append(buffer.data(), end);
    }
    return text;
}

// A placement, spelled out for the table below.
orvant::Placement Placed(bool exported = false, std::string section = {}, std::uint32_t align = 0, bool nul = false,
                         std::uint64_t split = 0) {
    orvant::Placement placement;
    placement.exported = exported;
    placement.section = std::move(section);
    placement.align = align;
    placement.nul = nul;
    placement.split = split;
    return placement;
}

// Several files, and the placements of a build, in each syntax's words:
// the forms that tests/asm/link.sh links with the real toolchains, written
// out here so that a change to a row shows as the text it makes.
TEST(DbDocumentWriter, WritesEachFileUnderItsLabelAndPlacesItForABuild) {
    struct Case {
        const char* name;
        const char* syntax;
        orvant::Placement placement;
        std::vector<Bytes> files;
        std::vector<std::string> labels;
        std::string expected;
    };
    using orvant::Placement;
    const Case cases[] = {
        {"two_files",
         "db",
         Placed(),
         {{1, 2, 3}, {}},
         {"a", "b"},
         "a:\n\t\tdb\t $01, $02\n\t\tdb\t $03\na_end:\na_size:\tequ\t3\nb:\nb_end:\nb_size:\tequ\t0\n"},
        {"gas_export",
         "gas",
         Placed(true, "", 4, true, 0),
         {{0x41}, {}},
         {"f", "g"},
         "\t.global f\n\t.global f_end\n\t.global f_size\n\t.global g\n\t.global g_end\n\t.global g_size\n"
         "\t.section \".note.GNU-stack\",\"\"\n\t.section .rodata,\"a\"\n\t.balign 4\nf:\n\t.byte "
         "0x41\nf_end:\n\t.byte 0x00\n\t.set f_size, 1\n"
         "\t.balign 4\ng:\ng_end:\n\t.byte 0x00\n\t.set g_size, 0\n"},
        {"nasm_export_section",
         "nasm",
         Placed(true, ".data.x", 0, false, 0),
         {{0x41, 0x42, 0x43}},
         {"f"},
         "\tglobal f\n\tglobal f_end\n\tglobal f_size\n\tsection .note.GNU-stack noalloc noexec nowrite progbits\n"
         "\tsection .data.x\nf:\n\tdb 0x41, 0x42\n\tdb 0x43\nf_end:\n"
         "f_size equ 3\n"},
        {"ca65_export",
         "ca65",
         Placed(true, "", 2, false, 0),
         {{0x41}},
         {"_f"},
         "\t.export _f\n\t.export _f_end\n\t.export _f_size: absolute\n\t.segment \"RODATA\"\n\t.align 2\n_f:\n"
         "\t.byte $41\n_f_end:\n_f_size = 1\n"},
        {"sdcc_export",
         "sdcc",
         Placed(true, "", 0, false, 0),
         {{0x41}},
         {"_f"},
         "\t.globl _f\n\t.globl _f_end\n\t.globl _f_size\n\t.area _CODE\n_f:\n\t.db 0x41\n_f_end:\n_f_size = 1\n"},
        {"masm_export",
         "masm",
         Placed(true, "", 16, false, 0),
         {{0x41}},
         {"f"},
         "\tPUBLIC f\n\tPUBLIC f_end\n\tPUBLIC f_size\nCONST\tSEGMENT READONLY ALIGN(16)\n\tALIGN 16\nf:\n\tDB 41h\n"
         "f_end:\nf_size EQU 1\nCONST\tENDS\n\tEND\n"},
        {"rgbds_export",
         "rgbds",
         Placed(true, "", 4, false, 0),
         {{0x41}, {0x42}},
         {"f", "g"},
         "\tEXPORT f_size\n\tEXPORT g_size\n\tSECTION \"f\", ROM0\n\tDS ALIGN[2], 0\nf::\n\tdb $41\nf_end::\n"
         "DEF f_size EQU 1\n\tSECTION \"g\", ROM0\n\tDS ALIGN[2], 0\ng::\n\tdb $42\ng_end::\nDEF g_size EQU 1\n"},
        {"rgbds_bank",
         "rgbds",
         Placed(false, "ROMX, BANK[2]", 0, false, 0),
         {{0x41}},
         {"f"},
         "\tSECTION \"f\", ROMX, BANK[2]\nf:\n\tdb $41\nf_end:\nDEF f_size EQU 1\n"},
        {"c_export",
         "c",
         Placed(true, ".x", 8, true, 0),
         {{0x41}, {}},
         {"f", "g"},
         "#include <stddef.h>\n#include <stdalign.h>\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n"
         "extern const unsigned char f[];\nextern const size_t f_size;\nextern const unsigned char g[];\n"
         "extern const size_t g_size;\n#ifdef __cplusplus\n}\n#endif\n"
         "alignas(8) const unsigned char f[] __attribute__((section(\".x\"))) = {\n    0x41,\n    0x00,\n};\n"
         "const size_t f_size __attribute__((section(\".x\"))) = 1;\n"
         "alignas(8) const unsigned char g[] __attribute__((section(\".x\"))) = {\n    0x00,\n};\n"
         "const size_t g_size __attribute__((section(\".x\"))) = 0;\n"},
        // Exported, an empty file's array holds a zero, not counted.
        {"c_export_empty",
         "c",
         Placed(true, "", 0, false, 0),
         {{}},
         {"e"},
         "#include <stddef.h>\n#ifdef __cplusplus\nextern \"C\" {\n#endif\nextern const unsigned char e[];\n"
         "extern const size_t e_size;\n#ifdef __cplusplus\n}\n#endif\nconst unsigned char e[] = {\n    0x00,\n};\n"
         "const size_t e_size = 0;\n"},
        // Unexported, the string of the empty form holds the zero already.
        {"c_two_files",
         "c",
         Placed(false, "", 0, true, 0),
         {{0x41}, {}},
         {"f", "g"},
         "#include <stddef.h>\nstatic const unsigned char f[] = {\n    0x41,\n    0x00,\n};\n"
         "static const size_t f_size = 1;\n"
         "static const unsigned char *const g = (const unsigned char *)\"\";\nstatic const size_t g_size = 0;\n"},
        // A label every two bytes; with a section, a section each, numbered;
        // a part ends only when more bytes come, so a full last part is the
        // last, and the zero follows it alone.
        {"gas_split",
         "gas",
         Placed(true, ".rodata.bank", 0, true, 2),
         {{1, 2, 3, 4}, {5}},
         {"f", "g"},
         "\t.section \".note.GNU-stack\",\"\"\n\t.section .rodata.bank0,\"a\"\n\t.global f_0\n\t.global "
         "f_0_end\n\t.global f_0_size\nf_0:\n"
         "\t.byte 0x01, 0x02\nf_0_end:\n\t.set f_0_size, 2\n"
         "\t.section .rodata.bank1,\"a\"\n\t.global f_1\n\t.global f_1_end\n\t.global f_1_size\nf_1:\n"
         "\t.byte 0x03, 0x04\nf_1_end:\n\t.byte 0x00\n\t.set f_1_size, 2\n"
         "\t.section .rodata.bank0,\"a\"\n\t.global g_0\n\t.global g_0_end\n\t.global g_0_size\ng_0:\n"
         "\t.byte 0x05\ng_0_end:\n\t.byte 0x00\n\t.set g_0_size, 1\n"},
        {"c_split",
         "c",
         Placed(false, "", 0, false, 1),
         {{1, 2}},
         {"f"},
         "#include <stddef.h>\nstatic const unsigned char f_0[] = {\n    0x01,\n};\nstatic const size_t f_0_size = 1;\n"
         "static const unsigned char f_1[] = {\n    0x02,\n};\nstatic const size_t f_1_size = 1;\n"},
        // Unlabelled lines: a section and a zero, nothing else.
        {"gas_unlabelled",
         "gas",
         Placed(false, ".data", 0, true, 0),
         {{1}},
         {},
         "\t.section \".note.GNU-stack\",\"\"\n\t.section .data,\"a\"\n\t.byte 0x01\n\t.byte 0x00\n"},
        {"acme_align",
         "acme",
         Placed(false, "", 256, false, 0),
         {{1}},
         {"f"},
         "\t!align 255, 0, 0\nf\n\t!byte $01\nf_end\nf_size = 1\n"},
        {"dasm_align",
         "dasm",
         Placed(false, "", 4, false, 0),
         {{1}},
         {"f"},
         "\talign 4, 0\nf\n\tdc.b $01\nf_end\nf_size = 1\n"},
    };
    for (const Case& c : cases)
        for (const std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            const orvant::LineFormat format{.syntax = orvant::FindSyntax(c.syntax)};
            ASSERT_EQ(orvant::WritingError(format, 2, std::nullopt, c.placement, !c.labels.empty()), "") << c.name;
            orvant::DbDocumentWriter document(2, "\n", format, c.labels, c.placement);
            std::vector<std::uint64_t> sizes;
            for (const Bytes& file : c.files)
                sizes.push_back(file.size());
            const std::string text = WrittenFiles(document, c.files, chunk);
            EXPECT_EQ(text, c.expected) << c.name << ", chunks of " << chunk;
            EXPECT_LE(text.size(), document.TextSizeBound(sizes)) << c.name;
            if (c.files.size() == 1) {
                const orvant::DbDocumentWriter fresh(2, "\n", format, c.labels, c.placement);
                EXPECT_EQ(fresh.ExactTextSize(c.files.front()), text.size()) << c.name;
            }
        }
}

// Each file's offsets count from its own start, and its values of several
// bytes end with it.
TEST(DbDocumentWriter, StartsEachFileAfresh) {
    const orvant::LineFormat format{.syntax = orvant::FindSyntax("ca65"), .offsets = true, .width = 2};
    orvant::DbDocumentWriter document(2, "\n", format, std::vector<std::string>{"a", "b"}, Placed());
    EXPECT_EQ(WrittenFiles(document, {{1, 2, 3}, {4, 5}}, 1),
              "a:\n\t.word $0201\t; $0000\n\t.byte $03\t; $0002\na_end:\na_size = 3\n"
              "b:\n\t.word $0504\t; $0000\nb_end:\nb_size = 2\n");
}

// Labels made of file names, and the names that cannot stand together.
TEST(FileLabels, TakeEachFilesNameInTheSyntaxsWords) {
    struct Case {
        const char* file;
        const char* prefix;
        const char* label;
    };
    const Case cases[] = {
        {"font-8x8.bin", "", "font_8x8_bin"},
        {"8x8.bin", "", "_8x8_bin"},
        {"8x8.bin", "gfx_", "gfx_8x8_bin"},
        {"font.bin", "_", "_font_bin"},  // cc65's and SDCC's C see "font"
        {"tiles.v2.chr", "", "tiles_v2_chr"},
        {"a b.bin", "", "a_b_bin"},
        {"Makefile", "", "Makefile"},
        {"bet\xC5\xB1.bin", "", "bet__bin"},             // a character of UTF-8 is one "_"
        {"\xE6\x97\xA5\xE6\x9C\xAC.bin", "", "___bin"},  // two characters and the dot
        {"\xFF\xFE.bin", "", "___bin"},                  // bytes that are no UTF-8: one each
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvant::LabelOfFileName(c.file, c.prefix), c.label) << c.file;

    struct Refusal {
        const char* syntax;
        std::vector<std::string> files;
        const char* message;
    };
    const Refusal refusals[] = {
        {"db",
         {"hl"},
         "'hl': the label cannot be 'hl': the assemblers of the db syntax reserve that name; rename the "
         "file, or give --prefix"},
        {"gas",
         {"db"},
         "'db': the label cannot be 'db': reading the lines back takes it for a directive; rename the "
         "file, or give --prefix"},
        {"gas",
         {"a-b.bin", "a_b.bin"},
         "'a-b.bin' and 'a_b.bin' would both define 'a_b_bin': rename one, or give --prefix"},
        {"gas",
         {"Font.bin", "font.bin"},
         "'Font.bin' and 'font.bin' would both define 'font_bin': rename one, or give --prefix"},
        {"gas",
         {"x.bin", "x.bin_end"},
         "'x.bin' and 'x.bin_end' would both define 'x_bin_end': rename one, or give --prefix"},
        {"gas",
         {"x.bin", "x.bin.size"},
         "'x.bin' and 'x.bin.size' would both define 'x_bin_size': rename one, or give --prefix"},
    };
    for (const Refusal& r : refusals) {
        std::vector<std::string> labels;
        EXPECT_EQ(orvant::FileLabels(*orvant::FindSyntax(r.syntax), r.files, "", labels), r.message) << r.files[0];
    }
    // C has no NAME_end: a file named so is another's neighbour, not its end.
    std::vector<std::string> labels;
    EXPECT_EQ(orvant::FileLabels(*orvant::FindSyntax("c"), std::vector<std::string>{"x.bin", "x.bin_end"}, "", labels),
              "");
    EXPECT_EQ(labels, (std::vector<std::string>{"x_bin", "x_bin_end"}));
}

}  // namespace
