// bin2db's command line: what to do, and with which settings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DbDocument.h"
#include "core/DbLines.h"

namespace bin2db {

struct Options {
    std::int32_t perLine = 16;             // values per line
    orvant::LineFormat format;             // the syntax and its options; --reverse reads its syntax and order
    std::optional<std::string> label;      // --label: a label before the one file's data
    std::vector<std::string> inputs{"-"};  // the files, in order; "-" is standard input
    // The label of each file's data: --label's, or each named after its
    // file (with several files, --names, --prefix, --export or --split);
    // empty for one file's unlabelled lines.
    std::vector<std::string> labels;
    orvant::Placement placement;         // --export, --section, --align, --nul, --split
    std::optional<std::string> header;   // --header: a header of C that declares the exported data
    std::optional<std::string> depfile;  // --depfile: a rule of Make, OUTPUT: INPUT...
    std::optional<std::string> output;   // none is standard output
    std::uint64_t skip = 0;
    std::uint64_t length = UINT64_MAX;  // at most this many bytes
    bool crlf = false;                  // CR LF line ends instead of LF
    // Read data lines and write their bytes; skip and length then count
    // the bytes written.
    bool reverse = false;
    // With --reverse and the gas syntax: the target whose comments are read.
    const orvant::GasTarget* target = nullptr;
};

enum class Action { Run, ShowHelp, ShowVersion, ListSyntaxes };

// Every option, declared once in OptionTable(): the parser, --help, the
// options that --reverse refuses, the shells' completions and the tests
// all read that table.
enum class OptionId {
    PerLine,
    Syntax,
    Width,
    BigEndian,
    LittleEndian,
    Base,
    Lower,
    Label,
    Names,
    Prefix,
    Offsets,
    Export,
    Section,
    Align,
    Nul,
    Split,
    Header,
    Output,
    Depfile,
    Skip,
    Length,
    Reverse,
    Target,
    Crlf,
    Lf,
    ListSyntaxes,
    Help,
    Version,
};

// What an option's value is, for the shells' completions.
enum class ValueKind { None, Number, File, Syntax, Base, Width, Name, Target };

struct OptionInfo {
    OptionId id;
    char shortName;             // '\0' when it has none
    std::string_view longName;  // without its "--"
    std::string_view value;     // the value's name in --help; empty when it takes none
    ValueKind kind;
    bool shapesLines;          // shapes the lines written: --reverse refuses it
    bool exits;                // prints something and ends the run, whatever else is given
    std::string_view help;     // --help's text; a line break starts an indented line
    std::string_view summary;  // one short line, for the shells
};

// Every option, in the order --help lists them.
std::span<const OptionInfo> OptionTable();

struct Command {
    Action action = Action::Run;
    Options options;
};

// A command line that cannot be followed; the message names the problem.
struct UsageError {
    std::string message;
};

// Lines end in CR LF by default where that is the system's convention.
#ifdef _WIN32
inline constexpr bool kCrlfByDefault = true;
#else
inline constexpr bool kCrlfByDefault = false;
#endif

// Reads the arguments that follow the program name. Throws UsageError.
Command ParseArguments(std::span<const std::string_view> args);

// The arguments, after the program's name, of a run that writes the lines
// `options` asks for: each option as the table spells it (its short name
// where it has one), in the table's order, those at their defaults left
// out; then the files, after "--" when one of them would read as an
// option. The labels follow from the files and --label, as the parse makes
// them; the line ends are said when `sayLineEnd` or when they are not the
// default.
std::vector<std::string> CommandArguments(const Options& options, bool sayLineEnd = false);

// The shells a command line is written for.
enum class Shell {
    Posix,  // sh, bash: '...' around what needs it
    Cmd,    // Windows' cmd, whose programs split the line as the C runtime does
};
// `program` and `args` as one line that `shell` runs with those arguments.
// cmd cannot quote a "%" that names a variable of the environment: such a
// name stays as it is.
std::string CommandLine(std::string_view program, const std::vector<std::string>& args, Shell shell);

// The text of --help, of --version and of --list-syntaxes.
std::string HelpText();
std::string VersionText();
std::string SyntaxListText();

}  // namespace bin2db
