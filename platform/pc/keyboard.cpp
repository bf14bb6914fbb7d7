#include "platform/pc/keyboard.h"

#include <algorithm>

namespace pc {
namespace {

enum Function : Byte { ReadKey, PeekKey, ShiftState };
constexpr Byte Enhanced = 0x10;

constexpr Byte GreyMark = 0xE0;
constexpr Byte LastOldScanCode = 0x84;

// What the functions from before the enhanced keyboard make of a key; they skip those it added.
std::optional<Word> AsOldKey(Word key)
{
    if (High(key) == GreyMark)
        return MakeWord(Low(key) == '/' ? 0x35 : 0x1C, Low(key));
    if (High(key) > LastOldScanCode)
        return std::nullopt;
    return Low(key) == GreyMark && High(key) != 0 ? MakeWord(High(key), 0) : key;
}

} // namespace

Keyboard::Keyboard(Machine& owner) : machine(owner)
{
    machine.AddService(KeyboardInterrupt, [this](Registers&) {
        if (arriving)
            buffer.push_back(*arriving);
        arriving.reset();
        return true;
    });
    machine.AddService(KeyboardServices, [this](Registers& registers) { return Serve(registers); });
}

void Keyboard::Press(Word key)
{
    arriving = key;
    Registers registers;
    machine.Interrupt(KeyboardInterrupt, registers);
    arriving.reset();
}

bool Keyboard::Withdraw(Word key)
{
    const auto found = std::ranges::find(buffer, key);
    if (found == buffer.end())
        return false;
    buffer.erase(found);
    return true;
}

// Nothing in the machine can wait, so a read from the empty buffer answers 0.
bool Keyboard::Serve(Registers& registers)
{
    const bool enhanced = registers.AH() & Enhanced;
    const int function = registers.AH() & ~Enhanced;
    if (function > ShiftState)
        return false;
    registers.AX = 0;
    if (function == ShiftState)
        return true; // keys arrive as whole words, so no shift key is ever down by itself

    while (!enhanced && !buffer.empty() && !AsOldKey(buffer.front()))
        buffer.pop_front();
    registers.SetFlag(ZeroFlag, buffer.empty());
    if (buffer.empty())
        return true;
    registers.AX = enhanced ? buffer.front() : *AsOldKey(buffer.front());
    if (function == ReadKey)
        buffer.pop_front();
    return true;
}

} // namespace pc
