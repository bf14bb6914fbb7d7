/*
 * Tests the modelled machine's interrupts, memory and clock through real-mode addresses and the
 * DPMI calls on top of them. The tests share one machine, so services and memory taken in one
 * remain there for the next unless freed.
 */
#include "platform/pc/dpmi.h"
#include "platform/pc/machine.h"
#include "tests/fixtures/sandbox.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

using namespace std::chrono_literals;

class ModelledPc : public testing::Test {
protected:
    fixtures::Sandbox box;
};

TEST_F(ModelledPc, ServicesChainThroughTheVectorTableInMemory)
{
    Machine& machine = TheMachine();
    machine.AddService(0x10, [](Registers& r) {
        r.SetFlag(CarryFlag, true);
        return true;
    });
    // Added last, so asked first; returning false passes the call on to the older service. Calls
    // with AH = 4Fh end here and never get the carry flag.
    machine.AddService(0x10, [](Registers& r) { return r.AH() == 0x4F; });

    Registers taken{.AX = 0x4F00}, passedOn{.AX = 0x0100};
    dpmi::SimulateInterrupt(0x10, taken);
    dpmi::SimulateInterrupt(0x10, passedOn);
    EXPECT_FALSE(taken.Flag(CarryFlag));
    EXPECT_TRUE(passedOn.Flag(CarryFlag));
    // A vector takes four bytes, offset then segment, so the segment of 10h is at 4 * 10h + 2 =
    // 42h.
    EXPECT_EQ(machine.ReadWord({0, 0x42}), machine.GetVector(0x10).Segment);
}

TEST_F(ModelledPc, FreedMemoryIsReusedAndLosesItsHandlers)
{
    Machine& machine = TheMachine();
    const auto first = dpmi::GlobalDosAlloc(17).value(), second = dpmi::GlobalDosAlloc(1).value();
    // Memory is given out in paragraphs of 16 bytes, and 17 bytes take two.
    EXPECT_EQ(second.Segment, first.Segment + 2);
    EXPECT_EQ(dpmi::Resolve(second.Selector, 4), (FarPtr{second.Segment, 4}));
    EXPECT_FALSE(dpmi::GlobalDosAlloc(640 * 1024));

    Registers registers;
    // Offset 31 is the last byte of the first block and the second handler sits on the very next
    // one. Freeing the first block must remove only the former, so AX gains just 2.
    machine.SetHandler({first.Segment, 31}, [](Registers& r) { r.AX += 1; });
    machine.SetHandler({second.Segment, 0}, [](Registers& r) { r.AX += 2; });
    dpmi::GlobalDosFree(first.Selector);
    machine.Call({first.Segment, 31}, registers);
    machine.Call({second.Segment, 0}, registers);
    EXPECT_EQ(registers.AX, 2);
    EXPECT_EQ(machine.Allocate(2), first.Segment);
}

TEST_F(ModelledPc, TheTickCountFollowsTheClockAndRestartsAtMidnight)
{
    box.Clock.Set({2024, 3, 15, 23, 59, 30, 0});
    const Dword before = TheMachine().Ticks();
    box.Clock.Sleep(1min);
    Registers registers;
    TheMachine().Interrupt(0x08, registers);
    const Dword after = TheMachine().ReadDword(TickCountAddress);
    // Thirty seconds past midnight at about 18.2 ticks a second. Since the count restarted, after
    // is less than before, and TicksBetween has to add a day to arrive at the full minute's 1093.
    EXPECT_EQ(after, 546u);
    EXPECT_EQ(TicksBetween(before, after), 1093u);
}

} // namespace
} // namespace pc
