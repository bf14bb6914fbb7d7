#include "dimscrn/display_power.h"

#include "dimscrn/real_mode_call.h"
#include "platform/pc/vbe_bios.h"

namespace dimscrn {
namespace {

constexpr pc::Word VbePm = 0x4F10;
constexpr pc::Byte VbePmReportCapabilities = 0x00, VbePmSetState = 0x01;

} // namespace

std::optional<PowerStateMask> QueryPowerCapabilities()
{
    const RealModeRegs call{.AX = VbePm, .BX = VbePmReportCapabilities};
    RealModeRegs answer;
    SegmentRegs segments;
    if (CallRealModeInterruptSeg(pc::VideoServices, call, answer, segments) != pc::vbe::Success)
        return std::nullopt;
    return PowerStateMask{pc::High(answer.BX)};
}

void SetDisplayPowerState(PowerState state)
{
    const pc::Word request = pc::MakeWord(static_cast<pc::Byte>(state), VbePmSetState);
    RealModeRegs answer;
    CallRealModeInterrupt(pc::VideoServices, {.AX = VbePm, .BX = request}, answer);
}

} // namespace dimscrn
