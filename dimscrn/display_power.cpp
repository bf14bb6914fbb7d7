/*
 * Packs both power requests into AX and BX and sends them through the video interrupt.
 */
#include "dimscrn/display_power.h"

#include "dimscrn/real_mode_call.h"
#include "platform/pc/vbe_bios.h"

namespace dimscrn {

std::optional<PowerStateMask> QueryPowerCapabilities()
{
    const RealModeRegs call{.AX = pc::VbePmFunction, .BX = pc::VbePmReportCapabilities};
    RealModeRegs answer;
    SegmentRegs segments;
    if (CallRealModeInterruptSeg(pc::VideoServices, call, answer, segments) != pc::vbe::Success)
        return std::nullopt;
    // The high byte of BX holds the supported states as bits.
    return pc::High(answer.BX);
}

void SetDisplayPowerState(PowerState state)
{
    // The state goes in the high byte and the subfunction in the low one: suspend, 2, with set, 1,
    // gives 0x0201.
    const pc::Word request = pc::MakeWord(static_cast<pc::Byte>(state), pc::VbePmSetState);
    RealModeRegs answer;
    CallRealModeInterrupt(pc::VideoServices, {.AX = pc::VbePmFunction, .BX = request}, answer);
}

} // namespace dimscrn
