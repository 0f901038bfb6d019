// bin2db: writes the bytes of a file as assembler "db" lines.
//
// Streams in constant memory: reads large blocks, formats them with the
// shared engine into one output buffer and writes that buffer whole.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DbLines.h"
#include "File.h"

namespace {

constexpr std::string_view kProgram = "bin2db";
constexpr std::size_t kInputBlock = 256 * 1024;

const char kHelp[] =
    "Usage: bin2db [OPTIONS] [FILE]\n"
    "Write the bytes of FILE as assembler \"db\" lines, N bytes to a line:\n"
    "\t\tdb\t $4D, $5A, $90\n"
    "With no FILE, or when FILE is -, read standard input.\n"
    "\n"
    "  -n, --per-line N     bytes per line, 1 to 2147483647 (default 16)\n"
    "  -o, --output FILE    write to FILE, replacing it only when all went well;\n"
    "                       - is standard output\n"
    "  -s, --skip OFFSET    start at byte OFFSET of the input\n"
    "  -l, --length LEN     convert at most LEN bytes\n"
    "      --crlf           end lines with CR LF instead of LF\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "OFFSET and LEN are decimal, or hexadecimal after 0x.\n"
    "Exit status: 0 on success, 1 on an input or output error, 2 on a usage error.\n";

struct UsageError {
    std::string message;
};

// An output failure; a closed pipe ends the program quietly instead.
struct WriteError {
    int error;
};

struct Options {
    std::int32_t perLine = 16;
    std::string input = "-";
    std::optional<std::string> output;
    std::uint64_t skip = 0;
    std::uint64_t length = UINT64_MAX;
    bool crlf = false;
};

std::optional<std::uint64_t> ParseCount(std::string_view text, bool allowHex) {
    int base = 10;
    if (allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // from_chars would take a leading minus; only digits are numbers here.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

Options ParseArguments(int argc, char** argv, bool& exitNow) {
    Options options;
    bool haveFile = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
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
        auto value = [&]() -> std::string_view {
            if (attached)
                return *attached;
            if (i + 1 >= argc)
                throw UsageError{"option '" + std::string(name) + "' requires an argument"};
            return argv[++i];
        };
        auto noValue = [&] {
            if (attached)
                throw UsageError{"option '" + std::string(name) + "' takes no argument"};
        };

        if (name == "-n" || name == "--per-line") {
            const std::string_view text = value();
            const auto n = ParseCount(text, false);
            if (!n || *n < 1 || *n > INT32_MAX)
                throw UsageError{"bytes per line must be a number from 1 to 2147483647, not '" + std::string(text) +
                                 "'"};
            options.perLine = static_cast<std::int32_t>(*n);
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
            const auto count = ParseCount(text, true);
            const bool isSkip = name == "-s" || name == "--skip";
            if (!count)
                throw UsageError{std::string(isSkip ? "offset" : "length") +
                                 " must be a decimal or 0x hexadecimal number, not '" + std::string(text) + "'"};
            (isSkip ? options.skip : options.length) = *count;
        } else if (name == "--crlf") {
            noValue();
            options.crlf = true;
        } else if (name == "-h" || name == "--help") {
            noValue();
            std::fputs(kHelp, stdout);
            exitNow = true;
            return options;
        } else if (name == "--version") {
            noValue();
            std::puts("bin2db (Orvant konverter) 1.0.0");
            exitNow = true;
            return options;
        } else {
            throw UsageError{"unknown option '" + std::string(name) + "'"};
        }
    }
    return options;
}

void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw WriteError{errno};
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
}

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

// Formats the input onto `out`.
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
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, input.size()));
        const std::size_t got = orvant::ReadSome(in, input.data(), want);
        if (got == 0)
            break;
        left -= got;
        char* const end = writer.Write({input.data(), got}, text.data());
        WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
    }
    char* const end = writer.Finish(text.data());
    WriteAll(out, text.data(), static_cast<std::size_t>(end - text.data()));
}

// Where -o writes. A regular file, or a name that does not exist yet, is
// written beside itself and renamed over the target once complete, so that
// it holds either its old content or the whole new one. Anything else, such
// as a device or a FIFO, is written directly.
class OutputFile {
public:
    explicit OutputFile(std::string name) : name_(std::move(name)) {
        std::string target = name_;
        struct stat st {};
        const bool exists = ::stat(name_.c_str(), &st) == 0;
        if (exists && !S_ISREG(st.st_mode)) {
            fd_ = ::open(name_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0)
                throw Error("Cannot open file", errno);
            return;
        }
        if (exists) {
            // Replace the file a symbolic link points at, not the link.
            if (char* real = ::realpath(name_.c_str(), nullptr)) {
                target = real;
                std::free(real);
            }
        }
        const auto slash = target.rfind('/');
        const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        temp_ = dir + "." + base + ".XXXXXX";
        fd_ = ::mkstemp(temp_.data());
        if (fd_ < 0)
            throw Error("Cannot create file", errno);
        target_ = std::move(target);
        // A replaced file keeps its permissions; a new one gets the usual.
        mode_t mode = st.st_mode & 07777;
        if (!exists) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd_, mode);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() {
        if (fd_ >= 0) {
            ::close(fd_);
            if (!temp_.empty())
                ::unlink(temp_.c_str());
        }
    }

    [[nodiscard]] int Fd() const noexcept { return fd_; }

    [[nodiscard]] orvant::Exception Error(const char* what, int error) const {
        return orvant::Exception(std::string(what) + " \"" + name_ + "\". " + orvant::SystemErrorText(error));
    }

    // Closes the output and, for a replaced file, puts it in place.
    void Commit() {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 || (!temp_.empty() && ::rename(temp_.c_str(), target_.c_str()) != 0)) {
            const int error = errno;
            if (!temp_.empty())
                ::unlink(temp_.c_str());
            throw Error("Cannot write file", error);
        }
    }

private:
    std::string name_;    // as the user gave it, for messages
    std::string target_;  // the file a rename replaces
    std::string temp_;    // empty when writing directly
    int fd_ = -1;
};

void Fail(const std::string& message) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kProgram.size()), kProgram.data(), message.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe shows up as EPIPE from write, which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);

    Options options;
    try {
        bool exitNow = false;
        options = ParseArguments(argc, argv, exitNow);
        if (exitNow)
            return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const UsageError& e) {
        Fail(e.message);
        std::fprintf(stderr, "Try 'bin2db --help' for more information.\n");
        return 2;
    }

    try {
        orvant::FileHandle opened;
        int in = STDIN_FILENO;
        if (options.input != "-") {
            opened = orvant::OpenStream(options.input);
            in = opened.Fd();
        }
        if (options.output) {
            OutputFile output(*options.output);
            try {
                Convert(in, output.Fd(), options);
            } catch (const WriteError& e) {
                throw output.Error("Cannot write file", e.error);
            }
            output.Commit();
        } else {
            try {
                Convert(in, STDOUT_FILENO, options);
            } catch (const WriteError& e) {
                if (e.error == EPIPE)
                    return 0;
                throw orvant::Exception("Cannot write to standard output. " + orvant::SystemErrorText(e.error));
            }
        }
    } catch (const orvant::Exception& e) {
        Fail(e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        Fail("Out of memory");
        return 1;
    }
    return 0;
}
