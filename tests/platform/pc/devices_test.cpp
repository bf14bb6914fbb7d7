/*
 * Presses keys and moves the mouse on a modelled machine, then asks for the results through its
 * software interrupts as a DOS program would. Requests and answers travel in a set of registers,
 * and the devices keep their state between calls.
 */
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"

#include <gmock/gmock.h>

namespace pc {
namespace {

// The registers are a copy, so callers can pass a literal and get the altered set back.
Registers Call(Machine& machine, Byte interrupt, Registers registers)
{
    machine.Interrupt(interrupt, registers);
    return registers;
}

TEST(Keyboard, TheOldFunctionsSkipOrRenameTheEnhancedKeys)
{
    Machine machine;
    for (const Word key : {0x8DE0, 0x4BE0, 0xE00D, 0x00E0, 0x8DE0})
        machine.Device<Keyboard>().Press(key);
    // The old read drops 8DE0, which only enhanced keyboards have, and turns 4BE0 into 4B00. Then
    // E00D becomes 1C0D, while 00E0 is a character and stays. Function 10h hands over the last key
    // unchanged.
    EXPECT_EQ(Call(machine, KeyboardServices, {.AX = 0x0000}).AX, 0x4B00);
    EXPECT_EQ(Call(machine, KeyboardServices, {.AX = 0x0000}).AX, 0x1C0D);
    EXPECT_EQ(Call(machine, KeyboardServices, {.AX = 0x0000}).AX, 0x00E0);
    EXPECT_EQ(Call(machine, KeyboardServices, {.AX = 0x1000}).AX, 0x8DE0);
    EXPECT_TRUE(Call(machine, KeyboardServices, {.AX = 0x1100}).Flag(ZeroFlag));
}

TEST(MouseDriver, CallsTheHandlerForItsMaskAndBringsItBackWithTheState)
{
    Machine machine;
    MouseDriver& driver = machine.Device<MouseDriver>();
    std::vector<Word> events;
    const FarPtr handler = machine.AddHandler([&](Registers& r) { events.push_back(r.AX); });
    Call(machine, MouseServices,
         {.AX = mouse::SetHandler,
          .CX = mouse::RightDown,
          .DX = handler.Offset,
          .ES = handler.Segment});
    driver.Move(9000, -4);
    Call(machine, MouseServices, {.AX = mouse::SaveState, .ES = 0x2000});

    // Swapping in an empty mask and address returns the old handler and leaves none, so the clicks
    // after the reset go unrecorded.
    const Registers old = Call(machine, MouseServices, {.AX = mouse::SwapHandler});
    EXPECT_EQ((FarPtr{old.ES, old.DX}), handler);
    Call(machine, MouseServices, {.AX = mouse::Reset});
    driver.SetButtons(2);
    driver.SetButtons(0);

    Call(machine, MouseServices, {.AX = mouse::RestoreState, .ES = 0x2000});
    // Both buttons go down, but the handler sees only the event in its mask.
    driver.SetButtons(3);
    EXPECT_THAT(events, testing::ElementsAre(mouse::RightDown));
    // The saved position is the clamped one: 9000 became 639 and -4 became 0.
    EXPECT_EQ(Call(machine, MouseServices, {.AX = mouse::GetPosition}),
              (Registers{.AX = mouse::GetPosition, .BX = 3, .CX = 639, .DX = 0}));
}

} // namespace
} // namespace pc
