// Runs the built bin2db on small files and compares its output with the
// lines of the shared engine.
#include "DbLines.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Result {
    int code = -1;
    std::string out;
    std::string err;
    long maxRssKiB = 0;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Bin2db : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvant-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Make(const std::string& name, const Bytes& bytes) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Runs `command` under /bin/sh with stdout and stderr captured; BIN2DB in
    // the command names the program under test.
    Result Shell(std::string command, const std::string& out = "") {
        for (std::size_t at; (at = command.find("BIN2DB")) != std::string::npos;)
            command.replace(at, 6, BIN2DB_PATH);
        const fs::path outPath = out.empty() ? dir_ / "stdout" : fs::path(out);
        const fs::path errPath = dir_ / "stderr";
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int o = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int e = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(o, 1);
            ::dup2(e, 2);
            ::chdir(dir_.c_str());
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Result result;
        int status = 0;
        struct rusage usage {};
        ::wait4(pid, &status, 0, &usage);
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.maxRssKiB = usage.ru_maxrss;
        if (out.empty())
            result.out = ReadText(outPath);
        result.err = ReadText(errPath);
        return result;
    }

    static std::string Expected(const Bytes& bytes, std::int32_t n, const std::string& end = "\n") {
        std::string text;
        for (const auto& line : orvant::FormatDbLines(bytes, n))
            text += line + end;
        return text;
    }

    static Bytes Random(std::size_t size, unsigned seed) {
        std::mt19937 rng(seed);
        Bytes bytes(size);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(rng());
        return bytes;
    }

    std::vector<std::string> Leftovers() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with("."))
                names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_F(Bin2db, WritesTheEngineLinesForEverySizeAroundN) {
    for (const std::int32_t n : {1, 2, 16, 17, 255}) {
        const auto un = static_cast<std::size_t>(n);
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

TEST_F(Bin2db, ReadsStandardInputAndFifos) {
    const Bytes bytes = Random(1000, 7);
    Make("in.bin", bytes);
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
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
        {"-s 10", slice(10, 100)}, {"--skip=0x10 --length 5", slice(16, 5)},
        {"-s 99", slice(99, 1)},   {"-s 100", {}},
        {"-s 5000", {}},           {"-l 0", {}},
        {"-l 0x1000", bytes},      {"-s 0 -l 1", slice(0, 1)},
    };
    for (const Case& c : cases) {
        for (const std::string form : {"BIN2DB %s in.bin", "cat in.bin | BIN2DB %s"}) {
            std::string command = form;
            command.replace(command.find("%s"), 2, c.args);
            const Result r = Shell(command);
            EXPECT_EQ(r.code, 0) << command << ": " << r.err;
            EXPECT_EQ(r.out, Expected(c.expected, 16)) << command;
        }
    }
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
    EXPECT_EQ(ReadText(target), Expected(bytes, 8));
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";

    std::ofstream(target) << "old\n";
    r = Shell("BIN2DB -o out.inc missing.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot open file \"missing.bin\". No such file or directory\n");
    EXPECT_EQ(ReadText(target), "old\n");

    r = Shell("BIN2DB -o nowhere/out.inc in.bin");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "bin2db: Cannot create file \"nowhere/out.inc\". No such file or directory\n");
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

TEST_F(Bin2db, OutputThroughASymbolicLinkReplacesTheFileItNames) {
    const Bytes bytes{1, 2};
    Make("in.bin", bytes);
    std::ofstream(dir_ / "real.inc") << "old\n";
    fs::create_symlink("real.inc", dir_ / "link.inc");
    const Result r = Shell("BIN2DB -o link.inc in.bin");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.inc"));
    EXPECT_EQ(ReadText(dir_ / "real.inc"), Expected(bytes, 16));
}

TEST_F(Bin2db, ReportsInputAndOutputErrors) {
    Make("in.bin", Random(10, 1));
    fs::create_directory(dir_ / "folder");
    struct Case {
        const char* command;
        const char* err;
    };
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
    const Result r = Shell("(BIN2DB big.bin; echo $? > code) | head -c 100 > /dev/null; cat code");
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(Bin2db, UsageErrorsExitWithTwoAndAHint) {
    Make("in.bin", {1});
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
        const bool sparse = ::ftruncate(fd, size - 3) == 0 && ::pwrite(fd, "\x01\x02\x03", 3, size - 3) == 3;
        ::close(fd);
        if (!sparse)
            GTEST_SKIP() << "this file system cannot make a sparse file beyond 4 GiB";
    }
    Result r = Shell("BIN2DB -s 0xFFFFFFFF huge.bin");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "\t\tdb\t $00, $01, $02, $03\n");

    r = Shell("BIN2DB -n 4096 huge.bin > /dev/null");
    EXPECT_EQ(r.code, 0) << r.err;
#ifndef ORVANT_SANITIZED  // the sanitizers' own bookkeeping takes more
    EXPECT_LT(r.maxRssKiB, 16 * 1024) << "peak memory in KiB";
#endif
}

}  // namespace
