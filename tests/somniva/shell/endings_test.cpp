/*
 * Ends the program in different ways, with and without room on the disk, and checks the exit code
 * and what the scoring and layout files hold afterwards. A test queues its script, then Run plays
 * it until the program ends. FillDisk and FreeDisk switch a write fault that outlasts a Run, so a
 * test that ends a Run with it on clears it before going on.
 */
#include "platform/dos/program.h"
#include "platform/host/process.h"
#include "somniva/support/disk.h"
#include "somniva/support/input/events.h"
#include "somniva/support/program_error.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <unistd.h>

namespace somniva {
namespace {

void FillDisk()
{
    // Writing fails with ENOSPC, while 0 lets the other operations go on, so files can still be
    // opened and read.
    host::SetFileFault([](host::FileOperation operation, const std::string&) {
        return operation == host::FileOperation::Write ? ENOSPC : 0;
    });
}

void FreeDisk()
{
    host::SetFileFault(nullptr);
}

class Ending : public fixtures::WholeProgram {
protected:
    fixtures::ScriptedScreen& ScoreStage(const std::string& stage)
    {
        AddWindow();
        return StartScoring(kbF5, "1").Type(stage);
    }

    static char SavedStage() { return fixtures::SavedScoring<TStageBlock>(ManFile).StageOf(0); }

    // For a death test, which hears only standard error.
    void RunAloud(const std::function<void()>& script)
    {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        script();
        Run();
    }
};

TEST_F(Ending, EveryWayOutSavesTheScoringAlsoUnderADialog)
{
    // The rows that save a layout come last: ParFile stays on the disk once written, and would
    // spoil the check that the first three leave none.
    const struct {
        std::function<void()> End;
        int ExitCode;
        const char* Console;
        bool SavesLayout;
    } endings[] = {
        {[] { FatalError("Gone wrong"); }, 1, "Program error: Gone wrong.*Abnormal program", false},
        {[] { dos::RunError(dos::Error::OutOfPaper); }, 159, "Abnormal program abortion.", false},
        {[] { std::get_new_handler()(); }, 1, "Low memory! Aborting program.", false},
        {host::RequestEnd, 0, "Left-Mouse-Button to continue.\n$", true},
        {input::DeliverClose, 0, "Left-Mouse-Button to continue.\n$", true},
    };
    const char* stage = "1234R"; // a new one for each, so that none passes on an earlier save
    for (const auto& ending : endings) {
        const auto script = [&] { ScoreStage({*stage}).Press(kbF6).Then(ending.End).Press(kbTab); };
        // The script is queued and run in the death test's child process. The parent lives on and
        // reads the files that the child left.
        EXPECT_EXIT(RunAloud(script), testing::ExitedWithCode(ending.ExitCode), ending.Console);
        EXPECT_EQ(SavedStage(), *stage++);
        EXPECT_EQ(FileExists(ParFile), ending.SavesLayout);
    }
}

TEST_F(Ending, TheUserCanStayUntilTheScoringCanBeSaved)
{
    ScoreStage("2").Then(FillDisk).Press(kbAltX).Expect("The disk may be full").Press(kbEnter);
    User.Expect("NOT saved").Press(kbEnter).Expect("Now R&K staging").Then(FreeDisk).Press(kbAltX);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(SavedStage(), '2');
}

TEST_F(Ending, ClosingTheWindowUnderADialogOffersToStayToo)
{
    ScoreStage("2").Then(FillDisk).Press(kbF6).Expect("Password check").Then(input::DeliverClose);
    // The second close arrives while the message is still up. The question whether to stay follows
    // all the same, and Enter leads back to the password dialog.
    User.Expect("The disk may be full").Then(input::DeliverClose).Press(kbEnter);
    User.Expect("NOT saved").Press(kbEnter).Expect("Password check").Then(FreeDisk);
    User.Press({kbEsc, kbEnter, kbAltX});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(SavedStage(), '2');
}

TEST_F(Ending, TheAutosaveCatchesUpOnAScoringThatEndedUnsaved)
{
    ScoreStage("2").Then(FillDisk);
    Command(cmEndAnalysis).Expect("The disk may be full").Press(kbEnter).Expect("No scoring");
    // The disk has room again before the clock runs on, and a little over five minutes are enough
    // for the next autosave.
    User.Then(FreeDisk).Pass(std::chrono::seconds(301));
    User.Then([] { EXPECT_EQ(SavedStage(), '2'); }).Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Ending, AScoringThatIsLostIsNoSuccess)
{
    ScoreStage("2").Then(FillDisk).Press({kbAltX, kbEnter}).ClickOn("Yes");
    EXPECT_EQ(Run(), 1);
    FreeDisk();

    // FillDisk runs in the child process here, so the parent needs no second FreeDisk before it
    // reads the scoring.
    const auto script = [&] { ScoreStage("2").Then(FillDisk).Then(host::RequestEnd).Press(kbTab); };
    EXPECT_EXIT(RunAloud(script), testing::ExitedWithCode(1), "The disk may be full");
    EXPECT_EQ(SavedStage(), NotScored);
}

TEST_F(Ending, ALayoutThatCannotBeWrittenLeavesTheOldOne)
{
    AddWindow().Press(kbAltX);
    ASSERT_EQ(Run(), 0);
    const std::string before = fixtures::FileBytes(ParFile);

    AddWindow().Then(FillDisk).Press(kbAltX);
    EXPECT_EQ(Run(), 1);
    FreeDisk();
    EXPECT_EQ(fixtures::FileBytes(ParFile), before);
}

TEST_F(Ending, OnlyTheNewestLayoutFilesStayAndThoseOfOtherPrograms)
{
    Configure("NrParFiles = 1");
    fixtures::PutFile("archive.par", "parity data");
    fixtures::PutRecording("data/nap.edf", Night);
    User.Press(kbAltX);
    ASSERT_EQ(Run({"nap", "data"}), 0);
    // Both runs may write within one tick of the file clock, so NAP.PAR is dated back an hour to
    // make it clearly the older.
    std::filesystem::last_write_time("NAP.PAR", std::filesystem::last_write_time("NAP.PAR") -
                                                    std::chrono::hours(1));
    User.Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    EXPECT_TRUE(FileExists(ParFile));
    EXPECT_FALSE(FileExists("NAP.PAR"));
    EXPECT_TRUE(FileExists("archive.par"));
}

} // namespace
} // namespace somniva
