/*
 * Handles the VBE/PM calls of the video interrupt with the data that the resident image keeps. To
 * set a state it runs the chip's own routine if the image has one, and the generic VGA timing if
 * not. The screen-off bit and the recorded state follow, and the index registers are put back at
 * the end.
 */
#include "dormivid/resident/video_service.h"

#include "dormivid/chip_power_routine.h"
#include "dormivid/resident/vga_timing.h"

namespace dormivid {
namespace {

namespace data = ResidentData;

constexpr Byte InterfaceVersion = 0x10;
constexpr std::array IndexPorts{SequencerPort, GraphicsPort, CrtPort};

// The interrupted program may be between writing an index and writing its data.
void SaveIndexRegisters(const Hardware& hardware, const ResidentImage& image)
{
    std::array<Byte, IndexPorts.size()> indices;
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = hardware.InPortByte(IndexPorts[i]);
    image.Set(data::SavedIndexRegisters, indices);
}

void RestoreIndexRegisters(const Hardware& hardware, const ResidentImage& image)
{
    const auto indices = image.Get(data::SavedIndexRegisters);
    for (std::size_t i = 0; i < indices.size(); ++i)
        hardware.OutPortByte(IndexPorts[i], indices[i]);
}

void SwitchSyncSignals(const Hardware& hardware, const ResidentPart& resident, PowerState state)
{
    // A null address means that no chip routine is there to run.
    const pc::FarPtr address = resident.Get(data::Routine);
    if (address.IsNull())
        return VgaSyncPowerState(hardware, resident, state);
    ChipPowerRoutine routine(resident.Get(data::CopiedLength));
    resident.Machine.Read(address, routine);
    RunChipPowerRoutine(hardware, routine, resident.Get(data::PortBase), state);
}

Word ServiceSetPowerState(const ResidentPart& resident, PowerState state)
{
    // On and Off pass without a look at the supported states. Standby or Suspend, when not
    // supported, is masked down to On and fails before a port is touched.
    if (state != PowerState::On && state != PowerState::Off) {
        state = PowerState(MaskOf(state) & resident.Get(data::SupportedStates));
        if (state == PowerState::On)
            return pc::vbe::Failed;
    }
    const Hardware hardware(resident.Machine);
    // The switch itself writes through these index ports, so they are saved before it and restored
    // after the last indexed access.
    SaveIndexRegisters(hardware, resident);
    SwitchSyncSignals(hardware, resident, state);
    // This follows the switch because a VGA table brings its own clocking mode value.
    hardware.ModifyIndexed(SequencerPort, ClockingModeRegister, ScreenOffBit,
                           state == PowerState::On ? 0 : ScreenOffBit);
    // Recorded after the switch, since VgaSyncPowerState compares with the old state to decide
    // whether to save or load.
    resident.Set(data::VbePmState, Word(state));
    RestoreIndexRegisters(hardware, resident);
    return pc::vbe::Success;
}

Byte ServiceGetPowerState(const ResidentPart& resident)
{
    return pc::Low(resident.Get(data::VbePmState));
}

} // namespace

void VideoService(const ResidentPart& resident, pc::Registers& registers)
{
    if (registers.AX != pc::VbePmFunction)
        return resident.CallPrevious(data::Video, registers);
    switch (registers.BL()) {
    case pc::VbePmReportCapabilities:
        registers.AX = pc::vbe::Success;
        registers.BX = pc::MakeWord(pc::Low(resident.Get(data::SupportedStates)), InterfaceVersion);
        break;
    case pc::VbePmSetState:
        registers.AX = ServiceSetPowerState(resident, PowerState(registers.BH()));
        break;
    case pc::VbePmGetState:
        registers.AX = pc::vbe::Success;
        registers.SetBH(ServiceGetPowerState(resident));
        break;
    }
}

} // namespace dormivid
