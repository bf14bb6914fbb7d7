/*
 * Plays window commands from the keyboard, the mouse and dialogs, and checks which windows exist,
 * which one is active and how they share the screen. Input and Then steps are queued and run in
 * order by RunToEnd, so a file that must change in the middle of a session is changed inside a
 * step. Tests that add, swap, delete, resize or rescale windows share one check that the windows
 * still fill the screen.
 */
#include "platform/dos/files.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/disk.h"
#include "tests/somniva/shell/commands/commands_test.h"

namespace somniva {
namespace {

using fixtures::FileBytes;
using testing::ElementsAre;
using testing::StartsWith;

class WindowCommands : public CommandsTest {
protected:
    // The event file is the first of the found files.
    void PutStages() { PutScorings({{"JONES using SOMNIVA", TStageBlock("W12")}}); }

    // Walks the list and demands that each window starts on the row after the one before it and
    // that the last ends on the lowest row of the area. A window ending on row 199 needs its
    // successor at 200. Gaps, overlaps and a list out of screen order fail.
    static void ExpectWindowsFillTheScreen()
    {
        int top = WindowAreaTop();
        for (const auto& window : WindowList) {
            EXPECT_EQ(window->Y1, top);
            top = window->Y2 + 1;
        }
        EXPECT_EQ(top, WindowAreaBottom() + 1);
    }
};

TEST_F(WindowCommands, WindowsAreAddedBelowEachOtherAndTheEventFileOnlyOnce)
{
    PutStages();
    User.Press({kbAltA, kbDown, kbAltI}).Expect("Synthetic recording").Press({kbEnter, kbAltO});
    // A leftover entry for the second window, which opening that window has to reset to 100
    // percent.
    User.Then([] { SyncSettings.Entries[1] = {50, 10}; });
    User.Press({kbAltA, kbAltO}).Expect("EVENTS.").Then([] {
        EXPECT_EQ(ActiveWindow, EventWindow());
        EXPECT_EQ(WindowList.IndexOf(ActiveWindow), 1);
        EXPECT_EQ(SyncSettings.Entries[1].Percent, 100);
        ExpectWindowsFillTheScreen();
    });
    User.Press({kbAltA, kbAltO}).Expect("EventWindow already active").Press(kbEnter);
    User.Expect("Select file").Press(kbEsc);

    // The open window stays although its file no longer holds a recording, but another cannot be
    // made from it, so the count remains 2.
    User.Then([] { fixtures::PutFile(EdfFile, "overwritten meanwhile"); });
    User.Press({kbAltA, kbDown, kbAltO}).Expect("Unable to create new filewindow").Press(kbEnter);
    User.Then([] { EXPECT_EQ(WindowList.Count(), 2); });
    RunToEnd();
}

TEST_F(WindowCommands, SelectingStopsAtTheEndsAndSwappingKeepsTheHeights)
{
    PutStages();
    AddWindow();
    AddWindow(ManFile);
    int height = 0;
    // The event window is already the lowest, so neither key may change anything. Later the first
    // Ctrl-PgUp swaps the two windows and the second stops at the top.
    User.Press(kbPgDn).Press(kbCtrlPgDn).Then([&] {
        height = EventWindow()->Y2 - EventWindow()->Y1;
    });
    User.Press(kbCtrlPgUp, 2).Then([&] {
        EXPECT_EQ(&WindowList[0], EventWindow());
        EXPECT_EQ(ActiveWindow, EventWindow());
        EXPECT_EQ(ActiveWindow->Y2 - ActiveWindow->Y1, height);
        ExpectWindowsFillTheScreen();
    });
    User.Press({kbPgUp, kbPgDn}).Then([] { EXPECT_EQ(ActiveWindow, &WindowList[1]); });
    RunToEnd();
}

TEST_F(WindowCommands, DeletingEitherOfTheLastTwoWindowsEndsAndSavesTheScoring)
{
    for (const bool deleteEvents : {false, true}) {
        // Each round scores another stage, so the second cannot pass on what the first one saved.
        const std::string stage = deleteEvents ? "2" : "3";
        AddWindow();
        StartScoring(kbF5, "7").Type(stage);
        if (deleteEvents)
            User.Press(kbPgDn);
        User.Press({kbCtrlDel, kbEsc}).Then([] { EXPECT_EQ(ScoringMode(), ekStages); });
        User.Press(kbCtrlDel).Expect(deleteEvents ? "Analysis file" : "Synthetic recording");
        User.Press(kbEnter).Then([=] {
            EXPECT_EQ(ScoringMode(), ekNone);
            EXPECT_EQ(ActiveWindow, &WindowList[0]);
            EXPECT_EQ(ActiveWindow->CursorMode(), ckNone);
            ExpectWindowsFillTheScreen();
            EXPECT_EQ(fixtures::SavedScoring<TStageBlock>(ManFile).StageOf(0), stage[0]);
        });
        User.Press({kbCtrlDel, kbEnter}).Then([this] {
            EXPECT_EQ(ActiveWindow, nullptr);
            EXPECT_FALSE(User.Shows("EVENTS.") || User.Shows("Synthetic recording"));
        });
    }
    RunToEnd();
}

TEST_F(WindowCommands, AWindowIsMovedAndSizedWithTheMouseAndTheOthersMakeRoom)
{
    ShowAllSignals();
    AddWindow();
    graphics::Image before;
    User.Then([&] { before = User.Pixels(); });
    User.Press(kbAltF9).Drag({0, 300}, {500, 200}).Press(kbEsc);
    User.Then([&] { EXPECT_TRUE(User.Pixels() == before); });

    // Its top edge comes to lie on that of the other window.
    User.Press(kbAltF9).Drag({0, 213}, {500, 0}).Press(kbEnter).Then([] {
        ASSERT_EQ(WindowList.Count(), 2);
        EXPECT_EQ(ActiveWindow->X2, 500);
        // The drag to row 0 is cut off at the top of the window area, which leaves 213 -
        // WindowAreaTop() for the height. The dragged window keeps that size and the other one
        // gives way.
        EXPECT_EQ(ActiveWindow->Y2 - ActiveWindow->Y1, 213 - WindowAreaTop());
        ExpectWindowsFillTheScreen();
    });
    RunToEnd();
}

TEST_F(WindowCommands, MarginsFollowTheBarUnlessItHasNoWidth)
{
    const auto expectMargins = [this](int left, int right) {
        User.Then([=] {
            EXPECT_EQ(ActiveWindow->DataLeft, left);
            EXPECT_EQ(ActiveWindow->DataRight, right);
        });
    };
    ShowAllSignals();
    Command(cmSetMargins).Press(kbEnter);
    expectMargins(3, 636);
    // Moving with the button held sets the width of the bar, and moving without it shifts the bar:
    // a width of 300 from column 100 ends at 400.
    Command(cmSetMargins).ButtonDown().MoveTo(304, 0).ButtonUp().MoveTo(101, 0).Press(kbEnter);
    expectMargins(100, 400);
    Command(cmSetMargins).ButtonDown().MoveTo(0, 0).ButtonUp().Press(kbEnter);
    User.Expect("no room").Press(kbEnter);
    expectMargins(100, 400);
    RunToEnd();
}

TEST_F(WindowCommands, TheReadoutIsNotSwitchedInARecordingWhileScoring)
{
    AddWindow();
    User.Press(kbF10).Then([] { EXPECT_EQ(ActiveWindow->CursorMode(), ckCrossHair); });
    // The readout was on before the scoring began. F10 in the recording must not bring it back
    // now, while the event window still gets its own.
    StartScoring(kbF6, "7").Press({kbF10, kbPgDn, kbF10}).Then([] {
        EXPECT_FALSE(WindowList[0].ReadoutOn);
        EXPECT_TRUE(EventWindow()->ReadoutOn);
    });
    RunToEnd();
}

TEST_F(WindowCommands, WindowsAndTracesFollowAChangeOfResolution)
{
    Configure("GDriver = 11\r\nGMode = 0");
    ShowAllSignals();
    StartScoring(kbF5, "7").Drag({100, 100}, {700, 100});
    Command(cmChangeResolution).Press({kbDown, kbDown, kbAltO}).Then([] {
        EXPECT_EQ(GetMaxX(), 1279);
        // The edges agree with scaling by the screen widths: 799 * 1280 / 800 is 1278.4, and on
        // the way back 1278 * 800 / 1280 is 798.75, which rounds to 799.
        EXPECT_EQ(ActiveWindow->X2, 1278);
        EXPECT_GT(ActiveTrace()->DrawBuffer()->Entries.back().X, 1260);
        EXPECT_NEAR(ActiveWindow->TraceList()[1]->Position(), ActiveWindow->Inner.Height() / 2, 3);
        ExpectWindowsFillTheScreen();
    });
    User.Drag({100, 100}, {1270, 100}).Type("2");
    Command(cmChangeResolution).Press({kbUp, kbUp, kbAltO}).Then([] {
        EXPECT_EQ(ActiveWindow->X2, 799);
        ExpectWindowsFillTheScreen();
    });
    RunToEnd();
}

TEST_F(WindowCommands, ALayoutIsSavedUnderAValidNameAndBorrowedAgain)
{
    Command(cmBorrowLayout).Expect("could not find any files").Press(kbEnter);
    ShowAllSignals();
    Command(cmSaveLayoutAs).Expect("night");
    for (const char* invalid : {"NIGHT 1", "a.b", ""}) {
        Retype(invalid).Press(kbEnter).Expect("The filename you entered is invalid.");
        User.Press({kbEnter, kbShiftTab});
    }
    Retype("three").Press(kbEnter);
    Command(cmDeleteSignal);
    Command(cmSaveLayoutAs);
    Retype("a_pair").Press(kbEnter);

    // A_PAIR stands first in the list though it was saved last, so Down leads to THREE. Borrowing
    // that one brings back the deleted trace.
    Command(cmBorrowLayout).Expect("A_PAIR").Press({kbDown, kbAltO});
    User.Then([] { EXPECT_THAT(TraceNames(), ElementsAre("EEG", "EOG", "Flow")); });
    Command(cmBorrowLayout).Press(kbAltO);
    User.Then([] { EXPECT_THAT(TraceNames(), ElementsAre("EOG", "Flow")); });
    RunToEnd();
}

TEST_F(WindowCommands, AScreenDumpGoesToItsDirectoryWithoutTheDialog)
{
    Configure("BMPPath = C:\\SOMNIVA\\BAK", "directories");
    ShowAllSignals();
    User.Press(kbAltB).Press({kbEnter, kbEnter});
    User.Press(kbAltB).Type("other").Press({kbEnter, kbEnter});
    RunToEnd();

    const std::string dump = FileBytes("C:\\SOMNIVA\\BAK\\night.BMP");
    EXPECT_THAT(dump, StartsWith("BM"));
    // The first dump takes the proposed name and the second a typed one, so the pictures would
    // differ if the dialog were in them.
    EXPECT_TRUE(dump == FileBytes("C:\\SOMNIVA\\BAK\\other.BMP"));
}

} // namespace
} // namespace somniva
