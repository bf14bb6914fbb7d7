/*
 * Runs dialogs from scripted keys and clicks and checks focus, hot keys, data transfer, validation
 * and clipping. The input is queued before Run, which handles it until a command closes the
 * dialog; Expect checks the screen at that point of the script. Controls belong to the dialog or
 * to groups inside it, and their order decides both the order of the data and the path of the Tab
 * key. Tests keep references to the controls they add, to read them afterwards.
 */
#include "somniva/toolkit/message_box.h"
#include "tests/somniva/toolkit/toolkit_test.h"

namespace somniva {
namespace {

using Dialog = ToolkitTest;

TEST_F(Dialog, DataFollowTheOrderOfTheSubviewsThroughNestedGroups)
{
    const auto dialog = NewTestDialog();
    auto& line = dialog->Add(NewInputLine(Cells(2, 2), "", 5));
    auto& group = dialog->Add(NewGroup(Cells(2, 4), Cells(30, 12)));
    auto& box = group.Add(NewCheckBox(Cells(0, 0), "Box"));
    auto& list = group.Add(NewListBox(Cells(0, 2), 5, 2, {"a", "b", "c"}));
    dialog->Add(NewOkButton(Cells(2, 20)));
    // Goes in front of the line, so the memo's value comes first although it was added last. The
    // group's values follow in their place, and the button has none.
    dialog->Insert(NewMemo(Cells(20, 2), Cells(20, 9), "", WordWrap::On), &line);

    const TDlgData data{"memo", "line", true, 3};
    dialog->SetData(data);
    EXPECT_EQ(line.Text, "line");
    EXPECT_TRUE(box.Checked);
    EXPECT_EQ(list.Choice(), 3);
    EXPECT_EQ(dialog->GetData(), data);
    // The types must match the controls in order: a number for the input line ends the program.
    EXPECT_EXIT(dialog->SetData(TDlgData{"memo", 3, true, "line"}), testing::ExitedWithCode(1), "");
}

TEST_F(Dialog, TabAndEnterWalkTheSelectableControlsInBothDirections)
{
    const auto dialog = NewTestDialog();
    auto& first = dialog->Add(NewInputLine(Cells(2, 2), "", 5));
    dialog->Add(NewStaticText(Cells(2, 4), "Text"));
    // An unselectable button is skipped by the focus, and its hot key is dead too: the Esc below
    // does not close the dialog.
    dialog->Add(NewButton(Cells(2, 6), "Off", 1, kbEsc)).SetState(sfSelectable, false);
    auto& second = dialog->Add(NewInputLine(Cells(2, 10), "", 5));
    dialog->Add(NewOkButton(Cells(2, 12)));

    // Enter moves on from an input line. "a" goes to the first line, "b" to the second; two tabs
    // pass the OK button and wrap to the first for "c". Two steps back wrap the other way to the
    // second line for "d", and a tab then reaches OK, where Enter closes.
    screen.Type("a").Press(kbEnter).Type("b").Press(kbTab, 2).Type("c").Press(kbEsc);
    screen.Press(kbShiftTab, 2).Type("d").Press({kbTab, kbF1, kbEnter});
    EXPECT_EQ(dialog->Run(), cmDlgOK);
    EXPECT_EQ(first.Text, "ac");
    EXPECT_EQ(second.Text, "bd");
}

TEST_F(Dialog, HotKeysMatchACharacterOrAWholeKeyWord)
{
    const auto dialog = NewTestDialog();
    dialog->Add(NewListBox(Cells(2, 2), 5, 2, {"a"}));
    dialog->Add(NewButton(Cells(2, 10), "None", 9));
    dialog->Add(NewButton(Cells(12, 10), "Plus", 1, '+'));
    dialog->Add(NewButton(Cells(22, 10), "Later", 2, kbGrayPlus));
    dialog->Add(NewOkButton(Cells(32, 10)));

    // The grey plus also carries the character '+', so the earlier button "Plus" takes it before
    // "Later" can. F1 must not set off "None", which was given no hot key.
    screen.Press(kbGrayPlus).Type("+").Press({kbF1, kbAltO});
    for (const int command : {1, 1, int{cmDlgOK}})
        EXPECT_EQ(dialog->Run(), command);
}

TEST_F(Dialog, ClicksReachControlsOnlyAndLeaveNoReleaseBehind)
{
    const auto dialog = NewTestDialog();
    auto& line = dialog->Add(NewInputLine(Cells(2, 2), "", 5));
    dialog->Add(NewStaticText(Cells(2, 4), "Text"));
    auto& labelled = dialog->Add(NewLabeledLine(Cells(2, 6), 80, "", "Label", 5));
    auto& box = dialog->Add(NewCheckBox(Cells(2, 8), "Box"));
    const TPoint ok = dialog->Add(NewOkButton(Cells(2, 12))).ScreenRect().Centre();

    // Clicks on static text, on empty ground or with the right button leave the focus alone, so
    // "a" still reaches the first line. A label passes the focus to its line.
    screen.ClickOn("Text").Click(1, 1).Click(ok.X, ok.Y, mbRightButton).Type("a");
    screen.ClickOn("Label").Type("b");
    screen.ClickOn("Box").Expect("[X] Box").Type(" ").Expect("[ ] Box").ClickOn("Box");
    // A left press that joins a held right button does not count as a click, so the dialog is
    // still open afterwards.
    screen.MoveTo(ok.X, ok.Y).ButtonDown(mbRightButton);
    screen.ButtonDown(mbLeftButton | mbRightButton).ButtonUp();
    screen.Expect("Test").ButtonDown().Pass(host::Milliseconds(900)).ButtonUp();
    EXPECT_EQ(dialog->Run(), cmDlgOK);
    EXPECT_EQ(line.Text, "a");
    EXPECT_EQ(labelled.Text, "b");
    EXPECT_TRUE(box.Checked);
    // The release after the long press must be used up, or whatever runs next would receive it.
    EXPECT_FALSE(EventPending());
}

TEST_F(Dialog, StaysOpenUntilValidButCanAlwaysBeCancelled)
{
    const auto dialog = NewTestDialog();
    auto& line = dialog->Add(NewInputLine(Cells(2, 2), "", 5));
    dialog->Add(NewOkButton(Cells(2, 12)));
    dialog->Add(NewCancelButton(Cells(12, 12)));
    const auto isValid = [&] {
        if (!line.Text.empty())
            return true;
        // Takes the dialog off the screen before the message appears, and the focus is put back on
        // the line at fault for the next try.
        dialog->RestoreBackground();
        ShowMessage(" Error ", "Empty");
        dialog->SetCurrent(&line);
        return false;
    };

    // Esc gives false though the line is empty: cancelling does not depend on the check.
    screen.Press(kbEsc);
    EXPECT_FALSE(dialog->RunUntilAccepted(isValid));
    // The first Enter leaves the line and the second presses OK; a third closes the message. "x"
    // then reaches the line because the check gave it the focus.
    screen.Press(kbEnter, 2).Expect("Empty").Press(kbEnter).Expect("Test");
    screen.Type("x").Press(kbEnter, 2);
    EXPECT_TRUE(dialog->RunUntilAccepted(isValid));
}

TEST_F(Dialog, FocusLeavesAControlThatIsNoLongerSelectable)
{
    const auto dialog = NewTestDialog();
    auto& once = dialog->Add(NewButton(Cells(2, 2), "Once", 1));
    auto& last = dialog->Add(NewButton(Cells(12, 2), "Last", 2));

    screen.Press(kbEnter, 2);
    // Returning false keeps the dialog open. Each Enter switches off the button it pressed: the
    // focus goes from "Once" to "Last", and after that nothing can take it, which ends the run
    // with a code of its own.
    EXPECT_EQ(dialog->Run([&](int command) {
        (command == 1 ? once : last).SetState(sfSelectable, false);
        return false;
    }),
              cmDlgNoSelectable);
}

TEST_F(Dialog, DeletingTheCurrentSubviewFocusesANeighbour)
{
    const auto group = NewGroup({10, 10}, Cells(10, 10));
    group->SaveBackground();
    auto& a = group->Add(NewStaticText({0, 0}, "a"));
    auto& b = group->Add(NewStaticText({0, 10}, "b"));
    auto& c = group->Add(NewStaticText({0, 20}, "c"));

    group->SelectPrev();
    EXPECT_EQ(group->Current(), &a);
    group->SelectNext();
    // The focus goes to the next subview. When c, the last in order, is deleted it turns back to
    // a, and an empty group has no current subview.
    group->Delete(&b);
    EXPECT_EQ(group->Current(), &c);
    group->Delete(&c);
    EXPECT_TRUE(a.HasState(sfFocused));
    group->Delete(&a);
    EXPECT_EQ(group->Current(), nullptr);
}

TEST_F(Dialog, DrawsOnlyWithinItselfWhateverTheCallersSettings)
{
    // The caller's small viewport and Xor mode must not affect the dialog, and both must be in
    // force again once it is gone.
    const ScopedViewport inner({100, 100, 120, 120});
    Screen().SetWriteMode(graphics::WriteMode::Xor);
    const auto settings = Screen().Settings();
    const auto viewport = Screen().GetViewport();

    const auto dialog = NewDialog({560, 440}, Cells(8, 8), " A title that is far too long ");
    // Longer than the dialog's eight columns, so the text has to be cut at its edge.
    dialog->Add(NewStaticText(Cells(1, 2), "Inside and outside"));
    dialog->Show();
    EXPECT_TRUE(screen.Shows("Inside"));
    dialog->RestoreBackground();
    EXPECT_EQ(Screen().Settings(), settings);
    EXPECT_EQ(Screen().GetViewport(), viewport);
}

} // namespace
} // namespace somniva
