/*
 * Plays scripted keys and clicks into a dialog with a text field, two check boxes and two buttons,
 * and compares the command that ends it and the values left behind. The script has to be queued
 * before Run, which returns when the dialog ends. Focus and values carry over between the runs of
 * one test.
 */
#include "platform/textui/application.h"
#include "platform/textui/controls.h"
#include "platform/textui/input_line.h"
#include "tests/fixtures/textui/scripted_display.h"

#include <gtest/gtest.h>

namespace textui {
namespace {

const std::string Left = "\033[D", Down = "\033[B", Home = "\033[H", Delete = "\033[3~",
                  ShiftTab = "\033[Z";
constexpr int cmHelp = 200;

class TextDialog : public testing::Test {
protected:
    TextDialog()
    {
        // The member initialisers have already inserted the field and the boxes, so these controls
        // follow them in order, and path exists for the label to refer to.
        dialog.Insert<Label>({1, 1, 9, 2}, "~P~ath", path);
        dialog.Insert<Button>({2, 6, 12, 8}, "O~K~", cmOK, ButtonKind::Default);
        dialog.Insert<Button>({14, 6, 24, 8}, "~H~elp", cmHelp);
    }

    int Run() { return application.Execute(dialog); }

    fixtures::ScriptedDisplay user;
    Application application{user, "status"};
    Dialog dialog{{10, 5, 50, 15}, "Title"};
    InputLine& path = dialog.Insert<InputLine>({10, 1, 20, 2}, "old");
    CheckBoxes& boxes =
        dialog.Insert<CheckBoxes>({2, 3, 20, 5}, std::vector<std::string>{"one", "two"}, 1u);
};

TEST_F(TextDialog, KeysReachTheFocusFirstThenTheDialog)
{
    user.Send("hk\t" + Down + " ").Expect("[X] two").Send("\r");
    EXPECT_EQ(Run(), cmOK);
    EXPECT_EQ(path.Text(), "hk");
    EXPECT_EQ(boxes.Value(), 3u);

    // The focus is still on the boxes, which leave the h to the Help button.
    user.Send("h");
    EXPECT_EQ(Run(), cmHelp);
    user.Send("\033p" + ShiftTab + "\r");
    EXPECT_EQ(Run(), cmHelp);
    user.Send("\033");
    EXPECT_EQ(Run(), cmCancel);
}

TEST_F(TextDialog, AButtonNeedsBothHalvesOfAClick)
{
    user.Click(15, 8).Click(22, 6).Send("-");
    // Pressed on OK and let go on Help, so neither may act. Screen cells are dialog cells plus
    // (10, 5): (16, 11) is (6, 6), inside OK.
    user.Give(host::TerminalClick{16, 11, true}).Give(host::TerminalClick{28, 11, false});
    user.Click(0, 0).Click(28, 11);
    EXPECT_EQ(Run(), cmHelp);
    EXPECT_EQ(boxes.Value(), 0u);
    EXPECT_EQ(path.Text(), "o-ld");

    user.Click(13, 5);
    EXPECT_EQ(Run(), cmCancel);
}

TEST_F(TextDialog, AFieldScrollsThroughALongPathByWholeCharacters)
{
    user.Send("/søvn/café/夜間").Expect("«/café/?? ");
    user.Send(Left + "\x7F" + Home + Delete).Expect(" s?vn/caf»").Send("\r");
    Run();
    EXPECT_EQ(path.Text(), "søvn/café/間");
}

TEST_F(TextDialog, StaticTextBreaksAtBlanksAndInsideWordsThatAreTooLong)
{
    dialog.Insert<StaticText>({29, 1, 39, 5}, "fills ten. a 0123456789ABC");
    user.Expect("fills ten.║").Expect("a         ║").Expect("0123456789║").Expect("ABC       ║");
    user.Send("\r");
    Run();
}

} // namespace
} // namespace textui
