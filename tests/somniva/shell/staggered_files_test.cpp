// A recording whose files start at different times: each counts seconds from its own start.
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

// The night's first file runs from 23:00:00 to 01:00:00. The second, and so the event file, starts
// at 23:10:10.
class StaggeredFiles : public fixtures::WholeProgram {
protected:
    // 610 seconds are 20 epochs of 30 and 10 seconds more. The epochs of the two files therefore
    // never coincide, and a time counted from the wrong start shows up in the results.
    static constexpr int Lead = 610;
    static constexpr const char* LateFile = "data/night.rec";

    StaggeredFiles()
    {
        // Late is already a copy of Night here, because members are initialised before the
        // constructor's body. It has the same length, and so ends at 01:10:10.
        Late.Start.AddSeconds(Lead);
        fixtures::PutRecording(LateFile, Late);
    }

    fixtures::ScriptedScreen& ExpectStart(int window, const std::string& time)
    {
        // Copies the arguments, because the step runs only in Run(). The window counts seconds
        // from its own file, and DateTimeAt() turns them into the time of night.
        return User.Then([=] {
            const TSignalWindow& shown = WindowList[window];
            EXPECT_EQ(shown.DateTimeAt(shown.StartSeconds).GetTimeText(), time);
        });
    }

    template <typename Block>
    void ExpectScored(const Block& expected)
    {
        // The callers pass temporaries, so the step needs its own copy of the expected block.
        User.Then([=] {
            EXPECT_THAT(ScoringBlock()->As<Block>()->Items(),
                        testing::ElementsAreArray(expected.Items()));
        });
    }

    fixtures::ScriptedScreen& ExpectPeriod(int window, const std::string& start,
                                           const std::string& end)
    {
        return User.Then([=] {
            const TSignalWindow& shown = WindowList[window];
            EXPECT_EQ(shown.DateTimeAt(shown.StartSeconds).GetTimeText(), start) << window;
            EXPECT_EQ(shown.DateTimeAt(shown.EndSeconds).GetTimeText(), end) << window;
        });
    }

    // Every window's period, by the clock.
    fixtures::ScriptedScreen& ExpectAll(const std::string& start, const std::string& end)
    {
        return User.Then([=] {
            for (const auto& shown : WindowList) {
                EXPECT_EQ(shown->DateTimeAt(shown->StartSeconds).GetTimeText(), start)
                    << shown->Name;
                EXPECT_EQ(shown->DateTimeAt(shown->EndSeconds).GetTimeText(), end) << shown->Name;
            }
        });
    }

    void Finish()
    {
        // Plays everything queued so far. A test can call it again, and the next session then
        // starts from the files and the layout that this one left.
        User.Press(kbAltX);
        EXPECT_EQ(Run(), 0);
    }

    night::Recording Late = Night;
};

TEST_F(StaggeredFiles, PagesAndStagesFallOnTheEpochsOfTheEventFile)
{
    AddWindow();
    StartScoring(kbF5, "1");
    ExpectStart(0, "23:10:10").Type("W").Press(kbRight, 2).Type("R").Press(kbCtrlRight).Type("2");
    ExpectStart(0, "00:59:10").Press(kbHome);
    // Home goes back to the previous scored epoch and End on to the next: from the 2 to the R at
    // 23:11:10, then to the W at 23:10:10, and forward to the R again.
    ExpectStart(0, "23:11:10").Press(kbHome).Press(kbEnd);
    ExpectStart(0, "23:11:10").Then([] {
        const auto stages = ScoringBlock()->As<TStageBlock>()->Stages();
        EXPECT_EQ(stages.substr(0, 4), "W R ");
        // 00:59:10 is 6540 seconds after 23:10:10, which is epoch 218. The one after next would
        // end at 01:00:10, when the recording is over.
        EXPECT_EQ(stages.find('2'), 218u);
    });
    ShowPage(Lead, 90).Expect("*");
    Finish();
}

TEST_F(StaggeredFiles, EventsAreStoredAndShownAtTheirTimeOfNight)
{
    AddWindow();
    StartScoring(kbAltF5, "1");
    ShowPage(0, 633); // a second to each column
    // Lies wholly before second 610, where the event file starts, so there is nothing to store.
    // The next drag straddles that point and keeps only its last 10 seconds; 625 to 630 becomes
    // second 15, for 5 seconds.
    DragOver(100, 200).Expect("Selected period <").Press(kbEnter);
    DragOver(600, 620);
    DragOver(625, 630);
    ExpectScored(TMarkedPeriodBlock{{0, 10}, {15, 5}});
    User.Then([] {
        // The cursor could cover the pixels that are read below.
        ActiveWindow->HideCursor();
        const TRect& inner = ActiveWindow->Inner;
        const auto banded = [&](int time) {
            return Screen().GetPixel(inner.X1 + ActiveWindow->ColumnOf(time), inner.Y2 - 4) != 0;
        };
        // Second 5 is where the first period would appear if its time in the event file were drawn
        // without the lead. Second 622 is in the gap between the two.
        EXPECT_TRUE(banded(615) && banded(627) && !banded(622) && !banded(5));
    });

    StartScoring(kbF8, "1");
    ShowPage(0, 60);
    // Falls before the event file, so it must not leave an annotation. The click at 1010 is stored
    // as 1010 - 610 = 400.
    ClickAt(30);
    ShowPage(1000, 60);
    ClickAt(1010).Press({kbDown, kbAltO}).Expect("NAP START by");
    ExpectScored(TAnnotationBlock{{400, "NAP START by Scorer_1"}});
    User.Press({kbCtrlLeft, kbEnd});
    // The annotation is at 23:16:50, and End puts the start of the page one second before it.
    ExpectStart(0, "23:16:49");
    Finish();
}

TEST_F(StaggeredFiles, AnAutomaticAnalysisKeepsItsTimesOfNight)
{
    Configure("AUTOPath = auto", "directories");
    // Times here count from 23:00:00. The 20 epochs of W take 600 seconds, so the first stage
    // behind them overlaps most of the event file's first epoch.
    fixtures::PutScorings("auto/night.man", Night,
                          {{"Robot", TStageBlock(std::string(20, 'W') + "123")},
                           {"Robot", TApneaBlock{{100, 10, akMixed}, {700.5, 12, akCentral}}}});
    AddWindow();
    StartScoring(kbF5, "1").Expect("Robot").Press(kbEnter).Then(
        [] { EXPECT_EQ(ScoringBlock()->As<TStageBlock>()->Stages().substr(0, 4), "123 "); });
    StartScoring(kbF6, "1").Expect("Robot").Press(kbEnter);
    // The apnea at 100 is before the event file and drops out. The other moves from 700.5 to 90.5.
    ExpectScored(TApneaBlock{{90.5, 12, akCentral}});
    Finish();
}

TEST_F(StaggeredFiles, TypedAndPointedTimesAreTimesOfNight)
{
    AddWindow();
    // The date is needed because the night passes midnight. This moment is second 7170 of the
    // window's file.
    ShowPage(0, 60).Press(kbCtrlF10).Type("08.Mar.2023 00:59:30").Press({kbTab, kbTab});
    ExpectStart(0, "00:59:30").Press(kbAltF10).MoveTo(0, 470).Press(kbEnter);
    ExpectStart(0, "23:10:10");
    Finish();
}

TEST_F(StaggeredFiles, SameTimingShowsOneMomentInEveryWindowBeforeAndAfterScoringStarts)
{
    AddWindow(LateFile);
    AddWindow();
    User.Press({kbShiftF10, kbDown, kbAltO});
    ShowPage(1200, 60);
    // Second 1200 of the active window's file is 23:20:00, which is only second 590 of the later
    // file.
    ExpectAll("23:20:00", "23:21:00").Press(kbCtrlLeft);
    ExpectAll("23:10:10", "23:11:10").Press(kbLeft);
    ExpectAll("23:09:10", "23:10:10").Press(kbCtrlRight);
    ExpectAll("00:59:00", "01:00:00").Press(kbAltBack);
    // The stretch that both files cover, from the later start to the earlier end.
    ExpectAll("23:10:10", "01:00:00");
    ShowPage(1200, 60);

    StartScoring(kbF5, "1");
    // 23:20:00 is 590 seconds into the event file. Scoring moves the page back to the start of
    // that epoch, at 570 seconds.
    ExpectAll("23:19:40", "23:20:40").Press(kbPgUp).Type("2").Press(kbRight);
    ExpectAll("23:20:40", "23:21:40").Then([] {
        // A page of 60 seconds holds two epochs, and one key scores both: numbers 19 and 20.
        EXPECT_EQ(ScoringBlock()->As<TStageBlock>()->Stages().substr(18, 4), " 22 ");
    });
    // Many more steps than it takes, to show that the windows stop at the start of the event file.
    ShowPage(1200, 60).Press(kbLeft, 50);
    ExpectAll("23:10:10", "23:11:10");
    Finish();
}

// The top window is active at the next start, and so shows no time before its file.
TEST_F(StaggeredFiles, AWindowThatShowsTimeBeforeItsFileIsKeptInTheLayout)
{
    AddWindow(LateFile);
    AddWindow();
    User.Press({kbShiftF10, kbDown, kbAltO});
    ShowPage(300, 60);
    ExpectAll("23:05:00", "23:06:00");
    Finish();
    // No window is added in this session, so both come from the layout.
    ExpectAll("23:10:10", "23:11:10").Then([] { EXPECT_EQ(WindowList.Count(), 2); });
    Finish();
}

TEST_F(StaggeredFiles, ATimeTypedInTheLaterFilesWindowIsTheMomentThatAllWindowsShow)
{
    AddWindow();
    AddWindow(LateFile);
    User.Press({kbShiftF10, kbDown, kbAltO});
    ShowPage(0, 60).Press(kbCtrlF10).Type("08.Mar.2023 00:30:00").Press({kbTab, kbTab, kbRight});
    ExpectAll("00:31:00", "00:32:00");

    StartScoring(kbF5, "1").Press(kbCtrlF10).Type("08.Mar.2023 00:40:10").Press({kbTab, kbTab});
    User.Type("W").Press(kbRight);
    ExpectAll("00:41:10", "00:42:10").Then([] {
        // 00:40:10 is 5400 seconds after the event file's start, exactly at epoch 180, and the
        // page scores that one and 181.
        EXPECT_EQ(ScoringBlock()->As<TStageBlock>()->Stages().substr(179, 4), " WW ");
    });
    Finish();
}

TEST_F(StaggeredFiles, TheReportCoversWhatTheEventsWindowShowsOfTheEventFile)
{
    AddWindow();
    ShowPage(Lead, 120);
    StartScoring(kbF5, "1").Type("2");
    StartScoring(kbF6, "1").Press({kbShiftF10, kbDown, kbAltO});
    // Begins 60 seconds before the event file, so the report can cover only the last 240 of these
    // 300 seconds.
    ShowPage(Lead - 60, 300);
    ExpectAll("23:09:10", "23:14:10").Press({kbAltR, kbAltS});
    Finish();
    const std::string report = fixtures::FileBytes("SOMNPRN.0");
    EXPECT_THAT(report,
                testing::HasSubstr("period from 07.Mar.2023 23:10:10 till 07.Mar.2023 23:14:10"));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("NOT calculated")));
}

TEST_F(StaggeredFiles, AFractionalWindowShowsItsShareByTheClockBeforeAndAfterScoringStarts)
{
    AddWindow(LateFile);
    AddWindow();
    ShowPage(300, 120);
    User.Press({kbShiftF10, kbDown, kbDown, kbAltO}).Expect("% of").Press(kbDel, 3).Type("50");
    User.Press(kbTab, 2).Press(kbEnter);
    // Half of the 120 seconds from 23:05:00 is 60. Before scoring, the fractional window shows the
    // second half, and Right moves it by its own width.
    ExpectPeriod(0, "23:06:00", "23:07:00").Press(kbRight);
    ExpectPeriod(0, "23:07:00", "23:08:00");

    StartScoring(kbF5, "1");
    ExpectPeriod(1, "23:10:10", "23:12:10");
    ExpectPeriod(2, "23:10:10", "23:12:10");
    ExpectPeriod(0, "23:10:10", "23:11:10").Press(kbPgUp).Type("W").Press(kbRight, 2);
    ExpectPeriod(0, "23:12:10", "23:13:10");
    ExpectPeriod(1, "23:12:10", "23:14:10");
    ExpectPeriod(2, "23:12:10", "23:14:10").Then([] {
        // Only the two epochs of the fractional window get the W, although the windows below show
        // four.
        EXPECT_EQ(ScoringBlock()->As<TStageBlock>()->Stages().substr(0, 5), "WW   ");
    });
    Finish();
}

TEST_F(StaggeredFiles, WindowsFollowByTheClockWhileScoringAndByFractions)
{
    AddWindow(LateFile);
    AddWindow();
    ShowPage(1200, 60).Press({kbShiftF10, kbDown, kbAltO});
    ExpectStart(0, "23:20:00");
    StartScoring(kbF6, "1").Press(kbRight);
    ExpectStart(0, "23:21:00");
    ExpectStart(2, "23:21:00").Press({kbShiftF10, kbDown, kbAltO});
    User.Press(kbTab, 4).Press({kbAltO, kbRight});
    ExpectStart(0, "23:22:00");
    // Window 2 is the events window at the bottom. It must keep step with the first one under the
    // new timing as well, a minute for each key.
    ExpectStart(2, "23:22:00");
    Finish();
}

} // namespace
} // namespace somniva
