// Reading and writing files through the Win32 layer: the share rule, the
// refusals and their texts, and the output file's replacement.
#include <windows.h>

#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/TempDir.h"
#include "support/ThrownMessage.h"
#include "sys/ErrorText.h"
#include "sys/Exception.h"
#include "sys/FileHandle.h"
#include "sys/InputFile.h"
#include "sys/OutputFile.h"
#include "text/Utf16.h"

namespace {

using orvant::test::ReadFile;
using orvant::test::WriteFile;

// The InputFile is gone before the text is returned, so no handle from this call can disturb a
// later open or replacement of the same file.
std::string LoadError(const std::string& path) {
    return orvant::test::ThrownMessage([&] {
        orvant::InputFile file(path);
        return "read " + std::to_string(file.ReadAll().size()) + " bytes";
    });
}

// Handles must be closed before a test ends: Windows does not delete a file held open without
// delete sharing, and TempDir ignores a failed removal.
class Win32Files : public testing::Test {
protected:
    orvant::test::TempDir dir_{"orvant-win"};
};

TEST(Win32ErrorText, IsTheSystemsTextWithoutTrailingMarks) {
    // The wording depends on the system's language, so only the endings are checked. Windows
    // usually ends these messages with a full stop and a line break.
    for (const int error : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
        const std::string text = orvant::SystemErrorText(error);
        EXPECT_FALSE(text.empty()) << error;
        EXPECT_NE(text.back(), '.') << text;
        EXPECT_NE(text.back(), '\n') << text;
    }
}

TEST_F(Win32Files, ReadsWholeFilesAndRefusesWhatItCannotRead) {
    const std::string four = WriteFile(dir_ / "four.bin", std::string("\x00\x4D\x5A\xFF", 4)).string();
    EXPECT_EQ(LoadError(four), "read 4 bytes");
    EXPECT_EQ(LoadError(WriteFile(dir_ / "empty.bin", std::string()).string()), "read 0 bytes");

    const std::string missing = (dir_ / "missing.bin").string();
    // The reason is taken from SystemErrorText instead of being spelled out, so the comparison
    // holds in any system language.
    EXPECT_EQ(LoadError(missing),
              "Cannot open file \"" + missing + "\". " + orvant::SystemErrorText(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(LoadError(dir_.Path().string()), "Cannot open file \"" + dir_.Path().string() + "\". Is a directory");
    // NUL is a device name that Windows opens without any such file existing, so it gets past the
    // missing-file case.
    EXPECT_EQ(LoadError("NUL"), "Cannot open file \"NUL\". Not a regular file");
}

TEST_F(Win32Files, NamesInAnyScriptWork) {
    const std::string name = (dir_ / "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91-\xE6\x97\xA5\xE6\x9C\xAC.bin").string();
    // The file is created directly with the wide API, so LoadError finds it only if InputFile
    // turns the UTF-8 name into the same UTF-16 one.
    const std::u16string wide = orvant::ToUtf16(name);
    HANDLE file = ::CreateFileW(orvant::Wide(wide), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD put = 0;
    ::WriteFile(file, "ab", 2, &put, nullptr);
    ::CloseHandle(file);
    // The creating handle shared nothing, so it had to be closed before this read.
    EXPECT_EQ(LoadError(name), "read 2 bytes");
    {
        // The block ends the OutputFile before the name is read again. Three bytes instead of two
        // show that the new content took the old one's place.
        orvant::OutputFile output(name);
        orvant::WriteAll(output.Handle(), "xyz", 3);
        output.Commit();
    }
    EXPECT_EQ(LoadError(name), "read 3 bytes");
}

TEST_F(Win32Files, OthersMayReadButNotWrite) {
    const std::string path = WriteFile(dir_ / "held.bin", std::string("x")).string();
    const std::u16string wide = orvant::ToUtf16(path);
    const wchar_t* name = orvant::Wide(wide);

    // A reader that shares reading does not stand in the way.
    HANDLE reader = ::CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // The open reader permits only reading, so this would also fail if InputFile asked for write
    // access.
    EXPECT_EQ(LoadError(path), "read 1 bytes");
    ::CloseHandle(reader);

    // A writer does, even one that shares everything.
    HANDLE writer = ::CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    // The message is fetched while the writer is still open. Since the writer shares everything,
    // the conflict can only come from what InputFile itself refuses to share.
    const std::string message = LoadError(path);
    ::CloseHandle(writer);
    EXPECT_EQ(message, "Cannot open file \"" + path + "\". " + orvant::SystemErrorText(ERROR_SHARING_VIOLATION));
}

TEST_F(Win32Files, OutputReplacesTheFileOnlyOnCommit) {
    const std::string target = WriteFile(dir_ / "out.inc", std::string("old\r\n")).string();
    {
        orvant::OutputFile output(target);
        orvant::WriteAll(output.Handle(), "new", 3);
        EXPECT_EQ(ReadFile(target), "old\r\n") << "nothing changes before the commit";
    }
    // The first output has been destroyed here without Commit, so its three bytes never reach the
    // target.
    EXPECT_EQ(ReadFile(target), "old\r\n") << "an output never committed leaves the old file";
    {
        orvant::OutputFile output(target);
        orvant::WriteAll(output.Handle(), "new", 3);
        output.Commit();
    }
    EXPECT_EQ(ReadFile(target), "new");
    std::size_t files = 0;
    // Only out.inc may remain, which covers both the abandoned output and the committed one.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left";

    ::SetFileAttributesW(orvant::Wide(orvant::ToUtf16(target)), FILE_ATTRIBUTE_READONLY);
    // The constructor alone must refuse a read-only target, before anything is written. The
    // attribute is cleared afterwards because DeleteFile refuses read-only files.
    EXPECT_EQ(orvant::test::ThrownMessage([&] { orvant::OutputFile refused(target); }),
              "Cannot open file \"" + target + "\". " + orvant::SystemErrorText(ERROR_ACCESS_DENIED));
    ::SetFileAttributesW(orvant::Wide(orvant::ToUtf16(target)), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
