/*
 * Plays scripted sessions against the whole program: the steps are queued on User first, Run()
 * then works through them, and the checks read the files that the session left behind.
 */
#include "somniva/recording/event_image.h"
#include "somniva/support/disk.h"
#include "somniva/support/input/events.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

using fixtures::FileBytes;
using testing::HasSubstr;
using OutputCommands = fixtures::WholeProgram;

TEST_F(OutputCommands, AScoringInProgressIsShownPrintedAndExported)
{
    AddWindow();
    StartScoring(kbF5, "7").Type("2");
    User.Press(kbAltS).Expect("HYPNOGRAM").Press(kbEsc);
    User.Press(kbAltR).ClickOn("Epson").Press(kbAltS);
    User.Press(kbAltP).Press(kbAltS);
    Command(cmExportScreenEdf).Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    EXPECT_THAT(FileBytes("SOMNPRN.0"), HasSubstr("Report by user Scorer_7"));
    // An octal escape takes at most three digits, so this literal is ESC followed by the character
    // 3.
    EXPECT_TRUE(FileBytes("SOMNPRN.1").starts_with("\0333")) << "the printer is still the Epson";
    EXPECT_THAT(FileBytes("TEST.XPT"), HasSubstr("HYP: Scorer_7"));
}

TEST_F(OutputCommands, WhatIsLeftOfADamagedEventFileIsNeitherShownNorPrinted)
{
    PutScorings({{"JONES", TStageBlock("W222")}, {"JONES", TApneaBlock{{70, 15, akCentral}}}});
    const std::string sound = FileBytes(ManFile);
    // Only the last five bytes go, so nearly everything that could wrongly be shown or printed is
    // still there.
    fixtures::PutFile(ManFile, sound.substr(0, sound.size() - 5));
    AddWindow(ManFile);
    Command(cmAddAllSignals);
    for (const input::KeyWord key : {kbAltS, kbAltR})
        User.Press(key).Expect("No report: the event file is damaged").Press(kbEnter);
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(FileExists("SOMNPRN.0"));
}

TEST_F(OutputCommands, AScoringOutlivesAPrinterThatEndsTheProgram)
{
    // Each write to /dev/full fails as if the disk were full.
    Box.SetEnv("DOS_LPT1", "/dev/full");
    Configure("PrnPort = 1");
    AddWindow();
    StartScoring(kbF5, "7").Type("R").Press({kbAltR, kbAltS});
    EXPECT_EXIT(Run(), testing::ExitedWithCode(159), "");
    // EXPECT_EXIT runs the program in a child process, so only the disk can tell what was scored.
    // The offset passes 256 bytes and one event head, and lands on the first stage.
    EXPECT_EQ(FileBytes(ManFile).at(256 + EventHeadBytes), 'R');
}

TEST_F(OutputCommands, AReportRunWithoutScoringsLeavesTheUserInTheProgram)
{
    User.Press(kbAltX);
    EXPECT_EQ(Run({"night", "data", "/REPORT"}), 0);
    EXPECT_FALSE(FileExists(ParFile));
}

} // namespace
} // namespace somniva
