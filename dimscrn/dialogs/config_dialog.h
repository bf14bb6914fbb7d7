// Where the user sets the delays and the password protection, and tries the power states.
#pragma once

#include "dimscrn/display_power.h"
#include "platform/desktop/dialogs/dialog.h"

namespace dimscrn {

class ConfigDialog : public desktop::Dialog {
public:
    ConfigDialog(desktop::Desktop& desktop, PowerStateMask supported);

private:
    void SetupWindow() override { LoadSettings(); }
    bool Commit() override { return SaveSettings(); }
    void Command(int id) override;

    void LoadSettings();
    bool SaveSettings();
    void TestState(PowerState state);
    void FollowProtectedBox();
    // `minutes` is shown when the box is checked.
    void FollowStandbyBox(int minutes);

    PowerStateMask supported;
    desktop::Edit &standbyEdit, &suspendEdit, &offEdit;
    desktop::CheckBox &standbyBox, &protectedBox;
};

} // namespace dimscrn
