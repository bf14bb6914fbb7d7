/*
 * Checks which period each signal window shows after keys, mouse actions and typed times, and how
 * one window's page drives another's. The tests only queue keys and expectations; nothing happens
 * until Finish presses Alt+X and runs the program. Expectations therefore look at WindowList at
 * their own place in the script, and variables captured by reference must live until Finish
 * returns. In a chained line the expectation comes first, and the keys after it lead to the next
 * one.
 */
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/timing/synchronisation.h"
#include "tests/fixtures/shell/whole_program.h"

namespace somniva {
namespace {

class Timing : public fixtures::WholeProgram {
protected:
    // The number is taken when the expectation is queued, so a failure during the later run still
    // tells which one it was. The script is returned so that keys can be chained on.
    fixtures::ScriptedScreen& ExpectPeriod(int window, double start, double end, double within = 0)
    {
        return User.Then([=, step = ++expectations] {
            EXPECT_NEAR(WindowList[window].StartSeconds, start, within) << "at no. " << step;
            EXPECT_NEAR(WindowList[window].EndSeconds, end, within) << "at no. " << step;
        });
    }

    void Activate(int window)
    {
        User.Then([=] { SetActiveWindow(&WindowList[window], Redraw::Yes); });
    }

    void Finish()
    {
        User.Press(kbAltX);
        EXPECT_EQ(Run(), 0);
    }

private:
    int expectations = 0;
};

TEST_F(Timing, EachKeyMovesOrScalesThePageWithinTheRecording)
{
    // Each row starts from the page that the row above left. F3 halves the page but not below one
    // second, F4 doubles it, and Alt with an arrow moves ten pages: 60 + 10 * 60 = 660. At the
    // recording's end of 7200 a 20-second page stops at 7180.
    const struct {
        input::KeyWord Key;
        int Start, End;
    } steps[] = {
        {kbF3, 0, 1},
        {kbCtrlF3, 0, 60},
        {kbLeft, 0, 60},
        {kbRight, 60, 120},
        {kbAltRight, 660, 720},
        {kbF3, 660, 690},
        {kbF3, 660, 675},
        {kbAltLeft, 510, 525},
        {kbLeft, 495, 510},
        {kbShiftF3, 495, 496},
        {kbShiftF4, 495, 505},
        {kbF4, 495, 515},
        {kbCtrlRight, 7180, 7200},
        {kbRight, 7180, 7200},
        {kbAltF3, 7180, 7181},
        {kbCtrlLeft, 0, 1},
        {kbAltF4, 0, 86400},
        {kbCtrlRight, 0, 86400},
        {kbAltBack, 0, 7200},
    };
    AddWindow();
    for (const auto& [key, start, end] : steps) {
        User.Press(key);
        ExpectPeriod(0, start, end);
    }
    // Forty doublings would go far beyond any useful length; the page stops growing at 100 days.
    User.Press(kbF4, 40).Press({kbAltRight, kbAltLeft});
    ExpectPeriod(0, 0, 100 * 86400);
    Finish();
}

TEST_F(Timing, ScoringKeepsThePageToItsGridAndJumpsBetweenItsEvents)
{
    // Each character is an epoch of 30 seconds. The 1 at index 1 starts at 30, the 2 at index 8 at
    // 240 and the 3 at index 9 at 270, which are the pages that End and Home reach below.
    PutScorings({{"Scorer_1", TStageBlock(" 1      23")},
                 {"Scorer_1", TApneaBlock{{0.5, 10, akMixed}, {5000, 10, akMixed}}}});
    AddWindow();
    StartScoring(kbF5, "1");
    // The page asked for shrinks to one epoch and moves back to a multiple of 30, from 100 to 90.
    // At the last or first event a further End or Home changes nothing.
    ShowPage(100, 45);
    ExpectPeriod(0, 90, 120).Press(kbAltF3).Press(kbEnd);
    ExpectPeriod(0, 240, 270).Press(kbEnd, 2);
    ExpectPeriod(0, 270, 300).Press(kbHome, 3);
    ExpectPeriod(0, 30, 60);

    StartScoring(kbF6, "1");
    // Here the page grows to 30 seconds but keeps its start of 100. A jump shows one second before
    // the event, 4999 for 5000; for the event at 0.5 this is cut off at 0.
    ShowPage(100, 10);
    ExpectPeriod(0, 100, 130).Press(kbEnd, 2);
    ExpectPeriod(0, 4999, 5029).Press(kbHome);
    ExpectPeriod(0, 0, 30);
    Finish();
}

TEST_F(Timing, WindowsFollowFreelyAlikeOrByFractions)
{
    AddWindow();
    AddWindow();
    ShowPage(0, 3600);
    ExpectPeriod(0, 0, 1).Press({kbShiftF10, kbDown, kbAltO});
    ExpectPeriod(0, 0, 3600).Press(kbRight);
    ExpectPeriod(0, 3600, 7200).Press(kbLeft);

    User.Press({kbShiftF10, kbDown, kbAltO}).Expect("NIGHT.EDF is");
    // Ten percent of 3600 gives the other window 360 seconds, and the margin of five percent puts
    // its start at 180.
    User.Type("10 ").Press(kbTab).Type("5").Press({kbTab, kbAltO});
    ExpectPeriod(0, 180, 540);
    Activate(0);
    // The page ends at 3420, just 180 before the end of the large one, so window 1 can stay. The
    // next page crosses that margin, and window 1 moves to 3300 - 180 = 3120.
    ShowPage(3060, 360);
    ExpectPeriod(1, 0, 3600);
    ShowPage(3300, 360);
    ExpectPeriod(1, 3120, 6720).Press(kbLeft);
    ExpectPeriod(1, 0, 3600).Press(kbCtrlRight);
    ExpectPeriod(1, 3600, 7200);

    // A percentage of 0 counts as 1, the margin shrinks to fit, and a text changes nothing.
    User.Press({kbShiftF10, kbAltO}).Type("0  ").Press(kbTab).Type("99").Press({kbTab, kbAltO});
    User.Press({kbShiftF10, kbAltO}).Type("x").Press({kbTab, kbTab, kbAltO}).Then([] {
        EXPECT_EQ(SyncSettings.Entries[0].Percent, 1);
        EXPECT_EQ(SyncSettings.Entries[0].Margin, 49);
    });
    // One percent means a hundredfold page: 360 seconds make 36000, even though the recording has
    // only 7200.
    ExpectPeriod(1, 0, 36000);
    Finish();
}

TEST_F(Timing, TheMarkersFollowTheUpperWindowAndLeaveNoTrace)
{
    graphics::Image free;
    // Looks one row below the upper edge of the lower window, in the column of the given time. The
    // picture there is otherwise dark.
    const auto markerAt = [&](int time) {
        const TSignalWindow& lower = WindowList[1];
        return User.Pixels().At(lower.Inner.X1 + lower.ColumnOf(time), lower.Inner.Y1 + 1) != 0;
    };
    AddWindow();
    ShowPage(100, 100);
    AddWindow();
    ShowPage(0, 1000).Then([&] { free = User.Pixels(); });
    User.Press({kbShiftF10, kbDown, kbDown, kbAltO}).Type("10 ").Press({kbTab, kbTab, kbAltO});
    User.Then([&] { EXPECT_TRUE(markerAt(100) && markerAt(200) && !markerAt(300)); });
    Activate(0);
    // Going back with the left arrow, and to window 1 below, restores the state in which the
    // picture was stored; otherwise the final comparison would differ for other reasons.
    User.Press(kbRight).Then([&] { EXPECT_TRUE(!markerAt(100) && markerAt(300)); }).Press(kbLeft);
    Activate(1);
    User.Press({kbShiftF10, kbUp, kbUp, kbAltO}).Then([&] { EXPECT_TRUE(User.Pixels() == free); });
    Finish();
}

TEST_F(Timing, TheMouseMovesAndStretchesThePageOnTheTimeBarOrInTheWindowBelow)
{
    graphics::Image before;
    AddWindow();
    ShowPage(0, 600).Then([&] { before = User.Pixels(); });
    // The recording runs from 23:00 to 01:00, so midnight lies at its middle, column 320.
    User.Press(kbAltF10).MoveTo(200, 470).Then([&] {
        for (const int x : {319, 320, 321}) // the thick tick of midnight
            EXPECT_EQ(User.Pixels().At(x, 478), graphics::White);
    });
    User.Press(kbEsc).Then([&] { EXPECT_TRUE(User.Pixels() == before); });
    User.Press(kbAltF10).MoveTo(213, 470).Press(kbEnter);
    ExpectPeriod(0, 2400, 3000);

    AddWindow();
    ShowPage(1000, 633); // a second to each column, from column 4
    Activate(0);
    // Column 4 of the lower window is second 1000, so a drag from 104 to 304 picks 1100 to 1300.
    ShowPage(0, 10).Press(kbAltF10).Drag({104, 440}, {304, 440}).Press(kbEnter);
    ExpectPeriod(0, 1100, 1300, 1);
    Finish();
}

TEST_F(Timing, TypedTimesMustBeTimesWithinTheRecording)
{
    AddWindow();
    ShowPage(0, 60).Press(kbCtrlF10).Type("31.Feb").Press(kbTab);
    // Enter closes the message and Home returns to the start of the field. The 06 makes it a real
    // date, but one before the recording, so the complaint changes.
    User.Expect("Wrong format in typed time!").Press({kbEnter, kbHome}).Type("06").Press(kbTab);
    User.Expect("cannot set requested time").Press({kbEnter, kbHome});
    User.Type("08.Mar.2023 00:59:30").Press({kbTab, kbTab});
    ExpectPeriod(0, 7170, 7200);

    // Start and end are both valid but equal, and an empty period is refused. After Esc the
    // earlier page must still be there.
    User.Press(kbCtrlF10).Type("07.Mar.2023 23:10:00").Press(kbEnter);
    User.Type("07.Mar.2023 23:10:00").Press(kbEnter).Expect("cannot set requested time");
    User.Press({kbEnter, kbEsc});
    ExpectPeriod(0, 7170, 7200);
    Finish();
}

} // namespace
} // namespace somniva
