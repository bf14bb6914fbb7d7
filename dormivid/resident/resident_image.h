// The resident data. It lies in the machine's memory at fixed offsets, because a later start of the
// program finds the loaded copy there and reads its saved vectors.
#pragma once

#include "dormivid/hardware.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/multiplex.h"
#include "platform/pc/vbe_bios.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace dormivid {

template <class T>
struct Field {
    Word Offset;
};

// The miscellaneous output register, the clocking mode, then pairs of CRT controller index and
// value.
using VgaTimingTable = std::array<Byte, 30>;
inline constexpr std::size_t TimingRegisters = 14;

// An interrupt that the resident part takes over.
struct Hook {
    Byte Interrupt;
    Field<pc::FarPtr> Previous;
    Word Entry;
};

namespace ResidentData {

using Ticks = std::int32_t;

inline constexpr Field<std::array<Byte, 54>> Signature{0x0000};
inline constexpr Hook Timer{pc::TimerInterrupt, {0x003A}, 0x0239};
inline constexpr Hook Keyboard{pc::KeyboardInterrupt, {0x003E}, 0x0300};
inline constexpr Hook Video{pc::VideoServices, {0x0042}, 0x0120};
inline constexpr Hook Multiplex{pc::MultiplexInterrupt, {0x0046}, 0x0340};
inline constexpr Hook Mouse{pc::MouseServices, {0x004A}, 0x0380};
inline constexpr Field<Word> ApplicationMouseMask{0x004E};
inline constexpr Field<pc::FarPtr> ApplicationMouseHandler{0x0050};
inline constexpr Field<Word> SaverState{0x0054};
inline constexpr Field<Ticks> IdleClock{0x0056};
inline constexpr Field<Ticks> StandbyThreshold{0x005A}; // negative: skipped
inline constexpr Field<Ticks> SuspendThreshold{0x005E};
inline constexpr Field<Ticks> OffThreshold{0x0062}; // negative: never
inline constexpr Field<bool> Busy{0x0066};
inline constexpr Field<bool> WindowsRunning{0x0067};
inline constexpr Field<Word> KeyboardSegment{0x0068};
inline constexpr Field<bool> KeyboardTakenOver{0x006A};
// MouseNotHooked, MouseHooked, or the tick count at which a new driver was first seen.
inline constexpr Field<Dword> MouseHookState{0x006B};
inline constexpr Field<Word> VbePmOnly{0x006F};
inline constexpr Field<std::array<Byte, 2 * TimingRegisters>> CrtIndexList{0x0071}; // each twice
inline constexpr Field<VgaTimingTable> SavedTiming{0x008D};
inline constexpr Field<std::array<Byte, 3>> SavedIndexRegisters{0x00AB};
inline constexpr Field<VgaTimingTable> StandbyTiming{0x00AE};
inline constexpr Field<VgaTimingTable> SuspendTiming{0x00CC};
inline constexpr Field<VgaTimingTable> OffTiming{0x00EA};
inline constexpr Field<Word> PortBase{0x0108};
inline constexpr Field<pc::FarPtr> Routine{0x010A}; // null: the generic method
inline constexpr Field<Word> RoutineLength{0x010E};
inline constexpr Field<Word> SupportedStates{0x0110};
inline constexpr Field<Word> VbePmState{0x0112};
inline constexpr Field<Ticks> LastTickCount{0x0114};
inline constexpr Word MouseEventEntry = 0x0400;
inline constexpr Field<Word> CopiedLength{0x0523};
inline constexpr Word RoutineBuffer = 0x0525, RoutineBufferSize = 256;

inline constexpr Dword MouseNotHooked = 0, MouseHooked = 1;

} // namespace ResidentData

// One copy of the resident data, in this process's machine or in another's.
class ResidentImage {
public:
    ResidentImage(pc::Bus& bus, Word segment) : bus(bus), segment(segment) {}

    Word Segment() const { return segment; }
    pc::FarPtr At(Word offset) const { return {segment, offset}; }

    template <class T>
    T Get(Field<T> field) const
    {
        const pc::FarPtr address = At(field.Offset);
        if constexpr (std::is_same_v<T, pc::FarPtr>) {
            return bus.ReadPointer(address);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(bus.ReadNumber(address, sizeof(T)));
        } else {
            T bytes;
            bus.Read(address, bytes);
            return bytes;
        }
    }

    template <class T>
    void Set(Field<T> field, const std::type_identity_t<T>& value) const
    {
        const pc::FarPtr address = At(field.Offset);
        if constexpr (std::is_same_v<T, pc::FarPtr>)
            bus.WritePointer(address, value);
        else if constexpr (std::is_integral_v<T>)
            bus.WriteNumber(address, sizeof(T), value);
        else
            bus.Write(address, value);
    }

private:
    pc::Bus& bus;
    Word segment;
};

// What the resident handlers work on: their copy of the data, and the machine that they run in.
class ResidentPart : public ResidentImage {
public:
    ResidentPart(pc::Machine& machine, Word segment)
        : ResidentImage(machine, segment), Machine(machine)
    {
    }

    void CallPrevious(const Hook& hook, pc::Registers& registers) const
    {
        Machine.Call(Get(hook.Previous), registers);
    }

    pc::Machine& Machine;
};

} // namespace dormivid
