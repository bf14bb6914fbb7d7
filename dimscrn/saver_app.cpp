/*
 * Runs the saver in one of three ways: it reports a missing VBE/PM service, opens the
 * configuration, or dims the display step by step. In the last case Run is given
 * AdvancePowerPhase, which compares the time since phaseStart with the next delay; SetPowerPhase
 * changes the state, the display and phaseStart together.
 */
#include "dimscrn/saver_app.h"

#include "dimscrn/dialogs/config_dialog.h"
#include "dimscrn/dialogs/not_detected_dialog.h"
#include "dimscrn/resources.h"
#include "platform/dos/program.h"

namespace dimscrn {
namespace {

struct Phase {
    PowerState State;
    int Delay; // in minutes, from the start of the phase before
    std::string_view Status;
};

std::optional<Phase> PhaseAfter(PowerState state, const Delays& delays)
{
    if (state == PowerState::Off)
        return std::nullopt;
    if (state == PowerState::Suspend)
        return Phase{PowerState::Off, delays.Off, strings::InOff};
    if (state == PowerState::On && delays.Standby != NoStandby)
        return Phase{PowerState::Standby, delays.Standby, strings::InStandby};
    // Reached from Standby, and from On when standby is switched off. With delays of 5, 10 and 15
    // minutes the phases begin after about 5, 15 and 30 minutes, or 10 and 25 without standby.
    return Phase{PowerState::Suspend, delays.Suspend, strings::InSuspend};
}

bool AskedToConfigure()
{
    const std::vector<std::string>& parameters = dos::Parameters();
    return parameters.size() == 1 && (parameters[0] == "/c" || parameters[0] == "-c");
}

} // namespace

int DPMSSaverApp::RunMode()
{
    const auto supported = QueryPowerCapabilities();
    if (!supported) {
        if (NotDetectedDialog(desktop).Execute() == NotDetectedDialog::Disable)
            DisableScreenSaver(desktop);
        return -1;
    }
    if (AskedToConfigure()) {
        ConfigDialog(desktop, *supported).Execute();
        return 0;
    }
    CreateSaverWindow();
    desktop.Run(*saverWindow, [this] { return AdvancePowerPhase(); });
    // Run may end in a dimmed phase, so the display is switched on here.
    SetPowerPhase(PowerState::On);
    return 0;
}

void DPMSSaverApp::CreateSaverWindow()
{
    delays = ReadDelays();
    saverWindow.emplace(desktop, ReadPasswordProtected() ? ReadPassword() : "",
                        [this] { SetPowerPhase(PowerState::On); });
}

void DPMSSaverApp::SetPowerPhase(PowerState to)
{
    state = to;
    SetDisplayPowerState(to);
    // On clears the start, so the next AdvancePowerPhase shows the first status again and begins a
    // new count.
    phaseStart = to != PowerState::On ? std::optional(host::TheClock().Elapsed()) : std::nullopt;
}

bool DPMSSaverApp::AdvancePowerPhase()
{
    const host::Milliseconds now = host::TheClock().Elapsed();
    if (!phaseStart) {
        saverWindow->ShowStatus(strings::SaverActive);
        phaseStart = now;
    }
    const auto next = PhaseAfter(state, delays);
    // A negative delay holds the saver in its present phase.
    if (next && next->Delay >= 0 && now - *phaseStart > std::chrono::minutes(next->Delay)) {
        SetPowerPhase(next->State);
        saverWindow->ShowStatus(next->Status);
    }
    return true;
}

int WinSaverMain(desktop::Desktop& desktop)
{
    return DPMSSaverApp(desktop).RunMode();
}

} // namespace dimscrn
