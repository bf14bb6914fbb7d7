/*
 * Checks what is drawn over the screen and taken away again: the mouse cursor, saved screen areas
 * and program errors, along with the detection of graphics modes. The cursor and save tests fill
 * the screen with a known pattern, let the code draw or clear, and compare the whole frame with
 * the pattern kept at the start. Detection works on a simulated machine whose BIOS and memory the
 * tests change. Failures that end the program are checked by exit code.
 */
#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "platform/pc/vbe_bios.h"
#include "somniva/support/input/events.h"
#include "somniva/support/program_error.h"
#include "somniva/support/screen/block_store.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/screen/graphics_drivers.h"
#include "somniva/support/screen/graphics_mode.h"
#include "somniva/support/screen/save_under.h"
#include "tests/fixtures/screen/scripted_screen.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace somniva {
namespace {

using graphics::Image;

// The colour 1 + (x + 3y) % 13 changes by one step across and three down, so an area put back one
// pixel off shows up in the comparison.
struct PatternedScreen : testing::Test {
    PatternedScreen()
    {
        // Keeps the cursor out of both the pattern and its copy. It ends with the constructor, so
        // a test starts with the cursor shown.
        const HiddenMouse hidden;
        for (int y = 0; y <= GetMaxY(); ++y) {
            for (int x = 0; x <= GetMaxX(); ++x)
                Screen().PutPixel(x, y, 1 + (x + 3 * y) % 13);
        }
        pattern = Screen().Frame();
    }

    bool Untouched() const { return Screen().Frame() == pattern; }

    fixtures::Sandbox sandbox;
    fixtures::ScriptedScreen screen{sandbox};
    Image pattern;
};

using MouseCursor = PatternedScreen;

TEST_F(MouseCursor, HidingAndShowingNest)
{
    // Shows and hides are counted in both directions. From 0 the count runs -1, -2, -1 and the
    // cursor stays hidden; then 0, 1, 0, where the one hide only takes back the surplus show.
    HideMouseCursor();
    HideMouseCursor();
    ShowMouseCursor();
    EXPECT_TRUE(Untouched());
    ShowMouseCursor();
    ShowMouseCursor();
    HideMouseCursor();
    EXPECT_FALSE(Untouched());
    // Takes the cursor away whatever the count.
    DisableSoftCursor();
    EXPECT_TRUE(Untouched());
}

TEST_F(MouseCursor, FollowsTheMouseInEitherShapeAndLeavesNoTrace)
{
    // The cursor moves outside this viewport, yet must be drawn there and leave the viewport as it
    // was. Its first stop near the corner makes it reach over the edge of the screen.
    Screen().SetViewport({200, 200, 300, 300});
    screen.MoveTo(635, 475).MoveTo(100, 50).TypeAhead();
    // Refers to the live frame, so the checks below see each change without fetching it again.
    const Image& frame = Screen().Frame();
    EXPECT_EQ(frame.At(100, 50), graphics::Black);
    EXPECT_EQ(frame.At(101, 51), graphics::White);
    EXPECT_EQ(frame.At(110, 51), pattern.At(110, 51));
    SetBusyMouseCursor();
    EXPECT_EQ(frame.At(100, 50), pattern.At(100, 50));
    EXPECT_EQ(frame.At(110, 51), graphics::White);

    // Empties the queue first, so that the later check shows that SetMousePosition, which clamps
    // to the screen, posts no event of its own.
    GetEventQueued();
    SetMousePosition(-20, 9000);
    EXPECT_EQ(GetMouseX(), 0);
    EXPECT_EQ(GetMouseY(), 479);
    EXPECT_EQ(frame.At(1, 479), graphics::Black);
    EXPECT_FALSE(EventPending());
    HideMouseCursor();
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(Screen().GetViewport().X1, 200);
}

struct SaveUnder : PatternedScreen {
    SaveUnder() { HideMouseCursor(); }
    // Runs before the base class gives up its sandbox, and also after a failed assertion, so
    // neither the memory limit nor the file fault outlives the test.
    ~SaveUnder() override
    {
        SaveUnderMemory = memory;
        host::SetFileFault({});
    }

    std::vector<dos::DirEntry> SwapFiles() const { return *dos::FindFiles("*.$$$"); }

    // Set before the constructor's body and before a test can change the global.
    const std::int64_t memory = SaveUnderMemory;
};

TEST_F(SaveUnder, RestoresAreasOfAnySizeAndReusesTheirHandles)
{
    EXPECT_EQ(SaveScreenArea(10, 10, 20, 20), 0);
    // Corners may come in the wrong order and lie outside: this saves the whole screen.
    const int whole = SaveScreenArea(9000, 9000, -5, -5);
    EXPECT_EQ(whole, 1);
    Screen().ClearDevice();
    // With false the area is dropped, not drawn, so the pixel stays black. Its handle becomes
    // invalid and is the next one given out.
    EXPECT_TRUE(RestoreOrDiscardScreenArea(0, false));
    EXPECT_EQ(Screen().GetPixel(15, 15), graphics::Black);
    EXPECT_FALSE(RestoreScreenArea(0));
    EXPECT_FALSE(RestoreScreenArea(NoScreenArea));
    EXPECT_EQ(SaveScreenArea(0, 0, 1, 1), 0);

    // Restoring must not be clipped by the small viewport, and it leaves the full one set.
    Screen().SetViewport({50, 50, 60, 60});
    EXPECT_TRUE(RestoreScreenArea(whole));
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(Screen().GetViewport(), Screen().FullViewport());
}

TEST_F(SaveUnder, SavesNothingOfRowsTooWideForAStrip)
{
    Screen() = graphics::Canvas(70000, 2);
    // A row of 70000 pixels is refused without using up a handle; one of 65528 is accepted and
    // gets handle 0.
    EXPECT_EQ(SaveScreenArea(0, 0, 69999, 1), NoScreenArea);
    EXPECT_EQ(SaveScreenArea(0, 0, 65527, 1), 0);
}

TEST_F(SaveUnder, UsesASwapFileWhenMemoryIsShort)
{
    sandbox.SetEnv("TEMP", sandbox.Path());
    // Leaves nothing above the reserve, which forces the areas into the swap file.
    SaveUnderMemory = SaveUnderReserve;
    const int top = SaveScreenArea(0, 0, 639, 239);
    const int bottom = SaveScreenArea(0, 240, 639, 479);
    RestoreScreenArea(top);
    // Takes the place that the first half gave up. The file therefore stays at two halves of 640 *
    // 240 bytes, one byte a pixel, instead of growing to three.
    const int topAgain = SaveScreenArea(0, 0, 639, 239);
    ASSERT_EQ(SwapFiles().size(), 1u);
    EXPECT_EQ(SwapFiles()[0].Size, 640 * 480);
    EXPECT_THAT(SwapFiles()[0].Name, testing::MatchesRegex("[0-9]{8}[.][$]{3}"));
    EXPECT_THAT(MakeSwapFileName("", "$$$"), testing::Ne(SwapFiles()[0].Name));

    // With the disk full, a save must fail cleanly and leave the stored areas intact, as the
    // restores below prove.
    host::SetFileFault([](host::FileOperation, const std::string&) { return ENOSPC; });
    EXPECT_EQ(SaveScreenArea(0, 0, 9, 9), NoScreenArea);
    host::SetFileFault({});

    Screen().ClearDevice();
    EXPECT_TRUE(RestoreScreenArea(bottom) && RestoreScreenArea(topAgain));
    EXPECT_TRUE(Untouched());
    // The swap file is removed when the program ends, not when its last area is restored.
    dos::RunExitChain(0);
    EXPECT_TRUE(SwapFiles().empty());
}

TEST(Detection, TakesTheBestListedModeThatTheMemoryHolds)
{
    const fixtures::Sandbox sandbox;
    EXPECT_EQ(DetectVesa16Mode(), -11);
    // Asking for the device makes the BIOS present; the check before it ran without one and got
    // -11.
    auto& bios = pc::TheMachine().Device<pc::VbeBios>();
    EXPECT_EQ(DetectVesa16Mode(), 2);
    bios.DropModesLargerThan(1366, 768);
    EXPECT_EQ(DetectVesa16Mode(), 1);
    // The order of the list does not matter. Eight blocks of 64 KB are 524288 bytes: 800 x 600 in
    // 256 colours needs 480000 and fits, 1024 x 768 needs 786432 and does not, so the result drops
    // from 4 to 3.
    const struct {
        std::vector<pc::Word> Modes;
        pc::Word Blocks;
        int Vesa16, Svga256;
    } cases[] = {
        {{0x101, 0x103, 0x105}, 16, -11, 4},
        {{0x105, 0x103, 0x101}, 8, -11, 3},
        {{0x106, 0x104}, 8, 1, -11},
    };
    for (const auto& c : cases) {
        bios.Modes = c.Modes;
        bios.MemoryBlocks = c.Blocks;
        EXPECT_EQ(DetectVesa16Mode(), c.Vesa16);
        EXPECT_EQ(DetectSvga256Mode(), c.Svga256);
    }
}

TEST(Detection, KnowsAMach32ByItsRom)
{
    const fixtures::Sandbox sandbox;
    EXPECT_FALSE(IsMach32());
    // Nobody answers the port, so the ROM is looked for in the last place.
    pc::FarPtr address{0xC000 + 0x7F * 128, 0x31};
    for (const char byte : std::string_view("761295520......31.c")) {
        pc::TheMachine().WriteByte(address, byte);
        address = address + 1;
    }
    EXPECT_TRUE(IsMach32());
}

TEST(GraphicsMode, FailuresEndTheProgram)
{
    fixtures::Sandbox sandbox;
    const fixtures::ScriptedScreen screen(sandbox);
    // The handler returns, so the exit with code 1 comes from the code that reported the error.
    // Death tests match stderr, hence the output there.
    ProgramErrorProc = [](bool, const std::string& message) {
        std::fputs(message.c_str(), stderr);
    };
    EXPECT_EXIT(InstallVesa16Driver(), testing::ExitedWithCode(1),
                "VESA16 driver already installed");
    int driver = Vesa16DriverNo, mode = 3;
    EXPECT_EXIT(InitGraphics(driver, mode), testing::ExitedWithCode(1), "");
}

TEST(GraphicsMode, ShowsAProgramErrorInLargeTextOnAWideScreenUntilAKeyComes)
{
    fixtures::Sandbox sandbox;
    fixtures::ScriptedScreen screen(sandbox, fixtures::ScreenMode::Vesa1280x1024);
    screen.Press(kbEnter, 2);
    ShowProgramError(false, "Disk full");
    EXPECT_EQ(screen.Texts(), "Program error\nDisk full\npress any key to continue execution\n");
    // Nine characters of 16 pixels span 0 to 143, on the second row of 16 pixels.
    EXPECT_EQ(screen.Find("Disk full"), (graphics::Rect{0, 16, 9 * 16 - 1, 31}));
    EXPECT_EXIT(ShowProgramError(true, "Disk full"), testing::ExitedWithCode(99), "");
}

} // namespace
} // namespace somniva
