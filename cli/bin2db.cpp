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
#include "text/Utf16.h"

namespace {

using bin2db::Options;

constexpr std::size_t kInputBlock = 256 * 1024;

// The reader of the output has gone: the run ends quietly and successfully,
// as commands in a pipeline do.
struct BrokenPipe {};

// How messages quote the input: "FILE", or standard input.
std::string QuotedInputName(const Options& options) {
    return options.input == "-" ? std::string(orvant::kStandardInputName) : '"' + options.input + '"';
}

// Formats the input onto `out`. Throws ReadError, WriteError, and Exception
// for a start past the end of the input.
void Convert(orvant::NativeHandle in, orvant::NativeHandle out, const Options& options) {
    orvant::EnlargePipe(out, 1 << 20);
    orvant::DbDocumentWriter document(options.perLine, options.crlf ? "\r\n" : "\n", options.format, options.label);
    std::vector<std::uint8_t> input(kInputBlock);
    std::vector<char> text(std::max(document.MaxTextSize(kInputBlock), document.MaxEndSize()));

    if (const std::uint64_t skipped = orvant::SkipInput(in, options.skip, input); skipped < options.skip)
        throw orvant::Exception(orvant::OffsetPastEndError(QuotedInputName(options), options.skip, skipped));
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
    char* const end = document.End(text.data());
    orvant::WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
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
    orvant::DbLineReader(input, output,
                         {.syntax = options.format.syntax, .endian = options.format.endian, .target = options.target})
        .Read();
    return output.seen || !input.seen;
}

// How messages name the input: the file's name, or "standard input".
std::string InputName(const Options& options) {
    return options.input == "-" ? std::string(orvant::kStandardInputName) : options.input;
}

// Where a data line error is.
std::string PlaceOf(const Options& options, const orvant::DataLineError& e) {
    std::string place = InputName(options);
    place += ':';
    place += std::to_string(e.Line());
    place += ':';
    place += std::to_string(e.Column());
    return place;
}

// Converts either way, with each failure named after the file it concerns.
// Returns false when lines were read and held no data.
bool ConvertNamed(orvant::NativeHandle in, orvant::NativeHandle out, const Options& options) {
    try {
        if (options.reverse)
            return Reverse(in, out, options);
        Convert(in, out, options);
        return true;
    } catch (const orvant::DataLineError& e) {
        throw orvant::Exception(PlaceOf(options, e) + ": " + e.what());
    } catch (const orvant::ReadError& e) {
        if (options.input == "-")
            throw orvant::StandardInputError(e.Error());
        throw orvant::FileError(orvant::FileAction::Read, options.input, e.Error());
    } catch (const orvant::WriteError& e) {
        if (orvant::IsBrokenPipe(e.Error()))
            throw BrokenPipe{};
        if (!options.output)
            throw orvant::StandardOutputError(e.Error());
        throw orvant::FileError(orvant::FileAction::Write, *options.output, e.Error());
    }
}

void Run(const Options& options) {
    orvant::FileHandle opened;
    orvant::NativeHandle in = orvant::StandardInput();
    if (options.input != "-") {
        opened = orvant::OpenStream(options.input);
        in = opened.Get();
    }
    bool found = true;
    if (!options.output) {
        found = ConvertNamed(in, orvant::StandardOutput(), options);
    } else {
        orvant::OutputFile output(*options.output);
        found = ConvertNamed(in, output.Handle(), options);
        output.Commit();
    }
    // Words without data, such as code or only equates: not an error, but
    // an empty result the user should know about.
    if (!found)
        std::fprintf(stderr, "bin2db: %s: no data found\n", InputName(options).c_str());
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
