// The installer as a whole: it asks its questions, installs and quits.
#pragma once

#include "install/settings.h"
#include "platform/textui/application.h"

namespace install {

enum class Outcome { Cancelled, Installed, Failed };

class InstallApp : public textui::Application {
public:
    InstallApp(textui::Display& display, InstallSettings& settings);

    Outcome Result() const { return outcome; }

private:
    void DispatchCommand(int command) override;
    void RunInstall();

    InstallSettings& settings;
    Outcome outcome = Outcome::Cancelled;
};

// Answers the exit code: 1 when the installation failed.
int InstallerMain();

} // namespace install
