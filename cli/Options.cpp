#include "cli/Options.h"

#include <algorithm>
#include <charconv>

#include "Version.h"

namespace bin2db {
namespace {

constexpr std::string_view kHelp =
    "Usage: bin2db [OPTIONS] [FILE]\n"
    "  or:  bin2db -r [-o OUTPUT] [-s OFFSET] [-l LEN] [FILE]\n"
    "Write the bytes of FILE as assembler \"db\" lines, N bytes to a line:\n"
    "\t\tdb\t $4D, $5A, $90\n"
    "or, with -r, read such lines in any syntax and write their bytes.\n"
    "With no FILE, or when FILE is -, read standard input.\n"
    "\n"
    "  -n, --per-line N     bytes per line, 1 to 2147483647 (default 16)\n"
    "      --syntax NAME    the assembler syntax of the lines (default db);\n"
    "                       --list-syntaxes shows them\n"
    "      --base BASE      hex (the default), dec or bin literals\n"
    "      --lower          lower-case hexadecimal digits\n"
    "      --label NAME     a label NAME before the data, and a symbol NAME_size\n"
    "                       after it that holds the number of bytes\n"
    "      --offsets        end each line with a comment holding the offset of\n"
    "                       its first byte\n"
    "  -o, --output FILE    write to FILE, replacing it only when all went well;\n"
    "                       - is standard output\n"
    "  -s, --skip OFFSET    start at byte OFFSET of the input\n"
    "  -l, --length LEN     convert at most LEN bytes\n"
    "  -r, --reverse        read data lines and write the bytes they hold:\n"
    "                       db defb byte .byte .byt .db !byte !by !8 dc.b,\n"
    "                       literals $4D 0x4D 4Dh &4D 77 %01001101 0b01001101\n"
    "                       01001101b and \"strings\"; labels, equates and\n"
    "                       comments are skipped. -s and -l count the bytes\n"
    "                       written\n"
#ifdef _WIN32
    "      --crlf           end lines with CR LF (the default here)\n"
    "      --lf             end lines with LF\n"
#else
    "      --crlf           end lines with CR LF\n"
    "      --lf             end lines with LF (the default here)\n"
#endif
    "      --list-syntaxes  list the syntaxes, each with its assemblers, and exit\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "OFFSET and LEN are decimal, or hexadecimal after 0x.\n"
    "Exit status: 0 on success, 1 on an input or output error, 2 on a usage error.\n";

// The options that shape the lines written, which --reverse reads in any
// shape.
constexpr std::string_view kLineOptions[] = {"-n",      "--per-line", "--syntax", "--base", "--lower",
                                             "--offsets", "--label",   "--crlf",   "--lf"};

enum class NumberError { None, NotANumber, TooLarge };

// Digits only, in base 10, or base 16 after "0x" when `allowHex`.
NumberError ParseCount(std::string_view text, bool allowHex, std::uint64_t& value) {
    int base = 10;
    if (allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // from_chars would take a leading minus; only digits are numbers here.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return NumberError::NotANumber;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (end != text.data() + text.size() || ec == std::errc::invalid_argument)
        return NumberError::NotANumber;
    if (ec == std::errc::result_out_of_range)
        return NumberError::TooLarge;
    return NumberError::None;
}

}  // namespace

std::string_view HelpText() { return kHelp; }

std::string VersionText() { return "bin2db (Orvant konverter) " ORVANT_VERSION "\n"; }

std::string SyntaxListText() {
    std::string text;
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        std::string name(syntax.name);
        name.resize(std::max<std::size_t>(name.size() + 2, 8), ' ');
        text += name;
        text += syntax.description;
        text += '\n';
    }
    return text;
}

Command ParseArguments(std::span<const std::string_view> args) {
    Command command;
    Options& options = command.options;
    options.crlf = kCrlfByDefault;
    bool haveFile = false;
    bool optionsEnded = false;
    std::string_view lineOption;  // the first option that shapes written lines
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg == "-" || arg.size() < 2 || arg[0] != '-') {
            if (haveFile)
                throw UsageError{"extra operand '" + std::string(arg) + "'"};
            options.input = std::string(arg);
            haveFile = true;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Split "--name=value" and "-nVALUE".
        std::string_view name = arg;
        std::optional<std::string_view> attached;
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                attached = arg.substr(eq + 1);
            }
        } else if (arg.size() > 2) {
            name = arg.substr(0, 2);
            attached = arg.substr(2);
        }
        const auto value = [&]() -> std::string_view {
            if (attached)
                return *attached;
            if (i + 1 >= args.size())
                throw UsageError{"option '" + std::string(name) + "' requires an argument"};
            return args[++i];
        };
        const auto noValue = [&] {
            if (attached)
                throw UsageError{"option '" + std::string(name) + "' takes no argument"};
        };

        if (lineOption.empty() && std::ranges::find(kLineOptions, name) != std::end(kLineOptions))
            lineOption = name;
        if (name == "-n" || name == "--per-line") {
            const std::string_view text = value();
            std::uint64_t n = 0;
            if (ParseCount(text, false, n) != NumberError::None || n < 1 || n > INT32_MAX)
                throw UsageError{"bytes per line must be a number from 1 to 2147483647, not '" + std::string(text) +
                                 "'"};
            options.perLine = static_cast<std::int32_t>(n);
        } else if (name == "-o" || name == "--output") {
            const std::string_view text = value();
            if (text.empty())
                throw UsageError{"the output file name is empty"};
            if (text == "-")
                options.output.reset();
            else
                options.output = std::string(text);
        } else if (name == "-s" || name == "--skip" || name == "-l" || name == "--length") {
            const std::string_view text = value();
            const bool isSkip = name == "-s" || name == "--skip";
            const std::string what = isSkip ? "offset" : "length";
            std::uint64_t count = 0;
            switch (ParseCount(text, true, count)) {
                case NumberError::None:
                    break;
                case NumberError::NotANumber:
                    throw UsageError{what + " must be a decimal or 0x hexadecimal number, not '" + std::string(text) +
                                     "'"};
                case NumberError::TooLarge:
                    throw UsageError{what + " '" + std::string(text) + "' is too large; the largest is " +
                                     std::to_string(UINT64_MAX)};
            }
            (isSkip ? options.skip : options.length) = count;
        } else if (name == "--syntax") {
            const std::string_view text = value();
            options.format.syntax = orvant::FindSyntax(text);
            if (!options.format.syntax) {
                std::string names;
                for (const orvant::Syntax& syntax : orvant::Syntaxes())
                    names += (names.empty() ? "" : ", ") + std::string(syntax.name);
                throw UsageError{"unknown syntax '" + std::string(text) + "'; the syntaxes are " + names};
            }
        } else if (name == "--base") {
            const std::string_view text = value();
            if (text == "hex")
                options.format.base = orvant::Base::Hex;
            else if (text == "dec")
                options.format.base = orvant::Base::Dec;
            else if (text == "bin")
                options.format.base = orvant::Base::Bin;
            else
                throw UsageError{"the base must be hex, dec or bin, not '" + std::string(text) + "'"};
        } else if (name == "--lower") {
            noValue();
            options.format.lowerCase = true;
        } else if (name == "--offsets") {
            noValue();
            options.format.offsets = true;
        } else if (name == "--label") {
            const std::string_view text = value();
            if (!orvant::IsIdentifier(text))
                throw UsageError{"the label must be letters, digits and _, not starting with a digit, not '" +
                                 std::string(text) + "'"};
            options.label = std::string(text);
        } else if (name == "-r" || name == "--reverse") {
            noValue();
            options.reverse = true;
        } else if (name == "--list-syntaxes") {
            noValue();
            command.action = Action::ListSyntaxes;
            return command;
        } else if (name == "--crlf" || name == "--lf") {
            noValue();
            options.crlf = name == "--crlf";
        } else if (name == "-h" || name == "--help") {
            noValue();
            command.action = Action::ShowHelp;
            return command;
        } else if (name == "--version") {
            noValue();
            command.action = Action::ShowVersion;
            return command;
        } else {
            throw UsageError{"unknown option '" + std::string(name) + "'"};
        }
    }
    if (options.reverse && !lineOption.empty())
        throw UsageError{"option '" + std::string(lineOption) + "' only applies to writing lines, not to --reverse"};
    return command;
}

}  // namespace bin2db
