// Opening and reading input files whole, with the program's messages.
#include "sys/InputFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/Files.h"
#include "support/TempDir.h"
#include "support/ThrownMessage.h"
#include "sys/Exception.h"

namespace {

using orvant::test::WriteFile;

// googletest builds a new fixture object for each test, so each gets its own folder, removed by
// the TempDir destructor.
class InputFileTest : public testing::Test {
protected:
    orvant::test::TempDir dir_{"orvant-sys"};

    std::string Make(const std::string& name, const std::string& content) {
        return WriteFile(dir_ / name, content).string();
    }

    // The message of opening and reading `path`, or "read N bytes".
    static std::string LoadError(const std::string& path) {
        // The lambda opens and reads, so a failure in either step comes back as its message.
        // Success gives a text such as "read 1 bytes", which lets one comparison cover both
        // outcomes.
        return orvant::test::ThrownMessage([&] {
            orvant::InputFile file(path);
            return "read " + std::to_string(file.ReadAll().size()) + " bytes";
        });
    }
};

TEST_F(InputFileTest, ReadsExactlyTheFileBytes) {
    const std::string content("\x00\x4D\x5A\xFF", 4);
    orvant::InputFile file(Make("four.bin", content));
    EXPECT_EQ(file.Size(), 4u);
    const auto bytes = file.ReadAll();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);

    orvant::InputFile empty(Make("empty.bin", ""));
    EXPECT_TRUE(empty.ReadAll().empty());
}

TEST_F(InputFileTest, FilesThatReportSizeZeroAreReadToTheirEnd) {
    // Files under /proc have content but report size 0, so the size cannot tell ReadAll where to
    // stop.
    for (const char* path : {"/proc/version", "/proc/self/status", "/proc/self/maps"}) {
        orvant::InputFile file(path);
        ASSERT_EQ(file.Size(), 0u) << path;
        const auto bytes = file.ReadAll();
        EXPECT_GT(bytes.size(), 10u) << path;
    }
    // Content beyond the first block: the copy grows as it is read.
    orvant::InputFile maps("/proc/self/maps");
    const auto bytes = maps.ReadAll();
    // Lines in this file end with a line feed, so a copy cut inside a line would fail here. The
    // map can change while the process runs, so there is no fixed text to compare with.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).back(), '\n');
}

TEST_F(InputFileTest, RefusesWhatItCannotReadWholeWithTheReason) {
    const std::string missing = (dir_ / "missing.bin").string();
    const std::string folder = dir_.Path().string();
    const std::string fifo = (dir_ / "fifo").string();
    // The FIFO has to exist before the cases run, or its row would get the message for a missing
    // file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {missing, "Cannot open file \"" + missing + "\". No such file or directory"},
        {folder, "Cannot open file \"" + folder + "\". Is a directory"},
        // A FIFO with no writer must be refused at once, not waited on.
        {fifo, "Cannot open file \"" + fifo + "\". Not a regular file"},
        {"/dev/null", "Cannot open file \"/dev/null\". Not a regular file"},
        // Opens as a regular file of size 0, and its first read fails.
        {"/proc/self/mem", "Stream read error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadError(c.path), c.message) << c.path;
}

TEST_F(InputFileTest, RefusesAFileAnotherProcessHoldsExclusively) {
    const std::string path = Make("held.bin", "x");
    // A flock lock belongs to the open file description, so this descriptor blocks a second open
    // within the same process.
    const int holder = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_EQ(LoadError(path), "Cannot open file \"" + path + "\". The file is locked by another process");
    ::close(holder);
    EXPECT_EQ(LoadError(path), "read 1 bytes");
}

TEST_F(InputFileTest, RefusesAnUnreadableFile) {
    // Root passes the permission check even with mode 0, so the refusal could not be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which may read every file";
    const std::string path = Make("secret.bin", "x");
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(LoadError(path), "Cannot open file \"" + path + "\". Permission denied");
}

TEST_F(InputFileTest, AFileThatShrinksIsAReadError) {
    const std::string path = Make("shrinks.bin", "0123456789");
    orvant::InputFile file(path);
    ASSERT_EQ(::truncate(path.c_str(), 3), 0);
    // Only the read is inside the lambda; an error on opening would escape and fail the test. A
    // read that succeeds gives "", which does not match either.
    EXPECT_EQ(orvant::test::ThrownMessage([&] { (void)file.ReadAll(); }), "Stream read error");
}

// Works on bare numbers, so no large file is needed. 2147475456 is 262143 blocks of 8192 bytes and
// passes; one byte more rounds up to 262144 blocks, which is 2^31 and no longer fits a signed
// 32-bit size.
TEST(InMemorySize, EndsAtTheLastWhole8KiBBlockBelow2GiB) {
    EXPECT_NO_THROW(orvant::RequireInMemorySize(0));
    EXPECT_NO_THROW(orvant::RequireInMemorySize(2147475456));
    // The larger values catch arithmetic that narrows or wraps: 2^32 cut to 32 bits is 0, and
    // UINT64_MAX + 8191 wraps to 8190, which would round down to no blocks.
    for (const std::uint64_t size : {std::uint64_t{2147475457}, std::uint64_t{1} << 31, std::uint64_t{1} << 32,
                                     std::uint64_t{INT64_MAX}, UINT64_MAX}) {
        EXPECT_EQ(orvant::test::ThrownMessage([&] { orvant::RequireInMemorySize(size); }),
                  "Out of memory while expanding memory stream")
            << size;
    }
}

}  // namespace
