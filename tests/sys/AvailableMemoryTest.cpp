// Finding the memory control group and reading what its limits leave, on
// fixture copies of /proc files and a made-up group tree.
#include "sys/AvailableMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/Files.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using orvant::test::ReadFile;
using orvant::test::WriteFile;

namespace {

const fs::path kFixtures = ORVANT_SYS_FIXTURES;

struct FindCase {
    const char* name;
    const char* folder;  // "" when no group is found
    const char* mountPoint;
    bool unified;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindMemoryCgroup : public testing::TestWithParam<FindCase> {};

TEST_P(FindMemoryCgroup, MapsTheProcessGroupToItsFolder) {
    const FindCase& c = GetParam();
    const auto group = orvant::FindMemoryCgroup(ReadFile(kFixtures / (std::string(c.name) + ".cgroup")),
                                                ReadFile(kFixtures / (std::string(c.name) + ".mountinfo")));
    if (std::string(c.folder).empty()) {
        EXPECT_FALSE(group.has_value());
        return;
    }
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->folder, c.folder);
    EXPECT_EQ(group->mountPoint, c.mountPoint);
    EXPECT_EQ(group->unified, c.unified);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FindMemoryCgroup,
    testing::Values(
        // v1 memory controller beside a v2 tree without it: v1 holds the limit.
        FindCase{"v1", "/sys/fs/cgroup/memory/user.slice/user-1000.slice/session-2.scope", "/sys/fs/cgroup/memory",
                 false},
        FindCase{"v2", "/sys/fs/cgroup/user.slice/user-1000.slice/app.slice/app-orvant.scope", "/sys/fs/cgroup", true},
        FindCase{"container", "/sys/fs/cgroup", "/sys/fs/cgroup", true},
        FindCase{"escaped", "/mnt/cgroup memory/build", "/mnt/cgroup memory", false}, FindCase{"none", "", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParseMemAvailable, ReadsKibibytesAsBytes) {
    EXPECT_EQ(orvant::ParseMemAvailable(ReadFile(kFixtures / "meminfo")), 20971520ull * 1024);
    EXPECT_EQ(orvant::ParseMemAvailable("MemTotal: 1 kB\n"), std::nullopt);
}

// A made-up hierarchy: mount point, a parent and the process's own group.
class CgroupMemoryLeft : public testing::Test {
protected:
    orvant::test::TempDir dir_{"orvant-cgroup"};

    fs::path Level(const std::string& relative, bool unified, const std::string& limit, const std::string& usage,
                   const std::string& stat = "") {
        const fs::path folder = dir_.Path() / relative;
        fs::create_directories(folder);
        WriteFile(folder / (unified ? "memory.max" : "memory.limit_in_bytes"), limit + "\n");
        WriteFile(folder / (unified ? "memory.current" : "memory.usage_in_bytes"), usage + "\n");
        if (!stat.empty())
            WriteFile(folder / "memory.stat", stat);
        return folder;
    }
};

TEST_F(CgroupMemoryLeft, TakesTheTightestLevelAndDiscountsDroppableCache) {
    Level("", true, "max", "5000000");
    Level("slice", true, "1000000", "600000", "anon 100000\ninactive_file 300000\nactive_file 5\n");
    const fs::path own = Level("slice/app", true, "max", "100");
    // The parent leaves 1000000 - (600000 - 300000); its own group sets none.
    EXPECT_EQ(orvant::CgroupMemoryLeft({own.string(), dir_.Path().string(), true}), 700000u);
}

TEST_F(CgroupMemoryLeft, ReadsVersionOneFilesAndNoLimitIsNone) {
    const fs::path own = Level("job", false, "9223372036854771712", "4096", "total_inactive_file 1024\n");
    EXPECT_EQ(orvant::CgroupMemoryLeft({own.string(), dir_.Path().string(), false}), 9223372036854771712ull - 3072);
    const fs::path v2 = Level("v2", true, "max", "4096");
    EXPECT_EQ(orvant::CgroupMemoryLeft({v2.string(), v2.string(), true}), std::nullopt);
    const fs::path over = Level("over", true, "1000", "2000");
    EXPECT_EQ(orvant::CgroupMemoryLeft({over.string(), over.string(), true}), 0u);
}

// What is available moves with everything else the machine does, between
// any two reads: the bound is the memory the system has in all, which
// does not.
TEST(AvailableMemory, IsNeverMoreThanTheSystemHas) {
    const std::uint64_t available = orvant::AvailableMemory();
#ifdef _WIN32
    EXPECT_LT(available, UINT64_MAX);
#else
    const std::string meminfo = ReadFile("/proc/meminfo");
    const std::size_t total = meminfo.find("MemTotal:");
    ASSERT_NE(total, std::string::npos);
    const auto kib = orvant::ParseLeadingNumber(std::string_view(meminfo).substr(total + 9));
    ASSERT_TRUE(kib.has_value());
    EXPECT_LE(available, *kib * 1024);
#endif
    EXPECT_GT(available, 0u);
}

}  // namespace
