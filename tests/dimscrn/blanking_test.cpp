/*
 * Runs the saver on a scripted desktop and checks when it sets each power state, which input ends
 * it, how the password prompt behaves and what happens without the power service. A test first
 * queues the user's actions together with checks, and then Start plays them against the saver. The
 * power states set during that run collect in `states`, which the next Start clears.
 */
#include "tests/dimscrn/saver_test.h"

namespace dimscrn {
namespace {

using namespace std::chrono_literals;
using Kind = desktop::Message::Kind;

class Blanking : public SaverTest {
protected:
    auto StatusIs(std::string text)
    {
        // Runs later, from within Start, and therefore keeps its own copy of the text. The cast to
        // a reference throws if another window is in front, which fails the test as well.
        return [=, this] {
            EXPECT_EQ(dynamic_cast<DPMSSaverWindow&>(*user.Windows.Front()).Status(), text);
            EXPECT_FALSE(user.CursorShown);
        };
    }

    void Protect(const std::string& password)
    {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(WriteSettings(user.Windows, {}, true) && WritePassword(user.Windows, password));
    }

    const std::string active = "DORMIVID DPMS saver active ... shutting down video monitor soon";
};

TEST_F(Blanking, EachDelayCountsFromThePhaseBefore)
{
    PutSettings("Delay=2 3 4\r\n");
    // At exactly two minutes the saver is still active, and a millisecond later it is in standby.
    // The next three minutes count from there, so off comes after 2 + 3 + 4 = 9 minutes and not
    // after 4.
    user.Pass(2min).Then(StatusIs(active)).Pass(1ms).Then(StatusIs("In STANDBY Mode"));
    user.Pass(3min).Then(StatesAre({Standby})).Pass(1ms).Then(StatusIs("In SUSPEND Mode"));
    user.Pass(4min).Then(StatesAre({Standby, Suspend})).Pass(1ms).Then(StatusIs("In OFF Mode"));
    user.Pass(1000h).Type("x");
    EXPECT_EQ(Start(), 0);
    EXPECT_THAT(states, ElementsAre(Standby, Suspend, Off, On));
}

TEST_F(Blanking, OddDelaysTakeDefaultsOrNeverRunOut)
{
    // A missing or unreadable number takes its default, from -1 0 15. So "5" acts as 5 0 15 and
    // reaches all three states, while "x y 90" suspends at once but has off beyond the hour. A -1
    // for standby skips that phase, whereas -2 holds up the phases behind it.
    const struct {
        std::string Delay;
        std::vector<PowerState> WithinAnHour;
    } cases[] = {
        {"", {Suspend, Off}},
        {"5", {Standby, Suspend, Off}},
        {"x y 90", {Suspend}},
        {"-1 0 -1", {Suspend}},
        {"-2 0 0", {}},
        {"-1 71583 0", {}},      // 13 seconds in 32 bits of milliseconds
        {"-1 4294967296 0", {}}, // 0 in 32 bits
        {"99999999999999999999999 0 0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Delay);
        PutSettings("Delay=" + c.Delay + "\r\n");
        user.Pass(20min).Pass(20min).Pass(20min).Then(StatesAre(c.WithinAnHour)).Type("x");
        Start();
    }
}

TEST_F(Blanking, AnyInputButAMoveToTheSameSpotEndsAnUnprotectedSaver)
{
    for (const Kind kind : {Kind::KeyDown, Kind::ButtonDown, Kind::Deactivate, Kind::Close}) {
        // Neither the move to the cursor's own place nor the button release may end the saver.
        // That Suspend is among the states shows that it was still running a millisecond later,
        // when the real input came.
        user.MoveTo(user.Cursor).LeftUp().Pass(1ms).Send({kind});
        EXPECT_EQ(Start(), 0);
        EXPECT_THAT(states, ElementsAre(Suspend, On));
    }
    // The flag without a password and a password without the flag both leave the saver
    // unprotected, so a move by one pixel ends it.
    for (const std::string settings : {"PWProtected=1\r\nPassword=\r\n", "Password=abc\r\n"}) {
        PutSettings(settings);
        user.MoveTo({user.Cursor.X + 1, user.Cursor.Y});
        EXPECT_EQ(Start(), 0);
    }
}

TEST_F(Blanking, OnlyAnExactSwitchConfigures)
{
    // A capital letter, another letter or an extra parameter starts the saver itself. Of the forms
    // tried here, "-c" alone opens the configuration.
    for (const auto& parameters : {std::vector<std::string>{"/C"}, {"/s"}, {"/c", "x"}}) {
        user.Then(StatusIs(active)).Type("x");
        Start(parameters);
    }
    user.Expect("Enable Standby").Press(Key::Esc);
    Start({"-c"});
}

TEST_F(Blanking, OnlyTheRightPasswordEndsAProtectedSaverAndTheDisplayStaysOnMeanwhile)
{
    Protect(" Night ");
    user.Pass(1ms).Send({Kind::Close}).Expect("password protected").Pass(1h).Then([&] {
        EXPECT_THAT(states, ElementsAre(Suspend, On));
        EXPECT_TRUE(user.CursorShown);
        EXPECT_TRUE(user.FrontSurface().Covers);
    });
    // Each wrong entry differs in one respect: nothing typed, another case, missing spaces or a
    // character too many. The prompt stays open after each.
    for (const std::string wrong : {"", " night ", "Night", " Night x"})
        user.Type(wrong).Click(IdOk).Expect("you provided is invalid!").Press(Key::Enter);
    user.Send({Kind::Deactivate}).Type(" Night ").Press(Key::Enter);
    EXPECT_EQ(Start(), 0);
    // The first On comes with the prompt and the second with the end of the saver. No Suspend
    // stands between them, although the prompt was open for an hour.
    EXPECT_THAT(states, ElementsAre(Suspend, On, On));
}

TEST_F(Blanking, CancellingThePromptBlanksAgainAndStartsOver)
{
    Protect("pw");
    const auto colorIs = [&](desktop::Color color) {
        return [&, color] { EXPECT_EQ(user.ColorAt({130, 400}), color); };
    };
    user.Pass(1ms)
        .Type("x")
        .Then(colorIs(desktop::colors::Face))
        .MoveTo({700, 700})
        .Press(Key::Esc);
    // The cursor is at this spot already, so the move is no input and the saver stays active.
    user.Then(colorIs(desktop::colors::Black)).MoveTo({700, 700}).Then(StatusIs(active));
    // The "x" just brings up the prompt and is not part of the password, so "pw" is what gets
    // checked.
    user.Pass(1ms).Type("xpw").Press(Key::Enter);
    Start();
    EXPECT_THAT(states, ElementsAre(Suspend, On, Suspend, On, On));
}

TEST_F(Blanking, WithoutTheServiceOnlyDisableAndEscapeSwitchTheSaverOff)
{
    supported.reset();
    const auto files = [] {
        return fixtures::FileBytes("C:\\WINDOWS\\WIN.INI") +
               fixtures::FileBytes("C:\\WINDOWS\\SYSTEM.INI");
    };
    // One action for each of the two starts below: Enter answers the first message and Close the
    // second. Neither may change the files.
    user.Expect("VBE/PM interface not detected").Press(Key::Enter).Send({Kind::Close});
    EXPECT_EQ(Start(), -1);
    EXPECT_EQ(Start({"/c"}), -1);
    EXPECT_EQ(files(), "[windows]\r\n[boot]\r\n");

    user.Press(Key::Esc);
    EXPECT_EQ(Start(), -1);
    EXPECT_EQ(files(), "[windows]\r\nScreenSaveActive=0\r\n[boot]\r\nSCRNSAVE.EXE=(None)\r\n");
}

} // namespace
} // namespace dimscrn
