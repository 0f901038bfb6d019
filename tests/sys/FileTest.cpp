/*
 * Checks how orvant::InputFile opens files and reads them whole, using real files in a temporary
 * folder made before each test and removed after it. A test writes its file through the fixture,
 * then opens it itself or gives the path to a helper that turns a refusal into its text. That
 * helper only opens, so failures that arise while reading are caught in the tests that expect
 * them.
 */
#include "File.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class InputFileTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvant-sys-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that ends with its statement, so the content is flushed and the
    // file closed before the path is returned.
    std::string Make(const std::string& name, const std::string& content) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string OpenError(const std::string& path) {
        try {
            orvant::InputFile file(path);
        } catch (const orvant::Exception& e) {
            return e.what();
        }
        return "opened";
    }

    fs::path dir_;
};

TEST_F(InputFileTest, ReadsExactlyTheFileBytes) {
    // The length 4 is given because the text starts with a zero byte; taken as a C string it would
    // be empty.
    const std::string content("\x00\x4D\x5A\xFF", 4);
    orvant::InputFile file(Make("four.bin", content));
    EXPECT_EQ(file.Size(), 4u);
    const auto bytes = file.ReadAll();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);

    orvant::InputFile empty(Make("empty.bin", ""));
    EXPECT_TRUE(empty.ReadAll().empty());
}

TEST_F(InputFileTest, RefusesWhatItCannotReadWholeWithTheReason) {
    const std::string missing = (dir_ / "missing.bin").string();
    EXPECT_EQ(OpenError(missing), "Cannot open file \"" + missing + "\". No such file or directory");
    EXPECT_EQ(OpenError(dir_.string()), "Cannot open file \"" + dir_.string() + "\". Is a directory");

    // A FIFO with no writer must be refused at once, not waited on.
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(OpenError(fifo), "Cannot open file \"" + fifo + "\". Not a regular file");
    EXPECT_EQ(OpenError("/dev/null"), "Cannot open file \"/dev/null\". Not a regular file");
}

TEST_F(InputFileTest, RefusesAFileAnotherProcessHoldsExclusively) {
    const std::string path = Make("held.bin", "x");
    // flock ties the lock to this open file description, so another open in the same process
    // conflicts with it just as another process would.
    const int holder = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_EQ(OpenError(path), "Cannot open file \"" + path + "\". The file is locked by another process");
    ::close(holder);
    // Closing the only descriptor dropped the lock, which shows that the lock alone caused the
    // refusal.
    EXPECT_EQ(OpenError(path), "opened");
}

TEST_F(InputFileTest, RefusesAnUnreadableFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root, which may read every file";
    const std::string path = Make("secret.bin", "x");
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(OpenError(path), "Cannot open file \"" + path + "\". Permission denied");
}

TEST_F(InputFileTest, AFileThatShrinksIsAReadError) {
    const std::string path = Make("shrinks.bin", "0123456789");
    orvant::InputFile file(path);
    // The cut comes after opening at 10 bytes, so the read finds only 3.
    ASSERT_EQ(::truncate(path.c_str(), 3), 0);
    try {
        (void)file.ReadAll();
        FAIL() << "read a shrunken file";
    } catch (const orvant::Exception& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
}

TEST_F(InputFileTest, SizeBeyondTheSigned32BitCopyIsRefusedBeforeReading) {
    // 2^31 - 8191 bytes round up to 2^31 in 8 KiB blocks, one past the limit.
    const std::string path = Make("huge.bin", "");
    if (::truncate(path.c_str(), 2147475457) != 0)
        GTEST_SKIP() << "this file system cannot make a sparse 2 GiB file";
    // Opening stays outside the try block: the refusal has to come from ReadAll.
    orvant::InputFile file(path);
    try {
        (void)file.ReadAll();
        FAIL() << "read a file beyond the limit";
    } catch (const orvant::Exception& e) {
        EXPECT_STREQ(e.what(), "Out of memory while expanding memory stream");
    }
}

}  // namespace
