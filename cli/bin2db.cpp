// bin2db: writes the bytes of a file as assembler data lines, "db" lines
// or another syntax's, and with --reverse reads such lines back into bytes.
//
// Streams in constant memory both ways: reads large blocks, turns them into
// one output buffer with the shared engine and writes that buffer whole.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/Choices.h"
#include "core/DbDocument.h"
#include "core/DbLines.h"
#include "core/DbReader.h"
#include "sys/ErrorText.h"
#include "sys/FileHandle.h"
#include "sys/InputFile.h"
#include "cli/Options.h"
#include "sys/OutputFile.h"
#include "sys/Path.h"
#include "text/Utf16.h"

namespace {

using bin2db::Options;

constexpr std::size_t kInputBlock = 256 * 1024;

// The reader of the output has gone: the run ends quietly and successfully,
// as commands in a pipeline do.
struct BrokenPipe {};

// How messages quote an input: "FILE", or standard input.
std::string QuotedInputName(const std::string& input) {
    return input == "-" ? std::string(orvant::kStandardInputName) : '"' + input + '"';
}

// A read error, named after the input it concerns.
[[noreturn]] void FailReading(const std::string& input, const orvant::ReadError& e) {
    if (input == "-")
        throw orvant::StandardInputError(e.Error());
    throw orvant::FileError(orvant::FileAction::Read, input, e.Error());
}

// Formats the inputs onto `out`, one after another, each from its start
// past options.skip and at most options.length of its bytes; one at a
// time, each in constant memory. Returns the document's labels. Throws
// ReadError from `out`'s side as WriteError, the inputs' errors named after
// them, and Exception for a start past the end of an input.
std::vector<std::string> Convert(orvant::NativeHandle out, const Options& options) {
    orvant::EnlargePipe(out, 1 << 20);
    orvant::DbDocumentWriter document(options.perLine, options.crlf ? "\r\n" : "\n", options.format, options.labels,
                                      options.placement);
    std::vector<std::uint8_t> input(kInputBlock);
    std::vector<char> text(std::max(document.MaxTextSize(kInputBlock), document.MaxEndSize()));

    for (const std::string& name : options.inputs) {
        orvant::FileHandle opened;
        orvant::NativeHandle in = orvant::StandardInput();
        if (name != "-") {
            opened = orvant::OpenStream(name);
            in = opened.Get();
        }
        try {
            if (const std::uint64_t skipped = orvant::SkipInput(in, options.skip, input); skipped < options.skip)
                throw orvant::Exception(orvant::OffsetPastEndError(QuotedInputName(name), options.skip, skipped));
            std::uint64_t left = options.length;
            while (left > 0) {
                const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, input.size()));
                const std::size_t got = orvant::ReadSome(in, input.data(), want);
                if (got == 0)
                    break;
                left -= got;
                char* const end = document.Write({input.data(), got}, text.data());
                orvant::WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
            }
        } catch (const orvant::ReadError& e) {
            FailReading(name, e);
        }
        char* const end = document.EndFile(text.data());
        orvant::WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
    }
    char* const end = document.End(text.data());
    orvant::WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
    return document.Written();
}

// Reads data lines from `in` and writes their bytes onto `out`, past the
// first options.skip of them and at most options.length. Returns false when
// there was text but no data in it. Throws ReadError, WriteError and
// DataLineError.
bool Reverse(orvant::NativeHandle in, orvant::NativeHandle out, const Options& options) {
    orvant::EnlargePipe(out, 1 << 20);
    // The reader pulls the input as it needs it, and hands on the bytes
    // past the first options.skip, up to options.length.
    class Input final : public orvant::TextSource {
    public:
        explicit Input(orvant::NativeHandle handle) : handle_(handle) {}
        std::size_t Read(char* to, std::size_t room) override {
            const std::size_t got = orvant::ReadSome(handle_, to, room);
            seen |= got != 0;
            return got;
        }
        bool seen = false;

    private:
        orvant::NativeHandle handle_;
    };
    class Output final : public orvant::ByteSink {
    public:
        Output(orvant::NativeHandle handle, std::uint64_t skip, std::uint64_t length)
            : handle_(handle), skip_(skip), left_(length) {}
        bool Write(const std::uint8_t* bytes, std::size_t size) override {
            seen |= size != 0;
            const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, size));
            skip_ -= skipped;
            const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(left_, size - skipped));
            orvant::WriteAll(handle_, bytes + skipped, take);
            left_ -= take;
            return left_ > 0;
        }
        bool seen = false;

    private:
        orvant::NativeHandle handle_;
        std::uint64_t skip_;
        std::uint64_t left_;
    };
    if (options.length == 0)
        return true;
    Input input(in);
    Output output(out, options.skip, options.length);
    orvant::DbLineReader reader(
        input, output, {.syntax = options.format.syntax, .endian = options.format.endian, .target = options.target});
    // The lines past those that hold the bytes wanted are not read: what
    // they hold, data or not, changes nothing.
    reader.StopAfter(options.skip > UINT64_MAX - options.length ? UINT64_MAX : options.skip + options.length);
    reader.Read();
    return output.seen || !input.seen;
}

// How messages name the input: the file's name, or "standard input".
std::string InputName(const std::string& input) {
    return input == "-" ? std::string(orvant::kStandardInputName) : input;
}

// Where a data line error is.
std::string PlaceOf(const std::string& input, const orvant::DataLineError& e) {
    std::string place = InputName(input);
    place += ':';
    place += std::to_string(e.Line());
    place += ':';
    place += std::to_string(e.Column());
    return place;
}

// The result of a run: whether lines held data, and the labels written.
struct Converted {
    bool found = true;
    std::vector<std::string> labels;
};

// Converts either way, with each failure named after the file it concerns.
Converted ConvertNamed(orvant::NativeHandle out, const Options& options) {
    const std::string& input = options.inputs.front();
    try {
        if (!options.reverse)
            return {true, Convert(out, options)};
        orvant::FileHandle opened;
        orvant::NativeHandle in = orvant::StandardInput();
        if (input != "-") {
            opened = orvant::OpenStream(input);
            in = opened.Get();
        }
        try {
            return {Reverse(in, out, options), {}};
        } catch (const orvant::ReadError& e) {
            FailReading(input, e);
        }
    } catch (const orvant::DataLineError& e) {
        throw orvant::Exception(PlaceOf(input, e) + ": " + e.what());
    } catch (const orvant::WriteError& e) {
        if (orvant::IsBrokenPipe(e.Error()))
            throw BrokenPipe{};
        if (!options.output)
            throw orvant::StandardOutputError(e.Error());
        throw orvant::FileError(orvant::FileAction::Write, *options.output, e.Error());
    }
}

// `name` as a rule of Make writes a file's name: a space, "#" and "\"
// before them escaped with "\", "$" doubled.
std::string MakeName(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ' ' || c == '\t' || c == '#') {
            // The backslashes before it stand for themselves only doubled.
            for (std::size_t j = i; j > 0 && name[j - 1] == '\\'; --j)
                text += '\\';
            text += '\\';
        }
        if (c == '$')
            text += '$';
        text += c;
    }
    return text;
}

// Writes `text` to the file `name`, as -o writes the output: whole or not
// at all, and not at all when the file holds it already.
void WriteFileText(const std::string& name, std::string_view text) {
    orvant::OutputFile file(name);
    try {
        orvant::WriteAll(file.Handle(), text.data(), text.size());
    } catch (const orvant::WriteError& e) {
        throw orvant::FileError(orvant::FileAction::Write, name, e.Error());
    }
    file.Commit(true);
}

void Run(const Options& options) {
    Converted converted;
    if (!options.output) {
        converted = ConvertNamed(orvant::StandardOutput(), options);
    } else {
        orvant::OutputFile output(*options.output);
        converted = ConvertNamed(output.Handle(), options);
        // A build that checks times then rebuilds nothing after it.
        output.Commit(true);
    }
    // Words without data, such as code or only equates: not an error, but
    // an empty result the user should know about.
    if (!converted.found)
        std::fprintf(stderr, "bin2db: %s: no data found\n", InputName(options.inputs.front()).c_str());
    const std::string lineEnd = options.crlf ? "\r\n" : "\n";
    if (options.header)
        WriteFileText(*options.header, orvant::HeaderText(options.format, lineEnd, converted.labels,
                                                          orvant::FileNameOf(*options.header)));
    if (options.depfile) {
        std::string rule = MakeName(*options.output) + ":";
        for (const std::string& input : options.inputs)
            if (input != "-") {
                rule += ' ';
                rule += MakeName(input);
            }
        rule += '\n';
        WriteFileText(*options.depfile, rule);
    }
}

void PrintToStandardOutput(std::string_view text) {
    try {
        orvant::WriteAll(orvant::StandardOutput(), text.data(), text.size());
    } catch (const orvant::WriteError& e) {
        if (orvant::IsBrokenPipe(e.Error()))
            throw BrokenPipe{};
        throw orvant::StandardOutputError(e.Error());
    }
}

void Fail(std::string_view message) {
    std::fprintf(stderr, "bin2db: %.*s\n", static_cast<int>(message.size()), message.data());
}

// Runs bin2db with the arguments that follow the program name, in UTF-8;
// returns the exit status.
int Main(const std::vector<std::string_view>& args) {
    try {
        const bin2db::Command command = bin2db::ParseArguments(args);
        switch (command.action) {
            case bin2db::Action::ShowHelp:
                PrintToStandardOutput(bin2db::HelpText());
                break;
            case bin2db::Action::ShowVersion:
                PrintToStandardOutput(bin2db::VersionText());
                break;
            case bin2db::Action::ListSyntaxes:
                PrintToStandardOutput(bin2db::SyntaxListText());
                break;
            case bin2db::Action::Run:
                Run(command.options);
                break;
        }
    } catch (const bin2db::UsageError& e) {
        Fail(e.message);
        std::fputs("Try 'bin2db --help' for more information.\n", stderr);
        return 2;
    } catch (const BrokenPipe&) {
        return 0;
    } catch (const orvant::Exception& e) {
        Fail(e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        Fail(orvant::OutOfMemory().what());
        return 1;
    }
    return 0;
}

}  // namespace

#ifdef _WIN32
// Arguments arrive as UTF-16, so that file names in any script survive.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> utf8;
    for (int i = 1; i < argc; ++i)
        utf8.push_back(orvant::ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
    return Main({utf8.begin(), utf8.end()});
}
#else
int main(int argc, char** argv) {
    // A closed pipe shows up as EPIPE from write, which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
    return Main({argv + std::min(argc, 1), argv + argc});
}
#endif
