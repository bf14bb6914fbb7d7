/*
 * Tests the resident saver without a second process: a test starts it on a modelled machine,
 * raises the interrupts that a PC would and reads the monitor's state from the card. Time passes
 * when the sandbox's clock is moved, mostly by After(), whose timer interrupts let the saver
 * notice it. Keys, mouse and video calls go through the same machine, so hooks and unloading can
 * be checked from outside.
 */
#include "dormivid/resident/installation.h"
#include "platform/pc/mouse_driver.h"
#include "tests/dormivid/test_pc.h"
#include "tests/fixtures/sandbox.h"

#include <gmock/gmock.h>

namespace dormivid {
namespace {

using enum host::MonitorState;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::string_view Unloaded = "DORMIVID(tm) unloaded from memory\n";
constexpr std::string_view NotUnloaded = "DORMIVID(tm) cannot be unloaded from memory\n";

// The machine takes its time of day from the sandbox, which therefore comes first.
class ResidentPartTest : public testing::Test, protected fixtures::Sandbox, protected TestPc {
protected:
    ResidentPartTest() : TestPc("s3-trio64") {}

    // The monitor's state after that time, with a timer interrupt every second.
    host::MonitorState After(std::chrono::seconds time)
    {
        // The clock moves before the interrupt, so the saver sees the new time; After(59s)
        // followed by After(1s) thus pins a change to one second.
        for (; time > 0s; --time) {
            Clock.Sleep(1s);
            Call(0x08, {});
        }
        return Card.Monitor();
    }

    // The first use loads the driver, so calling this before or after Start() decides whether the
    // saver finds a mouse.
    pc::MouseDriver& Mouse() { return Machine.Device<pc::MouseDriver>(); }
    void MoveMouse() { Mouse().Move(Mouse().X() + 1, Mouse().Y()); }

    // Installs an application's handler for presses of the left button.
    void ListenForClicks()
    {
        const pc::FarPtr handler =
            Machine.AddHandler([this](pc::Registers& r) { heard.push_back(r.AX); });
        Call(0x33,
             {.AX = 0x0C, .CX = pc::mouse::LeftDown, .DX = handler.Offset, .ES = handler.Segment});
    }

    void Click()
    {
        Mouse().SetButtons(1);
        Mouse().SetButtons(0);
    }

    std::vector<Word> heard;
};

TEST_F(ResidentPartTest, EachDelayCountsFromTheStateBeforeAndAKeyStartsOver)
{
    // Standby comes at 2 minutes, suspend at 2 + 5 = 7 and off at 7 + 10 = 17. The second round
    // shows that the key reset the count.
    Start({"2", "5", "10"});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(After(2min - 1s), On);
        EXPECT_EQ(After(1s), Standby);
        EXPECT_EQ(After(5min - 1s), Standby);
        EXPECT_EQ(After(1s), Suspend);
        EXPECT_EQ(After(10min - 1s), Suspend);
        EXPECT_EQ(After(1s), Off);
        EXPECT_EQ(After(1h), Off);
        Keyboard.Press(0x1E61);
        EXPECT_EQ(Card.Monitor(), On);
        EXPECT_EQ(Call(0x16, {}).AX, 0x1E61) << "the key still reaches the BIOS";
    }
}

TEST_F(ResidentPartTest, SkipsStandbyAndStopsBeforeOffWhenTold)
{
    Start({"1", "-1"});
    EXPECT_EQ(After(59s), On);
    EXPECT_EQ(After(1s), Suspend);
    EXPECT_EQ(After(2h), Suspend);
}

TEST_F(ResidentPartTest, CountsAcrossMidnightAlsoForMoreThanADay)
{
    Clock.Sleep(13h + 28min); // to 23:58
    Machine.Ticks();
    Start({"5", "3000"});
    EXPECT_EQ(After(5min - 1s), On);
    EXPECT_EQ(After(1s), Suspend);
    // A minute counts as 1092 ticks, slightly fewer than the timer gives, so 3000 minutes end
    // about one minute early. The check therefore stops at 2998 and steps over the limit with the
    // next 2.
    EXPECT_EQ(After(2998min), Suspend);
    EXPECT_EQ(After(2min), Off);
}

TEST_F(ResidentPartTest, ServesVbePmAloneAndLeavesAnotherProgramsStateAlone)
{
    Start({"-n"});
    EXPECT_EQ(After(1h), On);

    // A program may have selected a register through these index ports and be about to use the
    // data port, so changing the state must leave its index as it was.
    for (const Word port : {SequencerPort, GraphicsPort, CrtPort})
        Ports.OutPortByte(port, 0x03);
    const pc::Registers request{.AX = 0x4F10, .BX = 0x0201, .CX = 1, .DX = 2, .ES = 3};
    pc::Registers answer = request;
    answer.AX = 0x004F;
    EXPECT_EQ(Call(0x10, request), answer);
    for (const Word port : {SequencerPort, GraphicsPort, CrtPort})
        EXPECT_EQ(Ports.InPortByte(port), 0x03);

    Keyboard.Press(0x1E61);
    EXPECT_EQ(SetState(8), 0x014F);
    // Suspend is what the program asked for above; neither the key nor the refused state 8 has
    // changed it.
    EXPECT_EQ(Card.Monitor(), Suspend);
    EXPECT_EQ(Call(0x10, {.AX = 0x4F10, .BX = 0x0002}),
              (pc::Registers{.AX = 0x004F, .BX = 0x0202}));
    EXPECT_EQ(Call(0x10, {.AX = 0x4F10, .BX = 0x0003}).AX, 0x4F10);
    EXPECT_EQ(Call(0x10, {.AX = 0x1A00}).AL(), 0x1A) << "the card's BIOS is still reached";
}

TEST_F(ResidentPartTest, RestsWhileWindowsRuns)
{
    Start({"1", "1"});
    // 0x1605 and 0x1606 are the broadcasts at the start and end of Windows. The hour in between
    // does not count, so a full minute runs afterwards.
    Call(0x2F, {.AX = 0x1605});
    EXPECT_EQ(After(1h), On);
    Call(0x2F, {.AX = 0x1606});
    EXPECT_EQ(After(59s), On);
    EXPECT_EQ(After(1s), Suspend);
}

TEST_F(ResidentPartTest, RestsWhileAProgramKeepsTheKeysToItself)
{
    Start({"1", "1"});
    bool chains = false;
    // True ends the interrupt here and false passes it on. While the key is swallowed the saver
    // cannot tell whether the user is away, so it must not blank.
    Machine.AddService(0x09, [&chains](pc::Registers&) { return !chains; });
    Keyboard.Press(0x1E61);
    EXPECT_EQ(After(1h), On);
    chains = true;
    Keyboard.Press(0x1E61);
    EXPECT_EQ(After(1min), Suspend);
}

TEST_F(ResidentPartTest, SharesTheMouseWithTheApplication)
{
    Mouse();
    const Word driverStateSize = Call(0x33, {.AX = 0x15}).BX;
    Start({"1", "1"});
    ListenForClicks();
    ASSERT_EQ(After(1min), Suspend);
    MoveMouse();
    EXPECT_EQ(Card.Monitor(), On);
    Click();
    EXPECT_THAT(heard, ElementsAre(pc::mouse::LeftDown));

    // The saver adds six bytes to the driver's saved state. Function 0x16 saves it, with the
    // application's handler, 0x00 resets the driver, and 0x17 brings the handler back.
    EXPECT_EQ(Call(0x33, {.AX = 0x15}).BX, driverStateSize + 6);
    Call(0x33, {.AX = 0x16, .ES = 0x5000});
    Call(0x33, {.AX = 0x00});
    ASSERT_EQ(After(1min), Suspend);
    Click();
    EXPECT_EQ(Card.Monitor(), On) << "a reset removes only the application's handler";
    EXPECT_EQ(heard.size(), 1u);

    Call(0x33, {.AX = 0x17, .ES = 0x5000});
    Click();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(Call(0x33, {.AX = 0x14}).CX, pc::mouse::LeftDown);
}

TEST_F(ResidentPartTest, HooksADriverThatIsLoadedLaterAfterAHundredTicks)
{
    // At 18.2 ticks a second, the sixth second is 91 ticks after the driver was first seen, which
    // is too few, and the seventh is 109.
    Start({"0", "-1"});
    Mouse();
    After(6s); // first seen after one second, 91 ticks ago
    MoveMouse();
    EXPECT_EQ(Card.Monitor(), Suspend);
    After(1s);
    MoveMouse();
    EXPECT_EQ(Card.Monitor(), On);
}

TEST_F(ResidentPartTest, KeepsItsDataWhereALaterStartLooksForIt)
{
    const pc::FarPtr biosTimer = Machine.GetVector(0x08);
    Start({"-s29", "3", "5", "-1"});
    const pc::FarPtr timer = Machine.GetVector(0x08);
    const pc::FarPtr image{timer.Segment, 0};
    EXPECT_EQ(timer.Offset, 0x0239);
    EXPECT_EQ(Machine.ReadText(image, 15), "DORMIVID.EXE - ");
    EXPECT_EQ(Machine.ReadText(image, 54).find('\0'), 53u);
    EXPECT_EQ(Machine.ReadPointer(image + 0x3A), biosTimer);
    EXPECT_EQ(Machine.ReadDword(image + 0x5A), 0xFFFFFFFF);
    // A delay is kept in ticks, here 5 * 1092 = 5460; the 0xFFFFFFFF before it means no delay.
    EXPECT_EQ(Machine.ReadDword(image + 0x5E), 5u * 1092);
    EXPECT_EQ(Machine.ReadWord(image + 0x110), 0x0006);
    // The block starts 0x10 paragraphs before the image: 256 + 1317 bytes, rounded up, are 99
    // paragraphs.
    EXPECT_EQ(Machine.BlockSize(timer.Segment - 0x10), (0x100 + 0x525 + 15) / 16);
    EXPECT_EQ(Start({"1", "2"}), 255);
}

TEST_F(ResidentPartTest, UnloadingRestoresVectorsMemoryAndTheMouseHandler)
{
    Mouse();
    const std::string vectors = Machine.ReadText({}, 1024);
    const Word firstFree = Machine.Allocate(1).value();
    Machine.Free(firstFree);
    Start({"1", "1"});
    ListenForClicks();

    Start({"-u"});
    EXPECT_EQ(Output, Unloaded);
    EXPECT_EQ(Machine.ReadText({}, 1024), vectors);
    EXPECT_EQ(Machine.Allocate(0x1000), firstFree);
    Click();
    EXPECT_THAT(heard, ElementsAre(pc::mouse::LeftDown));
}

TEST_F(ResidentPartTest, StaysWhileALaterHookPointsIntoIt)
{
    Mouse();
    Start({"1", "1"});
    for (const Byte interrupt : {0x08, 0x09, 0x10, 0x2F, 0x33}) {
        const pc::FarPtr own = Machine.GetVector(interrupt);
        Machine.AddService(interrupt, [](pc::Registers&) { return false; });
        // A later program may still jump into the saver, so its memory must stay. Comparing the
        // vectors shows that a refused unload has not already removed some of the hooks.
        const std::string vectors = Machine.ReadText({}, 1024);
        EXPECT_EQ(Start({"-u"}), 0);
        EXPECT_EQ(Output, NotUnloaded) << int{interrupt};
        EXPECT_EQ(Machine.ReadText({}, 1024), vectors);
        Machine.SetVector(interrupt, own);
    }
    EXPECT_EQ(After(1min), Suspend);
}

TEST_F(ResidentPartTest, UnloadingSparesADriverThatWasNotHookedYet)
{
    Start({"1", "1"});
    // No timer interrupt comes between loading the driver and unloading, so the saver has had no
    // chance to hook it.
    Mouse();
    Start({"-u"});
    EXPECT_EQ(Output, Unloaded);
    EXPECT_EQ(Call(0x33, {}).AX, 0xFFFF);
}

TEST_F(ResidentPartTest, ARoutineThatDoesNotFitHooksNothing)
{
    // 256 is the largest size that fits; the refused 257 must leave nothing behind that would stop
    // the second try.
    EXPECT_FALSE(InstallResident(Machine, {ChipPowerRoutine(257)}, {}));
    EXPECT_FALSE(IsResident(Machine));
    EXPECT_TRUE(InstallResident(Machine, {ChipPowerRoutine(256)}, {}));
}

} // namespace

} // namespace dormivid
