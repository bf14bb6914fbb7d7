/*
 * Shows message boxes over the patterned screen and checks their size, answers and timing, and the
 * text written when there is no display. Input is queued before the call, because a box does not
 * return until it is answered or its time is up. Where a test opens several boxes, they take their
 * keys from one script in turn.
 */
#include "somniva/toolkit/message_box.h"
#include "tests/somniva/toolkit/toolkit_test.h"

namespace somniva {
namespace {

class MessageBox : public ToolkitTest {
protected:
    // The smallest rectangle around the pixels that differ from the pattern, with both corners
    // included.
    TRect Covered() const
    {
        const graphics::Image now = screen.Pixels();
        TRect covered;
        for (int y = 0; y < now.Height; ++y) {
            for (int x = 0; x < now.Width; ++x) {
                if (now.At(x, y) != pattern.At(x, y))
                    covered = Union(covered, {x, y, x, y});
            }
        }
        return covered;
    }
};

TEST_F(MessageBox, IsSizedByItsLinesAndCentresTheMarkedOnes)
{
    screen.Then([&] {
        EXPECT_EQ(Covered(), (TRect{271, 190, 271 + 12 * 8 - 1, 190 + 11 * 9 - 1}));
        // The longest line has eight characters and middle has six, so centring moves it by one
        // character of 8 pixels.
        EXPECT_EQ(screen.Find("middle")->X1, screen.Find("longest!")->X1 + 8);
        EXPECT_EQ(screen.Find("last")->X1, screen.Find("longest!")->X1);
    });
    screen.Press(kbEsc).ClickOn("Ok");
    EXPECT_EQ(MsgBox(" Error ", "longest!/n/cmiddle/nlast/n"), cmDlgOK);
}

TEST_F(MessageBox, ConfirmationStartsOnItsDefault)
{
    // The first two boxes take one Enter each, and the third takes Tab and Enter to change No into
    // Yes.
    screen.Expect("Confirmation").Expect("Yes").Press({kbEnter, kbEnter, kbTab, kbEnter});
    EXPECT_FALSE(ConfirmBox("?", DefaultAnswer::No));
    EXPECT_TRUE(ConfirmBox("?", DefaultAnswer::Yes));
    EXPECT_TRUE(ConfirmBox("?", DefaultAnswer::No));
}

TEST_F(MessageBox, FitsTheScreenWhateverTheText)
{
    const std::string path = "/data/night/" + std::string(150, 'x') + "/case.edf";
    screen.Expect("/data/night/xxx").Expect("x/case.edf").Expect("...").ClickOn("Ok");
    // The path contains /n and /c, which would be read as marks without Verbatim.
    MsgBox(" Error ", "Cannot open " + Verbatim(path) + "/n" + std::string(9000, 'y'),
           {.At = {600, 400}});
}

TEST_F(MessageBox, TimedBoxGoesByItselfAndKeepsWhatWasTyped)
{
    const auto start = sandbox.Clock.Elapsed();
    screen.Expect("Saved").Type("k").Pass(host::Milliseconds(1500));
    ShowTimedMessage(" Information ", "Saved", 1500);
    EXPECT_EQ(sandbox.Clock.Elapsed() - start, host::Milliseconds(1500));
    // The key neither ends the box early nor gets lost.
    EXPECT_EQ(GetEventQueued().CharCode(), 'k');
    EXPECT_EQ(MsgBox(" Information ", "No buttons", {.Buttons = 0}), cmDlgNoSelectable);
}

TEST_F(MessageBox, WithoutADisplayGoesToStandardErrorAndTakesItsDefault)
{
    screen.Display = false;
    testing::internal::CaptureStderr();
    ShowMessage(" Error ", "/cNo room/n/nfor 75 \xE6V");
    EXPECT_TRUE(ConfirmBox("Keep?", DefaultAnswer::Yes));
    EXPECT_FALSE(ConfirmBox("Erase\x1B[2J?", DefaultAnswer::No));
    // Line marks become a single blank, the byte E6 comes out as a UTF-8 µ, and the escape
    // character is replaced by a question mark.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: No room for 75 µV\nConfirmation: Keep?\nConfirmation: Erase?[2J?\n");
}

} // namespace
} // namespace somniva
