// Covers the desktop while a power state is being tried, until the mouse is moved or clicked.
#pragma once

#include "platform/desktop/dialogs/dialog.h"

namespace dimscrn {

class TestStateDialog : public desktop::Dialog {
public:
    explicit TestStateDialog(desktop::Desktop& desktop);

private:
    void SetupWindow() override { CoverDesktop(); }
    void Handle(const desktop::Message& message) override;

    bool ignoreMove = true; // the first comes by itself when the dialog appears under the cursor
};

} // namespace dimscrn
