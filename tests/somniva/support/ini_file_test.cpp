/*
 * Pins down how settings are found in, and added to, INI text held in small files. Each test puts
 * a file into a sandbox, then reads through IniReadString or a TIniFile object and, after writes,
 * compares the exact bytes. Reads ignore the case of file, section and key names, and an empty
 * section name searches the whole file. Writes add keys but never change one that exists, and they
 * refuse what a later read would not find again. The last test runs the start-up code that takes
 * the site settings from such a file.
 */
#include "somniva/support/disk.h"
#include "somniva/support/settings/ini_file.h"
#include "somniva/support/settings/site_settings.h"
#include "somniva/support/support_units.h"
#include "somniva/support/unit_version.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;

class IniFile : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the many files named a.ini never
    // meet.
    fixtures::Sandbox box;
};
using IniFileDeathTest = IniFile;

TEST_F(IniFile, ReadsTheFirstMatchInTheWantedSection)
{
    // The hyphen keeps "[no-header]" from being a header, so "stays" still belongs to
    // [Directories]. The value of "manpath" loses its outer blanks and its carriage return but
    // keeps the semicolon, which starts a comment on the second line.
    PutFile("a.ini", "top=1\n; gone=1\n[Directories]\r\nmanpath =  C:\\X y ; z \r\nmanpath=2\n"
                     "empty=\n[no-header]\nstays=3\n[other]\nmanpath=4\nbare");
    // "empty" is found with an empty value, which differs from not being found: the default does
    // not replace it. It stands under [Directories], so the empty section name reaches past the
    // first header.
    const struct {
        const char *section, *key, *value;
    } cases[] = {
        {"directories", "MANPath", "C:\\X y ; z"},
        {"OTHER", "MANPath", "4"},
        {"", "top", "1"},
        {"other", "top", "default"},
        {"", "gone", "default"},
        {"", "empty", ""},
        {"directories", "stays", "3"},
        {"", "bare", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniReadString("A.INI", c.section, c.key, "default"), c.value) << c.key;
    // Reading a missing file gives the default and must not create the file.
    EXPECT_EQ(IniReadString("b.ini", "", "top", "default"), "default");
    EXPECT_FALSE(FileExists("b.ini"));
}

TEST_F(IniFile, ABracketThatOpensNoHeaderHidesNothingOnTheLinesAfterIt)
{
    // The last two cases share one text. Its unclosed bracket makes no section, so "GDriver" is
    // found by a search of the whole file but not under "SOMNIVA".
    const struct {
        const char *text, *section, *key, *value;
    } cases[] = {
        {"[directories][\r\n[SOMNIVA]\r\nGDriver = 9", "SOMNIVA", "GDriver", "9"},
        {"[[SOMNIVA]\nGDriver = 9", "somniva", "GDriver", "9"},
        {"[SOMNIVA\n[directories]\nMANPath = x", "directories", "MANPath", "x"},
        {"[\nGDriver = 9", "", "GDriver", "9"},
        {"[SOMNIVA\nGDriver = 9", "", "GDriver", "9"},
        {"[SOMNIVA\nGDriver = 9", "SOMNIVA", "GDriver", "default"},
    };
    for (const auto& c : cases) {
        PutFile("a.ini", c.text);
        EXPECT_EQ(IniReadString("a.ini", c.section, c.key, "default"), c.value) << c.text;
    }
}

TEST_F(IniFile, OnlyAnEqualsSignOnTheKeysOwnLineGivesItAValue)
{
    // The "=" below "bare" and the one behind "[T]" must not be taken as belonging to the key
    // before them. In "numbered 7 = 3" the stray 7 is reported and skipped, and the value is still
    // 3.
    PutFile("a.ini", "[S]\nbare\n= 1\nlonely\n[T] = 2\nnumbered 7 = 3\n");
    testing::internal::CaptureStdout(); // the number is reported
    EXPECT_EQ(IniReadString("a.ini", "", "bare", "none"), "none");
    EXPECT_EQ(IniReadString("a.ini", "", "lonely", "none"), "none");
    EXPECT_EQ(IniReadString("a.ini", "", "numbered", "none"), "3");
    testing::internal::GetCapturedStdout();
}

TEST_F(IniFile, NewKeysGoToTheTopOfTheirSectionAndOldOnesNeverChange)
{
    // The arguments of WriteString are key, value and section. "One  " keeps its trailing blanks,
    // so the file shows "One   = 1", and new section names are written in capitals. "Three" is
    // added last and therefore stands above "One".
    const auto file = TIniFile::Open("a.ini", true, false);
    EXPECT_TRUE(file->WriteString("One  ", "1", "first"));
    EXPECT_TRUE(file->WriteString("Two", "2", "second"));
    EXPECT_TRUE(file->WriteString("Three", "3", "First"));
    // The key exists apart from its case, so the write is refused and the old value 1 stays.
    EXPECT_FALSE(file->WriteString("ONE  ", "9", "first"));
    EXPECT_FALSE(TIniFile::Open("a.ini", false, true)->WriteString("Four", "4", "first"));
    EXPECT_EQ(FileBytes("a.ini"), "; .INI file created by TIniFile object v(1.0)\r\n"
                                  "\r\n[FIRST]\r\nThree = 3\r\nOne   = 1\r\n[SECOND]\r\nTwo = 2");

    // The new key must not end up inside the comment behind the header, where no read would find
    // it.
    PutFile("a.ini", "[s] ; note\r\n");
    EXPECT_TRUE(file->WriteString("k", "v", "s"));
    EXPECT_EQ(file->ReadString("k", "s"), "v");
}

// What follows a header on its line, another header too, must neither join the new value nor take
// the new key into its section.
TEST_F(IniFile, ANewKeyGoesBehindItsHeaderAndNothingOnTheHeadersLineJoinsIt)
{
    // The key goes right behind the closing bracket and pushes the rest of that line down to a
    // line of its own. A rest of mere blanks stays behind the value, where reading trims it. At
    // the end of the text no line end is added.
    const struct {
        const char *before, *after;
    } cases[] = {
        {"[SOMNIVA] = 3\r\nold = 1\r\n",
         "[SOMNIVA]\r\nKey = C:\\SOME\\VALUE\r\n = 3\r\nold = 1\r\n"},
        {"[SOMNIVA] old = 1\n", "[SOMNIVA]\r\nKey = C:\\SOME\\VALUE\r\n old = 1\n"},
        {"old = 1\r\n[SOMNIVA]", "old = 1\r\n[SOMNIVA]\r\nKey = C:\\SOME\\VALUE"},
        {"old = 1\r\n[somniva]x\r", "old = 1\r\n[somniva]\r\nKey = C:\\SOME\\VALUE\r\nx\r"},
        {"[SOMNIVA]  \r\nold = 1\r\n", "[SOMNIVA]\r\nKey = C:\\SOME\\VALUE  \r\nold = 1\r\n"},
        {"[SOMNIVA][OTHER]\r\nold = 1\r\n",
         "[SOMNIVA]\r\nKey = C:\\SOME\\VALUE\r\n[OTHER]\r\nold = 1\r\n"},
    };
    // One object serves all cases although the file is replaced under it, so it must look at the
    // file afresh for each call.
    const auto file = TIniFile::Open("a.ini", true, false);
    for (const auto& c : cases) {
        PutFile("a.ini", c.before);
        EXPECT_TRUE(file->WriteString("Key", "C:\\SOME\\VALUE", "SOMNIVA"));
        EXPECT_EQ(FileBytes("a.ini"), c.after);
        EXPECT_EQ(file->ReadString("key", "somniva"), "C:\\SOME\\VALUE") << c.before;
        EXPECT_EQ(file->ReadString("old", ""), "1") << c.before;
    }
    // The loop looked for "old" in the whole file. Here the section matters: "old" must still
    // belong to [OTHER], and the new key must not.
    PutFile("a.ini", "[SOMNIVA][OTHER]\r\nold = 1\r\n");
    EXPECT_TRUE(file->WriteString("Key", "1", "SOMNIVA"));
    EXPECT_EQ(file->ReadString("key", "other"), std::nullopt);
    EXPECT_EQ(file->ReadString("old", "other"), "1");
}

TEST_F(IniFile, AKeyThatCouldNotBeReadBackIsNotWritten)
{
    // A line break in a value would smuggle in a second line, such as another "old" or a header.
    // The long value fails on size: 14 bytes of text plus "k = ", 63990 characters and a line end
    // make 64010, above the 64000 that can be loaded.
    const std::string text = "[s]\r\nold = 1\r\n";
    const struct {
        std::string key, value, section;
    } cases[] = {
        {"two words", "1", "s"},
        {"9lives", "1", "s"},
        {"k", "1", "no-header"},
        {"k", "1", " s"},
        {"k", "1\r\nold = 2", "s"},
        {"k", "1\n[t]", "t"},
        {"k", std::string(63990, 'v'), "s"},
    };
    const auto file = TIniFile::Open("a.ini", true, false);
    for (const auto& c : cases) {
        PutFile("a.ini", text);
        EXPECT_FALSE(file->WriteString(c.key, c.value, c.section)) << c.key << c.section;
        EXPECT_EQ(FileBytes("a.ini"), text);
    }

    // The text ends at a NUL byte, so a new section must come in front of it.
    PutFile("a.ini", std::string("old = 1\r\n\0[t]\r\n", 15));
    // The [t] behind the NUL byte is not seen, so the section counts as missing and is created.
    // The explicit length 15 is needed because a plain literal would end at that NUL.
    EXPECT_TRUE(file->WriteString("k", "2", "t"));
    EXPECT_EQ(file->ReadString("k", "t"), "2");
    EXPECT_EQ(file->ReadString("old", ""), "1");
}

TEST_F(IniFile, AStrayTokenIsReportedAndReadingGoesOn)
{
    PutFile("a.ini", "12\nkey=1");
    testing::internal::CaptureStdout();
    EXPECT_EQ(IniReadString("a.ini", "", "key", ""), "1");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nError TCIParser : unknown error  (12)\n\n");
}

TEST_F(IniFileDeathTest, AFileThatCannotBeLoadedEndsTheProgramWithItsCode)
{
    // 63997 blanks and "k=v" make exactly 64000 bytes, the largest size that loads. One byte more
    // ends the program with code 3, a missing file with code 1.
    PutFile("a.ini", std::string(63997, ' ') + "k=v");
    const auto file = TIniFile::Open("a.ini", false, true);
    EXPECT_EQ(file->ReadString("k", ""), "v");
    PutFile("a.ini", std::string(64001, ' '));
    EXPECT_EXIT(file->ReadString("k", ""), testing::ExitedWithCode(3), "");
    std::filesystem::remove("a.ini");
    EXPECT_EXIT(file->ReadString("k", ""), testing::ExitedWithCode(1), "");
}

TEST_F(IniFile, StartUpRegistersTheUnitsAndReadsTheSiteSettings)
{
    // The drive and both files must be in place before InitSupportUnits, which sets the two names
    // checked below.
    box.SetEnv("DOS_DRIVE_L", box.Path());
    PutFile("applic/programs.ini", "[tiw]\npasswordfile=L:\\SITE.PWD\n");
    PutFile("C:\\PROGRAM.CFG", "");
    InitSupportUnits();
    EXPECT_EQ(PasswordFileName, "L:\\SITE.PWD");
    EXPECT_EQ(ConfigFileName, "C:\\PROGRAM.CFG");
    EXPECT_EQ(UnitVersionList.front().Name, "uExtKeyb");
}

} // namespace
} // namespace somniva
