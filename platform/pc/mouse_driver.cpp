#include "platform/pc/mouse_driver.h"

#include <algorithm>

namespace pc {
namespace {

constexpr Word Installed = 0xFFFF;
constexpr Word ButtonCount = 2;
constexpr Word StateSize = 18; // six coordinates, the mask and the handler

int Signed(Word value)
{
    return static_cast<std::int16_t>(value);
}

void SetRange(int& min, int& max, const Registers& registers)
{
    min = std::min(Signed(registers.CX), Signed(registers.DX));
    max = std::max(Signed(registers.CX), Signed(registers.DX));
}

} // namespace

MouseDriver::MouseDriver(Machine& owner) : machine(owner)
{
    Reset();
    machine.AddService(MouseServices, [this](Registers& registers) { return Serve(registers); });
}

void MouseDriver::Move(int x, int y)
{
    if (SetPosition(x, y))
        Report(mouse::Moved);
}

void MouseDriver::SetButtons(Word down)
{
    constexpr struct {
        Word Button, Down, Up;
    } events[] = {{1, mouse::LeftDown, mouse::LeftUp}, {2, mouse::RightDown, mouse::RightUp}};
    for (const auto& event : events) {
        if (((buttons ^ down) & event.Button) == 0)
            continue;
        buttons ^= event.Button;
        Report(down & event.Button ? event.Down : event.Up);
    }
}

bool MouseDriver::Serve(Registers& registers)
{
    switch (registers.AX) {
    case mouse::Reset:
    case mouse::SoftwareReset:
        Reset();
        registers.AX = Installed;
        registers.BX = ButtonCount;
        break;
    case mouse::ShowCursor:
    case mouse::HideCursor: break;
    case mouse::GetPosition: Describe(registers); break;
    case mouse::SetPosition: Place(Signed(registers.CX), Signed(registers.DX)); break;
    case mouse::SetRangeX:
        SetRange(state.MinX, state.MaxX, registers);
        Place(state.X, state.Y);
        break;
    case mouse::SetRangeY:
        SetRange(state.MinY, state.MaxY, registers);
        Place(state.X, state.Y);
        break;
    case mouse::SetHandler:
        state.Mask = registers.CX;
        state.Handler = {registers.ES, registers.DX};
        break;
    case mouse::SwapHandler:
        std::swap(state.Mask, registers.CX);
        std::swap(state.Handler.Segment, registers.ES);
        std::swap(state.Handler.Offset, registers.DX);
        break;
    case mouse::GetStateSize: registers.BX = StateSize; break;
    case mouse::SaveState: Save({registers.ES, registers.DX}); break;
    case mouse::RestoreState: Restore({registers.ES, registers.DX}); break;
    default: return false;
    }
    return true;
}

void MouseDriver::Reset()
{
    const int height = machine.ReadByte(VideoModeAddress) == Vga640x480 ? 480 : 200;
    state = {.X = state.X, .Y = state.Y, .MaxX = 639, .MaxY = height - 1};
    Place(320, height / 2);
}

// False when the pointer stays where it is.
bool MouseDriver::SetPosition(int x, int y)
{
    const State before = state;
    state.X = std::max(state.MinX, std::min(x, state.MaxX));
    state.Y = std::max(state.MinY, std::min(y, state.MaxY));
    return state.X != before.X || state.Y != before.Y;
}

void MouseDriver::Place(int x, int y)
{
    if (SetPosition(x, y) && OnPlaced)
        OnPlaced(state.X, state.Y);
}

void MouseDriver::Describe(Registers& registers) const
{
    registers.BX = buttons;
    registers.CX = static_cast<Word>(state.X);
    registers.DX = static_cast<Word>(state.Y);
}

void MouseDriver::Report(Word events)
{
    if ((events & state.Mask) == 0)
        return;
    Registers registers{.AX = events};
    Describe(registers);
    machine.Call(state.Handler, registers);
}

void MouseDriver::Save(FarPtr buffer)
{
    for (const int value : {state.X, state.Y, state.MinX, state.MaxX, state.MinY, state.MaxY}) {
        machine.WriteWord(buffer, static_cast<Word>(value));
        buffer = buffer + 2;
    }
    machine.WriteWord(buffer, state.Mask);
    machine.WritePointer(buffer + 2, state.Handler);
}

void MouseDriver::Restore(FarPtr buffer)
{
    for (int* value : {&state.X, &state.Y, &state.MinX, &state.MaxX, &state.MinY, &state.MaxY}) {
        *value = Signed(machine.ReadWord(buffer));
        buffer = buffer + 2;
    }
    state.Mask = machine.ReadWord(buffer);
    state.Handler = machine.ReadPointer(buffer + 2);
}

} // namespace pc
