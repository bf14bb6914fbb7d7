// Tells the user that no VBE/PM service answers, and offers to switch the screen saver off.
#pragma once

#include "dimscrn/dialogs/center_window.h"
#include "dimscrn/resources.h"
#include "platform/desktop/dialogs/dialog.h"

namespace dimscrn {

class NotDetectedDialog : public desktop::Dialog {
public:
    // The answers. Esc is Disable.
    static constexpr int Continue = desktop::IdOk, Disable = desktop::IdCancel;

    explicit NotDetectedDialog(desktop::Desktop& desktop) : Dialog(desktop, NotDetectedTemplate())
    {
    }

private:
    void SetupWindow() override { CenterWindow(*this); }
    // Whoever only closes the window has not asked for a change.
    void Dismiss() override { Command(Continue); }
};

} // namespace dimscrn
