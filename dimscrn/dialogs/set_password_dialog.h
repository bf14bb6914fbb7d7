// Changes the password, which is stored at once, whatever becomes of the configuration dialog.
#pragma once

#include "platform/desktop/dialogs/dialog.h"

namespace dimscrn {

class SetPasswordDialog : public desktop::Dialog {
public:
    explicit SetPasswordDialog(desktop::Desktop& desktop);

private:
    void SetupWindow() override;
    bool CanClose() override { return ValidateEntries(); }
    bool Commit() override { return StorePassword(); }

    bool ValidateEntries();
    bool StorePassword();
    bool Refuse(std::string_view message, desktop::Edit& culprit);

    desktop::Edit &oldEntry, &newEntry, &retypeEntry;
    std::string current;
};

} // namespace dimscrn
