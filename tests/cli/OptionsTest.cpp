// bin2db's command line, read without running anything.
#include "cli/Options.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Splits `line` at blanks; '' stands for an empty argument.
std::vector<std::string_view> Args(const std::string& line, std::vector<std::string>& storage) {
    std::istringstream in(line);
    // Extraction skips runs of blanks, so an empty line gives no arguments at all. Only a word
    // that is exactly '' becomes empty: other quotes stay in the text, as in the --section case
    // below, whose value reaches the parser with its single quotes on.
    for (std::string word; in >> word;)
        storage.push_back(word == "''" ? "" : word);
    // The views point into storage, so they are made only after the last push_back: a growing
    // vector moves its strings, and a short string's characters move with it. The caller must keep
    // storage alive and unchanged while it uses the result.
    return {storage.begin(), storage.end()};
}

// The words live in a local that dies on return, so a Command must hold its own copies of names
// and labels, with no view into the arguments. A UsageError passes through to the caller.
bin2db::Command Parse(const std::string& line) {
    std::vector<std::string> storage;
    const auto args = Args(line, storage);
    return bin2db::ParseArguments(args);
}

// The man page's source.
const std::string& ManPage() {
    // Read once, at the first call, and then shared. A file that does not open reads as empty
    // text, which shows up later as option names not found in it.
    static const std::string text = [] {
        std::ifstream in(BIN2DB_MAN_PAGE);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return text;
}

// The README, whose table lists every option.
const std::string& Readme() {
    static const std::string text = [] {
        std::ifstream in(BIN2DB_README);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return text;
}

// Turns a parse into one comparable string: the text of the usage error, or the word "accepted"
// when there is none. That lets a single table hold both good and bad command lines. Another type
// of exception is not caught here and fails the test that called.
std::string UsageMessage(const std::string& line) {
    try {
        (void)Parse(line);
    } catch (const bin2db::UsageError& e) {
        return e.message;
    }
    return "accepted";
}

TEST(Options, DefaultsAndEveryFormOfEachOption) {
    // No arguments at all is a valid command: it runs, and reads standard input, written as the
    // single input "-".
    const bin2db::Command none = Parse("");
    EXPECT_EQ(none.action, bin2db::Action::Run);
    EXPECT_EQ(none.options.perLine, 16);
    EXPECT_EQ(none.options.inputs, std::vector<std::string>{"-"});
    EXPECT_FALSE(none.options.output.has_value());
    EXPECT_EQ(none.options.crlf, bin2db::kCrlfByDefault);

    // One line mixes the ways to give a value: attached to the short name (-n8), after an equals
    // sign (--output=out.inc) and as the next argument (--skip 0x10, -l 5). The word that belongs
    // to no option is the input.
    const bin2db::Options all = Parse("-n8 --output=out.inc --skip 0x10 -l 5 --crlf in.bin").options;
    EXPECT_EQ(all.perLine, 8);
    EXPECT_EQ(all.output, "out.inc");
    EXPECT_EQ(all.skip, 16u);
    EXPECT_EQ(all.length, 5u);
    EXPECT_TRUE(all.crlf);
    EXPECT_EQ(all.inputs, std::vector<std::string>{"in.bin"});

    // The last of two opposed options wins.
    EXPECT_FALSE(Parse("--crlf --lf").options.crlf);
    // "-o -" takes back the earlier file name: standard output is held as an empty optional, not
    // as the name "-".
    EXPECT_FALSE(Parse("-o out -o -").options.output.has_value());
    // After "--" a word is a file even if it looks like an option, so -n neither asks for a value
    // nor fails.
    EXPECT_EQ(Parse("-- -n").options.inputs, std::vector<std::string>{"-n"});
    EXPECT_EQ(Parse("-s 18446744073709551615").options.skip, UINT64_MAX);
    // The prefix and the digits may be in either case: 0X10 is 16 and 0xfF is 15 * 16 + 15 = 255.
    EXPECT_EQ(Parse("-s 0X10 -l 0xfF").options.skip, 16u);
    EXPECT_EQ(Parse("-s 0X10 -l 0xfF").options.length, 255u);
    // A leading zero does not mean octal: 010 is ten, not eight.
    EXPECT_EQ(Parse("-s 010").options.skip, 10u);
    // "-n 0" is an error by itself, as the table of usage errors shows, but after --help it no
    // longer matters.
    EXPECT_EQ(Parse("--help -n 0").action, bin2db::Action::ShowHelp);
    EXPECT_EQ(Parse("--version").action, bin2db::Action::ShowVersion);
    EXPECT_EQ(Parse("--list-syntaxes").action, bin2db::Action::ListSyntaxes);

    EXPECT_FALSE(none.options.reverse);
    // Skip, length and output keep their meaning when reading lines back, so they parse together
    // with -r.
    const bin2db::Options reverse = Parse("-r -s 2 --length=3 -o out.bin in.inc").options;
    EXPECT_TRUE(reverse.reverse);
    EXPECT_EQ(reverse.skip, 2u);
    EXPECT_EQ(reverse.length, 3u);
    EXPECT_EQ(reverse.output, "out.bin");
    EXPECT_EQ(reverse.inputs, std::vector<std::string>{"in.inc"});
    EXPECT_TRUE(Parse("--reverse").options.reverse);
}

TEST(Options, SyntaxAndItsOptions) {
    const bin2db::Options plain = Parse("").options;
    // Null means that no syntax was named. Code that needs one must supply db itself, as syntaxOf
    // does further down.
    EXPECT_EQ(plain.format.syntax, nullptr);  // the default, db
    EXPECT_EQ(plain.format.base, orvant::Base::Hex);
    EXPECT_FALSE(plain.format.lowerCase);
    EXPECT_FALSE(plain.format.offsets);
    EXPECT_FALSE(plain.label.has_value());

    const bin2db::Options all = Parse("--syntax masm --base=bin --lower --offsets --label Tiles_2").options;
    // Pointers are compared, not names: a parsed format refers to the entry of the shared table.
    EXPECT_EQ(all.format.syntax, orvant::FindSyntax("masm"));
    EXPECT_EQ(all.format.base, orvant::Base::Bin);
    EXPECT_TRUE(all.format.lowerCase);
    EXPECT_TRUE(all.format.offsets);
    EXPECT_EQ(all.label, "Tiles_2");
    EXPECT_EQ(Parse("--base dec").options.format.base, orvant::Base::Dec);
    // A repeated option replaces the earlier value, also when it goes back to the default.
    EXPECT_EQ(Parse("--base bin --base hex").options.format.base, orvant::Base::Hex);
    // Comparing with &syntax needs Syntaxes() to give the same objects at each call. If it
    // returned copies, the addresses would differ and every name would fail.
    for (const orvant::Syntax& syntax : orvant::Syntaxes())
        EXPECT_EQ(Parse("--syntax " + std::string(syntax.name)).options.format.syntax, &syntax);
    // Names in any case.
    EXPECT_EQ(Parse("--syntax CA65").options.format.syntax, orvant::FindSyntax("ca65"));
    EXPECT_EQ(Parse("--syntax=Masm").options.format.syntax, orvant::FindSyntax("masm"));
    // The message quotes the name as it was typed, capitals included. Only its beginning is
    // checked here; the full list of names is compared in the next test.
    EXPECT_TRUE(UsageMessage("--syntax CA6").starts_with("unknown syntax 'CA6'; the syntaxes are db, "));

    // One line a syntax: its name, then its assemblers.
    const std::string list = bin2db::SyntaxListText();
    // Counting line breaks also checks that the last line ends with one: a missing final break
    // would make the count one short.
    EXPECT_EQ(static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n')), orvant::Syntaxes().size());
    // Names are padded to eight columns, so db is followed by six blanks and masm, below, by four.
    // The line break in front of masm ties the match to the start of a line.
    EXPECT_TRUE(list.starts_with("db      Z80, 8080: Pasmo, z80asm; sjasmplus up to 128 bytes a line\n")) << list;
    EXPECT_NE(list.find("\nmasm    x86: MASM"), std::string::npos) << list;
}

TEST(Options, UsageErrorsSayWhatIsWrong) {
    struct Case {
        // Split by Args at blanks, without a shell's quoting, so a value here cannot hold a blank.
        const char* args;
        const char* message;
    };
    // Several rows sit right at a limit: 2147483648 is 2^31, one past the largest count per line;
    // 18446744073709551616 and 0x10000000000000000 are both 2^64, one past the largest offset or
    // length. 131072 is a power of two, 2^17, but above 65536. Order of checks shows too: "--align
    // 3" complains of the number although db cannot align at all, while "--align 2" gets as far as
    // the complaint about db. A word after an option that needs a value is its value even with a
    // leading hyphen, hence "not '-3'".
    const Case cases[] = {
        {"-n 0", "values per line must be a number from 1 to 2147483647, not '0'"},
        {"-n 2147483648", "values per line must be a number from 1 to 2147483647, not '2147483648'"},
        {"-n -3", "values per line must be a number from 1 to 2147483647, not '-3'"},
        {"-n", "option '-n' requires an argument"},
        {"--bogus", "unknown option '--bogus'"},
        {"tiles.bin map.bin", "accepted"},
        {"--crlf=yes", "option '--crlf' takes no argument"},
        {"-o ''", "the output file name is empty"},
        {"-s -1", "offset must be a decimal or 0x hexadecimal number, not '-1'"},
        {"-l 0xZZ", "length must be a decimal or 0x hexadecimal number, not '0xZZ'"},
        {"-s 18446744073709551616", "offset '18446744073709551616' is too large; the largest is 18446744073709551615"},
        {"-l 0x10000000000000000", "length '0x10000000000000000' is too large; the largest is 18446744073709551615"},
        {"--syntax", "option '--syntax' requires an argument"},
        {"--base oct", "the base must be hex, dec or bin, not 'oct'"},
        {"--lower=yes", "option '--lower' takes no argument"},
        {"--label 9x", "the label must be ASCII letters, digits and _, not starting with a digit, not '9x'"},
        {"--label 1up", "the label must be ASCII letters, digits and _, not starting with a digit, not '1up'"},
        {"--label a-b", "the label must be ASCII letters, digits and _, not starting with a digit, not 'a-b'"},
        {"--label \xC3\xA9",
         "the label must be ASCII letters, digits and _, not starting with a digit, not '\xC3\xA9'"},
        {"--label ''", "the label must be ASCII letters, digits and _, not starting with a digit, not ''"},
        // What the syntax's assemblers take, whatever the options' order.
        {"--label hl", "the label cannot be 'hl': the assemblers of the db syntax reserve that name"},
        {"--label LDA --syntax acme", "the label cannot be 'LDA': the assemblers of the acme syntax reserve that name"},
        {"--syntax gas --label db", "the label cannot be 'db': reading the lines back takes it for a directive"},
        {"-n 102 --syntax dasm",
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 101 bytes per line in this "
         "form, not 102"},
        {"--syntax dasm --base bin --offsets -n 45",
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 44 bytes per line in this "
         "form, not 45"},
        {"--syntax AVR -n 3",
         "the avr syntax takes an even number of bytes per line, not 3: its assemblers pad a line of an odd number of "
         "bytes with a zero byte"},
        {"--syntax avr", "accepted"},  // 16 a line
        // Values of several bytes, where the syntax has them.
        {"-w 3", "the width of values must be 1, 2 or 4 bytes, not '3'"},
        {"--width=", "the width of values must be 1, 2 or 4 bytes, not ''"},
        {"-w 4", "the db syntax has no values of 4 bytes: its assemblers have no directive for them"},
        {"--syntax sdcc -w4", "the sdcc syntax has no values of 4 bytes: its assemblers have no directive for them"},
        {"-w 2 --syntax ca65 --big-endian", "the ca65 syntax's assemblers store values little-endian, not big-endian"},
        {"--big-endian", "the db syntax's assemblers store values little-endian, not big-endian"},
        {"--big-endian --syntax acme -w 4", "accepted"},  // !be32
        {"--syntax gas --big-endian -w 2", "accepted"},
        {"--syntax masm --little-endian -w 4", "accepted"},
        {"--syntax dasm -w 2 -n 73",
         "the dasm syntax's assemblers read lines of at most 511 characters: take at most 72 values per line in this "
         "form, not 73"},
        {"--syntax avr -w 2 -n 3", "accepted"},  // words need no padding
        {"-r --width 2", "option '--width' only applies to writing lines, not to --reverse"},
        {"-r --syntax ca65 --big-endian", "the ca65 syntax's assemblers store values little-endian, not big-endian"},
        {"-r --syntax gas --big-endian", "accepted"},
        {"-r --syntax nasm", "accepted"},
        {"-r --big-endian", "accepted"},  // for the directives that follow the target
        // --target says whose GNU as lines these are: only with --syntax gas.
        {"-r --syntax gas --target arm", "accepted"},
        {"-r --syntax GAS --target riscv", "accepted"},
        {"-r --target arm", "option '--target' only applies to reading GNU as lines: -r --syntax gas --target NAME"},
        {"-r --target arm --syntax nasm",
         "option '--target' only applies to reading GNU as lines: -r --syntax gas --target NAME"},
        {"--syntax gas --target arm",
         "option '--target' only applies to reading GNU as lines: -r --syntax gas --target NAME"},
        {"-r --syntax gas --target z80", "unknown target 'z80'; the targets are x86, arm, aarch64, mips, riscv, ppc, m68k, avr"},
        {"-n 8 --lower --reverse", "option '-n' only applies to writing lines, not to --reverse"},
        {"--crlf -r", "option '--crlf' only applies to writing lines, not to --reverse"},
        {"-r --label font", "option '--label' only applies to writing lines, not to --reverse"},
        {"--reverse=yes", "option '--reverse' takes no argument"},
        // Several files, and the options that place data in a build.
        {"-r a.s b.s", "--reverse reads one file, not 2"},
        {"--label font a.bin b.bin",
         "option '--label' names one file's data; several files are each named after their file ('a.bin' and "
         "'b.bin')"},
        {"--label font --names a.bin", "option '--label' names the data itself; '--names' names it after its file"},
        {"--prefix gfx_ --label font a.bin",
         "option '--label' names the data itself; '--prefix' names it after its file"},
        {"a.bin -", "standard input has no name to label its data with: give --label, or a file"},
        {"--names", "standard input has no name to label its data with: give --label, or a file"},
        {"--export --syntax gas", "standard input has no name to label its data with: give --label, or a file"},
        {"--syntax gas --export --label font", "accepted"},
        {"--syntax gas --section .data", "accepted"},  // unlabelled lines in a section
        {"--depfile font.d font.bin", "option '--depfile' writes a rule for the output file: give -o FILE"},
        {"--align 3", "the alignment must be a power of two from 1 to 65536, not '3'"},
        {"--align 0", "the alignment must be a power of two from 1 to 65536, not '0'"},
        {"--align 131072", "the alignment must be a power of two from 1 to 65536, not '131072'"},
        {"--syntax gas --align 0x100", "accepted"},
        {"--split 0", "the split must be a number of bytes from 1 to 18446744073709551615, not '0'"},
        {"--split 16", "standard input has no name to label its data with: give --label, or a file"},
        {"--syntax gas -w 2 --split 3 --label font", "a split of 3 bytes would cut a value of 2 bytes"},
        {"--syntax avr --split 3 font.bin",
         "the avr syntax takes an even split, not 3: its assemblers pad a line of an odd number of bytes with a zero "
         "byte"},
        {"--syntax acme --export font.bin",
         "the acme syntax cannot export its labels: ACME writes no object files to link"},
        {"--syntax dasm --section code",
         "the dasm syntax has no sections to place data in: DASM writes no object "
         "files to link"},
        {"--syntax sdcc --align 2",
         "the sdcc syntax cannot align data: sdas aligns data only within its area, whose place in memory the linker "
         "chooses"},
        {"--align 2",
         "the db syntax cannot align data: Pasmo and z80asm place data at the addresses that the source "
         "gives"},
        {"--syntax c --align 4096 --section .rodata.font --nul --split 256 --export font.bin", "accepted"},
        {"--section ''", "the section's name is empty"},
        {"--syntax gas --section 'a\"b'", "a section's name cannot hold a double quote or a line break"},
        {"--header font.h --syntax c --label font",
         "option '--header' declares exported data of C: give --syntax c --export"},
        {"--header font.h --syntax gas --export --label font",
         "option '--header' declares exported data of C: give --syntax c --export"},
        {"--header font.h --syntax c --export --label font", "accepted"},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the others; the streamed arguments
    // tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(UsageMessage(c.args), c.message) << c.args;

    // The message lists every syntax, in the table's order.
    std::string names;
    // Built from the table instead of written out, so a new syntax needs no change here, but the
    // message must keep the table's order and separate names by a comma and a blank.
    for (const orvant::Syntax& syntax : orvant::Syntaxes())
        names += (names.empty() ? "" : ", ") + std::string(syntax.name);
    EXPECT_EQ(UsageMessage("--syntax tasm"), "unknown syntax 'tasm'; the syntaxes are " + names);
}

// A value each kind of option takes.
std::string SampleValue(bin2db::ValueKind kind) {
    // Each value brings its own leading blank, so it can be appended straight to an option's name:
    // "--base" becomes "--base dec", and an option without a value stays as it is. There is no
    // default case, which lets a compiler that checks switches over enums point at a kind that was
    // added and not handled.
    switch (kind) {
        case bin2db::ValueKind::None:
            return "";
        // One sample serves every option of its kind, so it must suit them all; 8 also happens to
        // be a power of two, as an alignment must be.
        case bin2db::ValueKind::Number:
            return " 8";
        case bin2db::ValueKind::File:
            return " out.bin";
        case bin2db::ValueKind::Syntax:
            return " nasm";
        case bin2db::ValueKind::Base:
            return " dec";
        case bin2db::ValueKind::Width:
            return " 2";
        case bin2db::ValueKind::Name:
            return " font";
        case bin2db::ValueKind::Target:
            return " arm";
    }
    return "";
}

TEST(Options, ReverseRefusesEveryOptionThatShapesLinesAndTakesTheRest) {
    // Written out, so that a row of the table that loses its mark fails.
    const std::set<std::string> shaping{"per-line", "width",   "base",  "lower", "label", "names",  "prefix", "offsets",
                                        "export",   "section", "align", "nul",   "split", "header", "crlf",   "lf"};
    // Filled from the table's shapesLines marks while the loop runs, then compared with the
    // written set at the end.
    std::set<std::string> marked;
    for (const bin2db::OptionInfo& option : bin2db::OptionTable()) {
        const std::string value = SampleValue(option.kind);
        // Both names of an option are tried, because messages quote the one that was typed: "-n"
        // and "--per-line" must each come back as given.
        std::vector<std::string> spellings{"--" + std::string(option.longName) + value};
        if (option.shortName)
            spellings.push_back(std::string{'-', option.shortName} + value);
        for (const std::string& spelling : spellings) {
            const std::string name = spelling.substr(0, spelling.find(' '));
            // (gas: a syntax that takes every option, of a named file; --target
            // only when reading, --depfile for an output file, --header with C.)
            const std::string_view expected =
                option.id == bin2db::OptionId::Target
                    ? "option '--target' only applies to reading GNU as lines: -r --syntax gas --target NAME"
                : option.id == bin2db::OptionId::Depfile
                    ? "option '--depfile' writes a rule for the output file: give -o FILE"
                : option.id == bin2db::OptionId::Header
                    ? "option '--header' declares exported data of C: give --syntax c --export"
                    : "accepted";
            EXPECT_EQ(UsageMessage("--syntax gas font.bin " + spelling), expected) << spelling;
            if (option.id == bin2db::OptionId::Depfile) {
                // The same option once more with what it was missing, an output file, to show that
                // the refusal above was only about that.
                EXPECT_EQ(UsageMessage("-o font.h font.bin " + spelling), "accepted") << spelling;
            }
            if (option.id == bin2db::OptionId::Header) {
                EXPECT_EQ(UsageMessage("--syntax c --export font.bin " + spelling), "accepted") << spelling;
            }
            if (option.shapesLines) {
                const std::string refused = "option '" + name + "' only applies to writing lines, not to --reverse";
                EXPECT_EQ(UsageMessage("-r " + spelling), refused) << spelling;
                // The same answer with --reverse last shows that the refusal cannot depend on -r
                // having been seen before the option.
                EXPECT_EQ(UsageMessage(spelling + " --reverse"), refused) << spelling;
            } else if (!option.exits) {
                // The fixed part meets the needs of the pickier options: --target wants gas and
                // -r, --depfile wants an output file. Options that end the run, such as --help,
                // are left out by the exits mark.
                EXPECT_EQ(UsageMessage("--syntax gas -r -o out.bin " + spelling), "accepted") << spelling;
            }
        }
        if (option.shapesLines)
            marked.insert(std::string(option.longName));
    }
    // Fails both ways: a lost mark leaves a name out of marked, and a newly marked option adds one
    // that the written set lacks.
    EXPECT_EQ(marked, shaping);
}

TEST(Options, TheTableHasEveryOptionOnceAndHelpShowsEach) {
    // Written out: an option lost from the table, or added without a
    // thought for --help and the man page, fails here.
    const std::vector<std::string> expected{
        "per-line", "syntax", "width",  "big-endian", "little-endian", "base",    "lower",
        "label",    "names",  "prefix", "offsets",    "export",        "section", "align",
        "nul",      "split",  "header", "output",     "depfile",       "skip",    "length",
        "reverse",  "target", "crlf",   "lf",         "list-syntaxes", "help",    "version"};
    // A vector, not a set, so the comparison also catches a row that moved or appears twice.
    std::vector<std::string> names;
    std::set<char> shortNames;
    for (const bin2db::OptionInfo& option : bin2db::OptionTable()) {
        names.emplace_back(option.longName);
        if (option.shortName) {
            // insert reports false in second when the letter is already there, that is, when two
            // options claim the same short name.
            EXPECT_TRUE(shortNames.insert(option.shortName).second) << option.shortName;
        }
    }
    EXPECT_EQ(names, expected);

    const std::string help = bin2db::HelpText();
    for (const bin2db::OptionInfo& option : bin2db::OptionTable()) {
        // Both forms put the long name at the same column: "  -o, " and the six blanks are equally
        // wide. The first piece is made a std::string so that adding the char appends it; on a
        // bare literal the plus would move a pointer.
        std::string head = option.shortName ? std::string("  -") + option.shortName + ", --" : "      --";
        head += option.longName;
        EXPECT_NE(help.find("\n" + head), std::string::npos) << option.longName;
        // The man page escapes every hyphen: \-\-per\-line.
        std::string manName = "\\-\\-";
        for (const char c : option.longName)
            manName += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(ManPage().find(manName), std::string::npos) << manName;
        // The README's table of options names it in a row's first cell.
        bool inTable = false;
        // A new stream for each option, because reading the rows uses it up.
        std::istringstream readme(Readme());
        for (std::string row; std::getline(readme, row);) {
            if (!row.starts_with("| `"))
                continue;
            // The search starts at 2, past the row's opening bar and blank, so it finds the bar
            // that closes the first cell: "| `--lower` | text" gives "| `--lower`". An option
            // mentioned only in a later cell therefore does not count.
            const std::string cell = row.substr(0, row.find(" |", 2));
            const std::string name = "--" + std::string(option.longName);
            // Looks at each place where the name occurs, since the first may be just the start of
            // a longer name.
            for (std::size_t at = cell.find(name); at != std::string::npos; at = cell.find(name, at + 1)) {
                // At the end of the cell a blank stands in, so a name that closes the cell counts
                // as complete.
                const char after = at + name.size() < cell.size() ? cell[at + name.size()] : ' ';
                // A letter, digit or hyphen right after means a longer name: "--lower-x" would not
                // count for --lower. The cast is needed because isalnum is undefined for negative
                // values, which a char of non-ASCII text can have.
                inTable = inTable || !(std::isalnum(static_cast<unsigned char>(after)) || after == '-');
            }
        }
        EXPECT_TRUE(inTable) << "README: " << option.longName;
    }
    // The layout of a row with a short name, a value and a second line.
    EXPECT_NE(help.find("\n  -o, --output FILE    write to FILE, replacing it only when all went well\n"
                        "                       and leaving it as it is when it holds the same;\n"
                        "                       - is standard output\n"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("\n      --lower          lower-case hexadecimal digits\n"), std::string::npos) << help;
    // The version is joined to its neighbours as adjacent literals, so ORVANT_VERSION must be a
    // macro for a string literal.
    EXPECT_EQ(bin2db::VersionText(), "bin2db (Orvant konverter) " ORVANT_VERSION "\n");
}

// The arguments of a command that writes what a parse asked for: the
// options that differ from the defaults, in --help's order, the files after
// "--" where one reads as an option; parsed again, they ask for the same.
TEST(Options, CommandArgumentsAskForWhatWasParsed) {
    struct Case {
        const char* line;
        const char* arguments;  // CommandArguments's, joined by blanks
    };
    // The expected texts show one fixed spelling: values stand apart from their option (-n8
    // becomes -n 8), numbers are decimal (0x10 becomes 16), and an option given its default value,
    // such as "--base hex", disappears. "--" is added for -a.bin, which would otherwise be read as
    // options, but not for a lone "-", which is already an input.
    const Case cases[] = {
        {"in.bin", "in.bin"},
        {"-n 16 --syntax db --base hex -w 1 in.bin", "in.bin"},
        {"in.bin -n8 --lower --base dec", "-n 8 --base dec --lower in.bin"},
        {"--syntax acme -w 2 --big-endian --offsets a.bin", "--syntax acme -w 2 --big-endian --offsets a.bin"},
        {"--syntax gas --little-endian -w 4 a.bin", "--syntax gas -w 4 --little-endian a.bin"},
        {"--label x -s 0x10 -l 5 a.bin", "--label x -s 16 -l 5 a.bin"},
        {"--syntax gas --export --nul --section .data --align 4 a.bin b.bin",
         "--syntax gas --export --section .data --align 4 --nul a.bin b.bin"},
        {"--syntax nasm --split 100 --label big a.bin", "--syntax nasm --label big --split 100 a.bin"},
        {"-- -a.bin b.bin", "-- -a.bin b.bin"},
        {"--crlf a.bin", "--crlf a.bin"},
        {"-", "-"},
    };
    for (const Case& c : cases) {
        const bin2db::Options parsed = Parse(c.line).options;
        const std::vector<std::string> args = bin2db::CommandArguments(parsed);
        std::string joined;
        for (const std::string& arg : args)
            joined += (joined.empty() ? "" : " ") + arg;
        EXPECT_EQ(joined, c.arguments) << c.line;
        // These views borrow from args, which outlives the second parse. The list goes back in as
        // it is, not through the joined text, so the round trip does not depend on splitting at
        // blanks.
        const std::vector<std::string_view> views(args.begin(), args.end());
        const bin2db::Options again = bin2db::ParseArguments(views).options;
        EXPECT_EQ(again.perLine, parsed.perLine) << c.line;
        // Untold is db's, for writing.
        const auto syntaxOf = [](const bin2db::Options& o) {
            // Makes a syntax left out equal to db named outright. With "--syntax db" the first
            // parse holds a pointer to the table's entry, while the shortened arguments leave it
            // null; both become the first entry here. This relies on db being first in the table.
            return o.format.syntax ? o.format.syntax : &orvant::Syntaxes().front();
        };
        // Options is compared field by field, so a field added to it is covered by this round trip
        // only once it gets a line here.
        EXPECT_EQ(syntaxOf(again), syntaxOf(parsed)) << c.line;
        EXPECT_EQ(again.format.base, parsed.format.base) << c.line;
        EXPECT_EQ(again.format.lowerCase, parsed.format.lowerCase) << c.line;
        EXPECT_EQ(again.format.offsets, parsed.format.offsets) << c.line;
        EXPECT_EQ(again.format.width, parsed.format.width) << c.line;
        EXPECT_EQ(again.format.endian, parsed.format.endian) << c.line;
        EXPECT_EQ(again.label, parsed.label) << c.line;
        EXPECT_EQ(again.labels, parsed.labels) << c.line;
        EXPECT_EQ(again.placement.exported, parsed.placement.exported) << c.line;
        EXPECT_EQ(again.placement.section, parsed.placement.section) << c.line;
        EXPECT_EQ(again.placement.align, parsed.placement.align) << c.line;
        EXPECT_EQ(again.placement.nul, parsed.placement.nul) << c.line;
        EXPECT_EQ(again.placement.split, parsed.placement.split) << c.line;
        EXPECT_EQ(again.skip, parsed.skip) << c.line;
        EXPECT_EQ(again.length, parsed.length) << c.line;
        EXPECT_EQ(again.crlf, parsed.crlf) << c.line;
        EXPECT_EQ(again.inputs, parsed.inputs) << c.line;
    }
    // Untouched options would give no line-end option; the second argument asks for it to be
    // spelled out anyway. The parentheses around the expected vector keep the macro from splitting
    // it at the comma.
    bin2db::Options lf;
    EXPECT_EQ(bin2db::CommandArguments(lf, true), (std::vector<std::string>{"--lf", "-"})) << "line ends said";
}

// Each argument as the shell reads it back: sh's quotes, and the C
// runtime's rules that cmd's programs split their line by.
TEST(Options, CommandLinesQuoteWhatTheShellWouldSplit) {
    // Each argument tries one trouble: a blank, a single quote, nothing at all, a final backslash
    // without and with a blank before it, a double quote, and characters that one shell treats
    // specially and the other may not.
    const std::vector<std::string> args{"plain.bin", "two words", "it's", "", "C:\\dir\\", "a\"b", "C:\\my dir\\",
                                        "$HOME", "x&y", "100%"};
    // Inside sh's single quotes nothing is special, so a single quote has to close them, stand
    // escaped, and open them again: it's becomes 'it'\''s'. The empty argument needs '' or it
    // would vanish. A percent sign means nothing to sh here and stays bare.
    EXPECT_EQ(bin2db::CommandLine("bin2db", args, bin2db::Shell::Posix),
              "bin2db plain.bin 'two words' 'it'\\''s' '' 'C:\\dir\\' 'a\"b' 'C:\\my dir\\' '$HOME' 'x&y' 100%");
    EXPECT_EQ(bin2db::CommandLine("bin2db", args, bin2db::Shell::Cmd),
              "bin2db plain.bin \"two words\" it's \"\" C:\\dir\\ \"a\\\"b\" \"C:\\my dir\\\\\" $HOME \"x&y\" \"100%\"");
#ifndef _WIN32
    // The real shell gives each argument back as it was.
    std::string line = bin2db::CommandLine("printf '%s\\n'", args, bin2db::Shell::Posix);
    // popen hands the line to sh, and printf repeats its format for each argument, so ten
    // arguments come back as ten lines, the empty one as a blank line. The program text already
    // carries its own quotes and must be put into the line unchanged.
    FILE* pipe = popen(line.c_str(), "r");
    // ASSERT stops the test here, since reading from a null stream would crash it.
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char block[256];
    // fread may return less than a full block, so just the bytes it reports are appended; zero
    // ends the loop.
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;)
        out.append(block, got);
    pclose(pipe);
    std::string expected;
    for (const std::string& arg : args)
        expected += arg + "\n";
    // An argument that the shell split, expanded or dropped would change the lines: an unquoted
    // $HOME, for example, would come back as a directory.
    EXPECT_EQ(out, expected);
#endif
}

}  // namespace
