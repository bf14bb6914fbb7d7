/*
 * Drives the built dimscrn program on a virtual X display with the keys and clicks of a user,
 * while a real resident saver keeps the power state. Reaches() requires that state and the
 * blanking of the display to agree. Where a test needs a resident, it starts one before the
 * program, then checks windows, pixels, exit codes and the INI files.
 */
#include "dimscrn/resources.h"
#include "dimscrn/settings.h"
#include "platform/host/sdl/window.h"
#include "tests/fixtures/e2e/virtual_display.h"
#include "tests/fixtures/e2e/wait.h"
#include "tests/fixtures/resident/resident_saver.h"

#include <gmock/gmock.h>

#include <csignal>

#include <X11/Xlib.h>

namespace {

using namespace fixtures;
namespace id = dimscrn::config_id;

constexpr int On = 0, Standby = 1, Suspend = 2, Off = 4;
constexpr int Width = 1024, Height = 768;
const std::string Settings = "^DORMIVID DPMS Screen Saver$", Blank = "^ScreenSaver.DORMIVID DPMS$";

// Tries to grab both over a connection of its own, since X answers AlreadyGrabbed when another
// client holds the grab. A grab that succeeds here ends when the connection closes.
bool KeyboardAndMouseAreHeld()
{
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                     XCloseDisplay);
    const Window root = DefaultRootWindow(display.get());
    return XGrabKeyboard(display.get(), root, False, GrabModeAsync, GrabModeAsync, CurrentTime) ==
               AlreadyGrabbed &&
           XGrabPointer(display.get(), root, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                        CurrentTime) == AlreadyGrabbed;
}

class Dimscrn : public testing::Test {
protected:
    // These tests talk to real processes.
    Dimscrn() { host::SetClock(nullptr); }

    static bool Reaches(int state)
    {
        return WaitUntil(
            [=] { return ResidentPowerState() == state && DisplayIsBlanked() == (state != On); });
    }

    bool Shows(desktop::Color color) const
    {
        return WaitUntil([&] { return std::ranges::count(display.Capture().Pixels, color) > 100; });
    }

    void Enter(const std::string& text) const
    {
        display.Type(text);
        display.Press({"Return"});
    }

    void ClickOn(const DisplayWindow& settings, int control) const
    {
        const auto table = dimscrn::ConfigTemplate();
        const auto place =
            std::ranges::find(table.Controls, control, &desktop::ControlTemplate::Id)->Place;
        // Template units become pixels with the font for this screen height. The vertical place is
        // measured from the bottom: with a template 100 high and a control at 20, the click lands
        // 100 - 20 - 5 = 75 units above the lower edge, whatever a title bar adds on top.
        const auto font = desktop::Font::ForScreen(Height);
        display.Click(settings.X + font.Pixels(place.X + 5),
                      settings.Y + settings.Height - font.Pixels(table.Place.Height - place.Y - 5));
    }

    // The display is given the sandbox, so the sandbox is declared before it and outlives it.
    Sandbox sandbox;
    const VirtualDisplay display{sandbox, Width, Height};
    const std::string program = BuiltProgram("dimscrn");
};

TEST_F(Dimscrn, SavesDelaysAndAPasswordThenBlanksUntilThatPasswordIsTyped)
{
    const ResidentSaver resident({"5", "15"});
    ChildProcess configuration({program, "/c"});
    ASSERT_TRUE(display.WaitForWindow(Settings));
    display.Press({"Tab", "4", "2", "alt+r", "alt+p"});
    ASSERT_TRUE(display.WaitForWindow("^Change Password$"));
    // The leading space belongs to the password, and the tab moves on to the second field.
    Enter(" Good night!\t Good night!");
    ASSERT_TRUE(WaitUntil([&] { return !display.FindWindow("^Change Password$"); }));
    ASSERT_TRUE(display.WaitForWindow(Settings));
    display.Press({"Return"});
    ASSERT_EQ(configuration.Wait(), 0);
    // Suspend has a delay of 0, so the saver started below blanks at once; -1 leaves standby out.
    EXPECT_EQ(dimscrn::ReadDelays(), (dimscrn::Delays{-1, 0, 42}));
    EXPECT_THAT(FileBytes("C:\\WINDOWS\\CONTROL.INI"), Not(testing::HasSubstr("night")));

    ChildProcess saver({program});
    ASSERT_TRUE(Reaches(Suspend));
    const auto blank = display.FindWindow(Blank);
    ASSERT_TRUE(blank);
    EXPECT_EQ(std::tie(blank->X, blank->Y, blank->Width, blank->Height),
              std::tuple(0, 0, Width, Height));
    display.Press({"Shift_L"});
    ASSERT_TRUE(Reaches(On));

    // Letting go of the key that cancelled the prompt does not light the display up again.
    display.Xdotool({"keydown", "Escape", "sleep", "0.2", "keyup", "Escape"});
    ASSERT_TRUE(Reaches(Suspend));

    display.Click(900, 700);
    ASSERT_TRUE(Reaches(On));
    // Wrong without the leading space: the saver shows an error and must keep hold of keyboard and
    // mouse meanwhile, or the user could reach other programs.
    Enter("Good night!");
    ASSERT_TRUE(Shows(desktop::colors::Danger));
    EXPECT_TRUE(KeyboardAndMouseAreHeld());
    display.Press({"Return"});
    Enter(" Good night!");
    EXPECT_EQ(saver.Wait(), 0);
    EXPECT_TRUE(Reaches(On));
}

TEST_F(Dimscrn, EachTestButtonSwitchesTheDisplayUntilTheUserIsBack)
{
    // With -n the resident has no delays of its own, so a change of state comes from the buttons.
    const ResidentSaver resident({"-n"});
    ChildProcess configuration({program, "/c"});
    const auto settings = display.WaitForWindow(Settings);
    ASSERT_TRUE(settings);
    ClickOn(*settings, id::EnableStandby);
    const struct {
        int Button, State;
        CommandLine Return;
    } tests[] = {{id::TestStandby, Standby, {"mousemove", "10", "90", "mousemove", "20", "95"}},
                 {id::TestSuspend, Suspend, {"click", "2"}},
                 {id::TestOff, Off, {"key", "Return"}}};
    for (const auto& test : tests) {
        ClickOn(*settings, test.Button);
        ASSERT_TRUE(display.WaitForWindow("^Testing DPMS State$"));
        ASSERT_TRUE(Reaches(test.State));
        display.Xdotool(test.Return);
        ASSERT_TRUE(Reaches(On));
    }
    display.Press({"Escape"});
    EXPECT_EQ(configuration.Wait(), 0);
}

TEST_F(Dimscrn, AnEventForAWindowThatHasJustClosedDoesNotEndTheProgram)
{
    // Sending to a destroyed window makes the server report an error, at which Xlib's default
    // handler ends the process. XSync waits for that report, so _Exit(0) is reached only if
    // another handler took it.
    const auto sendLate = [] {
        Display* own = host::HasDisplay() ? XOpenDisplay(nullptr) : nullptr;
        const Window closed = XCreateSimpleWindow(own, DefaultRootWindow(own), 0, 0, 1, 1, 0, 0, 0);
        XDestroyWindow(own, closed);
        XEvent event{.xclient = {.type = ClientMessage, .format = 8}};
        XSendEvent(own, closed, False, NoEventMask, &event);
        XSync(own, False);
        std::_Exit(0);
    };
    EXPECT_EXIT(sendLate(), testing::ExitedWithCode(0), "");
}

TEST_F(Dimscrn, TheDisplayIsOnAgainHoweverItEnds)
{
    const ResidentSaver resident({"5", "15"});
    // SIGTERM is caught and gives 128 + 15 = 143. A process ended by SIGKILL gives -9 and cannot
    // restore the display itself, so that must happen without its help.
    for (const auto& [signal, exitCode] :
         {std::pair{SIGTERM, 128 + SIGTERM}, {SIGKILL, -SIGKILL}}) {
        ChildProcess saver({program});
        ASSERT_TRUE(Reaches(Suspend));
        saver.Signal(signal);
        EXPECT_EQ(saver.Wait(), exitCode);
        EXPECT_TRUE(Reaches(On));
    }
}

TEST_F(Dimscrn, SaysWhenTheServiceOrTheDisplayIsMissing)
{
    // No resident has been started here. Tab leaves the default choice and space takes the other
    // one, after which WIN.INI has the screen saver switched off.
    ChildProcess saver({program});
    ASSERT_TRUE(display.WaitForWindow("Not Installed!$"));
    display.Press({"Tab", "space"});
    EXPECT_EQ(saver.Wait(), 255);
    EXPECT_EQ(FileBytes("C:\\WINDOWS\\WIN.INI"), "[windows]\r\nScreenSaveActive=0\r\n");

    sandbox.SetEnv("DISPLAY", std::nullopt);
    const Outcome outcome = RunProgram({program});
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(outcome.Errors, "DIMSCRN needs a display.\n");
}

} // namespace
