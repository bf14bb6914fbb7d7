/*
 * Plays a scorer's sessions with the whole program and checks both the live state and the event
 * file on disk. Each test queues its keys, clicks and checks on a script, and nothing happens
 * until Run() plays it; a check inside Then() sees the program at that point of the session.
 * Everything the lambdas use must therefore last until Run(). Files stay between two runs in one
 * test, and several tests rely on that to continue an earlier scoring.
 */
#include "platform/dos/files.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/support/disk.h"
#include "tests/fixtures/password_records.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::SavedScoring;
using testing::ElementsAre;
using testing::StartsWith;

class Scoring : public fixtures::WholeProgram {
protected:
    // Reads the file and not the program's memory, so it shows only what has been saved so far.
    // The result is a copy that does not depend on the block read here.
    static std::string SavedStages(std::string_view scorer)
    {
        return std::string(SavedScoring<TStageBlock>(ManFile, scorer).Stages());
    }

    static std::vector<int> SavedApneaStarts()
    {
        const auto block = SavedScoring<TApneaBlock>(ManFile);
        std::vector<int> starts;
        for (const TApneaItem& apnea : block.Items())
            starts.push_back(Round(apnea.Time()));
        return starts;
    }

    // Checks the mode when the script gets here, and returns the script so that more steps can
    // follow.
    fixtures::ScriptedScreen& ExpectMode(TEventKind mode)
    {
        return User.Then([mode] { EXPECT_EQ(ScoringMode(), mode); });
    }
};

TEST_F(Scoring, TheFirstScoringMakesTheEventFileAndItsWindowAtTheBottom)
{
    AddWindow();
    ShowPage(100, 45);
    User.Press(kbF5).Type("7").Press({kbEnter, kbEnter}).Expect("Help: Sleep stages");
    User.Press(kbEnter).Expect("Now R&K staging by Scorer_7").Then([] {
        EXPECT_EQ(WindowList.IndexOf(EventWindow()), 1);
        EXPECT_EQ(EventWindow()->Y1, ActiveWindow->Y2 + 1);
        // The page asked for was 45 seconds from second 100. Staging moves it to the whole epoch
        // of 30 seconds that holds its start, which is 90 to 120.
        EXPECT_EQ(ActiveWindow->StartSeconds, 90);
        EXPECT_EQ(ActiveWindow->EndSeconds, 120);
    });
    User.Type("2").Press(kbRight).Type("r");
    // The password is offered again, and the help is not.
    User.Press(kbF5).Expect("Current Scorer : Scorer_7").Press({kbEnter, kbRight});
    User.Type("w").Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    // Second 90 is in epoch 3, counted from 0, so three unscored epochs come first. R and W follow
    // in the next two, in capitals although they were typed small.
    EXPECT_THAT(SavedStages("Scorer_7"), StartsWith("   2RW "));
    const auto file = TEventFile::Open(ManFile, TEventFile::Access::Read);
    EXPECT_THAT(file->PatientId(), StartsWith(Night.PatientId));
    EXPECT_THAT(file->RecordingId(), StartsWith("Manual analysis file created by SOMNIVA0"));
    EXPECT_EQ(file->StartDateTime(), Night.Start);
    // The event file covers the whole two hours of the recording, not just the part that was
    // scored.
    EXPECT_EQ(file->TotalSeconds(), 7200);
}

TEST_F(Scoring, OnlyAValidPasswordScoresAndAnyOtherEndsTheScoring)
{
    const auto expectRefusal = [&] {
        User.Expect("You entered an invalid password!").Press(kbEnter);
        User.Expect("Manual analysis are NOT enabled.").Press(kbEnter);
        ExpectMode(ekNone);
    };
    AddWindow();
    for (const char* wrong : {"100", "-1", "abc", ""}) {
        StartScoring(kbF6, wrong);
        expectRefusal();
    }
    // A step of the script, so that the password file appears only after the refusals above, which
    // happened without one.
    User.Then([] {
        EXPECT_FALSE(FileExists(ManFile));
        fixtures::PutFile("C:\\SOMNIVA\\SOMNIVA.PWD",
                          fixtures::PasswordFile(fixtures::Scrambled("TULIP     JANSEN    1")));
    });
    StartScoring(kbF5, "Tulip").Expect("by JANSEN").Type("3");
    // The number 7 is a good password in other tests, but not once there is a password file.
    StartScoring(kbF5, "7");
    expectRefusal();
    // Runs in the middle of the session: the refusal has ended the scoring, and its stage is
    // already on the disk.
    User.Then([] { EXPECT_THAT(SavedStages("JANSEN using"), StartsWith("3 ")); });

    // Esc at the password for another kind of event ends the scoring in force as well. The 4 typed
    // next must go nowhere, which the last check of this test confirms.
    StartScoring(kbF5, "tulip").Press({kbF6, kbEsc}).Expect("You didn't enter").Press(kbEnter);
    ExpectMode(ekNone).Type("4").Press(kbAltX);
    ASSERT_EQ(Run(), 0);
    EXPECT_THAT(SavedStages("JANSEN using"), StartsWith("3 "));
}

TEST_F(Scoring, AnEventFileThatIsDamagedOrOfAnotherPatientOrNightIsLeftAlone)
{
    // Lets the fixture write a real event file and takes its bytes. The file left behind does no
    // harm, as each case below writes its own.
    const auto eventFileOf = [](const night::Recording& recording) {
        fixtures::PutScorings(ManFile, recording, {{"Scorer_1 using SOMNIVA", TStageBlock("11")}});
        return FileBytes(ManFile);
    };
    night::Recording stranger = Night, nextNight = Night;
    stranger.PatientId = "Somebody else";
    nextNight.Start.AddSeconds(SecondsPerDay);
    // The first case overwrites ten bytes with ten others, so that everything behind them keeps
    // its place and only this field is wrong.
    const std::pair<std::string, std::string> cases[] = {
        {eventFileOf(Night).replace(188, 10, "     oops "), "cannot be read"},
        {eventFileOf(stranger), "is another patient's"},
        {eventFileOf(nextNight), "is of another night"},
    };
    // The event file's name, on C:, sorts before the recording's.
    for (const auto& [bytes, reason] : cases) {
        fixtures::PutFile(ManFile, bytes);
        // The identity shown must come from the recording. It starts at 23:00:00 and lasts 7200
        // seconds, hence the end at 01:00:00.
        AddWindow().Expect(Night.PatientId).Expect("08.Mar.2023 01:00:00");
        StartScoring(kbF5, "1").Expect(reason).Press(kbEnter);
        ExpectMode(ekNone).Type("2").Press(kbAltX);
        ASSERT_EQ(Run(), 0);
        // Equal bytes show that neither the attempt nor the 2 typed after it wrote to the file.
        EXPECT_EQ(FileBytes(ManFile), bytes);
    }
}

TEST_F(Scoring, DoesNotStartWithoutAPlaceForItsFileOrItsWindow)
{
    Configure("MANPath = later", "directories");
    AddWindow();
    StartScoring(kbF5, "1").Expect("Unable to create .MAN file").Press(kbEnter);
    // Removes the first obstacle during the session, so that the second attempt gets as far as
    // needing a window.
    User.Then([] { (void)dos::MakeDirectory("later"); });
    // Starts at 1 because one window is open already. The loop fills the screen to its limit and
    // leaves no room for the events.
    for (int i = 1; i < MaxWindows; ++i)
        AddWindow();
    StartScoring(kbF5, "1").Expect("Unable to create analysis window").Press(kbEnter);
    ExpectMode(ekNone).Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Scoring, GoesToTheScorersFileWhileAnAutomaticAnalysisIsOnTheScreen)
{
    const std::string automatic = "C:\\SOMNIVA\\MAN\\AUTO\\night.man";
    fixtures::PutScorings(automatic, Night, {{"Machine", TStageBlock("4444")}});
    const std::string before = FileBytes(automatic);
    AddWindow();
    AddWindow(automatic);
    StartScoring(kbF5, "1").Expect("import the automatic analysis").Press(kbEnter);
    // The recording, the automatic analysis and the new events would make three windows. Two means
    // that one has given way.
    User.Then([] { EXPECT_EQ(WindowList.Count(), 2); }).Type("w").Press(kbAltX);
    ASSERT_EQ(Run(), 0);

    // The import brings 4444, and the W typed afterwards replaces the first stage only in the
    // scorer's own file.
    EXPECT_THAT(SavedStages("Scorer_1"), StartsWith("W444 "));
    EXPECT_EQ(FileBytes(automatic), before);
}

TEST_F(Scoring, EveryEdfWindowCanScoreInTheModeInForce)
{
    AddWindow();
    ShowPage(0, 60);
    StartScoring(kbF7, "1");
    AddWindow();
    StartScoring(kbF6, "1");
    // The first window began with another kind of event. Activating it and checking its cursor are
    // separate steps, so the program gets a turn in between.
    User.Then([] { SetActiveWindow(&WindowList[0], Redraw::Yes); });
    User.Then([] { EXPECT_EQ(ActiveWindow->CursorMode(), ckApneaPair); });
    DragOver(20, 40).Press({kbAltC, kbAltX});
    ASSERT_EQ(Run(), 0);
    EXPECT_THAT(SavedApneaStarts(), ElementsAre(20));
}

TEST_F(Scoring, EveryWindowShowsAChangeAtOnce)
{
    // Takes a picture, redraws all windows and takes another. Any difference is something that the
    // program had changed but not yet drawn.
    const auto expectNothingStale = [this] {
        User.Then([this] {
            const graphics::Image shown = User.Pixels();
            for (const auto& window : WindowList)
                window->Redraw();
            EXPECT_TRUE(User.Pixels() == shown);
        });
    };
    AddWindow();
    ShowPage(0, 30);
    AddWindow();
    ShowPage(0, 30);
    StartScoring(kbF5, "1").Type("2");
    expectNothingStale();
    StartScoring(kbF6, "1");
    DragOver(5, 20).Press(kbAltC);
    expectNothingStale();
    StartScoring(kbF8, "1");
    ClickAt(25).Press({kbDown, kbAltO});
    expectNothingStale();
    User.Press({kbPgDn, kbUp});
    expectNothingStale();
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Scoring, OnlyALeftDragThatBeganInTheWindowScoresABox)
{
    // A marked period needs no dialog, and takes the place of any that it touches.
    const auto expectLongPeriod = [this](const char* after) {
        User.Then([after] {
            // A box made by mistake would replace the long period it touches and leave the count
            // at one, so the length is checked too. Only the wide drag over the page of 60 seconds
            // gives more than 50.
            const auto& periods = ScoringBlock()->As<TMarkedPeriodBlock>()->Items();
            ASSERT_EQ(periods.size(), 1u) << after;
            EXPECT_GT(periods.front().Duration(), 50) << after;
        });
    };
    AddWindow();
    ShowPage(0, 60);
    StartScoring(kbF6, "1");
    Command(cmMarkPeriods).Press(kbEnter).Expect("Help: ").Press(kbEnter);
    User.MoveTo(20, 200).ButtonDown().MoveTo(620, 200);
    // The right button goes down and up while the left one is held, and the drag must survive
    // that.
    User.ButtonDown(mbLeftButton | mbRightButton).ButtonDown(mbLeftButton).ButtonUp();
    expectLongPeriod("a right click during the drag");
    User.Click(300, 2).Click(300, 450);
    expectLongPeriod("clicks on the title bar and in the analysis window");
    User.Click(300, 200, mbRightButton).Click(300, 200, mbRightButton);
    expectLongPeriod("opening and closing the menu");
    // Starts where the right clicks left the mouse, at (300, 200). Esc brings up the menu before
    // the button is released, so this short drag must not become a period.
    User.ButtonDown().MoveTo(350, 200).Press(kbEsc).ButtonUp().Click(350, 200, mbRightButton);
    expectLongPeriod("a drag that ended under the menu");
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Scoring, IsSavedEveryFiveMinutesWhileNobodyTouchesAKeyAlsoAcrossMidnight)
{
    using namespace std::chrono_literals;
    // Midnight comes after 120 seconds. At 295 seconds nothing is saved yet, and at 305 the stage
    // is on the disk, so the interval is not upset when the time of day starts again from zero.
    Box.Clock.Set({2024, 3, 15, 23, 58, 0, 0});
    const auto expectSaved = [&](const char* stages) {
        User.Then([=] { EXPECT_THAT(SavedStages("Scorer_1"), StartsWith(stages)); });
    };
    AddWindow();
    StartScoring(kbF5, "1").Type("2").Pass(295s);
    expectSaved("  ");
    User.Pass(10s);
    expectSaved("2 ");
    User.Press(kbRight).Type("3").Pass(301s);
    expectSaved("23 ");
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

TEST_F(Scoring, RemoveEventsTakesThoseOutsideTheMarkersOrThoseInThePeriod)
{
    TApneaBlock apneas;
    // Each apnea lasts 10 seconds. The one at 990 ends just as the first period begins, and the
    // one at 1995 runs past its end, so both go; those at 1000, 1500 and 3100 lie wholly within
    // the markers.
    for (const int start : {100, 990, 1000, 1500, 1995, 2500, 3100, 5000})
        apneas.Insert({Extended(start), 10, akCentral});
    const TAnnotationBlock markers{
        {1000, "IN BED"}, {2000, "OUT OF BED"}, {3000, "NAP START"}, {4000, "NAP END"}};
    PutScorings({{"Scorer_1 using SOMNIVA", apneas}, {"Scorer_1 using SOMNIVA", markers}});

    AddWindow();
    StartScoring(kbF6, "1");
    Command(cmRemoveEvents).Press(kbEnter).Expect("remove all scored APNEAS").Press(kbEnter);
    // Enter alone takes the answer that removes nothing, so the scoring is not even marked as
    // changed.
    User.Then([] { EXPECT_FALSE(ScoringBlock()->Modified()); });
    Command(cmRemoveEvents).Press(kbEnter).ClickOn("Yes").Press(kbAltX);
    ASSERT_EQ(Run(), 0);
    EXPECT_THAT(SavedApneaStarts(), ElementsAre(1000, 1500, 3100));

    StartScoring(kbF6, "1").Then([] { SetActiveWindow(EventWindow(), Redraw::Yes); });
    // Seconds 1505 to 3100, which are 23:25:05 to 23:51:40 by the clock. The apnea from 1500 to
    // 1510 reaches into the period and goes, while the one that starts exactly at 3100 stays.
    ShowPage(1505, 1595);
    Command(cmRemoveEvents).Expect("from 07.Mar.2023 23:25:05").Expect("to 07.Mar.2023 23:51:40");
    User.ClickOn("Yes").Press(kbAltX);
    ASSERT_EQ(Run(), 0);
    EXPECT_THAT(SavedApneaStarts(), ElementsAre(1000, 3100));
}

TEST_F(Scoring, TheAutomaticAnalysisIsAddedToTheEventsOrReplacesThem)
{
    fixtures::PutScorings("C:\\SOMNIVA\\MAN\\AUTO\\NIGHT.MAN", Night,
                          {{"Machine", TApneaBlock{{500, 12, akMixed}}}});
    PutScorings({{"Scorer_1 using SOMNIVA", TApneaBlock{{100, 12, akMixed}}}});
    AddWindow();
    StartScoring(kbF6, "1");
    Command(cmAutoAnalysis).Expect("keep the current events").Press({kbEnter, kbEnter});
    // The merged events are on the disk already, before the next command.
    User.Then([] { EXPECT_THAT(SavedApneaStarts(), ElementsAre(100, 500)); });
    Command(cmAutoAnalysis).ClickOn(" No ").Press({kbEnter, kbAltX});
    ASSERT_EQ(Run(), 0);
    EXPECT_THAT(SavedApneaStarts(), ElementsAre(500));
}

TEST_F(Scoring, TheEventsAreGivenUpOnlyForAnImportThatHappens)
{
    PutScorings({{"Scorer_1 using SOMNIVA", TApneaBlock{{100, 12, akMixed}}}});
    AddWindow();
    StartScoring(kbF6, "1");
    // There is no automatic analysis yet, so the answer not to keep the events must not cost any.
    Command(cmAutoAnalysis).ClickOn(" No ").Press(kbAltX);
    ASSERT_EQ(Run(), 0);
    EXPECT_THAT(SavedApneaStarts(), ElementsAre(100));

    fixtures::PutScorings("C:\\SOMNIVA\\MAN\\AUTO\\NIGHT.MAN", Night,
                          {{"Machine", TApneaBlock{{500, 12, akMixed}}}});
    StartScoring(kbF6, "1");
    // Now there is something to import, but the second question is answered with No, and the
    // events must survive again.
    Command(cmAutoAnalysis).ClickOn(" No ").Expect("want to import").ClickOn(" No ").Press(kbAltX);
    ASSERT_EQ(Run(), 0);
    EXPECT_THAT(SavedApneaStarts(), ElementsAre(100));
}

} // namespace
} // namespace somniva
