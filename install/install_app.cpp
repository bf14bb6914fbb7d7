/*
 * Runs the installer as a chain of posted commands: ask, then install or quit, then quit.
 * InstallerMain and the application share one settings object, so the directory the user chose is
 * known after Run. The outcome stays Cancelled unless the installation runs, and decides the exit
 * code.
 */
#include "install/install_app.h"

#include "install/dialogs.h"
#include "install/file_steps.h"
#include "install/sequence.h"
#include "install/surroundings.h"
#include "install/views.h"
#include "platform/dos/program.h"
#include "platform/dos/windows_directory.h"
#include "platform/textui/terminal_display.h"
#include "release/release_info.h"

namespace install {
namespace {

constexpr int cmAskOptions = 100, cmRunInstall = 101;

} // namespace

InstallApp::InstallApp(textui::Display& screen, InstallSettings& choices)
    : Application(screen, std::string(release::ReleaseNotice())), settings(choices)
{
    // Posted here, the command waits until Run handles it.
    PostCommand(cmAskOptions);
}

void InstallApp::DispatchCommand(int command)
{
    if (command == cmAskOptions) {
        PostCommand(AskInstallOptions(settings) ? cmRunInstall : textui::cmQuit);
    } else if (command == cmRunInstall) {
        RunInstall();
        PostCommand(textui::cmQuit);
    }
}

void InstallApp::RunInstall()
{
    textui::Dialog window({0, 2, 80, 22}, "Installing " + ProductTitle());
    window.Insert<TitledBox>({1, 1, 78, 19}, "Progress");
    ProgressLog& log = window.Insert<ProgressLog>({2, 2, 77, 18});
    ShowDuring(window, [&] {
        outcome = InstallPackage(log, settings) ? Outcome::Installed : Outcome::Failed;
    });
}

int InstallerMain()
{
    // This comes before the display is set up, because a refusal writes a plain line to the
    // console and ends the program.
    RefuseWindowsDosBox();
    InstallSettings settings{.Source = DirectoryOfPath(dos::ProgramPath()),
                             .Windows = dos::FindWindowsDir()};
    textui::TerminalDisplay display;
    InstallApp application(display, settings);
    application.Run();
    // A failed installation also ends in the destination directory; a cancelled one stays where it
    // was.
    if (application.Result() != Outcome::Cancelled)
        ChangeToDirectory(settings.Destination);
    return application.Result() == Outcome::Failed ? 1 : 0;
}

} // namespace install
