/*
 * Checks the lookup of a scorer by password and two validity tests, for patient numbers and for
 * file names. The scorer tests write a scrambled password file into a sandbox and point the global
 * PasswordFileName at it, which must happen before LookupScorer runs.
 */
#include "somniva/support/settings/scorers.h"

#include "somniva/support/disk.h"
#include "somniva/support/patient_number.h"
#include "somniva/support/settings/site_settings.h"
#include "tests/fixtures/password_records.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

namespace somniva {
namespace {

using fixtures::Scrambled;

// Keeps the first size bytes of the file, so a caller can cut it short; the default keeps
// everything. A Sandbox must exist by then, since the file is written at once.
void PutPasswordFile(const std::string& records, std::size_t size = std::string::npos)
{
    PasswordFileName = "SOMNIVA.PWD";
    fixtures::PutFile(PasswordFileName, fixtures::PasswordFile(records).substr(0, size));
}

TEST(Scorers, TheLastRecordWithThePasswordCountsWhateverItsCase)
{
    fixtures::Sandbox sandbox;
    // What the documented program makes of "tulip JANSEN 1".
    const std::string jansen = "\x51\x25\x40\xC4\x5F\x36\x69\x68\x63\x4A\xF7\x4F\x14\xF2\x3A\xAB"
                               "\xB2\xD5\x84\xEF\x17\xCE";
    // Two records share the password, and the later one must win. One of them comes as fixed
    // bytes, so the lookup is not checked against the fixture's scrambling alone. The third fills
    // password and name to their full ten characters.
    PutPasswordFile(Scrambled("TULIP     EARLIER   9") + jansen +
                    Scrambled("0123456789ABCDEFGHIJ2"));

    const TScorerRecord scorer = LookupScorer("tuLip").value();
    EXPECT_EQ(scorer.Name, "JANSEN    ");
    EXPECT_EQ(scorer.Level, '1');
    EXPECT_EQ(LookupScorer("0123456789").value().Name, "ABCDEFGHIJ");
    // A beginning of a password, a name, and a full password with one more character must not
    // match, nor may an empty or blank entry.
    for (const char* wrong : {"tuli", "JANSEN", "0123456789A", "", "  "})
        EXPECT_FALSE(LookupScorer(wrong)) << wrong;
}

TEST(ScorersDeathTest, AShortOrMissingFileEndsTheProgram)
{
    fixtures::Sandbox sandbox;
    // The file holds 26 records of 22 bytes, 572 in all, and is cut to 571. One missing byte is
    // fatal even though the wanted record comes first.
    PutPasswordFile(Scrambled("TULIP     JANSEN    1"), 26 * 22 - 1);
    EXPECT_EXIT(LookupScorer("tulip"), testing::ExitedWithCode(100), "Runtime error 100");
    PasswordFileName = "NONE.PWD";
    EXPECT_EXIT(LookupScorer("tulip"), testing::ExitedWithCode(1), "");
}

TEST(PatientNumbers, SevenDigitsWhoseSumEndsInZeroOrThree)
{
    // Their sums are 43 and 40.
    for (const char* valid : {"0000007", "0000004"})
        EXPECT_TRUE(IsPatientNumber(valid)) << valid;
    // '>' lies 14 above '0'. Taken as a digit it would add ten more than the valid 4 and leave the
    // last digit of the sum alone, so it has to be refused as a character.
    for (const char* invalid : {"0000000", "0000005", "000004", "00000040", "000000>", "a000004"})
        EXPECT_FALSE(IsPatientNumber(invalid)) << invalid;
}

TEST(FileNames, AValidOneHasAnExistingDirectoryAndNoReservedCharacter)
{
    fixtures::Sandbox sandbox;
    // Creates the directory. A blank is accepted in a directory's name but not in the file's own,
    // as "A B.PAR" shows.
    fixtures::PutFile("my data.d/x", "");
    for (const char* valid : {"NIGHT", "NIGHT-1.P", "C:\\SOMNIVA\\A.PAR", "my data.d/A.PAR"})
        EXPECT_TRUE(IsValidFileName(valid)) << valid;
    for (const char* invalid : {"A B.PAR", "A.B.PAR", "A*.PAR", "A.P+R", "NONE\\A.PAR", "Q:A.PAR"})
        EXPECT_FALSE(IsValidFileName(invalid)) << invalid;
}

} // namespace
} // namespace somniva
