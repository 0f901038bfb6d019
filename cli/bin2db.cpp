// bin2db: writes the bytes of a file as assembler "db" lines.
//
// Streams in constant memory: reads large blocks, formats them with the
// shared engine into one output buffer and writes that buffer whole.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DbLines.h"
#include "ErrorText.h"
#include "FileHandle.h"
#include "InputFile.h"
#include "Options.h"
#include "OutputFile.h"

namespace {

using bin2db::Options;

constexpr std::size_t kInputBlock = 256 * 1024;

// The reader of the output has gone: the run ends quietly and successfully,
// as commands in a pipeline do.
struct BrokenPipe {};

// Moves the input past its first `skip` bytes: a seek where the input can
// seek, reading and dropping the bytes where it cannot.
void SkipInput(int fd, std::uint64_t skip, std::vector<std::uint8_t>& buffer) {
    if (skip == 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && skip <= static_cast<std::uint64_t>(INT64_MAX) &&
        ::lseek(fd, static_cast<off_t>(skip), SEEK_CUR) >= 0)
        return;
    while (skip > 0) {
        const std::size_t got =
            orvant::ReadSome(fd, buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(skip, buffer.size())));
        if (got == 0)
            return;
        skip -= got;
    }
}

// Formats the input onto `out`. Throws ReadError and WriteError.
void Convert(int in, int out, const Options& options) {
#ifdef F_SETPIPE_SZ
    // A pipe that holds a whole block of text lets the reader drain one
    // block while the next is formatted. Where that fails, nothing is lost.
    (void)::fcntl(out, F_SETPIPE_SZ, 1 << 20);
#endif
    orvant::DbLineWriter writer(options.perLine, options.crlf ? "\r\n" : "\n");
    std::vector<std::uint8_t> input(kInputBlock);
    std::vector<char> text(writer.MaxTextSize(kInputBlock));

    SkipInput(in, options.skip, input);
    std::uint64_t left = options.length;
    while (left > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, input.size()));
        const std::size_t got = orvant::ReadSome(in, input.data(), want);
        if (got == 0)
            break;
        left -= got;
        char* const end = writer.Write({input.data(), got}, text.data());
        orvant::WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
    }
    char* const end = writer.Finish(text.data());
    orvant::WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
}

// Converts with each failure named after the file it concerns.
void ConvertNamed(int in, int out, const Options& options) {
    try {
        Convert(in, out, options);
    } catch (const orvant::ReadError& e) {
        if (options.input == "-")
            throw orvant::Exception("Cannot read standard input. " + orvant::SystemErrorText(e.Error()));
        throw orvant::FileError(orvant::FileAction::Read, options.input, e.Error());
    } catch (const orvant::WriteError& e) {
        if (e.Error() == EPIPE)
            throw BrokenPipe{};
        if (!options.output)
            throw orvant::Exception("Cannot write to standard output. " + orvant::SystemErrorText(e.Error()));
        throw orvant::FileError(orvant::FileAction::Write, *options.output, e.Error());
    }
}

void Run(const Options& options) {
    orvant::FileHandle opened;
    int in = STDIN_FILENO;
    if (options.input != "-") {
        opened = orvant::OpenStream(options.input);
        in = opened.Fd();
    }
    if (!options.output) {
        ConvertNamed(in, STDOUT_FILENO, options);
        return;
    }
    orvant::OutputFile output(*options.output);
    ConvertNamed(in, output.Fd(), options);
    output.Commit();
}

void PrintToStandardOutput(std::string_view text) {
    try {
        orvant::WriteAll(STDOUT_FILENO, text.data(), text.size());
    } catch (const orvant::WriteError& e) {
        if (e.Error() == EPIPE)
            throw BrokenPipe{};
        throw orvant::Exception("Cannot write to standard output. " + orvant::SystemErrorText(e.Error()));
    }
}

void Fail(std::string_view message) {
    std::fprintf(stderr, "bin2db: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe shows up as EPIPE from write, which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
        const bin2db::Command command = bin2db::ParseArguments(args);
        switch (command.action) {
            case bin2db::Action::ShowHelp:
                PrintToStandardOutput(bin2db::HelpText());
                break;
            case bin2db::Action::ShowVersion:
                PrintToStandardOutput(bin2db::VersionText());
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
        Fail("Out of memory");
        return 1;
    }
    return 0;
}
