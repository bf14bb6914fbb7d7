/*
 * Asks the main menu which commands can be chosen as windows, traces and scorings come and go.
 * ExpectStates queues its checks as a step between the inputs, and Run plays the script up to
 * Alt-X.
 */
#include "somniva/shell/main_menu.h"
#include "somniva/support/input/events.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

namespace somniva {
namespace {

class Menu : public fixtures::WholeProgram {
protected:
    void ExpectStates(std::vector<TMenuCommand> enabled, std::vector<TMenuCommand> disabled)
    {
        // The lists are copied into the step, which runs after this call has returned.
        User.Then([=] {
            for (const TMenuCommand command : enabled)
                EXPECT_TRUE(MainMenuBar->FindCommand(command)) << command;
            for (const TMenuCommand command : disabled)
                EXPECT_FALSE(MainMenuBar->FindCommand(command)) << command;
        });
    }
};

TEST_F(Menu, WithoutAWindowSevenCommandsCanBeChosen)
{
    User.Then([] {
        std::vector<int> enabled;
        // Tries each number below cmMenuLayout and not just the expected commands, so another one
        // that can be chosen without a window fails the comparison.
        for (std::uint16_t command = 0; command < cmMenuLayout; ++command) {
            if (MainMenuBar->FindCommand(command))
                enabled.push_back(command);
        }
        EXPECT_THAT(enabled, testing::UnorderedElementsAre(cmChangeResolution, cmAddWindow,
                                                           cmBorrowLayout, cmAbout, cmPrintScreen,
                                                           cmScreenToBmp, cmEndProgram));
    });
    User.Press({kbF5, kbRight, kbEsc}).ClickOn("Other").ClickOn("About").Expect("Free Memory = ");
    User.Press({kbEnter, kbAltX});
    EXPECT_EQ(Run(), 0);
}

TEST_F(Menu, CommandsFollowTheWindowsTheTracesAndTheScoring)
{
    AddWindow();
    ExpectStates({cmScoreStages, cmAddSignal, cmPageForward},
                 {cmSelectWindowUp, cmSynchWindows, cmDeleteSignal, cmToggleFfts, cmCreateReport,
                  cmEndAnalysis});
    Command(cmAddAllSignals);
    ExpectStates({cmDeleteSignal, cmSelectSignalUp, cmToggleFfts, cmNotch50Hz}, {});
    StartScoring(kbF5, "1");
    ExpectStates({cmEndAnalysis, cmNextEvent, cmCreateReport, cmSynchWindows}, {cmRemoveEvents});
    User.Press(kbPgDn);
    ExpectStates({cmDeleteSignal}, {cmSelectSignalUp, cmNotch50Hz, cmToggleFft, cmToggleFilters});
    StartScoring(kbF6, "1");
    // Removing events waits for a scoring started with F6; the one started with F5 left it
    // disabled.
    ExpectStates({cmRemoveEvents, cmAutoAnalysis}, {});
    Command(cmEndAnalysis);
    ExpectStates({cmCreateReport}, {cmEndAnalysis, cmNextEvent, cmRemoveEvents});
    // The recording and the event window are the first two, and eight more make ten, where adding
    // stops.
    for (int windows = 2; windows < 10; ++windows)
        AddWindow();
    ExpectStates({}, {cmAddWindow});
    User.Press(kbAltX);
    EXPECT_EQ(Run(), 0);
}

} // namespace
} // namespace somniva
