/*
 * Walks a small menu tree by key and mouse and compares the commands that come out. Each test
 * queues a script, and Commands then feeds the events to the bar until the script and the event
 * queue are both empty. The bar and the list of keys it did not take last for a whole test, so a
 * second call of Commands goes on from the state the first one left.
 */
#include "somniva/toolkit/menu_bar.h"
#include "tests/somniva/toolkit/toolkit_test.h"

namespace somniva {
namespace {

// Submenus have commands as well, so that the tests can find and disable them.
enum : std::uint16_t { cmOpen = 1, cmDeep, cmDeeper, cmCopy, cmWide, cmFile, cmMore, cmEdit };

class MenuBar : public ToolkitTest {
protected:
    // Plays the script and answers the commands that came out.
    std::vector<int> Commands()
    {
        std::vector<int> commands;
        // The end of the script is not enough to stop, as its last events may still be queued.
        while (!screen.Finished() || EventPending()) {
            if (!EventPending())
                WaitForEvent();
            TInputEvent event = GetEventQueued();
            bar.HandleEvent(event);
            // HandleEvent changes the event in place: a choice turns it into a command, and a key
            // still there was not taken by the bar.
            if (event.What == evCommand)
                commands.push_back(event.Command);
            if (event.What == evKeyDown)
                passedOn.push_back(event.KeyCode);
        }
        return commands;
    }

    void Disable(std::uint16_t command) { bar.SetItemEnabled(*bar.FindCommand(command), false); }

    TPullMenuBar bar{{
        NewPullSubMenu("File", 0, cmFile,
                       {NewPullItem("Open", kbF3, cmOpen),
                        NewPullSubMenu("More", 0, cmMore,
                                       {NewPullItem("First deep", kbEnter, cmDeep),
                                        NewPullItem("Second deep", kbF4, cmDeeper)})}),
        NewPullSubMenu("Edit", 0, cmEdit,
                       {NewPullItem("Copy", kbF5, cmCopy),
                        NewPullItem(std::string(70, 'w') + "end", 0, cmWide)}),
    }};
    std::vector<int> passedOn;
};

TEST_F(MenuBar, KeysWalkTheTreeAndTheBarReopensWhereItWasLeft)
{
    // Left at the first title and the third Down on the last item go no further.
    screen.Press({kbEsc, kbLeft, kbDown, kbDown, kbDown, kbEnter, kbDown, kbEnter});
    screen.Then([&] { EXPECT_TRUE(ScreenIsUntouched()); });
    screen.Press(kbEsc).Expect("Second deep").Press({kbUp, kbUp, kbEnter});
    screen.Press({kbEsc, kbRight, kbRight}).Expect("Copy").Press(kbEnter);
    // The hot key also moves the remembered place, so the bar reopens at Second deep instead of
    // Copy. Three Escs then close the two drop-downs and the bar.
    screen.Press({kbEsc, kbF4, kbEsc}).Expect("Second deep").Press(kbEsc, 3);
    EXPECT_EQ(Commands(), (std::vector<int>{cmDeeper, cmDeep, cmCopy, cmDeeper}));
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(MenuBar, MouseChoosesAndDropDownsStayOnTheScreen)
{
    screen.Click(300, 300, mbRightButton).ClickOn("File").ClickOn("More").Click(300, 300);
    screen.Expect("First deep").ClickOn("Edit").ClickOn("wend");
    EXPECT_EQ(Commands(), std::vector<int>{cmWide});
    EXPECT_EQ(bar.FindCommand(cmWide)->Bounds.X2, 638 - 3);
}

TEST_F(MenuBar, ClosedBarTakesOnlyTheHotKeysOfEnabledItems)
{
    Disable(cmOpen);
    Disable(cmEdit);
    screen.Press({kbF3, kbF4, kbF5, kbEnter});
    EXPECT_EQ(Commands(), std::vector<int>{cmDeeper});
    EXPECT_EQ(passedOn, (std::vector<int>{kbF3, kbF5, kbEnter}));
    // Items without a hot key carry 0, which must not match.
    EXPECT_EQ(bar.FindHotKey(0), nullptr);

    // Starting from the first title reaches its neighbours too, as Copy under Edit answers again
    // below.
    bar.SetBranchEnabled(bar.FirstTitle(), true);
    screen.Press({kbF3, kbF5});
    EXPECT_EQ(Commands(), (std::vector<int>{cmOpen, cmCopy}));
}

TEST_F(MenuBar, NothingInADisabledSubmenuCanBeReached)
{
    screen.Press({kbEsc, kbDown, kbDown, kbEnter}).Expect("First deep").Then([&] {
        // Disabled while its drop-down is open, the submenu must close at once.
        Disable(cmMore);
        Disable(cmEdit);
        EXPECT_FALSE(screen.Shows("First deep"));
    });
    screen.Press(kbEnter, 2).Press({kbRight, kbDown, kbEnter}).ClickOn("Edit").Press(kbEsc);
    EXPECT_EQ(Commands(), std::vector<int>{});
}

} // namespace
} // namespace somniva
