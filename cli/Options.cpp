/*
 * Turns command-line arguments into checked options for a converter between bytes and assembler
 * data lines, and turns such options back into arguments and a quoted command line. One constant
 * table of options drives the parsing, the help text and the way back, so the spelling of an
 * option is set in one place. Parsing runs in two stages: each argument is read from left to
 * right, then combinations are checked, as these depend on options that may come in either order.
 * What the user got wrong leaves as a thrown UsageError. Nothing but the table is shared between
 * calls.
 */
#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "Version.h"
#include "core/Choices.h"
#include "sys/Path.h"

namespace bin2db {
namespace {

// The help's first lines, then its options from the table, then its end.
constexpr std::string_view kHelpHead =
    "Usage: bin2db [OPTIONS] [FILE...]\n"
    "  or:  bin2db -r [--syntax NAME] [-o OUTPUT] [-s OFFSET] [-l LEN] [FILE]\n"
    "Write the bytes of FILE as assembler \"db\" lines, N bytes to a line:\n"
    "\t\tdb\t $4D, $5A, $90\n"
    "or, with -r, read such lines in any syntax and write their bytes.\n"
    "Several files give one output, each file's data under a label of its\n"
    "name: font-8x8.bin becomes font_8x8_bin, with NAME_end and NAME_size.\n"
    "With no FILE, or when FILE is -, read standard input.\n"
    "\n";
constexpr std::string_view kHelpTail =
    "\n"
    "OFFSET, LEN, N and SIZE are decimal, or hexadecimal after 0x; with\n"
    "several files, -s and -l apply to each.\n"
    "Exit status: 0 on success, 1 on an input or output error, 2 on a usage error.\n";
// Where the help's descriptions start.
constexpr std::size_t kHelpColumn = 23;

#ifdef _WIN32
// These are string literals, so they join the neighbouring literals in the table at compile time
// and the descriptions can stay constexpr. The table is their one use, and they are undefined
// after it.
#define BIN2DB_CRLF_DEFAULT " (the default here)"
#define BIN2DB_LF_DEFAULT ""
#else
#define BIN2DB_CRLF_DEFAULT ""
#define BIN2DB_LF_DEFAULT " (the default here)"
#endif

// clang-format off
constexpr std::array kOptions{
    OptionInfo{OptionId::PerLine, 'n', "per-line", "N", ValueKind::Number, true, false,
               "values per line, 1 to 2147483647 (default 16)", "values per line (1 to 2147483647)"},
    OptionInfo{OptionId::Syntax, 0, "syntax", "NAME", ValueKind::Syntax, false, false,
               "the assembler syntax of the lines (default db);\n--list-syntaxes shows them. With -r, the\n"
               "assembler whose word and long directives are read",
               "the assembler syntax of the lines"},
    OptionInfo{OptionId::Width, 'w', "width", "BYTES", ValueKind::Width, true, false,
               "bytes per value: 1 (the default), 2 or 4, in the\nsyntax's word and long directives; the last bytes\n"
               "of a file that is no multiple of it as bytes",
               "bytes per value (1, 2 or 4)"},
    OptionInfo{OptionId::BigEndian, 0, "big-endian", "", ValueKind::None, false, false,
               "values hold their most significant byte first, for\na big-endian target (GNU as, DASM, sdas) or\n"
               "directive (acme's !be16); with -r, how to read\ndirectives whose order follows the target",
               "values in big-endian byte order"},
    OptionInfo{OptionId::LittleEndian, 0, "little-endian", "", ValueKind::None, false, false,
               "values hold their least significant byte first\n(the default)",
               "values in little-endian byte order"},
    OptionInfo{OptionId::Base, 0, "base", "BASE", ValueKind::Base, true, false,
               "hex (the default), dec or bin literals", "the base of the literals"},
    OptionInfo{OptionId::Lower, 0, "lower", "", ValueKind::None, true, false,
               "lower-case hexadecimal digits", "lower-case hexadecimal digits"},
    OptionInfo{OptionId::Label, 0, "label", "NAME", ValueKind::Name, true, false,
               "a label NAME before the data, NAME_end after it (where\nthe syntax has labels) and a symbol NAME_size that\n"
               "holds the number of bytes",
               "a label before the data, NAME_end and NAME_size after it"},
    OptionInfo{OptionId::Names, 0, "names", "", ValueKind::None, true, false,
               "label one file's data after its name, as several\nfiles are", "label the data after the name of its file"},
    OptionInfo{OptionId::Prefix, 0, "prefix", "TEXT", ValueKind::Name, true, false,
               "start each label made of a file's name with TEXT", "start each label with TEXT"},
    OptionInfo{OptionId::Offsets, 0, "offsets", "", ValueKind::None, true, false,
               "end each line with a comment holding the offset of\nits first byte",
               "end each line with its offset in a comment"},
    OptionInfo{OptionId::Export, 0, "export", "", ValueKind::None, true, false,
               "make every label, NAME_end and NAME_size visible to\nother objects, in the syntax's section of read-only\n"
               "data unless --section names one",
               "make the labels visible to other objects"},
    OptionInfo{OptionId::Section, 0, "section", "NAME", ValueKind::Name, true, false,
               "place the data in section NAME (RGBDS: its type, such\nas ROMX)", "place the data in a section"},
    OptionInfo{OptionId::Align, 0, "align", "N", ValueKind::Number, true, false,
               "start each label at a multiple of N bytes, a power\nof two", "align each label to N bytes"},
    OptionInfo{OptionId::Nul, 0, "nul", "", ValueKind::None, true, false,
               "add a zero byte after each file's data, not counted\nin its size",
               "add a zero byte after the data of each file"},
    OptionInfo{OptionId::Split, 0, "split", "SIZE", ValueKind::Number, true, false,
               "a new label every SIZE bytes: NAME_0, NAME_1, ...;\nwith --section, a section each, its name numbered",
               "a new label every SIZE bytes"},
    OptionInfo{OptionId::Header, 0, "header", "FILE", ValueKind::File, true, false,
               "with --syntax c --export, write the declarations of\nthe data to FILE, a header of C and C++",
               "write a header that declares the exported data"},
    OptionInfo{OptionId::Output, 'o', "output", "FILE", ValueKind::File, false, false,
               "write to FILE, replacing it only when all went well\nand leaving it as it is when it holds the same;\n"
               "- is standard output",
               "write to FILE"},
    OptionInfo{OptionId::Depfile, 0, "depfile", "FILE", ValueKind::File, false, false,
               "write to FILE a rule of Make that the output depends\non its input files, as compilers' -MD do",
               "write a rule of Make for the output"},
    OptionInfo{OptionId::Skip, 's', "skip", "OFFSET", ValueKind::Number, false, false,
               "start at byte OFFSET of the input", "start at byte OFFSET"},
    OptionInfo{OptionId::Length, 'l', "length", "LEN", ValueKind::Number, false, false,
               "convert at most LEN bytes", "convert at most LEN bytes"},
    OptionInfo{OptionId::Reverse, 'r', "reverse", "", ValueKind::None, false, false,
               "read data lines and write the bytes they hold:\n"
               "db defb byte .byte .byt .db !byte !by !8 dc.b,\n"
               "dw dd !word !32 and each syntax's words and longs\n"
               "(those whose order or size varies only with\n"
               "--syntax or an order), arrays of bytes in C,\n"
               "literals $4D 0x4D 4Dh &4D 77 -3 %01001101\n"
               "0b01001101 01001101b #0x4D and \"strings\"; labels,\n"
               "equates and comments are skipped. -s and -l count\n"
               "the bytes written",
               "read data lines and write their bytes"},
    OptionInfo{OptionId::Target, 0, "target", "NAME", ValueKind::Target, false, false,
               "with -r --syntax gas: the target whose comments,\nstatement separators and byte order GNU as reads:\n"
               "x86, arm, aarch64, mips, riscv, ppc, m68k or avr",
               "the GNU as target to read, with -r --syntax gas"},
    OptionInfo{OptionId::Crlf, 0, "crlf", "", ValueKind::None, true, false,
               "end lines with CR LF" BIN2DB_CRLF_DEFAULT, "end lines with CR LF"},
    OptionInfo{OptionId::Lf, 0, "lf", "", ValueKind::None, true, false,
               "end lines with LF" BIN2DB_LF_DEFAULT, "end lines with LF"},
    OptionInfo{OptionId::ListSyntaxes, 0, "list-syntaxes", "", ValueKind::None, false, true,
               "list the syntaxes, each with its assemblers, and exit", "list the syntaxes and exit"},
    OptionInfo{OptionId::Help, 'h', "help", "", ValueKind::None, false, true,
               "show this help and exit", "show the help and exit"},
    OptionInfo{OptionId::Version, 0, "version", "", ValueKind::None, false, true,
               "show the version and exit", "show the version and exit"},
};
// clang-format on

#undef BIN2DB_CRLF_DEFAULT
#undef BIN2DB_LF_DEFAULT

// The option that `name` ("-n" or "--per-line") names; nullptr for none.
const OptionInfo* FindOption(std::string_view name) {
    // The match is exact: "--per" does not find "--per-line". The caller must cut off an attached
    // value first, since "--width=2" as a whole matches nothing.
    for (const OptionInfo& option : kOptions) {
        // Options without a short name hold 0 there, and the test for it keeps them out of this
        // comparison.
        if (name.size() == 2 && option.shortName != 0 && name[0] == '-' && name[1] == option.shortName)
            return &option;
        // The size must exceed 2 so that something follows the dashes. An argument such as "--=x",
        // which is cut to "--", matches no row and is reported as unknown.
        if (name.size() > 2 && name.starts_with("--") && name.substr(2) == option.longName)
            return &option;
    }
    return nullptr;
}

// "'a.bin', 'b.bin' and 'c.bin'"
std::string Listed(const std::vector<std::string>& names) {
    // The separator goes before each name, chosen by its position: nothing before the first, " and
    // " before the last, ", " between. One name is thus only quoted, two are joined by " and "
    // alone, and no names give an empty text.
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ").append("'" + names[i] + "'");
    return text;
}

// "hex, dec or bin"
std::string BaseNamesText() {
    // Built from kBaseNames, so the error message for --base follows that table when a base is
    // added.
    std::string text;
    for (std::size_t i = 0; i < orvant::kBaseNames.size(); ++i) {
        if (i > 0)
            text += i + 1 == orvant::kBaseNames.size() ? " or " : ", ";
        text += orvant::kBaseNames[i].name;
    }
    return text;
}

}  // namespace

// The span looks into a constant with static storage, so it and the rows it gives out stay valid
// for the whole run.
std::span<const OptionInfo> OptionTable() { return kOptions; }

// Lays out one entry per table row: the option's head, padding up to kHelpColumn, then its
// description. A description must not end in a newline, as one is added after it.
std::string HelpText() {
    std::string text(kHelpHead);
    for (const OptionInfo& option : kOptions) {
        // Six spaces take the place of "  -n, " where there is no short name, so the long names
        // line up.
        std::string head = option.shortName ? std::string("  -") + option.shortName + ", " : std::string(6, ' ');
        head += "--";
        head += option.longName;
        if (!option.value.empty())
            head += ' ' + std::string(option.value);
        // At least two spaces part the head from its description. "  -n, --per-line N" has 18
        // characters and is padded to 23; the longest heads, such as that of --list-syntaxes, have
        // 21 and just fit. A longer head would push its own first line to the right, while further
        // lines would still start at column 23.
        head.resize(std::max(head.size() + 2, kHelpColumn), ' ');
        text += head;
        // Each further line of the description starts at the same column.
        for (const char c : option.help) {
            text += c;
            if (c == '\n')
                text.append(kHelpColumn, ' ');
        }
        text += '\n';
    }
    text += kHelpTail;
    return text;
}

std::string VersionText() { return "bin2db (Orvant konverter) " ORVANT_VERSION "\n"; }

std::string SyntaxListText() {
    std::string text;
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        std::string name(syntax.name);
        // Names are padded to 8 columns, and one of 7 or more characters still gets two spaces
        // before its description.
        name.resize(std::max<std::size_t>(name.size() + 2, 8), ' ');
        text += name;
        text += syntax.description;
        text += '\n';
    }
    return text;
}

// Reads the arguments, without the program's name, into a Command or throws UsageError. Where an
// option with a value is repeated, the last one counts. The checks after the loop run in a fixed
// order, so of several wrong combinations the first one tested is the one reported.
Command ParseArguments(std::span<const std::string_view> args) {
    Command command;
    Options& options = command.options;
    // Set before the loop so that --crlf or --lf can override the platform's default.
    options.crlf = kCrlfByDefault;
    bool haveFile = false;
    bool optionsEnded = false;
    bool fileNames = false;  // --names
    std::optional<std::string> prefix;
    // A view into args, kept as the user spelled it ("-n" or "--per-line") for the message after
    // the loop. It can be judged only there, because -r may come after it.
    std::string_view lineOption;  // the first option that shapes written lines
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" means standard input and is taken as a file, as is an empty argument. After
        // "--" everything is a file, even "--help".
        if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-') {
            // The first FILE replaces the inputs that Options starts out with; later ones are
            // added. Without any FILE the initial inputs stay.
            if (!haveFile)
                options.inputs.clear();
            options.inputs.emplace_back(arg);
            haveFile = true;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Split "--name=value" and "-nVALUE".
        std::string_view name = arg;
        // An optional tells an empty attached value from none: "--label=" has the value "",
        // whereas "--label" takes the next argument.
        std::optional<std::string_view> attached;
        if (arg.starts_with("--")) {
            // Only the first "=" splits, so "--label=a=b" gives the value "a=b".
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                attached = arg.substr(eq + 1);
            }
        } else if (arg.size() > 2) {
            // "-n8" becomes "-n" with the value "8". An "=" is not special here: "-n=8" has the
            // value "=8".
            name = arg.substr(0, 2);
            attached = arg.substr(2);
        }
        // Gives the option's value and, where it is not attached, moves i past the argument used.
        // It must therefore be called once at most for an option, and only for one that takes a
        // value. The next argument is taken whatever it looks like: "--label --names" sets the
        // label to "--names", and "-o -" works.
        const auto value = [&]() -> std::string_view {
            if (attached)
                return *attached;
            if (i + 1 >= args.size())
                throw UsageError{"option '" + std::string(name) + "' requires an argument"};
            return args[++i];
        };

        const OptionInfo* const option = FindOption(name);
        if (!option)
            throw UsageError{"unknown option '" + std::string(name) + "'"};
        // This also means short options cannot be bundled: "-rh" is read as "-r" with the value
        // "h" and refused here. "--reverse=" is refused too, since its value is present though
        // empty.
        if (option->value.empty() && attached)
            throw UsageError{"option '" + std::string(name) + "' takes no argument"};
        if (lineOption.empty() && option->shapesLines)
            lineOption = name;
        const std::string_view text = option->value.empty() ? std::string_view() : value();
        // There is no default case: a row added to the table without a case here would be accepted
        // and change nothing.
        switch (option->id) {
            case OptionId::PerLine: {
                std::uint64_t n = 0;
                // The range is checked on the 64-bit number before it is narrowed below, so
                // 2147483648 is an error and does not wrap to a negative count.
                if (orvant::ParseCount(text, false, n) != orvant::NumberError::None || n < 1 || n > INT32_MAX)
                    throw UsageError{"values per line must be a number from 1 to 2147483647, not '" +
                                     std::string(text) + "'"};
                options.perLine = static_cast<std::int32_t>(n);
                break;
            }
            case OptionId::Output:
                if (text.empty())
                    throw UsageError{"the output file name is empty"};
                // "-" undoes an earlier -o, so "-o a.inc -o -" writes to standard output, and
                // --depfile is then refused for want of an output file.
                if (text == "-")
                    options.output.reset();
                else
                    options.output = std::string(text);
                break;
            case OptionId::Skip:
            case OptionId::Length: {
                const bool isSkip = option->id == OptionId::Skip;
                // The parser stores the number through its last parameter and returns a message,
                // which is empty on success. ParseAlignment below is used in the same way.
                if (std::string error =
                        orvant::ParseRangeNumber(isSkip ? orvant::RangeField::Offset : orvant::RangeField::Length, text,
                                                 isSkip ? options.skip : options.length);
                    !error.empty())
                    throw UsageError{std::move(error)};
                break;
            }
            case OptionId::Syntax:
                // A null syntax means that none was given. That differs from naming the first one:
                // the reading checks below treat the two cases differently.
                options.format.syntax = orvant::FindSyntax(text);
                if (!options.format.syntax) {
                    std::string names;
                    for (const orvant::Syntax& syntax : orvant::Syntaxes())
                        names += (names.empty() ? "" : ", ") + std::string(syntax.name);
                    throw UsageError{"unknown syntax '" + std::string(text) + "'; the syntaxes are " + names};
                }
                break;
            case OptionId::Width:
                if (text != "1" && text != "2" && text != "4")
                    throw UsageError{"the width of values must be 1, 2 or 4 bytes, not '" + std::string(text) + "'"};
                // The test above leaves only the one-character texts "1", "2" and "4", so the
                // digit's distance from '0' is the width.
                options.format.width = text[0] - '0';
                break;
            case OptionId::BigEndian:
            case OptionId::LittleEndian:
                options.format.endian =
                    option->id == OptionId::BigEndian ? orvant::Endian::Big : orvant::Endian::Little;
                break;
            case OptionId::Base: {
                const std::optional<orvant::Base> base = orvant::FindBase(text);
                if (!base)
                    throw UsageError{"the base must be " + BaseNamesText() + ", not '" + std::string(text) + "'"};
                options.format.base = *base;
                break;
            }
            case OptionId::Lower:
                options.format.lowerCase = true;
                break;
            case OptionId::Offsets:
                options.format.offsets = true;
                break;
            case OptionId::Label:
                options.label = std::string(text);
                break;
            case OptionId::Names:
                fileNames = true;
                break;
            case OptionId::Prefix:
                prefix = std::string(text);
                break;
            case OptionId::Export:
                options.placement.exported = true;
                break;
            case OptionId::Section:
                // An empty section name stands for no section in the options, as CommandArguments
                // relies on, so it cannot be accepted as a name.
                if (text.empty())
                    throw UsageError{"the section's name is empty"};
                options.placement.section = std::string(text);
                break;
            case OptionId::Align:
                if (std::string error = orvant::ParseAlignment(text, options.placement.align); !error.empty())
                    throw UsageError{std::move(error)};
                break;
            case OptionId::Nul:
                options.placement.nul = true;
                break;
            case OptionId::Split: {
                std::uint64_t n = 0;
                // 0 is refused because a split of 0 means no split in the rest of the code.
                if (orvant::ParseCount(text, true, n) != orvant::NumberError::None || n < 1)
                    throw UsageError{"the split must be a number of bytes from 1 to " + std::to_string(UINT64_MAX) +
                                     ", not '" + std::string(text) + "'"};
                options.placement.split = n;
                break;
            }
            case OptionId::Header:
                if (text.empty())
                    throw UsageError{"the header file name is empty"};
                options.header = std::string(text);
                break;
            case OptionId::Depfile:
                if (text.empty())
                    throw UsageError{"the depfile name is empty"};
                options.depfile = std::string(text);
                break;
            case OptionId::Reverse:
                options.reverse = true;
                break;
            case OptionId::Target:
                options.target = orvant::FindGasTarget(text);
                if (!options.target) {
                    std::string names;
                    for (const orvant::GasTarget& target : orvant::kGasTargets)
                        names += (names.empty() ? "" : ", ") + std::string(target.name);
                    throw UsageError{"unknown target '" + std::string(text) + "'; the targets are " + names};
                }
                break;
            case OptionId::Crlf:
            case OptionId::Lf:
                options.crlf = option->id == OptionId::Crlf;
                break;
            // This option and the two after it end the parsing at once: what follows is not read
            // and no combination is checked. "--help --bogus" shows the help, but "--bogus --help"
            // is an error.
            case OptionId::ListSyntaxes:
                command.action = Action::ListSyntaxes;
                return command;
            case OptionId::Help:
                command.action = Action::ShowHelp;
                return command;
            case OptionId::Version:
                command.action = Action::ShowVersion;
                return command;
        }
    }
    // From here on the checks concern combinations, and need every option to have been read. The
    // name is compared only once the syntax is known to be non-null.
    if (options.target && !(options.reverse && options.format.syntax && options.format.syntax->name == "gas"))
        throw UsageError{"option '--target' only applies to reading GNU as lines: -r --syntax gas --target NAME"};
    // "-r -n 8" fails here and names "-n", and so does "-n 8 -r".
    if (options.reverse && !lineOption.empty())
        throw UsageError{"option '" + std::string(lineOption) + "' only applies to writing lines, not to --reverse"};
    if (options.depfile && !options.output)
        throw UsageError{"option '--depfile' writes a rule for the output file: give -o FILE"};
    if (options.reverse && options.inputs.size() > 1)
        throw UsageError{"--reverse reads one file, not " + std::to_string(options.inputs.size())};
    // What the syntax's assemblers take, known once every option is read.
    const orvant::Syntax& syntax = options.format.syntax ? *options.format.syntax : orvant::Syntaxes().front();
    if (options.reverse) {
        // The syntax and the byte order say how to read directives; a row
        // of one order cannot be told another.
        if (std::string error = orvant::OrderError(syntax, options.format.endian);
            options.format.syntax && !error.empty())
            throw UsageError{std::move(error)};
        // Reading ends here: labels stay unset and the rules for written lines below are not
        // applied.
        return command;
    }
    // The labels: --label's for one file, or each file's name.
    const bool named = fileNames || prefix || options.inputs.size() > 1 ||
                       (!options.label && (options.placement.exported || options.placement.split > 0));
    // Both checks on --label come before the labels are chosen. Past them, --label means a single
    // input without --names or --prefix, so one label is enough.
    if (options.label && options.inputs.size() > 1)
        throw UsageError{"option '--label' names one file's data; several files are each named after their file (" +
                         Listed(options.inputs) + ")"};
    if (options.label && (fileNames || prefix))
        throw UsageError{std::string("option '--label' names the data itself; '") +
                         (fileNames ? "--names" : "--prefix") + "' names it after its file"};
    if (options.label) {
        options.labels = {*options.label};
    } else if (named) {
        std::vector<std::string> baseNames;
        for (const std::string& input : options.inputs) {
            // Reached also when "-" is one of several files, or is the only input with --export or
            // --split and no --label.
            if (input == "-")
                throw UsageError{"standard input has no name to label its data with: give --label, or a file"};
            baseNames.emplace_back(orvant::FileNameOf(input));
        }
        if (std::string error = orvant::FileLabels(syntax, baseNames, prefix.value_or(""), options.labels);
            !error.empty())
            throw UsageError{std::move(error)};
    }
    // Must come after the labels are settled, since its last argument says whether there are any.
    if (std::string error = orvant::WritingError(options.format, options.perLine, options.label, options.placement,
                                                 !options.labels.empty());
        !error.empty())
        throw UsageError{std::move(error)};
    // Tests the syntax in effect, so --export without a --syntax is judged by the first syntax of
    // the list.
    if (options.header && !(options.placement.exported && syntax.declarations))
        throw UsageError{"option '--header' declares exported data of C: give --syntax c --export"};
    return command;
}

namespace {

const OptionInfo& InfoOf(OptionId id) {
    for (const OptionInfo& option : OptionTable())
        if (option.id == id)
            return option;
    // This is a logic_error and not a UsageError: it means that an OptionId has no row in the
    // table, which no user input can cause.
    throw std::logic_error("an option missing from the table");
}

// How an option is written: "-n" where it has a short name, else "--name".
std::string Spelled(OptionId id) {
    // PerLine gives "-n", and Syntax, whose short name is 0, gives "--syntax".
    const OptionInfo& option = InfoOf(id);
    return option.shortName ? std::string{'-', option.shortName} : "--" + std::string(option.longName);
}

std::string_view BaseName(orvant::Base base) {
    for (const orvant::BaseName& entry : orvant::kBaseNames)
        if (entry.base == base)
            return entry.name;
    // Reached only if a Base is missing from kBaseNames.
    return "hex";
}

}  // namespace

// Gives arguments for the settings that differ from the defaults, in the order of the table and
// not in the order the user typed them, followed by the input files. With sayLineEnd the line
// ending is stated even where it is the platform's default. The arguments are unquoted;
// CommandLine quotes them.
std::vector<std::string> CommandArguments(const Options& options, bool sayLineEnd) {
    const orvant::Syntax& first = orvant::Syntaxes().front();
    std::vector<std::string> args;
    // A value goes in as an argument of its own after the option. ParseArguments takes that
    // argument as it is, so a value that starts with "-" is still read as a value.
    const auto add = [&](OptionId id, std::optional<std::string> value = std::nullopt) {
        args.push_back(Spelled(id));
        if (value)
            args.push_back(std::move(*value));
    };
    for (const OptionInfo& option : OptionTable()) {
        switch (option.id) {
            case OptionId::PerLine:
                if (options.perLine != 16)
                    add(option.id, std::to_string(options.perLine));
                break;
            case OptionId::Syntax:
                // No syntax and the first syntax mean the same for writing, so neither is stated.
                if (options.format.syntax && options.format.syntax != &first)
                    add(option.id, std::string(options.format.syntax->name));
                break;
            case OptionId::Width:
                if (options.format.width != 1)
                    add(option.id, std::to_string(options.format.width));
                break;
            case OptionId::BigEndian:
                if (options.format.endian == orvant::Endian::Big)
                    add(option.id);
                break;
            case OptionId::LittleEndian:
                if (options.format.endian == orvant::Endian::Little)
                    add(option.id);
                break;
            case OptionId::Base:
                if (options.format.base != orvant::Base::Hex)
                    add(option.id, std::string(BaseName(options.format.base)));
                break;
            case OptionId::Lower:
                if (options.format.lowerCase)
                    add(option.id);
                break;
            case OptionId::Label:
                // Only a name given with --label is repeated here, not those in options.labels
                // that were made from file names.
                if (options.label)
                    add(option.id, *options.label);
                break;
            case OptionId::Offsets:
                if (options.format.offsets)
                    add(option.id);
                break;
            case OptionId::Export:
                if (options.placement.exported)
                    add(option.id);
                break;
            case OptionId::Section:
                if (!options.placement.section.empty())
                    add(option.id, options.placement.section);
                break;
            case OptionId::Align:
                // An alignment of 1 places no demand on the address, so it is left out like an
                // unset one.
                if (options.placement.align > 1)
                    add(option.id, std::to_string(options.placement.align));
                break;
            case OptionId::Nul:
                if (options.placement.nul)
                    add(option.id);
                break;
            case OptionId::Split:
                if (options.placement.split > 0)
                    add(option.id, std::to_string(options.placement.split));
                break;
            case OptionId::Skip:
                // Numbers come out in decimal however they were typed: "-s 0x10" returns as "-s
                // 16".
                if (options.skip > 0)
                    add(option.id, std::to_string(options.skip));
                break;
            case OptionId::Length:
                // The largest 64-bit number stands for no limit.
                if (options.length != UINT64_MAX)
                    add(option.id, std::to_string(options.length));
                break;
            case OptionId::Crlf:
            case OptionId::Lf:
                // Both rows of the table come through here, and the last comparison lets just one
                // of them add itself. With sayLineEnd set and crlf false, the Crlf row compares
                // false with true and adds nothing, and the Lf row compares false with false and
                // adds "--lf".
                if ((sayLineEnd || options.crlf != kCrlfByDefault) && options.crlf == (option.id == OptionId::Crlf))
                    add(option.id);
                break;
            default:  // what writes no lines, or only names other files
                break;
        }
    }
    // "--" is needed only when a file name such as "-x.bin" would be read as an option. A lone "-"
    // has size 1 and is excluded, since the parser takes it as a file anyway.
    const bool optionLike = std::any_of(options.inputs.begin(), options.inputs.end(), [](const std::string& input) {
        return input.size() > 1 && input.front() == '-';
    });
    if (optionLike)
        args.emplace_back("--");
    args.insert(args.end(), options.inputs.begin(), options.inputs.end());
    return args;
}

namespace {

std::string PosixQuoted(std::string_view arg) {
    // Only characters in this list go unquoted; whatever else occurs, including bytes outside
    // ASCII, gets the argument quoted. An empty argument must be quoted as well, or it would
    // vanish from the line.
    const bool plain = !arg.empty() && std::all_of(arg.begin(), arg.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               std::string_view("_-./:=@%+,").find(c) != std::string_view::npos;
    });
    if (plain)
        return std::string(arg);
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// As the C runtime splits a command line: inside quotes, backslashes are
// themselves but before a quote, where each pair stands for one and an odd
// one makes the quote a character. cmd leaves what is quoted alone but %.
std::string CmdQuoted(std::string_view arg) {
    // A backslash alone does not call for quotes, as it is special only before a double quote:
    // C:\data\a.bin stays as it is. An empty argument is written as "".
    const bool plain = !arg.empty() && arg.find_first_of(" \t\"&|<>^()%!;,=") == std::string_view::npos;
    if (plain)
        return std::string(arg);
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows what they mean. In a\"b one is
        // pending when the quote comes, so 2 * 1 + 1 = 3 are written: the first pair is read as
        // one backslash and the third makes the quote a character. Before other characters they
        // are written unchanged.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

}  // namespace

// The program is put in as given, without quoting, so the caller must pass it in a form the shell
// can take. Each argument is quoted on its own, and a single space parts it from the one before.
std::string CommandLine(std::string_view program, const std::vector<std::string>& args, Shell shell) {
    std::string line(program);
    for (const std::string& arg : args) {
        line += ' ';
        line += shell == Shell::Posix ? PosixQuoted(arg) : CmdQuoted(arg);
    }
    return line;
}

}  // namespace bin2db
