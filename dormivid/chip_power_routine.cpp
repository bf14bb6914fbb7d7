/*
 * Packs power steps into a flat string of bytes and plays such a string against the hardware for
 * one power state. The bytes hold no pointers, so a copy works as well as the original. Assemble
 * and Decode must agree on the record: action, access, index and bits as single bytes, then port,
 * Standby, Suspend and Off as words, low byte first.
 */
#include "dormivid/chip_power_routine.h"

namespace dormivid {
namespace {

// Four single bytes and four words of two bytes each.
constexpr std::size_t StepBytes = 12;

PowerStep Decode(std::span<const Byte, StepBytes> bytes)
{
    // The bytes 0xEC, 0x1E at i make the word 0x1EEC.
    const auto word = [bytes](int i) { return pc::MakeWord(bytes[i + 1], bytes[i]); };
    return {.What = static_cast<PowerStep::Action>(bytes[0]),
            .Register = {static_cast<ChipRegister::Access>(bytes[1]), word(4), bytes[2]},
            .Bits = bytes[3],
            .Standby = word(6),
            .Suspend = word(8),
            .Off = word(10)};
}

Word ValueFor(const PowerStep& step, PowerState state)
{
    switch (state) {
    case PowerState::Standby: return step.Standby;
    case PowerState::Suspend: return step.Suspend;
    case PowerState::Off: return step.Off;
    default: return 0;
    }
}

// The answer is the port through which the register's data go.
Word Select(const Hardware& hardware, const ChipRegister& reg, Word portBase)
{
    switch (reg.Kind) {
    // The index must be written before the data port is used; for port 0x3D6 the data go through
    // 0x3D7.
    case ChipRegister::Indexed: hardware.OutPortByte(reg.Port, reg.Index); return reg.Port + 1;
    case ChipRegister::BehindPortBase: return portBase + reg.Port;
    default: return reg.Port;
    }
}

} // namespace

ChipPowerRoutine Assemble(std::initializer_list<PowerStep> steps)
{
    ChipPowerRoutine routine;
    for (const PowerStep& step : steps) {
        for (const Byte byte :
             {Byte{step.What}, Byte{step.Register.Kind}, step.Register.Index, step.Bits})
            routine.push_back(byte);
        for (const Word word : {step.Register.Port, step.Standby, step.Suspend, step.Off}) {
            routine.push_back(pc::Low(word));
            routine.push_back(pc::High(word));
        }
    }
    return routine;
}

void RunChipPowerRoutine(const Hardware& hardware, std::span<const Byte> routine, Word portBase,
                         PowerState state)
{
    // Carried from a KeepAndSet to a later WriteKept, which would write 0 without one before it.
    Byte kept = 0;
    // An empty routine does nothing, and a rest shorter than one record is ignored.
    for (; routine.size() >= StepBytes; routine = routine.subspan(StepBytes)) {
        const PowerStep step = Decode(routine.first<StepBytes>());
        // Each step selects its register anew, because steps may share an index port, as registers
        // 8 and 0x0D do in the S3 routine.
        const Word port = Select(hardware, step.Register, portBase);
        const Word value = ValueFor(step, state);
        switch (step.What) {
        case PowerStep::Write: hardware.OutPortByte(port, step.Bits); break;
        case PowerStep::KeepAndSet:
            kept = hardware.InPortByte(port);
            hardware.OutPortByte(port, kept | step.Bits);
            break;
        case PowerStep::WriteKept: hardware.OutPortByte(port, kept); break;
        case PowerStep::SetField: hardware.ModifyPort(port, step.Bits, pc::Low(value)); break;
        case PowerStep::WriteStateWord: hardware.OutPortWord(port, value); break;
        }
    }
}

} // namespace dormivid
