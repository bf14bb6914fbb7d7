// The screen saver's dialog templates, the ids of their controls, and its string table.
#pragma once

#include "platform/desktop/dialogs/dialog_template.h"

#include <string_view>

namespace dimscrn {

inline constexpr std::string_view SaverName = "ScreenSaver.DORMIVID DPMS";

namespace strings {
// The first four are status lines that the saver shows as its phases go by. The caption serves
// both password dialogs, also when the two new entries differ.
inline constexpr std::string_view
    SaverActive = "DORMIVID DPMS saver active ... shutting down video monitor soon",
    InStandby = "In STANDBY Mode", InSuspend = "In SUSPEND Mode", InOff = "In OFF Mode",
    InvalidPasswordCaption = "Invalid Password",
    InvalidPassword = "The password you provided is invalid!",
    PasswordsDiffer = "Verify password was not the same as new password. Please try again.";
} // namespace strings

// Ids count within one dialog.
namespace config_id {
// Numbers may recur between dialogs: 103 is Help here and Label in prompt_id, and 108 is Retype in
// change_id but an icon in the other two.
inline constexpr int StandbyDelay = 100, SuspendDelay = 101, OffDelay = 102, Help = 103,
                     SetPassword = 104, Protected = 105, Icon = 108, EnableStandby = 111,
                     TestSuspend = 112, TestOff = 113, TestStandby = 114;
}
namespace prompt_id {
inline constexpr int Label = 103, Icon = 108, Password = 109;
}
namespace change_id {
inline constexpr int NewLabel = 101, RetypeLabel = 102, Old = 106, New = 107, Retype = 108,
                     OldLabel = 110;
}

// The templates are returned by value, so a caller may change its own without touching later
// dialogs.
desktop::DialogTemplate ConfigTemplate();
desktop::DialogTemplate GetPasswordTemplate();
desktop::DialogTemplate SetPasswordTemplate();
desktop::DialogTemplate TestStateTemplate();
desktop::DialogTemplate NotDetectedTemplate();

} // namespace dimscrn
