// Writes bin2db's completion script for bash, zsh or fish from its option
// table, at build time, so that every option the program takes is offered
// and none that it does not.
//
// Usage: bin2db_completions bash|zsh|fish > FILE
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/Options.h"
#include "core/Syntax.h"

namespace {

using bin2db::OptionInfo;
using bin2db::ValueKind;

// Appends `word` to a list, after `separator` unless the list is empty.
// (Appending, rather than "a" + b, also keeps GCC 12 from a false warning.)
void Join(std::string& list, std::string_view word, std::string_view separator = " ") {
    // Testing the list and not the word lets a caller start from an empty string and join in a
    // loop, with no case for the first entry.
    if (!list.empty())
        list += separator;
    list += word;
}

// The values offered for an option's value, separated by spaces; empty
// when any text goes (a number, a name) or the shell completes files.
std::string Choices(ValueKind kind) {
    // Kinds have one value each, so one of these blocks at most fills the list. Callers test for
    // File before they call, then take an empty result to mean free text or no value at all.
    std::string words;
    if (kind == ValueKind::Syntax)
        for (const orvant::Syntax& syntax : orvant::Syntaxes())
            Join(words, syntax.name);
    if (kind == ValueKind::Base)
        for (const orvant::BaseName& base : orvant::kBaseNames)
            Join(words, base.name);
    // These widths are spelled out here and again in ParseArguments, which accepts just these
    // three; a new width has to go into both.
    if (kind == ValueKind::Width)
        words = "1 2 4";
    if (kind == ValueKind::Target)
        for (const orvant::GasTarget& target : orvant::kGasTargets)
            Join(words, target.name);
    return words;
}

// The braces build a two-character string, such as "-n". With a shortName of 0 the second
// character would be a NUL, so callers check for that first.
std::string ShortName(const OptionInfo& option) { return {'-', option.shortName}; }
std::string LongName(const OptionInfo& option) { return "--" + std::string(option.longName); }

// "-n|--per-line", or "--syntax"; `separator` between the two names.
std::string Names(const OptionInfo& option, std::string_view separator) {
    // Without a short name the list starts empty, so Join adds no separator before the long name.
    std::string names = option.shortName ? ShortName(option) : "";
    Join(names, LongName(option), separator);
    return names;
}

std::string Bash() {
    std::string script =
        "# bash completion for bin2db, made from its option table\n"
        "_bin2db() {\n"
        "    local cur prev\n"
        "    cur=${COMP_WORDS[COMP_CWORD]}\n"
        "    prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    case $prev in\n";
    // `anyText` gathers the case patterns of options whose value cannot be listed, to share one
    // arm after the loop. `every` gathers the words offered once the current word starts with a
    // dash.
    std::string anyText, every;
    for (const OptionInfo& option : bin2db::OptionTable()) {
        Join(every, Names(option, " "));
        // File is tested first because Choices gives nothing for it, and the last branch would
        // then count it as free text.
        if (option.kind == ValueKind::File) {
            script += "        " + Names(option, "|") +
                      ")\n"
                      "            COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                      "            compopt -o filenames 2>/dev/null\n"
                      "            return ;;\n";
        } else if (const std::string choices = Choices(option.kind); !choices.empty()) {
            // For the width this writes the arm "-w|--width)" that offers '1 2 4'.
            script += "        " + Names(option, "|") + ")\n            COMPREPLY=($(compgen -W '" + choices +
                      "' -- \"$cur\"))\n            return ;;\n";
        } else if (option.kind != ValueKind::None) {
            Join(anyText, Names(option, "|"), "|");
        }
    }
    // Without the test, an empty pattern would leave a lone ")" in the case, which bash rejects.
    // The arm returns without candidates, so no file names are offered where a number belongs.
    if (!anyText.empty())
        script += "        " + anyText + ")\n            return ;;  # a number or a name\n";
    script +=
        "    esac\n"
        "    if [[ $cur == -* ]]; then\n"
        "        COMPREPLY=($(compgen -W '" +
        every +
        "' -- \"$cur\"))\n"
        "    else\n"
        "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
        "        compopt -o filenames 2>/dev/null\n"
        "    fi\n"
        "}\n"
        "complete -F _bin2db bin2db\n";
    return script;
}

std::string Zsh() {
    // Collected in a pass of its own because --reverse needs the whole list, and --crlf and --lf
    // come after it in the table.
    std::string lineOptions;
    for (const OptionInfo& option : bin2db::OptionTable())
        if (option.shapesLines)
            Join(lineOptions, Names(option, " "));
    std::string script =
        "#compdef bin2db\n"
        "# zsh completion for bin2db, made from its option table\n"
        "\n"
        "_arguments -s \\\n";
    for (const OptionInfo& option : bin2db::OptionTable()) {
        // What the option excludes: itself, or everything for one that ends
        // the run; --reverse excludes the options that shape lines.
        std::string excluded = option.exits ? "- *" : Names(option, " ");
        // ParseArguments refuses these options beside --reverse, so they are no longer offered
        // once it is typed.
        if (option.id == bin2db::OptionId::Reverse)
            Join(excluded, lineOptions);
        const bool value = option.kind != ValueKind::None;
        std::string names;
        // The braces stay outside the quotes so that zsh expands them into one spec for each name.
        // "+" and "=" let the value follow in the same word or the next, as ParseArguments takes
        // it.
        if (option.shortName) {
            names += '{';
            names += ShortName(option);
            names += value ? "+," : ",";
            names += LongName(option);
            names += value ? "=}" : "}";
        } else {
            names += LongName(option);
            names += value ? "=" : "";
        }
        // A value of free text keeps an empty action after the second colon, so zsh can name the
        // value but has nothing to offer.
        std::string action;
        if (value) {
            action += ':';
            action += option.value;
            action += ':';
            if (option.kind == ValueKind::File) {
                action += "_files";
            } else if (const std::string choices = Choices(option.kind); !choices.empty()) {
                action += '(';
                action += choices;
                action += ')';
            }
        }
        // The width becomes '(-w --width)'{-w+,--width=}'[bytes per value (1, 2 or 4)]:BYTES:(1 2
        // 4)'.
        script += "  '(" + excluded + ")'" + names + "'[" + std::string(option.summary) + "]" + action + "' \\\n";
    }
    // The operand comes last and has no trailing backslash, which ends the command that each line
    // before it continues.
    script += "  '1:input file:_files'\n";
    return script;
}

std::string Fish() {
    std::string script = "# fish completion for bin2db, made from its option table\n";
    for (const OptionInfo& option : bin2db::OptionTable()) {
        // Each option gets its own command. "-r -F" asks for a value and offers files, "-x" asks
        // for one without files, and an option without a value gets neither.
        std::string line = "complete -c bin2db";
        if (option.shortName)
            line += std::string(" -s ") + option.shortName;
        line += " -l " + std::string(option.longName);
        if (option.kind == ValueKind::File)
            line += " -r -F";
        else if (const std::string choices = Choices(option.kind); !choices.empty())
            line += " -x -a '" + choices + "'";
        else if (option.kind != ValueKind::None)
            line += " -x";
        line += " -d '" + std::string(option.summary) + "'\n";
        script += line;
    }
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    // The summaries go between single quotes, and into zsh's [...] too.
    for (const OptionInfo& option : bin2db::OptionTable()) {
        // The check runs before any output, so a bad summary leaves no half-written script. A
        // single quote would end the shell string early, and "]" would close zsh's description.
        if (std::string_view(option.summary).find_first_of("'[]:\\") != std::string_view::npos) {
            // The name is a string_view, which need not end in a NUL, so its length is passed
            // along.
            std::fprintf(stderr, "bin2db_completions: the summary of --%.*s has a character a shell would read\n",
                         static_cast<int>(option.longName.size()), option.longName.data());
            return 1;
        }
    }
    // A missing or an extra argument gives an empty name, which matches no shell and ends in the
    // usage message.
    const std::string_view shell = argc == 2 ? argv[1] : "";
    std::string script;
    if (shell == "bash")
        script = Bash();
    else if (shell == "zsh")
        script = Zsh();
    else if (shell == "fish")
        script = Fish();
    else {
        std::fputs("usage: bin2db_completions bash|zsh|fish\n", stderr);
        return 2;
    }
    // The flush counts too, since a full disk may show only when the buffered text is really
    // written.
    return std::fwrite(script.data(), 1, script.size(), stdout) == script.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
