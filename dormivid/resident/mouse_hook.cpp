/*
 * Takes over the mouse driver's interrupt and installs MouseEventHook as its event handler, either
 * at installation or later from the timer. The application's own mask and handler are kept in the
 * resident data: MouseServiceHook answers requests about them, and MouseEventHook passes events on
 * to them. MouseHookState tells whether the vector is taken, and UnhookMouseDriver hands the
 * application's handler back to the driver.
 */
#include "dormivid/resident/mouse_hook.h"

#include "dormivid/resident/idle_timer.h"

namespace dormivid {
namespace {

namespace data = ResidentData;
namespace mouse = pc::mouse;

// About five and a half seconds at 1092 ticks a minute.
constexpr Dword DriverStartTicks = 100;
// The application's mask and handler, in front of the driver's own state.
constexpr Word OwnStateBytes = 6;

struct EventHandler {
    Word Mask = 0;
    pc::FarPtr Address;
};

EventHandler ApplicationHandler(const ResidentImage& image)
{
    return {image.Get(data::ApplicationMouseMask), image.Get(data::ApplicationMouseHandler)};
}

void SetApplicationHandler(const ResidentImage& image, EventHandler handler)
{
    image.Set(data::ApplicationMouseMask, handler.Mask);
    image.Set(data::ApplicationMouseHandler, handler.Address);
}

// The same registers carry a handler in a request to the driver and in an answer to the
// application.
void PutInto(pc::Registers& registers, EventHandler handler)
{
    registers.CX = handler.Mask;
    registers.ES = handler.Address.Segment;
    registers.DX = handler.Address.Offset;
}

void InstallMouseEventHook(const ResidentPart& resident)
{
    // The application starts without a handler, as it would after a reset of the driver.
    SetApplicationHandler(resident, {});
    pc::Registers call{.AX = mouse::SetHandler};
    PutInto(call, {mouse::AllEvents, resident.At(data::MouseEventEntry)});
    // Sent straight to the driver: MouseServiceHook would take the call for the application's and
    // store the saver's handler as its own.
    resident.CallPrevious(data::Mouse, call);
}

void TakeVector(const ResidentPart& resident)
{
    resident.Set(data::Mouse.Previous, resident.Machine.GetVector(pc::MouseServices));
    resident.Machine.SetVector(pc::MouseServices, resident.At(data::Mouse.Entry));
    resident.Set(data::MouseHookState, data::MouseHooked);
}

} // namespace

void HookPresentMouseDriver(const ResidentPart& resident)
{
    if (resident.Get(data::Mouse.Previous).IsNull())
        return;
    pc::Registers query{.AX = mouse::SoftwareReset};
    resident.CallPrevious(data::Mouse, query);
    // An AX that comes back unchanged means that no driver answered.
    if (query.AX == mouse::SoftwareReset || query.BX == 0)
        return;
    TakeVector(resident);
    pc::Registers reset{.AX = mouse::Reset};
    // The reset comes before the event hook is installed, because it would remove the hook again.
    resident.CallPrevious(data::Mouse, reset);
    InstallMouseEventHook(resident);
}

void WatchForMouseDriver(const ResidentPart& resident, Dword now)
{
    const Dword state = resident.Get(data::MouseHookState);
    // The state goes from not hooked to the tick of the first sighting and then to hooked: a
    // driver seen at 5000 is taken over from 5100 on. TakeVector reads the vector afresh at that
    // point.
    if (state == data::MouseNotHooked) {
        // The first ticks of a day would read as the two states that are not times.
        if (now > data::MouseHooked &&
            resident.Machine.GetVector(pc::MouseServices) != resident.Get(data::Mouse.Previous))
            resident.Set(data::MouseHookState, now);
    } else if (state != data::MouseHooked && pc::TicksBetween(state, now) >= DriverStartTicks) {
        TakeVector(resident);
        InstallMouseEventHook(resident);
    }
}

void MouseServiceHook(const ResidentPart& resident, pc::Registers& registers)
{
    const Word function = registers.AX;
    const pc::FarPtr argument{registers.ES, registers.DX};
    // Read before the switch, since setting a new handler overwrites the stored one and the caller
    // is still to get the former.
    const EventHandler application = ApplicationHandler(resident);
    pc::Machine& machine = resident.Machine;

    switch (function) {
    case mouse::SetHandler:
    case mouse::SwapHandler:
        SetApplicationHandler(resident, {registers.CX, argument});
        PutInto(registers, application);
        // The driver never sees this call, so the saver's handler stays installed in it.
        return;
    case mouse::SaveState:
        machine.WriteWord(argument, application.Mask);
        machine.WritePointer(argument + 2, application.Address);
        // The mask takes two bytes and the address four; the driver's state follows behind them.
        registers.DX += OwnStateBytes;
        break;
    case mouse::RestoreState:
        SetApplicationHandler(resident,
                              {machine.ReadWord(argument), machine.ReadPointer(argument + 2)});
        registers.DX += OwnStateBytes;
        break;
    }

    resident.CallPrevious(data::Mouse, registers);
    // A reset drops the event handler, so the hook goes in again after the driver has finished.
    if (function == mouse::Reset || function == mouse::SoftwareReset)
        InstallMouseEventHook(resident);
    else if (function == mouse::GetStateSize)
        registers.BX += OwnStateBytes;
}

void MouseEventHook(const ResidentPart& resident, pc::Registers& registers)
{
    const EventHandler application = ApplicationHandler(resident);
    // With a mask of 0x02, events 0x03 arrive as 0x02, and 0x01 is not passed on. An empty handler
    // has mask 0, so its null address is never called. The display wakes in either case.
    registers.AX &= application.Mask;
    if (registers.AX != 0)
        resident.Machine.Call(application.Address, registers);
    WakeDisplay(resident);
}

void UnhookMouseDriver(pc::Bus& bus, const ResidentImage& image)
{
    // The vector goes back first, so that the call below reaches the driver and not
    // MouseServiceHook, which would keep it.
    bus.SetVector(pc::MouseServices, image.Get(data::Mouse.Previous));
    pc::Registers call{.AX = mouse::SetHandler};
    PutInto(call, ApplicationHandler(image));
    bus.Interrupt(pc::MouseServices, call);
}

} // namespace dormivid
