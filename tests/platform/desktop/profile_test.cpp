/*
 * Writes one key of an INI section inside a sandboxed drive, then compares both the raw bytes on
 * disk and the value that Read returns. The section is opened by bare file name, so the byte
 * checks also prove which directory the name was resolved to. File faults are injected through the
 * host layer to show that a failed write leaves the former contents whole.
 */
#include "platform/desktop/profile.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using fixtures::FileBytes, fixtures::PutFile;

const std::string File = "C:\\WINDOWS\\TEST.INI";
constexpr desktop::ProfileSection Section{"test.ini", "Mine"};

TEST(Profile, WritingKeepsEveryOtherLine)
{
    const fixtures::Sandbox sandbox;
    // The new key follows the section's last line that isn't blank and takes over its line ending,
    // hence the bare \n in the third case. Neither ";Key=x", "Keys=2" nor the Key of [z] counts as
    // a match. A matching line is kept up to its equals sign: " key = old " becomes " key =new".
    // In the last case the file ended without a line break and still does.
    const struct {
        std::string Before, After;
    } cases[] = {
        {"", "[Mine]\r\nKey=new\r\n"},
        {"[other]\r\nKey=1", "[other]\r\nKey=1\r\n\r\n[Mine]\r\nKey=new\r\n"},
        {"[mine]\n;Key=x\nKeys=2\n\n[z]\nKey=3\n",
         "[mine]\n;Key=x\nKeys=2\nKey=new\n\n[z]\nKey=3\n"},
        {"; a\r\n[ MINE ]\r\n key = old \r\nb=\xE1\r\n",
         "; a\r\n[ MINE ]\r\n key =new\r\nb=\xE1\r\n"},
        {"[Mine]\r\nKey=", "[Mine]\r\nKey=new"},
    };
    for (const auto& c : cases) {
        PutFile(File, c.Before);
        EXPECT_EQ(Section.Write({{"Key", "new"}}), dos::Error::None);
        EXPECT_EQ(FileBytes(File), c.After);
        EXPECT_EQ(Section.Read("KEY"), "new");
        EXPECT_EQ(Section.Read("absent"), std::nullopt);
    }
}

TEST(Profile, TheFilesAreInTheWindowsDirectoryOnThePathElseInTheUsualOne)
{
    fixtures::Sandbox sandbox;
    PutFile("C:\\WIN31\\WIN.COM", "");
    const struct {
        std::optional<std::string> Path;
        std::string Directory;
    } cases[] = {
        {std::nullopt, "C:\\WINDOWS"},
        {"C:\\DOS;c:\\win31;C:\\WINDOWS", "C:\\WIN31"},
        {"C:\\DOS", "C:\\WINDOWS"},
    };
    for (const auto& c : cases) {
        sandbox.SetEnv("DOS_PATH", c.Path);
        const std::string file = c.Directory + "\\TEST.INI";
        EXPECT_EQ(desktop::InWindowsDirectory("TEST.INI"), file);
        ASSERT_EQ(Section.Write({{"Key", c.Directory}}), dos::Error::None);
        EXPECT_EQ(FileBytes(file), "[Mine]\r\nKey=" + c.Directory + "\r\n");
        EXPECT_EQ(Section.Read("Key"), c.Directory);
        // The first and third cases use the same file, so one left behind could satisfy the later
        // check although nothing was written there.
        ASSERT_EQ(dos::DeleteFile(file), dos::Error::None);
    }
}

TEST(Profile, AnyLineComesBackAsItWasWritten)
{
    const fixtures::Sandbox sandbox;
    // Blanks and quotes at the ends must survive although INI readers commonly strip them, and
    // ";[x]=y" must not be taken for a comment, a section or a second key.
    for (const std::string value : {"", " ", "  a ", "\"", "\"\"", "\"a\"", "\"a\" ", ";[x]=y"}) {
        ASSERT_EQ(Section.Write({{"Key", value}}), dos::Error::None);
        EXPECT_EQ(Section.Read("Key"), value);
    }
}

TEST(Profile, AFailureIsReportedAndLeavesTheFile)
{
    using enum host::FileOperation;
    const fixtures::Sandbox sandbox;
    PutFile(File, "[other]\r\na=1\r\n");
    for (const auto failing : {Read, Write, Sync, Rename}) {
        host::SetFileFault([=](auto operation, auto&) { return operation == failing ? EIO : 0; });
        EXPECT_NE(Section.Write({{"Key", "new"}}), dos::Error::None);
        // The fault has to go before the check, since FileBytes reads the file too and would meet
        // the failing Read.
        host::SetFileFault(nullptr);
        EXPECT_EQ(FileBytes(File), "[other]\r\na=1\r\n");
    }
}

} // namespace
