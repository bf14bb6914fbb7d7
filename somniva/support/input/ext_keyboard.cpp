/*
 * Hooks the BIOS keyboard interrupt: old function numbers are raised to their enhanced forms, the
 * previous handler does the work, and the key it returns is translated. InitExtKeyboard must run
 * before SetExtKeyboard, which switches the vector between the two addresses saved there.
 */
#include "somniva/support/input/ext_keyboard.h"

#include "platform/dos/program.h"
#include "platform/input/event.h"
#include "platform/pc/keyboard.h"

#include <algorithm>

namespace somniva {
namespace {

constexpr pc::Byte ReadFunction = 0x00, LastOldFunction = 0x02, Enhanced = 0x10;
constexpr pc::Word GreyEnter = 0xE00D;
// Ctrl with Up, Down and Del is not among them: the menu knows those by their grey words.
constexpr pc::Word GreyKeys[] = {0x47E0, 0x48E0, 0x49E0, 0x4BE0, 0x4DE0, 0x4FE0, 0x50E0, 0x51E0,
                                 0x52E0, 0x53E0, 0x73E0, 0x74E0, 0x75E0, 0x76E0, 0x77E0, 0x84E0};

pc::FarPtr previousHandler;
pc::FarPtr hook;

void ExtKeyboardInt16(pc::Registers& registers)
{
    // Kept because the answer overwrites AH. Functions 0 to 2 become 0x10 to 0x12; a caller asking
    // for an enhanced function directly gets its answer untranslated.
    const pc::Byte function = registers.AH();
    if (function <= LastOldFunction)
        registers.SetAH(function | Enhanced);
    pc::TheMachine().Call(previousHandler, registers);
    if (function != ReadFunction)
        return;
    // Clearing AL turns 0x48E0 into 0x4800. Grey Enter needs its own case, as clearing would give
    // 0xE000 instead of kbEnter.
    if (registers.AX == GreyEnter)
        registers.AX = input::kbEnter;
    else if (std::ranges::count(GreyKeys, registers.AX) != 0)
        registers.SetAL(0);
}

} // namespace

void InitExtKeyboard()
{
    previousHandler = pc::TheMachine().GetVector(pc::KeyboardServices);
    hook = pc::TheMachine().AddHandler(ExtKeyboardInt16);
    dos::AddExitProc([] { SetExtKeyboard(false); });
}

void SetExtKeyboard(bool on)
{
    pc::TheMachine().SetVector(pc::KeyboardServices, on ? hook : previousHandler);
}

} // namespace somniva
