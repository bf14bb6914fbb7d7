// The black window over the whole desktop. Any key or mouse action closes it, through the password
// prompt when there is a password.
#pragma once

#include "platform/desktop/desktop.h"

namespace dimscrn {

class DPMSSaverWindow : public desktop::Window {
public:
    // An empty password is none. `switchOn` makes the display ready for the prompt.
    DPMSSaverWindow(desktop::Desktop& desktop, std::string password,
                    std::function<void()> switchOn);

    void ShowStatus(std::string_view text);
    const std::string& Status() const { return status; }

private:
    void SetupWindow() override { CoverScreen(); }
    void Paint(const desktop::Painter& painter) const override;
    void Handle(const desktop::Message& message) override;
    bool HidesCursor() const override { return true; }

    void CoverScreen();
    void RememberCursor();
    void Wake();

    std::string password;
    std::function<void()> switchOn;
    std::string status;
    desktop::Point cursor;
};

} // namespace dimscrn
