// Runs the built bin2db on small files and compares its output with the
// independent reference's lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Files.h"
#include "support/HandWrittenLines.h"
#include "support/ReferenceLines.h"
#include "support/SyntaxExamples.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using orvant::test::Bytes;
using orvant::test::ReadFile;

// Drives the built program from outside and checks what its user would see: exit status, standard
// output, standard error, peak memory and the files left behind. A test writes its input into the
// fixture's temporary folder, hands a command line to Shell, and compares the Result with text
// from the reference or with a literal message. The one test that must hold the pipe ends itself
// starts the program with posix_spawn instead. A Result starts at code -1, which neither an exited
// nor a killed child can give.
struct Result {
    int code = -1;
    std::string out;
    std::string err;
    long maxRssKiB = 0;
};

class Bin2db : public testing::Test {
protected:
    // Must stay above dir_, which is initialised from it: members are built in the order of their
    // declaration.
    orvant::test::TempDir temp_{"orvant-cli"};
    const fs::path dir_ = temp_.Path();

    fs::path Make(const std::string& name, const Bytes& bytes) { return orvant::test::WriteFile(dir_ / name, bytes); }

    // Runs `command` under /bin/sh with stdout and stderr captured; BIN2DB in
    // the command names the program under test.
    // With `asNobody`, a root caller runs the command as user nobody, for
    // the permission checks that root would pass.
    Result Shell(std::string command, const std::string& out = "", bool asNobody = false) {
        // The search starts again from the front after each replacement, so the loop ends only
        // because the program's path does not itself contain the word BIN2DB.
        for (std::size_t at; (at = command.find("BIN2DB")) != std::string::npos;)
            command.replace(at, 6, BIN2DB_PATH);
        // The streams are captured in files, not pipes, so the parent can simply wait: a child
        // that writes hundreds of kilobytes cannot stall on a full pipe that nobody drains.
        const fs::path outPath = out.empty() ? dir_ / "stdout" : fs::path(out);
        const fs::path errPath = dir_ / "stderr";
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Opened before the change of user below. The files are made with mode 0600 by the
            // caller, and the user nobody then writes through descriptors that are already open.
            // O_TRUNC clears what an earlier Shell call of the same test left.
            const int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(o, 1);
            ::dup2(e, 2);
            // The codes 125, 126 and 127 tell which step of the set-up failed. _exit, unlike exit,
            // runs none of the exit handlers and flushes none of the buffers that the child has
            // copied from the test process.
            if (::chdir(dir_.c_str()) != 0)
                ::_exit(125);
            // The group goes first: once setuid has given up root, setgid would be refused. A
            // caller that is not root runs the command as itself, since permission checks apply to
            // it anyway.
            if (asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(126);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Result result;
        int status = 0;
        struct rusage usage {};
        ::wait4(pid, &status, 0, &usage);
        // A signal is reported as a shell reports it, so a child killed by SIGTERM, number 15,
        // gives 143. What is seen here is the end of /bin/sh; for a program run under it, the
        // shell has already turned the signal into such a number.
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // wait4 counts the shell and the descendants it has waited for, and gives the largest
        // single process, not their sum. Linux gives the figure in KiB.
        result.maxRssKiB = usage.ru_maxrss;
        // With a path of the caller's own, the output stays in that file and Result::out is empty.
        if (out.empty())
            result.out = ReadFile(outPath);
        result.err = ReadFile(errPath);
        return result;
    }

    static std::string Expected(const Bytes& bytes, std::int32_t n, const std::string& end = "\n") {
        return orvant::test::ReferenceDbText(bytes, n, end);
    }

    static Bytes Random(std::size_t size, unsigned seed) { return orvant::test::RandomBytes(size, seed); }

    // OutputFile names its temporary file with a leading dot, for example ".out.inc." and a suffix
    // for out.inc, and no test makes a dot file of its own. A name found here is therefore a
    // temporary file that was not removed.
    std::vector<std::string> Leftovers() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with("."))
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(Bin2db, WritesTheEngineLinesForEverySizeAroundN) {
    // The counts include 16, which is what the program uses when -n is not given, and its
    // neighbour 17, which does not divide a block size that is a power of two.
    for (const std::int32_t n : {1, 2, 16, 17, 255}) {
        const auto un = static_cast<std::size_t>(n);
        // The sizes give no line, a short line, an exact line, one byte over, and several lines
        // with a rest: for n = 16, 3 * 16 + 7 = 55 bytes are three full lines and one of 7. The
        // last size is larger than an input block of 262144 bytes; with n = 17 that block ends 4
        // bytes into a line, which the next block has to continue.
        for (const std::size_t size :
             {std::size_t{0}, std::size_t{1}, un - 1, un, un + 1, 3 * un + 7, std::size_t{300000}}) {
            const Bytes bytes = Random(size, static_cast<unsigned>(size * 31 + un));
            Make("in.bin", bytes);
            const Result r = Shell("BIN2DB -n " + std::to_string(n) + " in.bin");
            ASSERT_EQ(r.code, 0) << r.err;
            ASSERT_EQ(r.out, Expected(bytes, n)) << "n=" << n << " size=" << size;
        }
    }
}

// Each syntax's written-out example, through the program.
TEST_F(Bin2db, WritesEverySyntaxsExampleInEveryBase) {
    using orvant::test::kSyntaxExamples;
    Make("in.bin", Bytes(std::begin(orvant::test::kExampleBytes), std::end(orvant::test::kExampleBytes)));
    ASSERT_EQ(kSyntaxExamples.size(), orvant::Syntaxes().size());
    for (const auto& example : kSyntaxExamples) {
        const std::pair<std::string_view, std::string_view> bases[] = {{orvant::kBaseNames[0].name, example.hex},
                                                                       {orvant::kBaseNames[1].name, example.dec},
                                                                       {orvant::kBaseNames[2].name, example.bin}};
        for (const auto& [base, text] : bases) {
            const std::string command = "BIN2DB -n " + std::to_string(orvant::test::kExamplePerLine) + " --label " +
                                        std::string(orvant::test::kExampleLabel) + " --offsets --syntax " +
                                        std::string(example.syntax) + " --base " + std::string(base) + " in.bin";
            const Result r = Shell(command);
            if (text.empty()) {  // a base the syntax has not: a usage error
                EXPECT_EQ(r.code, 2) << command;
                continue;
            }
            ASSERT_EQ(r.code, 0) << command << ": " << r.err;
            EXPECT_EQ(r.out, text) << command;
        }
    }
}

// Every syntax streamed across the program's input blocks, with a label, a
// size symbol that counts the bytes converted, and offset comments. The
// label and size lines are the written-out example's, renamed.
TEST_F(Bin2db, WritesEverySyntaxWithLabelSizeAndOffsets) {
    const Bytes bytes = Random(300000, 11);
    Make("in.bin", bytes);
    for (const auto& example : orvant::test::kSyntaxExamples) {
        const orvant::Syntax* const syntax = orvant::FindSyntax(example.syntax);
        ASSERT_NE(syntax, nullptr);
        // What the example holds around its data lines: the label's lines
        // before them, the closing and size lines after them.
        const std::string_view hex = example.hex;
        const std::string data = orvant::test::ReferenceText(
            Bytes(std::begin(orvant::test::kExampleBytes), std::end(orvant::test::kExampleBytes)),
            orvant::test::kExamplePerLine, "\n", {.syntax = syntax, .offsets = true});
        const std::size_t at = hex.find(data);
        ASSERT_NE(at, std::string_view::npos) << example.syntax;
        std::string labelLine(hex.substr(0, at));
        labelLine.replace(labelLine.find("font"), 4, "chunk");
        std::string sizeLine(hex.substr(at + data.size()));
        if (const std::size_t end = sizeLine.find("font_end"); end != std::string::npos)
            sizeLine.replace(end, 4, "chunk");
        sizeLine.replace(sizeLine.find("font_size"), 4, "chunk");
        sizeLine.replace(sizeLine.rfind('3'), 1, "200000");
        for (const orvant::BaseName& base : orvant::kBaseNames) {
            if (base.base == orvant::Base::Bin && !syntax->noBinary.empty())
                continue;
            const orvant::LineFormat format{.syntax = syntax, .base = base.base, .lowerCase = true, .offsets = true};
            const std::string command =
                "BIN2DB -n 6 --lower --offsets --label chunk --skip 3 --length 200000 --syntax " +
                std::string(syntax->name) + " --base " + std::string(base.name) + " in.bin";
            const Result r = Shell(command);
            ASSERT_EQ(r.code, 0) << command << ": " << r.err;
            const Bytes range(bytes.begin() + 3, bytes.begin() + 3 + 200000);
            const std::string expected = labelLine + orvant::test::ReferenceText(range, 6, "\n", format) + sizeLine;
            ASSERT_EQ(r.out, expected) << command;
        }
    }
    const Result list = Shell("BIN2DB --list-syntaxes");
    EXPECT_EQ(list.code, 0);
    EXPECT_TRUE(list.out.starts_with("db      Z80")) << list.out;
}

TEST_F(Bin2db, ReadsStandardInputAndFifos) {
    const Bytes bytes = Random(1000, 7);
    Make("in.bin", bytes);
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    // The writer to the FIFO runs in the background because opening a FIFO waits until both ends
    // are there; in the foreground cat would wait for a reader that had not been started.
    for (const char* command :
         {"BIN2DB < in.bin", "cat in.bin | BIN2DB -", "cat in.bin | BIN2DB", "cat in.bin > fifo & BIN2DB fifo"}) {
        const Result r = Shell(command);
        EXPECT_EQ(r.code, 0) << command << ": " << r.err;
        EXPECT_EQ(r.out, Expected(bytes, 16)) << command;
    }
}

TEST_F(Bin2db, EndsLinesWithCrLfOnRequest) {
    const Bytes bytes{0x4D, 0x5A, 0x90};
    Make("in.bin", bytes);
    const Result r = Shell("BIN2DB --crlf --per-line=2 in.bin");
    EXPECT_EQ(r.out, "\t\tdb\t $4D, $5A\r\n\t\tdb\t $90\r\n");
}

TEST_F(Bin2db, ConvertsOnlyTheChosenRangeOfFilesAndPipes) {
    const Bytes bytes = Random(100, 3);
    Make("in.bin", bytes);
    auto slice = [&](std::size_t from, std::size_t count) {
        from = std::min(from, bytes.size());
        count = std::min(count, bytes.size() - from);
        return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                     bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
    };
    struct Case {
        const char* args;
        Bytes expected;
    };
    const Case cases[] = {
        {"-s 10", slice(10, 100)},
        {"--skip=0x10 --length 5", slice(16, 5)},
        {"-s 99", slice(99, 1)},
        {"-s 100", {}},
        {"-l 0", {}},
        {"-l 0x1000", bytes},
        {"-s 0 -l 1", slice(0, 1)},
    };
    for (const Case& c : cases) {
        for (const std::string form : {"BIN2DB %s in.bin", "cat in.bin | BIN2DB %s"}) {
            std::string command = form;
            command.replace(command.find("%s"), 2, c.args);
            const Result r = Shell(command);
            EXPECT_EQ(r.code, 0) << command << ": " << r.err;
            EXPECT_EQ(r.out, Expected(c.expected, 16)) << command;
        }
        // Reading lines back, the range counts the bytes written.
        const std::string command = "BIN2DB -n 7 in.bin | BIN2DB -r " + std::string(c.args);
        const Result r = Shell(command);
        EXPECT_EQ(r.code, 0) << command << ": " << r.err;
        EXPECT_EQ(r.out, std::string(c.expected.begin(), c.expected.end())) << command;
    }
    // A start past the end is refused, not taken for an empty part: from a
    // file that seeks and from a pipe that is read through.
    const Result file = Shell("BIN2DB -s 101 --label x in.bin");
    EXPECT_EQ(file.code, 1);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(file.err, "bin2db: offset 101 is past the end of \"in.bin\", which has 100 bytes\n");
    const Result pipe = Shell("cat in.bin | BIN2DB --skip 0x1000");
    EXPECT_EQ(pipe.code, 1);
    EXPECT_EQ(pipe.err, "bin2db: offset 4096 is past the end of standard input, which has 100 bytes\n");
    const Result one = Shell("head -c 1 in.bin | BIN2DB -s 2");
    EXPECT_EQ(one.err, "bin2db: offset 2 is past the end of standard input, which has 1 byte\n");
    // Reading lines back, the range counts bytes written, which may stop
    // short of it.
    const Result back = Shell("BIN2DB in.bin | BIN2DB -r -s 5000");
    EXPECT_EQ(back.code, 0) << back.err;
    EXPECT_EQ(back.out, "");
}

// Reading back, -s and -l choose bytes, and the lines past those chosen
// are not read: a later line that is no data changes nothing.
TEST_F(Bin2db, ReverseReadsNoLinePastTheRangeChosen) {
    std::ofstream(dir_ / "lines.s") << "\tdb 1, 2\n\tdb 3 ; c\n\tdb 4, 5\n\tnop\n";
    struct Case {
        const char* args;
        std::string out;
        const char* err;
    };
    const Case cases[] = {
        {"-l 1", "\x01", ""},
        {"-l 2", "\x01\x02", ""},
        {"-s 1 -l 2", "\x02\x03", ""},
        {"-s 4 -l 1", "\x05", ""},
        {"-l 5", "\x01\x02\x03\x04\x05", ""},
        {"-l 6", "", "4:2: unknown directive \"nop\""},
        {"-s 5", "", "4:2: unknown directive \"nop\""},
    };
    for (const Case& c : cases) {
        for (const std::string name : {"lines.s", "standard input"}) {
            std::string command = name == "lines.s" ? "BIN2DB -r %s lines.s" : "cat lines.s | BIN2DB -r %s";
            command.replace(command.find("%s"), 2, c.args);
            const Result r = Shell(command);
            EXPECT_EQ(r.code, *c.err ? 1 : 0) << command;
            EXPECT_EQ(r.err, *c.err ? "bin2db: " + name + ":" + c.err + "\n" : "") << command;
            if (!*c.err) {
                EXPECT_EQ(r.out, c.out) << command;
            }
        }
    }
}

// Every syntax, base and option there is, across the program's input
// blocks, read back into the bytes; from a file, a pipe and into a file.
TEST_F(Bin2db, ReverseGivesBackTheBytesOfEveryFormat) {
    const Bytes bytes = Random(300000, 13);
    Make("in.bin", bytes);
    const std::string expected(bytes.begin(), bytes.end());
    struct Case {
        const char* options;
        orvant::LineFormat format;  // the options' format and count, for the syntax's limits
        std::int32_t perLine;
    };
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const Case& c : {Case{"--base hex --label font --offsets", {.offsets = true}, 16},
                              Case{"--base dec --lower --crlf -n 1", {.base = orvant::Base::Dec}, 1},
                              Case{"--base bin --label tiles --crlf --offsets -n 100",
                                   {.base = orvant::Base::Bin, .offsets = true},
                                   100}}) {
            const std::string forward = "BIN2DB --syntax " + std::string(syntax.name) + " " + c.options + " in.bin";
            // Bare values of C are read only as bytes of C, and odd lines of
            // ".db" told whose they are: avra pads them.
            const bool tell = syntax.name == "c" || syntax.name == "sdcc" || syntax.name == "avr";
            Result r = Shell(forward + " | BIN2DB -r" + (tell ? " --syntax " + std::string(syntax.name) : ""));
            orvant::LineFormat format = c.format;
            format.syntax = &syntax;
            if (const std::string error = orvant::FormatError(format, c.perLine); !error.empty()) {
                // An odd count for avr, long lines for dasm: refused, nothing written.
                r = Shell(forward);
                EXPECT_EQ(r.code, 2) << forward;
                EXPECT_EQ(r.out, "") << forward;
                EXPECT_TRUE(r.err.starts_with("bin2db: " + error + "\n")) << forward << ": " << r.err;
                continue;
            }
            ASSERT_EQ(r.code, 0) << forward << ": " << r.err;
            ASSERT_TRUE(r.out == expected) << forward << " gives back " << r.out.size() << " bytes";
        }
    }
    Result r =
        Shell("BIN2DB --syntax gas --offsets -o in.inc in.bin && BIN2DB -r -o out.bin in.inc && BIN2DB -r < in.inc");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out == expected);
    EXPECT_TRUE(ReadFile(dir_ / "out.bin") == expected);
}

// The hand-written table through the program: the bytes, or the message
// with the file's name, line and column, and exit status 1.
TEST_F(Bin2db, ReverseReadsTheHandWrittenLines) {
    for (const auto& row : orvant::test::kHandWrittenLines) {
        // The stream is a temporary object that is destroyed at the end of this statement, so the
        // text is flushed and the file closed before the program reads it.
        std::ofstream(dir_ / "row.inc", std::ios::binary) << row.text;
        const Result r = Shell("BIN2DB -r row.inc");
        if (row.error.empty()) {
            const Bytes bytes = orvant::test::HexBytes(row.bytes);
            EXPECT_EQ(r.code, 0) << row.name << ": " << r.err;
            EXPECT_EQ(r.out, std::string(bytes.begin(), bytes.end())) << row.name;
            // Text without data is no error, but said.
            EXPECT_EQ(r.err, bytes.empty() && !row.text.empty() ? "bin2db: row.inc: no data found\n" : "") << row.name;
        } else {
            EXPECT_EQ(r.code, 1) << row.name;
            // The table's error text starts with the line and column; only the program's name and
            // the file's name are put in front of it.
            EXPECT_EQ(r.err, "bin2db: row.inc:" + std::string(row.error) + "\n") << row.name;
        }
    }
}

// And the values' table, with the syntax and order as options.
TEST_F(Bin2db, ReverseReadsTheHandWrittenValuesWithTheOptionsGiven) {
    for (const auto& row : orvant::test::kHandWrittenValues) {
        std::ofstream(dir_ / "row.inc", std::ios::binary) << row.text;
        std::string command = "BIN2DB -r";
        if (!row.syntax.empty())
            command += " --syntax " + std::string(row.syntax);
        // A row with no order given adds no option, so the syntax or the text itself has to settle
        // the order, or the row expects an error.
        if (row.endian != orvant::Endian::Unsaid)
            command += row.endian == orvant::Endian::Big ? " --big-endian" : " --little-endian";
        if (!row.target.empty())
            command += " --target " + std::string(row.target);
        const Result r = Shell(command + " row.inc");
        const Bytes bytes = orvant::test::HexBytes(row.bytes);
        EXPECT_EQ(r.code, row.error.empty() ? 0 : 1) << row.name << ": " << r.err;
        if (row.error.empty()) {
            EXPECT_EQ(r.out, std::string(bytes.begin(), bytes.end())) << row.name;
        }
        // A row that succeeds without bytes expects the note. Such a row needs some text, since an
        // empty file brings no note, as the test before this one expects.
        const std::string nothing = bytes.empty() ? "bin2db: row.inc: no data found\n" : "";
        EXPECT_EQ(r.err, row.error.empty() ? nothing : "bin2db: row.inc:" + std::string(row.error) + "\n") << row.name;
    }
}

// Each syntax's words and longs, written and read back by the program,
// odd sizes included: told the syntax, and where nothing depends on the
// assembler, untold.
TEST_F(Bin2db, WordsAndLongsOfEverySyntaxReadBack) {
    Make("in.bin", Bytes{0x00, 0xFF, 0x4D, 0x5A, 0x90, 0x00, 0x03});
    for (const orvant::Syntax& syntax : orvant::Syntaxes()) {
        for (const char* width : {"2", "4"}) {
            for (const char* order : {"", " --big-endian"}) {
                const std::string name(syntax.name);
                const std::string options = " --syntax " + name + order;
                if (Shell("BIN2DB -w " + std::string(width) + options + " -n 2 -o lines.s in.bin").code != 0)
                    continue;  // a width or order the syntax has not
                // The lines of a row of the target's order are read told the
                // order they were written in, low byte first by default;
                // told none, they are refused.
                const bool target = syntax.order == orvant::WordOrder::Target && *order == '\0';
                const Result told = Shell("BIN2DB -r" + options + (target ? " --little-endian" : "") + " lines.s");
                EXPECT_EQ(told.code, 0) << name << " -w " << width << order << ": " << told.err;
                EXPECT_TRUE(told.out == std::string("\x00\xFF\x4D\x5A\x90\x00\x03", 7))
                    << name << " -w " << width << order;
                if (target) {
                    const Result untold = Shell("BIN2DB -r" + options + " lines.s");
                    EXPECT_EQ(untold.code, 1) << name << " -w " << width;
                    EXPECT_EQ(untold.out, "") << name << " -w " << width;
                    EXPECT_NE(untold.err.find("holds values in the target's byte order to the assemblers of the " +
                                              name + " syntax"),
                              std::string::npos)
                        << untold.err;
                }
            }
        }
    }
    // !word, !32 and !be16 mean the same to every assembler.
    for (const std::string options : {"--syntax acme -w 4", "--syntax acme -w 2 --big-endian"}) {
        ASSERT_EQ(Shell("BIN2DB " + options + " -o lines.s in.bin").code, 0) << options;
        const Result untold = Shell("BIN2DB -r lines.s");
        EXPECT_TRUE(untold.out == std::string("\x00\xFF\x4D\x5A\x90\x00\x03", 7)) << options << ": " << untold.err;
    }
    // dw and dd do not: a 6809 assembler stores them high byte first. Untold,
    // they are refused at their place rather than read in a guessed order.
    for (const std::string options : {"--syntax db -w 2", "--syntax nasm -w 4", "--syntax rgbds -w 2"}) {
        ASSERT_EQ(Shell("BIN2DB " + options + " -n 2 -o lines.s in.bin").code, 0) << options;
        const Result untold = Shell("BIN2DB -r lines.s");
        EXPECT_EQ(untold.code, 1) << options;
        EXPECT_EQ(untold.out, "") << options;
        EXPECT_TRUE(untold.err.starts_with("bin2db: lines.s:1:")) << options << ": " << untold.err;
        EXPECT_NE(untold.err.find("holds values in the processor's byte order"), std::string::npos) << untold.err;
    }
    std::ofstream(dir_ / "sound.s") << "tune:\tdw $0010, $1234\n";
    EXPECT_EQ(Shell("BIN2DB -r --big-endian sound.s").out, std::string("\x00\x10\x12\x34", 4));
    EXPECT_EQ(Shell("BIN2DB -r --syntax nasm sound.s").out, std::string("\x10\x00\x34\x12", 4));
}

TEST_F(Bin2db, ReverseErrorsNameThePlaceAndKeepTheTarget) {
    // The fault is on the third line, after three good values, so the run fails when it already
    // has bytes to write. Columns count from 1 and a tab is one column: in the line with "@4" the
    // tab is 1, "db" is 2 and 3, the value 3 is 5, and "@" is 8.
    std::ofstream(dir_ / "bad.inc") << "font:\n\tdb 1, 2\n\tdb 3, @4\n";
    const fs::path target = dir_ / "out.bin";
    std::ofstream(target) << "old\n";
    Result r = Shell("BIN2DB -r -o out.bin bad.inc");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: bad.inc:3:8: cannot read \"@4\" as a byte\n");
    EXPECT_EQ(ReadFile(target), "old\n");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();

    r = Shell("BIN2DB -r < bad.inc");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: standard input:3:8: cannot read \"@4\" as a byte\n");

    r = Shell("BIN2DB -r missing.inc");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot open file \"missing.inc\". No such file or directory\n");

    r = Shell("BIN2DB -r --width 2 bad.inc");
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with("bin2db: option '--width' only applies to writing lines")) << r.err;
}

// A comment that opens across the program's 256 KiB input blocks: "/" ends
// one block and "*" starts the next. Read from a file and from a pipe,
// whose reads may end elsewhere.
TEST_F(Bin2db, ReverseReadsACommentOpenedAcrossInputBlocks) {
    constexpr std::size_t kBlock = 256 * 1024;
    std::string text = "\tdb 2\n; ";
    const std::string_view tail = "\nfont /";
    // The start has 8 characters and the tail 7, so 262144 - 15 = 262129 letters fill the gap.
    // They stand in a comment opened by ";", which the tail's line break ends, and the "/" becomes
    // the last character of the block.
    text.append(kBlock - text.size() - tail.size(), 'x');
    text += tail;
    ASSERT_EQ(text.size(), kBlock);
    text += "* c */\n\tdb 1\n";
    std::ofstream(dir_ / "cut.inc", std::ios::binary) << text;
    for (const char* command : {"BIN2DB -r cut.inc", "cat cut.inc | BIN2DB -r"}) {
        const Result r = Shell(command);
        EXPECT_EQ(r.code, 0) << command << ": " << r.err;
        EXPECT_EQ(r.out, "\x02\x01") << command;
    }
}

// One line of 350 MB, through pipes both ways, in little memory.
TEST_F(Bin2db, ReverseReadsALineOfAnyLengthInConstantMemory) {
    // The count per line is larger than the 64 MiB of input, so all of it becomes a single line.
    // wc reduces the result to a number, which keeps the captured file small; it also gives the
    // pipeline its status, so a failure of the writer or the reader shows in the count.
    const Result r = Shell("head -c 67108864 /dev/zero | BIN2DB -n 2147483647 | BIN2DB -r | wc -c");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "67108864\n");
#ifndef ORVANT_SANITIZED
    // The limit of 16 MiB holds for the largest process in the pipeline. It is a quarter of the
    // data, so a writer or reader that kept the whole line would go over it.
    EXPECT_LT(r.maxRssKiB, 16 * 1024) << "peak memory in KiB";
#endif
}

TEST_F(Bin2db, OutputFileIsReplacedOnlyWhenAllWentWell) {
    const Bytes bytes = Random(50, 5);
    Make("in.bin", bytes);
    const fs::path target = dir_ / "out.inc";
    std::ofstream(target) << "old\n";
    ::chmod(target.c_str(), 0640);

    Result r = Shell("BIN2DB -n 8 -o out.inc in.bin");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(ReadFile(target), Expected(bytes, 8));
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";

    std::ofstream(target) << "old\n";
    r = Shell("BIN2DB -o out.inc missing.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot open file \"missing.bin\". No such file or directory\n");
    EXPECT_EQ(ReadFile(target), "old\n");

    r = Shell("BIN2DB -o nowhere/out.inc in.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot create file \"nowhere/out.inc\". No such file or directory\n");
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();

    // A file that may be written in a folder that takes no new file: the
    // message names the folder, where the reason lies, not the file.
    r = Shell("BIN2DB -o /proc/self/comm in.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(
        r.err.starts_with("bin2db: Cannot replace file \"/proc/self/comm\": no temporary file can be made in "
                          "the folder \"/proc/"))
        << r.err;
}

// Several files: one output, each file's data under the label of its name,
// the same as each file's alone under that label; a file that cannot be
// read stops the run, named, and -o's file stays as it was.
TEST_F(Bin2db, WritesSeveralFilesEachUnderTheLabelOfItsName) {
    const Bytes font = Random(40, 8);
    const Bytes music = Random(3, 9);
    Make("font-8x8.bin", font);
    Make("music.bin", music);
    Make("empty.bin", {});
    const auto alone = [&](const std::string& label, const std::string& file) {
        return Shell("BIN2DB --syntax gas -n 6 --offsets --label " + label + " " + file).out;
    };
    Result r = Shell("BIN2DB --syntax gas -n 6 --offsets font-8x8.bin music.bin empty.bin");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, alone("font_8x8_bin", "font-8x8.bin") + alone("music_bin", "music.bin") +
                         alone("empty_bin", "empty.bin"));
    // -s and -l apply to each file.
    r = Shell("BIN2DB -s 1 -l 2 font-8x8.bin music.bin");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, Shell("BIN2DB -s 1 -l 2 --label font_8x8_bin font-8x8.bin").out +
                         Shell("BIN2DB -s 1 -l 2 --label music_bin music.bin").out);
    r = Shell("BIN2DB -s 4 font-8x8.bin music.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: offset 4 is past the end of \"music.bin\", which has 3 bytes\n");
    // One label a file named after it, with one file too.
    EXPECT_EQ(Shell("BIN2DB --names music.bin").out, Shell("BIN2DB --label music_bin music.bin").out);
    EXPECT_EQ(Shell("BIN2DB --prefix gfx_ music.bin").out, Shell("BIN2DB --label gfx_music_bin music.bin").out);

    const fs::path target = dir_ / "out.s";
    orvant::test::WriteFile(target, std::string("old\n"));
    r = Shell("BIN2DB -o out.s font-8x8.bin missing.bin music.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot open file \"missing.bin\". No such file or directory\n");
    EXPECT_EQ(ReadFile(target), "old\n");
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();

    // Labels that clash are a usage error that names the files.
    r = Shell("BIN2DB a-b.bin a_b.bin");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "bin2db: 'a-b.bin' and 'a_b.bin' would both define 'a_b_bin': rename one, or give --prefix\n"
              "Try 'bin2db --help' for more information.\n");
}

// For a build: the output left as it is when it holds the same text, so
// that what depends on it is not rebuilt; the rule of Make, its names
// escaped as Make reads them; and the header that declares C's data.
TEST_F(Bin2db, FitsABuildThatComparesTimes) {
    Make("a b.bin", Random(20, 1));
    Make("c$d#e.bin", Random(3, 2));
    const fs::path target = dir_ / "data.c";
    const std::string command =
        "BIN2DB --syntax c --export -o data.c --depfile data.d --header data.h 'a b.bin' 'c$d#e.bin'";
    Result r = Shell(command);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string text = ReadFile(target);
    EXPECT_NE(text.find("const unsigned char a_b_bin[] = {"), std::string::npos) << text;
    EXPECT_EQ(ReadFile(dir_ / "data.d"), "data.c: a\\ b.bin c$$d\\#e.bin\n");
    EXPECT_EQ(ReadFile(dir_ / "data.h"),
              "#ifndef DATA_H_INCLUDED\n#define DATA_H_INCLUDED\n#include <stddef.h>\n#ifdef __cplusplus\n"
              "extern \"C\" {\n#endif\nextern const unsigned char a_b_bin[];\nextern const size_t a_b_bin_size;\n"
              "extern const unsigned char c_d_e_bin[];\nextern const size_t c_d_e_bin_size;\n#ifdef __cplusplus\n}\n"
              "#endif\n#endif\n");

    // Made old, the outputs stay old when the run writes the same again.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* name : {"data.c", "data.d", "data.h"})
        fs::last_write_time(dir_ / name, old);
    r = Shell(command);
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* name : {"data.c", "data.d", "data.h"})
        EXPECT_EQ(fs::last_write_time(dir_ / name), old) << name;
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
    // A changed input changes the output, and only the output: the rule and
    // the header say the same.
    Make("a b.bin", Random(21, 1));
    r = Shell(command);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(fs::last_write_time(target), old);
    EXPECT_NE(ReadFile(target), text);
    EXPECT_EQ(fs::last_write_time(dir_ / "data.d"), old);
    EXPECT_EQ(fs::last_write_time(dir_ / "data.h"), old);
    // Text of the same size but not the same is written.
    Make("a b.bin", Random(21, 3));
    const std::string before = ReadFile(target);
    r = Shell(command);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadFile(target).size(), before.size());
    EXPECT_NE(ReadFile(target), before);
}

TEST_F(Bin2db, OutputThroughASymbolicLinkReplacesTheFileItNames) {
    const Bytes bytes{1, 2};
    Make("in.bin", bytes);
    std::ofstream(dir_ / "real.inc") << "old\n";
    fs::create_symlink("real.inc", dir_ / "link.inc");
    const Result r = Shell("BIN2DB -o link.inc in.bin");
    EXPECT_EQ(r.code, 0) << r.err;
    // Renaming over link.inc itself would turn the link into a regular file and leave real.inc
    // with its old text; this check and the next one catch the two halves of that.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.inc"));
    EXPECT_EQ(ReadFile(dir_ / "real.inc"), Expected(bytes, 16));
}

TEST_F(Bin2db, ReportsInputAndOutputErrors) {
    Make("in.bin", Random(10, 1));
    fs::create_directory(dir_ / "folder");
    struct Case {
        const char* command;
        const char* err;
    };
    // /dev/full can be opened, but writing to it fails for lack of space. With -o it is a device,
    // which OutputFile opens directly, without a temporary file; the message then names the file
    // and not standard output.
    const Case cases[] = {
        {"BIN2DB folder", "bin2db: Cannot open file \"folder\". Is a directory\n"},
        {"BIN2DB missing.bin", "bin2db: Cannot open file \"missing.bin\". No such file or directory\n"},
        {"BIN2DB in.bin > /dev/full", "bin2db: Cannot write to standard output. No space left on device\n"},
        {"BIN2DB -o /dev/full in.bin", "bin2db: Cannot write file \"/dev/full\". No space left on device\n"},
    };
    for (const Case& c : cases) {
        const Result r = Shell(c.command);
        EXPECT_EQ(r.code, 1) << c.command;
        EXPECT_EQ(r.err, c.err) << c.command;
    }
}

TEST_F(Bin2db, EndsQuietlyWhenTheReaderClosesThePipe) {
    Make("big.bin", Random(4 << 20, 9));
    // The subshell stores the program's status in a file, since the pipeline itself reports only
    // the status of head. 4 MiB of input gives far more text than a pipe holds, so the program is
    // still writing when head leaves. Death by SIGPIPE, number 13, would show as 141 instead of 0.
    const Result r = Shell("(BIN2DB big.bin; echo $? > code) | head -c 100 > /dev/null; cat code");
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(Bin2db, UsageErrorsExitWithTwoAndAHint) {
    Make("in.bin", {1});
    // 2147483648 is one more than the largest signed 32-bit number, which is accepted below. The
    // quotes in the last case make the shell pass an empty argument; without them -o would have
    // none.
    for (const char* args : {"-n 0", "-n -3", "-n 2147483648", "-n 16x", "-n", "--per-line", "--bogus", "-q",
                             "in.bin in.bin", "--crlf=yes", "-s -1", "-l 0xZZ", "-o ''"}) {
        const Result r = Shell(std::string("BIN2DB ") + args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_TRUE(r.err.starts_with("bin2db: ")) << args << ": " << r.err;
        EXPECT_TRUE(r.err.ends_with("Try 'bin2db --help' for more information.\n")) << args << ": " << r.err;
    }
    const Result max = Shell("BIN2DB -n 2147483647 in.bin");
    EXPECT_EQ(max.code, 0);
    EXPECT_EQ(max.out, "\t\tdb\t $01\n");
    EXPECT_EQ(Shell("BIN2DB --help").code, 0);
    EXPECT_EQ(Shell("BIN2DB --version").code, 0);
}

// Past 4 GiB: a sparse file whose last bytes are data. Seeking to them must
// work with 64-bit offsets, and streaming it all must stay in small memory.
TEST_F(Bin2db, HandlesInputBeyondFourGiB) {
    const fs::path path = dir_ / "huge.bin";
    const off_t size = (off_t{1} << 32) + 3;
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // ftruncate makes a hole of exactly 2^32 bytes, which takes next to no room on the disk,
        // and pwrite puts the three data bytes right after it.
        const bool sparse = ::ftruncate(fd, size - 3) == 0 && ::pwrite(fd, "\x01\x02\x03", 3, size - 3) == 3;
        ::close(fd);
        if (!sparse)
            GTEST_SKIP() << "this file system cannot make a sparse file beyond 4 GiB";
    }
    // 0xFFFFFFFF is 2^32 - 1, the last zero byte of the hole. The four bytes printed therefore lie
    // on both sides of the 4 GiB border.
    Result r = Shell("BIN2DB -s 0xFFFFFFFF huge.bin");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "\t\tdb\t $00, $01, $02, $03\n");

    r = Shell("BIN2DB -n 4096 huge.bin > /dev/null");
    EXPECT_EQ(r.code, 0) << r.err;
#ifndef ORVANT_SANITIZED  // the sanitizers' own bookkeeping takes more
    EXPECT_LT(r.maxRssKiB, 16 * 1024) << "peak memory in KiB";
#endif
}

TEST_F(Bin2db, ReadErrorsNameTheInputAndTheReason) {
    fs::create_directory(dir_ / "folder");
    struct Case {
        const char* command;
        const char* err;
    };
    // The shell can open a folder for reading, so as standard input it fails only at the first
    // read. Given by name, the same folder is reported as one that cannot be opened, as the test
    // of input and output errors expects.
    const Case cases[] = {
        // Opens as a regular file; its first read fails.
        {"BIN2DB /proc/self/mem", "bin2db: Cannot read file \"/proc/self/mem\". Input/output error\n"},
        {"BIN2DB < folder", "bin2db: Cannot read standard input. Is a directory\n"},
        {"BIN2DB -o out.inc /proc/self/mem", "bin2db: Cannot read file \"/proc/self/mem\". Input/output error\n"},
    };
    for (const Case& c : cases) {
        const Result r = Shell(c.command);
        EXPECT_EQ(r.code, 1) << c.command;
        EXPECT_EQ(r.err, c.err) << c.command;
    }
    // The run with -o failed before any data came. Its temporary file has to be removed, not
    // renamed into an empty out.inc.
    EXPECT_FALSE(fs::exists(dir_ / "out.inc"));
    EXPECT_TRUE(Leftovers().empty());
}

// A write that takes nothing would make a naive loop spin for ever.
TEST_F(Bin2db, AWriteThatTakesNothingIsAnError) {
    Make("in.bin", Random(10, 2));
    // The variables are set for timeout and inherited by the program it starts. If the program did
    // loop, timeout would end it with status 124, which fails the check for 1 instead of hanging
    // the test.
    const Result r = Shell(std::string("ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=") + WRITE_RETURNS_ZERO +
                           " timeout 300 BIN2DB in.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot write to standard output. Input/output error\n");
}

// A parent process may hand over non-blocking pipes; bin2db waits on them.
TEST_F(Bin2db, WaitsOnNonBlockingPipes) {
    const Bytes bytes = Random(1 << 20, 4);
    const fs::path input = Make("in.bin", bytes);
    const std::string expected = Expected(bytes, 16);
    ::signal(SIGPIPE, SIG_IGN);  // a failing child must fail the test, not kill it

    // One end is made non-blocking per round: the child's output, then its input. The two ends of
    // a pipe have separate flags, so the parent's own reads and writes go on blocking.
    for (const bool nonBlockingOutput : {true, false}) {
        int toChild[2], fromChild[2];
        ASSERT_EQ(::pipe(toChild), 0);
        ASSERT_EQ(::pipe(fromChild), 0);
        ::fcntl(nonBlockingOutput ? fromChild[1] : toChild[0], F_SETFL, O_NONBLOCK);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        // The actions run in the order they were added, so the ends are copied to 0 and 1 before
        // the originals are closed. The child must not keep toChild[1]: holding the write end of
        // its own input, it would wait for an end that cannot come.
        for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        char* argv[] = {const_cast<char*>(BIN2DB_PATH), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, BIN2DB_PATH, &actions, nullptr, argv, environ), 0);
        // The parent next closes the ends that belong to the child. With fromChild[1] still open
        // here, the read loop below would not see the end of the output.
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);

        // Feed the input in slow pieces while draining the output late, so
        // that the child meets both an empty input and a full output pipe.
        std::thread feeder([&] {
            // Fed from a second thread because both pipes can be full at once: a single thread
            // blocked in write would not be reading, while the child waits for room in its output.
            const std::string data = ReadFile(input);
            for (std::size_t at = 0; at < data.size(); at += 256 * 1024) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                const std::size_t size = std::min<std::size_t>(256 * 1024, data.size() - at);
                for (std::size_t done = 0; done < size;) {
                    const ssize_t put = ::write(toChild[1], data.data() + at + done, size - done);
                    if (put <= 0)
                        break;
                    done += static_cast<std::size_t>(put);
                }
            }
            ::close(toChild[1]);
        });
        // The four input pieces take at least 200 ms, and their text is several times larger than
        // the pipe, so after this pause the child has met a full output. Until the join below use
        // EXPECT and not ASSERT: an early return would destroy a running thread object, which ends
        // the whole process.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::string out;
        char buffer[65536];
        for (ssize_t got; (got = ::read(fromChild[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(got));
        ::close(fromChild[0]);
        // Returns even if the child died early: with no reader left, the feeder's writes fail
        // instead of blocking.
        feeder.join();
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "non-blocking output: " << nonBlockingOutput;
        EXPECT_TRUE(out == expected) << "non-blocking output: " << nonBlockingOutput << ", " << out.size() << " of "
                                     << expected.size() << " characters";
    }
}

TEST_F(Bin2db, EndsQuietlyWhenTheReaderOfAnOutputFifoGoes) {
    Make("big.bin", Random(4 << 20, 9));
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    // Opening the FIFO waits for head, which therefore starts in the background. A FIFO is no
    // regular file, so it is written directly and without a temporary file; the program then meets
    // the closed reader in its own writes.
    const Result r = Shell("head -c 100 fifo > /dev/null & BIN2DB -o fifo big.bin; echo $?; wait");
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(Bin2db, OutputIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    if (::system("strace -V > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not installed";
    Make("in.bin", Random(100, 6));
    // Leak detection is switched off because it does not work in a process that strace is already
    // tracing.
    const Result r = Shell(
        "ASAN_OPTIONS=detect_leaks=0 strace -f -o trace -e trace=fsync,fdatasync,rename,renameat,renameat2 BIN2DB -o "
        "out.inc in.bin");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> calls;
    std::istringstream trace(ReadFile(dir_ / "trace"));
    // Keeps the successful calls in the order of the trace, cut to five letters, so that rename,
    // renameat and renameat2 all become "renam".
    for (std::string line; std::getline(trace, line);)
        for (const char* call : {"fsync(", "fdatasync(", "rename"})
            if (line.find(call) != std::string::npos && line.find("= 0") != std::string::npos)
                calls.push_back(std::string(call).substr(0, 5));
    // The temporary file is flushed, then renamed, then its folder is flushed, as Replace does.
    // Replace accepts a file system that cannot flush a folder, but the failed call would be
    // missing from this list.
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync", "renam", "fsync"})) << ReadFile(dir_ / "trace");
}

TEST_F(Bin2db, ASignalRemovesTheTemporaryFile) {
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    // A shell without job control starts background commands with SIGINT ignored, and the program
    // leaves an ignored signal ignored. env therefore restores the default for INT. The loop looks
    // for the temporary file up to 1200 times, 0.05 s apart, so for about a minute.
    for (const char* signal : {"INT", "TERM", "HUP"}) {
        // The writer keeps the FIFO open until it is killed, so bin2db
        // waits inside its run with the temporary file made, however slow
        // the machine; then the signal comes.
        const Result r = Shell(
            std::string("sleep 100000 > fifo & writer=$!; env --default-signal=INT BIN2DB -o out.inc fifo & pid=$!; ") +
            "for i in $(seq 1200); do ls -a | grep -q '^\\.out\\.inc\\.' && break; sleep 0.05; done; "
            "ls -a | grep -c '^\\.out\\.inc\\.'; kill -" +
            signal + " $pid; wait $pid; echo $?; kill $writer");
        // The 1 is the count of temporary files just before the signal. The status shows that the
        // handler let the program die of the same signal: 130 for INT, 143 for TERM, 129 for HUP.
        EXPECT_EQ(r.out, "1\n" +
                             std::to_string(128 + (std::string(signal) == "INT"    ? 2
                                                   : std::string(signal) == "TERM" ? 15
                                                                                   : 1)) +
                             "\n")
            << signal << ": " << r.err;
        EXPECT_TRUE(Leftovers().empty()) << signal << ": " << Leftovers().front();
        EXPECT_FALSE(fs::exists(dir_ / "out.inc")) << signal;
    }
}

TEST_F(Bin2db, AnOutputFileTheUserMayNotWriteIsRefusedAndKept) {
    Make("in.bin", Random(10, 8));
    ::chmod(dir_.c_str(), 0777);  // the folder itself stays writable
    const fs::path target = orvant::test::WriteFile(dir_ / "locked.inc", std::string("old\n"));
    ::chmod(target.c_str(), 0444);
    // Root would pass the permission check, so a root caller runs this as nobody, who also has to
    // be able to reach and run the program. Since the folder is writable, a temporary file and a
    // rename would succeed; the refusal has to come from the check on the target itself.
    const Result r = Shell("BIN2DB -o locked.inc in.bin", "", true);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot open file \"locked.inc\". Permission denied\n");
    EXPECT_EQ(ReadFile(target), "old\n");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(Bin2db, AReplacedFileKeepsOwnerAndModeButNeverSetIdBits) {
    const Bytes bytes = Random(10, 8);
    Make("in.bin", bytes);
    const fs::path target = orvant::test::WriteFile(dir_ / "tool.inc", std::string("old\n"));
    const bool root = ::geteuid() == 0;
    // Only root can give a file to another user. For other callers the file is their own already,
    // and the test is left with the mode.
    if (root) {
        ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    }
    // Comes after the chown, because changing the owner clears the set-ID bits that this test
    // needs on the old file.
    ASSERT_EQ(::chmod(target.c_str(), 06751), 0);
    const Result r = Shell("BIN2DB -o tool.inc in.bin");
    ASSERT_EQ(r.code, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask covers the set-ID and sticky bits too. OutputFile keeps the old mode & 01777, so
    // 06751 becomes 0751.
    EXPECT_EQ(st.st_mode & 07777, 0751u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_EQ(ReadFile(target), Expected(bytes, 16));
}

}  // namespace
