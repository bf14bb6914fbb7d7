/*
 * Puts the resident copy into memory, finds it again and removes it. InstallResident fills in the
 * data, settings and power routine before HookVectors lets interrupts reach the handlers, then
 * gives back the unused end of the buffer. A later start knows the copy only by the timer vector:
 * IsResident checks the signature in that segment, and UnloadResident reads the saved vectors from
 * it.
 */
#include "dormivid/resident/installation.h"

#include "dormivid/resident/idle_timer.h"
#include "dormivid/resident/mouse_hook.h"
#include "dormivid/resident/vga_timing.h"
#include "dormivid/resident/video_service.h"
#include "platform/pc/residency/program_block.h"

#include <algorithm>

namespace dormivid {
namespace {

namespace data = ResidentData;

// The text's 53 characters and its closing zero fill the 54 bytes exactly, and IsResident compares
// them all.
constexpr std::array<Byte, 54> ResidentSignature{
    "DORMIVID.EXE - resident display power saver of VIDRIX"};

// The timer comes last: until it is unhooked, a later start still finds the copy.
constexpr Hook AlwaysHooked[] = {data::Multiplex, data::Video, data::Keyboard, data::Timer};

// Ties each handler to its fixed offset in the resident segment. The last entry belongs to no
// interrupt: the mouse driver calls it directly.
constexpr struct {
    Word Entry;
    void (*Handler)(const ResidentPart&, pc::Registers&);
} EntryPoints[] = {
    {data::Timer.Entry, TimerTick},        {data::Keyboard.Entry, KeyboardHit},
    {data::Video.Entry, VideoService},     {data::Multiplex.Entry, MultiplexHook},
    {data::Mouse.Entry, MouseServiceHook}, {data::MouseEventEntry, MouseEventHook},
};

void LoadImage(const ResidentPart& resident)
{
    // Zeroes everything before the routine buffer, so it must come first. Fields that nobody sets
    // rely on it: a zero MouseHookState means not hooked, and a null Routine selects the generic
    // method.
    resident.Machine.Write(resident.At(0), std::vector<Byte>(data::RoutineBuffer));
    resident.Set(data::Signature, ResidentSignature);
    StoreTimingTables(resident);
    for (const auto& point : EntryPoints) {
        resident.Machine.SetHandler(
            resident.At(point.Entry),
            [resident, point](pc::Registers& registers) { point.Handler(resident, registers); });
    }
}

void StoreSettings(const ResidentImage& image, const SaverSettings& settings)
{
    const auto threshold = [](int minutes) {
        // Ten minutes become 10920 ticks; a negative delay stays as it is and keeps its meaning.
        return minutes < 0 ? minutes : minutes * TicksPerMinute;
    };
    image.Set(data::VbePmOnly, settings.VbePmOnly);
    image.Set(data::StandbyThreshold, threshold(settings.Standby));
    // Suspend has no "never": as a Word, -1 is 65535 minutes, or 71564220 ticks, which still fits
    // the field.
    image.Set(data::SuspendThreshold, threshold(static_cast<Word>(settings.Suspend)));
    image.Set(data::OffThreshold, threshold(settings.Off));
}

void StoreMethod(const ResidentPart& resident, const ChipPowerMethod& method)
{
    const auto length = static_cast<Word>(method.Routine.size());
    resident.Set(data::PortBase, method.PortBase);
    resident.Set(data::SupportedStates, method.SupportedPowerStates);
    resident.Set(data::RoutineLength, length);
    resident.Set(data::CopiedLength, length);
    // An empty routine leaves the null pointer from LoadImage in place. InstallResident has
    // already refused one that is larger than the buffer.
    if (length > 0) {
        resident.Machine.Write(resident.At(data::RoutineBuffer), method.Routine);
        resident.Set(data::Routine, resident.At(data::RoutineBuffer));
    }
}

void HookVectors(const ResidentPart& resident)
{
    pc::Machine& machine = resident.Machine;
    for (const Hook& hook : AlwaysHooked) {
        // The old vector is saved before the new one is set, because the handler passes calls on
        // through it.
        resident.Set(hook.Previous, machine.GetVector(hook.Interrupt));
        machine.SetVector(hook.Interrupt, resident.At(hook.Entry));
    }
    // The keyboard vector now points here. Without this, the first tick would take the saver's own
    // hook for a takeover and pause.
    resident.Set(data::KeyboardSegment, resident.Segment());
    // Only noted for now: WatchForMouseDriver compares the vector with this value to notice a new
    // driver.
    resident.Set(data::Mouse.Previous, machine.GetVector(pc::MouseServices));
    HookPresentMouseDriver(resident);
}

} // namespace

bool IsResident(pc::Bus& bus)
{
    auto text = ResidentSignature;
    // If the vector is the saver's, going back by the entry's offset lands on offset 0, where the
    // signature lies: 1234:0239 leads to 1234:0000.
    bus.Read(bus.GetVector(pc::TimerInterrupt) + -data::Timer.Entry, text);
    return text == ResidentSignature;
}

bool UnloadResident(pc::Bus& bus)
{
    if (!IsResident(bus))
        return false;
    const ResidentImage image(bus, bus.GetVector(pc::TimerInterrupt).Segment);
    const auto canUnhook = [&](const Hook& hook) {
        const pc::FarPtr vector = bus.GetVector(hook.Interrupt);
        // A vector that already holds its previous value also passes, as restoring it again
        // changes nothing.
        return vector == image.At(hook.Entry) || vector == image.Get(hook.Previous);
    };
    // A driver that came later and was not hooked yet knows nothing of this copy and stays.
    const bool mouseHooked = image.Get(data::MouseHookState) == data::MouseHooked;
    if (!std::ranges::all_of(AlwaysHooked, canUnhook) || (mouseHooked && !canUnhook(data::Mouse)))
        return false;

    if (mouseHooked)
        UnhookMouseDriver(bus, image);
    for (const Hook& hook : AlwaysHooked)
        bus.SetVector(hook.Interrupt, image.Get(hook.Previous));
    // The block is freed last, since the saved vectors are read from it. It starts at the prefix,
    // in front of the data segment.
    return bus.Free(image.Segment() - pc::PrefixParagraphs);
}

std::optional<Word> InstallResident(pc::Machine& machine, const ChipPowerMethod& method,
                                    const SaverSettings& settings)
{
    if (method.Routine.size() > data::RoutineBufferSize)
        return std::nullopt;
    const auto prefix = pc::LoadProgram(machine, data::RoutineBuffer + data::RoutineBufferSize);
    if (!prefix)
        return std::nullopt;

    const ResidentPart resident(machine, *prefix + pc::PrefixParagraphs);
    LoadImage(resident);
    StoreSettings(resident, settings);
    StoreMethod(resident, method);
    // Must precede the hooks: with IdleClock still zero, the first tick would count all the time
    // since midnight as idle.
    RestartIdleTimer(resident);
    HookVectors(resident);
    // A routine of 40 bytes keeps 1317 + 40 = 1357 bytes of the 1573 that were loaded.
    pc::KeepProgram(machine, *prefix, data::RoutineBuffer + resident.Get(data::CopiedLength));
    return prefix;
}

} // namespace dormivid
