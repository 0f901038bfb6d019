// The Load command's work below the window: open, size rules, memory
// guard, read and format.
#include "form/LoadFile.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/Files.h"
#include "support/ReferenceLines.h"
#include "support/TempDir.h"
#include "support/ThrownMessage.h"
#include "sys/AvailableMemory.h"
#include "sys/Exception.h"
#include "core/Syntax.h"

namespace fs = std::filesystem;
using orvant::test::Bytes;

namespace {

// The choices of bin2db -n N and no other option.
orvant::LoadChoices PerLine(std::int32_t n) {
    orvant::LoadChoices choices;
    choices.perLine = n;
    return choices;
}

using orvant::test::ReferenceDbText;

std::string LoadError(const std::string& path, std::int32_t n = 16) {
    return orvant::test::ThrownMessage(
        [&] { return "loaded " + std::to_string(orvant::LoadDbText(path, PerLine(n), "\n").size()) + " characters"; });
}

class LoadFile : public testing::Test {
protected:
    orvant::test::TempDir dir_{"orvant-load"};
};

TEST_F(LoadFile, GivesTheLinesWithTheAskedLineEnd) {
    for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 100000u}) {
        const Bytes bytes = orvant::test::RandomBytes(size, static_cast<unsigned>(size));
        const fs::path path = orvant::test::WriteFile(dir_ / "in.bin", bytes);
        for (const std::int32_t n : {1, 16, 9999}) {
            EXPECT_EQ(orvant::LoadDbText(path, PerLine(n), "\n"), ReferenceDbText(bytes, n, "\n")) << size << " bytes, n=" << n;
            EXPECT_EQ(orvant::LoadDbText(path, PerLine(n), "\r\n"), ReferenceDbText(bytes, n, "\r\n")) << size << " bytes, n=" << n;
        }
    }
}

TEST_F(LoadFile, AFileThatReportsSizeZeroIsLoadedWhole) {
    std::ifstream in("/proc/version", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(orvant::LoadDbText("/proc/version", PerLine(8), "\n"), ReferenceDbText(Bytes(content.begin(), content.end()), 8, "\n"));
}

// The text made where it is read is the whole text, in every form of
// line, its lines counted; the reading's steps count the part's bytes up
// to its size, each step at most the size asked. False from a step stops
// the work, and no text is given.
TEST_F(LoadFile, GivesTheSameTextMadeWhereItIsRead) {
    struct Case {
        std::size_t size;
        std::int32_t perLine, width;
        bool offsets;
        const char* label;
        std::uint64_t start;
        std::size_t readStep;
    };
    const Case cases[] = {
        {0, 16, 1, false, nullptr, 0, 4096},    {0, 16, 1, false, "data", 0, 4096},
        {1, 16, 1, false, nullptr, 0, 1},       {100000, 16, 1, false, nullptr, 0, 4096},
        {100000, 7, 1, true, "data", 3, 1000},  {100001, 3, 2, false, "w", 0, 100},
        {65539, 5, 4, true, nullptr, 0, 333},   {70000, 9999, 1, false, nullptr, 0, 10},
        {200000, 16, 1, true, nullptr, 0, 65536},
    };
    for (const Case& c : cases) {
        const Bytes bytes = orvant::test::RandomBytes(c.size, static_cast<unsigned>(c.size + c.readStep));
        const std::string path = orvant::test::WriteFile(dir_ / "in.bin", bytes).string();
        orvant::LoadChoices choices = PerLine(c.perLine);
        choices.format.width = c.width;
        if (c.width == 4)
            choices.format.syntax = orvant::FindSyntax("nasm");
        choices.format.offsets = c.offsets;
        choices.start = c.start;
        if (c.label)
            choices.label = c.label;
        const std::string whole = orvant::LoadDbText(path, choices, "\r\n");
        const std::string what = std::to_string(c.size) + " bytes, step " + std::to_string(c.readStep);
        std::vector<std::uint64_t> read;
        const auto source = orvant::LoadDbSource(
            {path}, choices, "\r\n", {},
            [&](std::uint64_t done, std::uint64_t total) {
                EXPECT_EQ(total, c.size - c.start) << what;
                EXPECT_LE(done - (read.empty() ? 0 : read.back()), c.readStep) << what;
                read.push_back(done);
                return true;
            },
            c.readStep);
        ASSERT_TRUE(source) << what;
        std::string made(static_cast<std::size_t>(source->Size()), '?');
        source->Read(0, made);
        EXPECT_EQ(made, whole) << what;
        EXPECT_EQ(source->LineCount(), static_cast<std::uint64_t>(std::count(whole.begin(), whole.end(), '\n'))) << what;
        const std::size_t partSize = c.size - static_cast<std::size_t>(c.start);
        EXPECT_EQ(read.size(), (partSize + c.readStep - 1) / c.readStep) << what;
        if (!read.empty()) {
            EXPECT_EQ(read.back(), partSize) << what;
        }
    }

    // Stopped at the first step of the reading: no text.
    const std::string path = orvant::test::WriteFile(dir_ / "in.bin", orvant::test::RandomBytes(100000, 1)).string();
    int taken = 0;
    EXPECT_EQ(orvant::LoadDbSource(
                  {path}, PerLine(16), "\n", {},
                  [&](std::uint64_t, std::uint64_t) { return ++taken > 1; }, 1000),
              nullptr);
    EXPECT_EQ(taken, 1);
}

// A start and a length pick a part of the file, which alone is read and
// alone meets the size rules: the last bytes of a 1 TiB sparse file load.
// A start past the end names the file and its size.
TEST_F(LoadFile, LoadsOnlyTheChosenPart) {
    const Bytes bytes = orvant::test::RandomBytes(100, 7);
    const std::string path = orvant::test::WriteFile(dir_ / "in.bin", bytes).string();
    const auto part = [](std::uint64_t start, std::uint64_t length) {
        orvant::LoadChoices choices = PerLine(4);
        choices.start = start;
        choices.length = length;
        return choices;
    };
    const auto slice = [&](std::size_t from, std::size_t count) {
        return ReferenceDbText(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(from + count)),
                               4, "\n");
    };
    EXPECT_EQ(orvant::LoadDbText(path, part(2, 5), "\n"), slice(2, 5));
    EXPECT_EQ(orvant::LoadDbText(path, part(97, 50), "\n"), slice(97, 3));
    EXPECT_EQ(orvant::LoadDbText(path, part(100, UINT64_MAX), "\n"), "");
    EXPECT_EQ(orvant::test::ThrownMessage([&] { (void)orvant::LoadDbText(path, part(101, 1), "\n"); }),
              "offset 101 is past the end of \"" + path + "\", which has 100 bytes");

    std::ifstream in("/proc/version", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(content.size(), 7u);
    EXPECT_EQ(orvant::LoadDbText("/proc/version", part(2, 5), "\n"),
              ReferenceDbText(Bytes(content.begin() + 2, content.begin() + 7), 4, "\n"));
    EXPECT_EQ(orvant::test::ThrownMessage([&] { (void)orvant::LoadDbText("/proc/version", part(100000, 1), "\n"); }),
              "offset 100000 is past the end of \"/proc/version\", which has " + std::to_string(content.size()) +
                  " bytes");

    const fs::path sparse = dir_ / "sparse.bin";
    std::ofstream(sparse).close();
    fs::resize_file(sparse, std::uint64_t{1} << 40);
    EXPECT_EQ(orvant::LoadDbText(sparse.string(), part((std::uint64_t{1} << 40) - 3, 8), "\n"),
              "\t\tdb\t $00, $00, $00\n");
    EXPECT_EQ(orvant::test::ThrownMessage([&] { (void)orvant::LoadDbText(sparse.string(), part(3, UINT64_MAX), "\n"); }),
              "Out of memory while expanding memory stream");
}

// A file that reports size 0 meets the memory guard too, once it is read
// and its size known.
TEST_F(LoadFile, AFileThatReportsSizeZeroMeetsTheMemoryGuardOnceRead) {
    const orvant::TextMemoryCost dear{.whileBuilding = 3, .held = std::uint64_t{1} << 40};
    EXPECT_EQ(orvant::test::ThrownMessage([&] { (void)orvant::LoadDbText("/proc/version", PerLine(8), "\n", dear); }),
              "Out of memory");
}

// The size rule comes before the memory guard, on either side of the
// boundary: 2^31 - 8192 bytes fit the copy but not this machine's memory.
TEST_F(LoadFile, TheInMemorySizeRuleComesBeforeTheMemoryGuard) {
    struct Case {
        std::uint64_t size;
        const char* message;
    };
    const Case cases[] = {
        {2147475456, "Out of memory"},
        {2147475457, "Out of memory while expanding memory stream"},
        {std::uint64_t{1} << 40, "Out of memory while expanding memory stream"},
    };
    ASSERT_GT(14 * 5 * std::uint64_t{2147475456}, orvant::AvailableMemory()) << "a machine this large passes";
    for (const Case& c : cases) {
        const fs::path path = dir_ / "sparse.bin";
        if (!orvant::test::MakeSparseFile(path, c.size))
            GTEST_SKIP() << "this file system cannot make a sparse file of " << c.size << " bytes";
        EXPECT_EQ(LoadError(path), c.message) << c.size << " bytes";
    }
}

TEST(LoadFileNear2To63, GivesACleanMessage) {
    // ext4 stops at 16 TiB; tmpfs takes sizes up to 2^63 - 1, so shared
    // memory is tried after the temporary folder.
    const orvant::test::TempDir temp("orvant-huge");
    for (const fs::path& folder : {temp.Path(), fs::path("/dev/shm")}) {
        const fs::path path = folder / ("orvant-huge-" + std::to_string(::getpid()));
        if (!orvant::test::MakeSparseFile(path, std::uint64_t{INT64_MAX} - 1)) {
            fs::remove(path);
            continue;
        }
        const std::string message = LoadError(path, 1);
        fs::remove(path);
        EXPECT_EQ(message, "Out of memory while expanding memory stream");
        return;
    }
    GTEST_SKIP() << "no file system here takes a file near 2^63 bytes";
}

TEST(RequireMemoryFor, NeverWrapsAround) {
    const orvant::TextMemoryCost cost{};
    struct Case {
        std::uint64_t file, text, available;
        bool fits;
    };
    const Case cases[] = {
        {100, 500, 100 + 3 * 500, false},  // the text area's 14 per character is the larger
        {100, 500, 14 * 500, true},
        {10000, 10, 10000 + 3 * 10, true},  // the file while building is the larger
        {10000, 10, 10000 + 3 * 10 - 1, false},
        {UINT64_MAX, 1, UINT64_MAX - 1, false},
        {1, UINT64_MAX / 3 + 1, UINT64_MAX - 1, false},
        {1, UINT64_MAX / 14 + 1, UINT64_MAX - 1, false},
        {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        const std::string message =
            orvant::test::ThrownMessage([&] { orvant::RequireMemoryFor(c.file, c.text, cost, c.available); });
        EXPECT_EQ(message, c.fits ? "" : "Out of memory") << c.file << " + " << c.text << " in " << c.available;
    }
}

// A real memory control group with a limit far below the text of a 16 MiB
// file: the guard must refuse instead of letting the kernel kill us.
TEST_F(LoadFile, TheControlGroupsLimitIsRespected) {
    const auto group = orvant::FindMemoryCgroup(orvant::test::ReadFile("/proc/self/cgroup"),
                                                orvant::test::ReadFile("/proc/self/mountinfo"));
    if (!group)
        GTEST_SKIP() << "no memory control group here";
    const fs::path child = fs::path(group->folder) / ("orvant-test-" + std::to_string(::getpid()));
    std::error_code error;
    if (!fs::create_directory(child, error))
        GTEST_SKIP() << "cannot make a child group: " << error.message();
    const auto write = [](const fs::path& file, const std::string& text) {
        std::ofstream out(file);
        out << text << std::flush;
        return static_cast<bool>(out);
    };
    const std::string pid = std::to_string(::getpid());
    const bool limited =
        write(child / (group->unified ? "memory.max" : "memory.limit_in_bytes"), std::to_string(256u << 20)) &&
        write(child / "cgroup.procs", pid);

    std::string message;
    if (limited) {
        const fs::path path = orvant::test::WriteFile(dir_ / "big.bin", Bytes(16 << 20, 0x5A));
        message = LoadError(path);
    }
    // Back to the original group, then the child can go.
    write(fs::path(group->folder) / "cgroup.procs", pid);
    ::rmdir(child.c_str());
    if (!limited)
        GTEST_SKIP() << "cannot limit a child group here";
    EXPECT_EQ(message, "Out of memory");
}

}  // namespace
