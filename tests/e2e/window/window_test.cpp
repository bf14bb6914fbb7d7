/*
 * Runs the event_echo program on a virtual display and checks what it prints for the keys, clicks
 * and focus changes that xdotool sends. The fixture starts the display, then the program, and
 * waits for its window; its tests send input and wait for the echoed text. Some then end the
 * program by a signal or by taking the display away, and look at its exit code. The last test does
 * without the fixture and runs the program where no usable display exists.
 */
#include "tests/fixtures/e2e/virtual_display.h"
#include "tests/fixtures/e2e/wait.h"

#include <gmock/gmock.h>

#include <csignal>

namespace fixtures {
namespace {

using testing::HasSubstr;

constexpr std::uint32_t Blue = 0x0000AA;

CommandLine Echo()
{
    return {BuildPath("tests/e2e/window/echo/event_echo")};
}

struct RealWindow : testing::Test {
    void SetUp() override
    {
        const auto opened = display->WaitForWindow("Echo");
        ASSERT_TRUE(opened) << program.Errors();
        window = *opened;
    }

    testing::AssertionResult Echoes(const std::string& text)
    {
        if (WaitUntil([&] { return program.Output().find(text) != std::string::npos; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << program.Output();
    }

    // The order of the members matters: the program needs the display when it starts, and is
    // destroyed before the display and the sandbox. The display is optional so that a test can
    // take it away while the program runs.
    Sandbox sandbox;
    std::optional<VirtualDisplay> display{std::in_place, sandbox, 1024, 768};
    ChildProcess program{Echo()};
    DisplayWindow window;
};

TEST_F(RealWindow, KeysArriveAsTheirWordsAndInOrder)
{
    // Each word is a scan code followed by a character code: Escape gives 01 and 1B, ctrl+a gives
    // 1E and 01.
    const std::pair<std::string, std::string> keys[] = {
        {"Escape", "011B"},        {"Return", "1C0D"},      {"KP_Enter", "1C0D"},
        {"Tab", "0F09"},           {"shift+Tab", "0F00"},   {"BackSpace", "0E08"},
        {"alt+BackSpace", "0E00"}, {"Left", "4B00"},        {"KP_Left", "4B00"},
        {"ctrl+Right", "7400"},    {"alt+Left", "9B00"},    {"alt+Right", "9D00"},
        {"ctrl+Up", "8DE0"},       {"ctrl+Down", "91E0"},   {"ctrl+Delete", "93E0"},
        {"Insert", "5200"},        {"Prior", "4900"},       {"ctrl+Prior", "8400"},
        {"ctrl+Next", "7600"},     {"ctrl+Home", "7700"},   {"End", "4F00"},
        {"KP_Add", "4E2B"},        {"KP_Subtract", "4A2D"}, {"plus", "0D2B"},
        {"F10", "4400"},           {"shift+F9", "5C00"},    {"ctrl+F3", "6000"},
        {"alt+F9", "7000"},        {"alt+x", "2D00"},       {"Alt_R+o", "1800"},
        {"ctrl+a", "1E01"},        {"space", "3920"},       {"W", "1157"},
        {"KP_2", "0332"},
    };
    std::vector<std::string> names;
    std::string words;
    for (const auto& [name, word] : keys) {
        names.push_back(name);
        words += word + " ";
    }
    display->Press(names);
    display->Press({"super+r"});

    std::string burst;
    for (int i = 0; i < 100; ++i) {
        burst += "w22r";
        words += "1177 0332 0332 1372 ";
    }
    display->Xdotool({"type", "--delay", "0", burst + "."});
    // The period is typed last and its word occurs nowhere before, so the output is complete once
    // it is there.
    ASSERT_TRUE(Echoes("342E"));
    EXPECT_EQ(program.Output(), words + "342E ");
}

// A busy program takes in the focus only after the keys that were typed with it. Those keys keep
// the Shift and Alt that they were typed with, whatever those are by the time that they are read.
TEST_F(RealWindow, KeysTypedAheadKeepTheModifiersThatWereHeldWithThem)
{
    // In the first case Shift goes down after Tab while the program is stopped, and Tab must still
    // be 0F09, not the 0F00 of shift+Tab. The third is the reverse: Shift is up again before Tab
    // is read, and the word stays 0F00.
    const struct {
        CommandLine Before, Ahead;
        std::string Words;
    } cases[] = {{{"key", "a"}, {"key", "Tab", "keydown", "Shift_L"}, "1E61 0F09 3062 "},
                 {{"key", "a"}, {"key", "x", "keydown", "Alt_L"}, "1E61 2D78 3062 "},
                 {{"keydown", "Shift_L", "key", "a"},
                  {"key", "Tab", "keyup", "Shift_L"},
                  "1E41 0F00 3062 "}};
    for (const auto& c : cases) {
        const std::size_t start = program.Output().size();
        display->Xdotool(c.Before);
        // A key prints four digits and a space, so three words are there when the output has grown
        // by 15 characters.
        const auto echoed = [&](std::size_t words) {
            return WaitUntil([&] { return program.Output().size() >= start + 5 * words; });
        };
        // The first key must be read before the stop, or it would count among the keys typed
        // ahead.
        ASSERT_TRUE(echoed(1));
        program.Signal(SIGSTOP);
        display->Xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus"});
        CommandLine ahead{"windowfocus", window.Id};
        ahead.insert(ahead.end(), c.Ahead.begin(), c.Ahead.end());
        display->Xdotool(ahead);
        program.Signal(SIGCONT);
        display->Xdotool({"keyup", "Shift_L", "keyup", "Alt_L", "key", "b"});
        ASSERT_TRUE(echoed(3));
        EXPECT_EQ(program.Output().substr(start), c.Words) << testing::PrintToString(c.Ahead);
    }
}

TEST_F(RealWindow, AResizedWindowKeepsTheAspectAndThePointersPlace)
{
    EXPECT_EQ(window.Width, 1024);
    // At 0,0 the window's coordinates are those of the display. A 4:3 picture 384 high is 512
    // wide, which leaves (712 - 512) / 2 = 100 black columns on each side, so blue runs from 100
    // to 611.
    display->Xdotool({"windowsize", window.Id, "712", "384", "windowmove", window.Id, "0", "0"});
    ASSERT_TRUE(WaitUntil([&] {
        const Screenshot shot = display->Capture();
        return shot.At(99, 9) == 0 && shot.At(100, 9) == Blue && shot.At(611, 383) == Blue;
    }));
    // The picture is at half size: (150 - 100) * 2 = 100 and 40 * 2 = 80, which the program counts
    // from 1 as 101,81.
    display->Click(150, 40, 3);
    EXPECT_TRUE(Echoes("button 2 at 101,81 released"));

    // The release of the button has already placed the pointer, so it is moved away first to show
    // what F1 does. 301,201 then lies at 100 + 300 / 2 = 250 and 200 / 2 = 100.
    display->MoveMouse(300, 300);
    display->Press({"F1"});
    ASSERT_TRUE(WaitUntil(
        [&] { return display->Xdotool({"getmouselocation"}).starts_with("x:250 y:100"); }));
    display->Xdotool({"click", "1"});
    EXPECT_TRUE(Echoes("button 1 at 301,201"));

    display->Press({"F2"});
    // While no window is found, the old one with its width of 1024 stands in and the wait goes on.
    EXPECT_TRUE(
        WaitUntil([&] { return display->FindWindow("Echo").value_or(window).Width == 800; }));
}

TEST_F(RealWindow, TheButtonsAndThePointerAreLetGoWithTheFocus)
{
    display->Xdotool({"mousemove", "100", "100", "mousedown", "1"});
    ASSERT_TRUE(Echoes("button 1"));
    display->Xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus"});
    ASSERT_TRUE(Echoes("released"));
    // The program places the pointer at 301,201 before it prints the release, but without the
    // focus the pointer must stay where it was.
    EXPECT_THAT(display->Xdotool({"getmouselocation"}), testing::StartsWith("x:100 y:100"));
}

TEST_F(RealWindow, ASignalEndsTheProgramInOrder)
{
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 128 + SIGTERM);
    EXPECT_THAT(program.Output(), HasSubstr("ended in order"));
}

TEST_F(RealWindow, LosingTheDisplayEndsTheProgramInOrder)
{
    display->Press({"a"});
    ASSERT_TRUE(Echoes("1E61"));
    display.reset();
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Output(), HasSubstr("ended in order"));
}

TEST(NoDisplay, AProgramThatWaitsSaysSoAndEnds)
{
    Sandbox sandbox;
    sandbox.SetEnv("DISPLAY", std::nullopt);
    sandbox.SetEnv("WAYLAND_DISPLAY", std::nullopt);
    const Outcome outcome = RunProgram(Echo());
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(outcome.Errors, "Echo needs a display.\n");

    // SDL's dummy driver works without a screen, and the program must refuse that too.
    sandbox.SetEnv("DISPLAY", ":0");
    sandbox.SetEnv("SDL_VIDEODRIVER", "dummy");
    EXPECT_EQ(RunProgram(Echo()).ExitCode, 1);
}

} // namespace
} // namespace fixtures
