/*
 * Drives the configuration dialog and its password and test windows through scripted input, and
 * checks the controls on screen, the stored settings and the power states. As the script is queued
 * before Configure runs it, checks in the middle of a dialog are passed to Then as lambdas. The
 * last tests need no saver run: they measure the dialog templates and the centring of windows.
 */
#include "tests/dimscrn/saver_test.h"

#include "dimscrn/dialogs/center_window.h"
#include "dimscrn/password_scramble.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"

#include <cerrno>

namespace dimscrn {
namespace {

using fixtures::FileBytes;
using namespace config_id;

class Configuration : public SaverTest {
protected:
    void Configure() { EXPECT_EQ(Start({"/c"}), 0); }

    auto Disabled(std::vector<int> expected)
    {
        // Collects the ids in the order of the dialog's controls, so the expected list must be in
        // that order too.
        return [=, this] {
            std::vector<int> ids;
            for (const auto& control : user.Dialog().Controls()) {
                if (!control->Enabled)
                    ids.push_back(control->Id);
            }
            EXPECT_EQ(ids, expected);
        };
    }

    void Enter(char mnemonic, const std::string& text)
    {
        // Delete clears the field first, so that the text replaces an earlier entry instead of
        // adding to it.
        user.Alt(mnemonic).Press(Key::Delete).Type(text);
    }
};

TEST_F(Configuration, ShowsTheStoredSettingsAndStoresWhatWasTyped)
{
    PutSettings("Delay=7 8 100000\r\nPWProtected=1\r\n");
    user.Expect("7 min\n8 min\n100000 min").Then(Disabled({})).Click(Protected).Click(IdOk);
    Configure();
    EXPECT_EQ(FileBytes(ControlIni), SectionLine + "Delay=7 8 100000\r\nPWProtected=0\r\n");
    // No test was run, yet the configuration sets On once.
    EXPECT_THAT(states, ElementsAre(On));

    // When OK is pressed, the three fields hold "x", nothing and "min". None of these is a number,
    // so the defaults -1, 0 and 15 are stored.
    user.Type("x").Press(Key::Tab).Press(Key::Delete).Press(Key::Tab).Type("min").Alt('k');
    Configure();
    EXPECT_EQ(ReadDelays(), (Delays{-1, 0, 15}));
}

TEST_F(Configuration, TheBoxesEnableTheirControlsAndCancelWritesNothing)
{
    // Without a settings file the dialog shows the defaults -1, 0 and 15, with -1 as "disabled".
    // The standby controls and the password button wait for their boxes.
    user.Expect("disabled\n0 min\n15 min").Then(Disabled({StandbyDelay, TestStandby, SetPassword}));
    user.Click(EnableStandby).Alt('r').Expect("0 min\n0 min\n15 min").Then(Disabled({}));
    user.Click(EnableStandby).Expect("disabled").Then(Disabled({StandbyDelay, TestStandby}));
    user.Click(Help).Expect("dormivid.hlp was not found").Press(Key::Enter).Press(Key::Esc);
    Configure();
    // The boxes were changed before Esc, so a file here would mean that the dialog stores changes
    // before OK.
    EXPECT_FALSE(dos::FindEntry(ControlIni));
}

TEST_F(Configuration, EveryFileIsInTheWindowsDirectoryOfThePath)
{
    // The directory that receives WIN.COM below stands before C:\WINDOWS on the path, and every
    // file should be read and written there.
    sandbox.SetEnv("DOS_PATH", "C:\\DOS;C:\\WIN31;C:\\WINDOWS");
    const std::string windows = "C:\\WIN31\\";
    for (const auto& [name, text] : {std::pair{"WIN.COM", ""},
                                     {"WIN.INI", "[windows]\r\n"},
                                     {"SYSTEM.INI", "[boot]\r\n"},
                                     {"DORMIVID.HLP", "Read me"}})
        fixtures::PutFile(windows + name, text);
    fixtures::PutFile(windows + "CONTROL.INI", SectionLine + "Delay=7 8 9\r\n");
    const auto files = [](const std::string& directory) {
        return FileBytes(directory + "WIN.INI") + FileBytes(directory + "SYSTEM.INI");
    };
    // Taken before the saver runs, to show at the end that the other directory's files did not
    // change.
    const std::string untouched = files("C:\\WINDOWS\\");

    user.Expect("7 min\n8 min\n9 min").Click(Help).Expect("Read me").Press(Key::Enter);
    user.Click(Protected).Click(IdOk);
    Configure();
    EXPECT_EQ(FileBytes(windows + "CONTROL.INI"), SectionLine + "Delay=7 8 9\r\nPWProtected=1\r\n");

    supported.reset();
    user.Press(Key::Esc);
    EXPECT_EQ(Start(), -1);
    EXPECT_EQ(files(windows),
              "[windows]\r\nScreenSaveActive=0\r\n[boot]\r\nSCRNSAVE.EXE=(None)\r\n");
    EXPECT_EQ(files("C:\\WINDOWS\\"), untouched);
    EXPECT_FALSE(dos::FindEntry(ControlIni));
}

TEST_F(Configuration, ACardWithoutStandbyStoresNone)
{
    // The bits are 1 for standby, 2 for suspend and 4 for off, so 6 lacks standby. The stored 7
    // for that phase must therefore come back as -1 after OK, while 8 and 9 stay.
    supported = 6;
    PutSettings("Delay=7 8 9\r\n");
    user.Then(Disabled({StandbyDelay, TestStandby, EnableStandby, SetPassword})).Press(Key::Enter);
    Configure();
    EXPECT_EQ(ReadDelays(), (Delays{-1, 8, 9}));
}

TEST_F(Configuration, ATestLastsUntilTheSecondMoveAClickOrEnter)
{
    // Standby is disabled by default, so its test button needs the box first. The move to {1, 1}
    // must not end the test, as the check after it still finds just Standby. The move to {2, 2}
    // ends it.
    user.Click(EnableStandby).Click(TestStandby).MoveTo({1, 1}).Then(StatesAre({Standby}));
    user.Then([&] { EXPECT_EQ(user.Dialog().Bounds(), desktop::Sized({}, 1024, 768)); });
    user.MoveTo({2, 2}).Click(TestSuspend).Send({desktop::Message::Kind::ButtonDown});
    // Enter ends the last test and Esc closes the dialog behind it.
    user.Click(TestOff).Press(Key::Enter).Press(Key::Esc);
    Configure();
    EXPECT_THAT(states, ElementsAre(Standby, On, Suspend, On, Off, On));
}

TEST_F(Configuration, APasswordNeedsTheOldOneAndTwoEqualEntriesAndOutlastsCancel)
{
    // Alt+R enables the password button and Alt+P presses it. There is no old password yet, so the
    // field for it is disabled.
    user.Alt('r').Alt('p').Then(Disabled({change_id::OldLabel, change_id::Old}));
    user.Type("first").Press(Key::Tab).Type("first").Press(Key::Enter).Press(Key::Esc);
    Configure();
    EXPECT_EQ(ReadPassword(), "first");
    // The password is written by its own dialog, so it survives Esc in the outer one. The
    // protection box belongs to the outer dialog, and its mark is lost.
    EXPECT_FALSE(ReadPasswordProtected());

    // The first case fails on the old password, the others on the new one: entries that differ in
    // case, and an empty pair.
    const struct {
        std::string Old, New, Retyped, Message;
    } refused[] = {{"First", "a", "a", "you provided is invalid"},
                   {"first", "a", "A", "was not the same"},
                   {"first", "", "", "was not the same"}};
    user.Alt('r').Alt('p');
    for (const auto& c : refused) {
        Enter('o', c.Old);
        Enter('n', c.New);
        Enter('r', c.Retyped);
        user.Press(Key::Enter).Expect(c.Message).Press(Key::Enter);
        user.Then([] { EXPECT_EQ(ReadPassword(), "first"); });
    }
    // The old password is still in its field from the last refused case. The fields hold at most
    // 39 characters, so 45 typed ones equal the 39 retyped and the change is accepted.
    Enter('n', std::string(45, 'z'));
    Enter('r', std::string(39, 'z'));
    user.Press(Key::Enter).Press(Key::Esc);
    Configure();
    EXPECT_EQ(ReadPassword(), std::string(39, 'z'));
}

TEST_F(Configuration, AFailedWriteIsReportedAndTheDialogStaysForAnotherTry)
{
    // Gives an action for the script, so the fault begins or ends when the script reaches it and
    // not while the script is being built. A result of 0 lets the operation through.
    const auto diskFull = [](bool full) {
        return [=] {
            host::SetFileFault([=](auto operation, auto&) {
                return full && operation == host::FileOperation::Write ? ENOSPC : 0;
            });
        };
    };
    // The standby field is disabled, so the focus starts in the suspend field and the 3 goes
    // there.
    user.Type("3").Alt('r').Alt('p').Type("pw").Press(Key::Tab).Type("pw");
    // The password dialog comes first and the configuration dialog under it second. Both take
    // Alt+K for OK, and each must still hold its entries for the second try.
    for (int dialog = 0; dialog < 2; ++dialog) {
        user.Then(diskFull(true))
            .Alt('k')
            .Expect("Unable to write " + ControlIni)
            .Press(Key::Enter);
        user.Then(diskFull(false)).Alt('k');
    }
    Configure();
    EXPECT_EQ(ReadPassword(), "pw");
    EXPECT_EQ(ReadDelays().Suspend, 3);
}

TEST_F(Configuration, EveryPrintablePasswordIsStoredChangedAndPrivatelyAndComesBack)
{
    PutSettings("");
    // The step of 2 after "~", 0x7E, leaves out the control character 0x7F and goes on at 0x80.
    for (int code = ' '; code <= 0xFF; code += code == '~' ? 2 : 1) {
        const std::string plain(MaxTextLength, static_cast<char>(code));
        std::string stored = plain, scrambledToThis = plain;
        ScramblePassword(stored);
        // Unscrambling the plain text gives the password whose stored form is that plain text.
        // Testing both puts each of these characters into the file as well as into the password.
        UnscramblePassword(scrambledToThis);
        // Compares position by position: not one character may be stored as it was typed.
        EXPECT_THAT(stored, testing::Pointwise(testing::Ne(), plain));
        for (const std::string& password : {plain, scrambledToThis}) {
            ASSERT_TRUE(WritePassword(user.Windows, password));
            EXPECT_EQ(ReadPassword(), password);
        }
    }
    // Readable and writable by the file's owner alone.
    EXPECT_EQ(host::StatusOf(*dos::HostPath(ControlIni))->Permissions, 0600u);
}

TEST(SaverLayout, EveryTextFitsItsControlOnEveryScreen)
{
    fixtures::Sandbox sandbox;
    for (const int screenHeight : {600, 1440, 2160}) {
        fixtures::ScriptedDesktop user(sandbox, 2 * screenHeight, screenHeight);
        const desktop::Font& font = user.Windows.TextFont();
        for (const auto& table : {ConfigTemplate(), GetPasswordTemplate(), SetPasswordTemplate(),
                                  TestStateTemplate(), NotDetectedTemplate()}) {
            const desktop::Dialog dialog(user.Windows, table);
            EXPECT_LE(dialog.Bounds().Height(), screenHeight);
            for (const auto& control : dialog.Controls()) {
                // An edit field is measured with "disabled", which a delay field can show, instead
                // of its own text.
                const bool isDelay = control->Kind == desktop::ControlKind::Edit;
                const std::string text = isDelay ? "disabled" : control->Text();
                const desktop::Rect area = control->TextArea();
                // The text is wrapped to the control's width, and the lines it takes times the
                // line height must fit its height.
                EXPECT_LE(std::ssize(font.Wrap(text, area.Width())) * font.LineHeight(),
                          area.Height())
                    << text << " at " << screenHeight;
            }
        }
    }
}

TEST(SaverLayout, CenterWindowFallsBackToTheScreenAndThenToItsCorner)
{
    using desktop::Sized;
    fixtures::Sandbox sandbox;
    fixtures::ScriptedDesktop user(sandbox, 800, 600);
    desktop::Dialog window(user.Windows, {}), reference(user.Windows, {});
    reference.MoveWindow(Sized({10, 20}, 200, 100));
    // The reference has its centre at (110, 70). A window of 100 by 50 goes to (60, 45). One of
    // 100 by 200 would start at Y -30, so it is centred on the screen at (350, 200). One of 900 by
    // 700 exceeds the screen and goes to its corner.
    for (const auto& place :
         {Sized({60, 45}, 100, 50), Sized({350, 200}, 100, 200), Sized({0, 0}, 900, 700)}) {
        // Starts seven pixels off in both directions, so that a call that moves nothing fails the
        // test.
        window.MoveWindow(place.Moved(7, 7));
        CenterWindow(window, &reference);
        EXPECT_EQ(window.Bounds(), place);
    }
}

} // namespace
} // namespace dimscrn
