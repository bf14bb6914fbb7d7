/*
 * Runs the installer's file steps in a sandbox, with a scripted user at the display. A step that
 * fails opens an error box and waits, so each test queues the expected text and its answer before
 * it makes the call. Real files and injected faults provide the failures, and the bytes left on
 * disk are checked afterwards.
 */
#include "install/file_steps.h"

#include "platform/dos/files.h"
#include "platform/textui/application.h"
#include "tests/fixtures/sandbox.h"
#include "tests/fixtures/textui/scripted_display.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace install {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;
using testing::HasSubstr;
namespace fs = std::filesystem;

class FileSteps : public testing::Test {
protected:
    void ExpectErrorBox(const std::string& text) { user.Expect(text).Send("\r"); }

    static void Fail(host::FileOperation failing)
    {
        // Captured by value, because the handler is called after Fail has returned. It stays in
        // force until another one replaces it.
        host::SetFileFault([=](auto operation, auto&) { return operation == failing ? EIO : 0; });
    }

    fixtures::Sandbox sandbox;
    fixtures::ScriptedDisplay user;
    textui::Application application{user, ""};
    textui::Dialog window{{0, 0, 80, 20}, ""};
    // Rows 1 to 3 leave room for two lines, so the third line added pushes out the first.
    ProgressLog& log = window.Insert<ProgressLog>({1, 1, 79, 3});
};

TEST_F(FileSteps, TheLogShowsItsLatestLinesAtOnce)
{
    application.ShowDuring(window, [&] {
        for (const char* line : {"first", "second", "café"})
            log.AddLine(line);
        EXPECT_THAT(user.Screen(), testing::ContainsRegex("║ second +║\n║ café"));
        EXPECT_THAT(user.Screen(), Not(HasSubstr("first")));
    });
}

TEST_F(FileSteps, OnlyADirectoryCountsAsAnExistingDestination)
{
    // The first call makes the directory, the second finds it under another case, and the third
    // names a bare drive.
    for (const char* directory : {"C:\\NEW", "c:\\new", "C:"})
        EXPECT_TRUE(MakeDestDir(log, directory));
    EXPECT_TRUE(dos::CanEnter("C:\\NEW"));
    // A file, a missing parent, a missing drive and an empty name.
    for (const char* directory : {"C:\\AUTOEXEC.BAT", "C:\\NO\\PARENT", "Q:\\X", ""}) {
        ExpectErrorBox("Unable to create destination directory!!");
        EXPECT_FALSE(MakeDestDir(log, directory)) << directory;
    }
}

TEST_F(FileSteps, ACopyIsExactAndStaysExecutableButNotReadOnly)
{
    for (const std::size_t size : {0x10000, 0x7FFF, 0}) {
        std::string bytes;
        // The pattern repeats every 251 bytes, which divides no power of two, so a block of such a
        // size that is lost or repeated shows up in the comparison.
        while (bytes.size() < size)
            bytes += static_cast<char>(bytes.size() % 251);
        // The last round left this file read-only, so it is removed before it is written again.
        fs::remove("in");
        PutFile("in", bytes);
        fs::permissions("in", fs::perms(0555));
        EXPECT_TRUE(CopyPackageFile(nullptr, {".", "in"}, {".", "out"}));
        EXPECT_TRUE(FileBytes("out") == bytes) << size;
        EXPECT_EQ(fs::status("out").permissions(), fs::perms(0755));
    }
}

TEST_F(FileSteps, AFailureShowsOneBoxAndLeavesTheTargetAsItWas)
{
    PutFile("in", "new");
    PutFile("out", "old");
    const PackageFile in{".", "in"}, out{".", "out"}, absent{"none", "WIN.INI"};

    ExpectErrorBox("Unable to open input file!!");
    EXPECT_FALSE(CopyPackageFile(nullptr, absent, out));
    ExpectErrorBox("Unable to open output file!!");
    EXPECT_FALSE(CopyPackageFile(nullptr, in, absent));
    ExpectErrorBox("Unable to update WIN.INI");
    EXPECT_FALSE(ReplaceConfigLine(absent, "line", "key"));

    Fail(host::FileOperation::Read);
    ExpectErrorBox("Error reading file");
    EXPECT_FALSE(CopyPackageFile(nullptr, in, out));
    Fail(host::FileOperation::Write);
    ExpectErrorBox("Error writing file!");
    EXPECT_FALSE(CopyPackageFile(nullptr, in, out));
    // The write fault still stands, so ReplaceConfigLine can read the file and fails when it
    // writes.
    ExpectErrorBox("Error writing file!");
    EXPECT_FALSE(ReplaceConfigLine(out, "line", "key"));

    EXPECT_EQ(FileBytes("out"), "old");
    // Just "in" and "out": no half-written file stays behind.
    EXPECT_EQ(host::ListDirectory(".")->size(), 2u);
}

} // namespace
} // namespace install
