/*
 * Checks the file helpers against real host files that are addressed by DOS names. Each test gets
 * its own sandbox, puts files there under host paths and then looks at what the helpers find, copy
 * or delete. Copying is tested for what it preserves and, with injected faults, for what it leaves
 * intact when it fails.
 */
#include "platform/dos/paths.h"
#include "somniva/support/disk.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace somniva {
namespace {

namespace fs = std::filesystem;
using fixtures::FileBytes;
using fixtures::PutFile;

class Disk : public testing::Test {
protected:
    static void Age(const std::string& name, int hours)
    {
        fs::last_write_time(name, fs::file_time_type::clock::now() - std::chrono::hours(hours));
    }

    fixtures::Sandbox box;
};

TEST_F(Disk, NamesAndExistence)
{
    ASSERT_EQ(dos::ChangeDirectory("C:\\SOMNIVA"), dos::Error::None);
    EXPECT_EQ(ChangeExt("data", ".CFG"), "C:\\SOMNIVA\\DATA.CFG");
    EXPECT_EQ(FileNameWithExt("/v1.2/night.edf"), "NIGHT.EDF");
    // The result has exactly the 12 characters allowed: the drive, three dots and the last seven
    // characters of the path.
    EXPECT_EQ(AbbreviatePath("C:\\DATA\\PATIENTS\\RECORDING.MAN", 12), "C:...ING.MAN");
    // The dot belongs to the directory j.man; the file itself has no extension.
    EXPECT_FALSE(HasExt("/home/j.man/night", ".MAN"));

    PutFile(".hidden", "");
    EXPECT_FALSE(FileExists(".hidden") || FileExists("MAN"));
    EXPECT_TRUE(DirExists("C:\\") && DirExists("man\\"));
}

TEST_F(Disk, AFileIsFoundCopiedAndCommittedUnderALongAwkwardPath)
{
    // Combines what a DOS name could not hold: blanks, several dots, letters outside ASCII and a
    // part of 90 characters.
    const std::string directory = box.Path("schlaf labor/v1.2/Müller-睡眠/" + std::string(90, 'x'));
    const std::string bytes(70000, 'z');
    PutFile(directory + "/night.man", bytes);
    // An age of five hours makes a copied file time distinguishable from the time of copying.
    Age(directory + "/night.man", 5);
    fs::permissions(directory + "/night.man", fs::perms(0440));

    // The upper-case path must still lead to the lower-case file on the host, whose names are
    // case-sensitive.
    const std::string dosDirectory = AddBackslash(dos::UpperCase(dos::ExpandPath(directory)));
    ASSERT_EQ(GetFileSizeByName(dosDirectory + "NIGHT.MAN"), 70000);
    std::vector<float> reports;
    ASSERT_TRUE(CopyFile(dosDirectory + "NIGHT.MAN", dosDirectory + "NIGHT.BAK",
                         [&](float percent) { reports.push_back(percent); }));
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports.back(), 100);
    const std::string copy = directory + "/NIGHT.BAK";
    EXPECT_EQ(FileBytes(copy), bytes);
    EXPECT_EQ(fs::last_write_time(copy), fs::last_write_time(directory + "/night.man"));
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms(0440));

    const auto stream = dos::FileStream::Open(dosDirectory + "NEW", host::OpenMode::CreateNew);
    stream->WriteText("kept");
    // The stream is still open, so the text can be read from the file only because the flush has
    // passed it on.
    EXPECT_EQ(FlushHandle(*stream), 0);
    EXPECT_EQ(FileBytes(directory + "/NEW"), "kept");
}

TEST_F(Disk, ACopyThatFailsAnywhereLeavesTheOldBackup)
{
    PutFile("a.man", std::string(70000, 'n'));
    PutFile("a.bak", "old");
    for (int failing = 0;; ++failing) {
        int operations = 0;
        // Lets file operation number "failing" end in an error. If a copy took 5 operations,
        // rounds 0 to 4 would fail one after another, and round 5 would meet no fault and end the
        // loop.
        host::SetFileFault([&](auto, auto&) { return operations++ == failing ? EIO : 0; });
        const bool copied = CopyFileQuiet("a.man", "a.bak");
        // Must come before the files are read, which would otherwise meet the fault too. The
        // function also refers to a counter that ends with this round.
        host::SetFileFault(nullptr);
        ASSERT_EQ(copied, operations <= failing);
        if (copied)
            break;
        ASSERT_EQ(FileBytes("a.bak"), "old") << failing;
    }
    EXPECT_EQ(FileBytes("a.bak"), FileBytes("a.man"));
}

TEST_F(Disk, PruningKeepsTheNewestAndNeverTouchesForeignFiles)
{
    const std::string names[] = {"c.par", "A.PAR", "b.par", "foreign.par"};
    // The files become 1 to 4 hours old in the order of the list, so c.par is the newest and the
    // foreign file the oldest.
    for (int age = 0; const std::string& name : names) {
        PutFile(name, name == "foreign.par" ? "theirs" : "ours");
        Age(name, ++age);
    }
    // Answers with the first letters of the files that are left. Deleted files stay deleted, so
    // the calls below need falling counts.
    const auto leftAfterKeeping = [&](int count) {
        KeepNewestFiles("", ".PAR", count, [](auto& path) { return FileBytes(path) == "ours"; });
        std::string left;
        for (const std::string& name : names)
            left += FileExists(name) ? name.substr(0, 1) : "";
        return left;
    };
    // A negative count deletes nothing. The foreign file takes no place in the count: with 2 to
    // keep, c and A stay and b goes.
    EXPECT_EQ(leftAfterKeeping(-1), "cAbf");
    EXPECT_EQ(leftAfterKeeping(3), "cAbf");
    EXPECT_EQ(leftAfterKeeping(2), "cAf");
    EXPECT_EQ(leftAfterKeeping(0), "f");
}

} // namespace
} // namespace somniva
