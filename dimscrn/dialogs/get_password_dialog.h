// Asks for the password. It ends with OK only when the right one was typed.
#pragma once

#include "platform/desktop/dialogs/dialog.h"

namespace dimscrn {

class GetPasswordDialog : public desktop::Dialog {
public:
    GetPasswordDialog(desktop::Desktop& desktop, std::string expected);

private:
    bool CanClose() override { return CheckPassword(); }
    bool CheckPassword();

    std::string expected;
    desktop::Edit& entry;
};

} // namespace dimscrn
