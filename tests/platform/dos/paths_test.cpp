/*
 * Exercises the mapping between DOS paths and host files within a sandbox whose root is the host's
 * current directory. Paths are expanded against a current DOS directory, drives are looked up in
 * environment settings, and names are matched without regard to case. The searches and the
 * directory walk then build on that mapping.
 */
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "tests/fixtures/sandbox.h"

#include <gmock/gmock.h>

#include <fstream>

namespace dos {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;
using testing::ElementsAre;

class Paths : public testing::Test {
protected:
    static std::vector<std::string> Names(std::string_view mask, unsigned attributes = 0)
    {
        std::vector<std::string> names;
        const auto entries = FindFiles(mask, attributes);
        // A failed search has no value, so value() throws and the test fails instead of comparing
        // an empty list.
        for (const DirEntry& entry : entries.value())
            names.push_back(entry.Name);
        return names;
    }

    fixtures::Sandbox box;
};

TEST_F(Paths, DosAndHostFormsExpandToFullDosPaths)
{
    ASSERT_EQ(ChangeDirectory("c:\\SOMNIVA\\MAN"), Error::None);
    // Relative forms start from C:\SOMNIVA\MAN. Climbing stops at the root: three steps up from a
    // depth of two still give C:\X. A leading slash means a host path and lands on drive Z, while
    // a leading backslash stays on the current drive.
    const struct {
        const char *path, *full;
    } cases[] = {
        {"x.man", "C:\\SOMNIVA\\MAN\\x.man"},
        {"", "C:\\SOMNIVA\\MAN\\"},
        {"../BAK/", "C:\\SOMNIVA\\BAK\\"},
        {"..\\..\\..\\.\\X", "C:\\X"},
        {"\\X", "C:\\X"},
        {"d:x", "D:\\x"},
        {"/data/sleep\\N.EDF", "Z:\\data\\sleep\\N.EDF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandPath(c.path), c.full);
    EXPECT_EQ(ChangeDirectory("\\NOWHERE"), Error::PathNotFound);
    // The refused change above must not have moved the current directory.
    EXPECT_EQ(CurrentDirectory(), "C:\\SOMNIVA\\MAN");
}

TEST_F(Paths, TheExtensionIsTheLastComponentsOwn)
{
    EXPECT_EQ(SplitPath("/home/j.mann/night").Extension, "");
    // Only the last dot of the last component splits, so the dot in v1.2 stays in the directory
    // and a.b keeps its own.
    const PathParts parts = SplitPath("C:\\v1.2\\a.b.edf");
    EXPECT_EQ(parts.Directory + '|' + parts.Name + '|' + parts.Extension, "C:\\v1.2\\|a.b|.edf");
}

TEST_F(Paths, LookUpsIgnoreCaseButTheGivenSpellingWins)
{
    // Both spellings exist side by side, which takes a host file system that distinguishes case.
    // An exact match is preferred; for a file that doesn't exist yet, the directory takes its real
    // spelling and the new name stays as given.
    std::filesystem::create_directory("Data");
    std::ofstream("Data/night.edf") << "lower";
    std::ofstream("Data/NIGHT.EDF") << "upper";
    EXPECT_EQ(FileBytes("DATA\\night.edf"), "lower");
    EXPECT_EQ(FileBytes("data/NIGHT.EDF"), "upper");
    EXPECT_EQ(HostPath("DATA\\New.Man"), box.Path("Data/New.Man"));
}

TEST_F(Paths, DrivesComeFromSettingsAndDriveCIsFurnishedAtFirstUse)
{
    EXPECT_FALSE(HostPath("L:\\X"));
    box.SetEnv("DOS_DRIVE_L", box.Path());
    // The drive's root has no parent, so ".." can't lead out of the directory that the setting
    // names.
    EXPECT_EQ(HostPath("l:\\..\\X"), box.Path("X"));
    EXPECT_TRUE(SameFile("L:\\", "."));

    EXPECT_TRUE(CanEnter("C:\\SOMNIVA\\BAK"));
    EXPECT_FALSE(CanEnter("C:\\AUTOEXEC.BAT"));
    PutFile("C:\\WINDOWS\\WIN.INI", "mine");
    EXPECT_EQ(FileBytes("c:\\windows\\win.ini"), "mine");
}

TEST_F(Paths, MasksAndAttributesSelectEntries)
{
    for (const char* name : {"n1.edf", "N1.MAN", "n1", "n10.edf", ".n1.edf", "n1.d/inner"})
        PutFile(name, "");
    EXPECT_THAT(Names("N1.*"), ElementsAre("N1.MAN", "n1", "n1.edf"));
    EXPECT_THAT(Names("n??.EDF"), ElementsAre("n10.edf"));
    EXPECT_THAT(Names("*.d", faDirectory), ElementsAre("n1.d"));
    EXPECT_THAT(Names("n*.*"), testing::Contains("n1"));
    EXPECT_THAT(Names("*1.edf", faHidden), ElementsAre(".n1.edf", "n1.edf"));
    // A missing directory is a failure, unlike a search that finds nothing.
    EXPECT_FALSE(FindFiles("missing\\*.*"));
}

TEST_F(Paths, AWalkEntersEachDirectoryOnceAndStaysOutOfTheKernelsTrees)
{
    // The link leads back to the directory just visited, so a walk that compared names rather than
    // directories would never end.
    std::filesystem::create_directory_symlink(".", "loop");
    std::filesystem::create_directory_symlink("/proc/self", "process");
    TreeWalk walk;
    EXPECT_TRUE(walk.FirstVisit("."));
    for (const char* closed : {"loop", "process", "/dev", "Z:\\SYS"})
        EXPECT_FALSE(walk.FirstVisit(closed)) << closed;
}

} // namespace
} // namespace dos
