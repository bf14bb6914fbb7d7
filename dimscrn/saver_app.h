// The application: it chooses between configuring and saving, and takes the display through the
// power states while the blanking window is up.
#pragma once

#include "dimscrn/display_power.h"
#include "dimscrn/saver_window.h"
#include "dimscrn/settings.h"

namespace dimscrn {

class DPMSSaverApp {
public:
    explicit DPMSSaverApp(desktop::Desktop& desktop) : desktop(desktop) {}

    // The answer is the exit code: 0, or -1 without a VBE/PM service.
    int RunMode();

private:
    void CreateSaverWindow();
    void SetPowerPhase(PowerState to);
    bool AdvancePowerPhase();

    desktop::Desktop& desktop;
    std::optional<DPMSSaverWindow> saverWindow;
    Delays delays;
    PowerState state = PowerState::On;
    std::optional<host::Milliseconds> phaseStart;
};

int WinSaverMain(desktop::Desktop& desktop);

} // namespace dimscrn
