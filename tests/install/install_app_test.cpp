/*
 * Drives the whole installer by keystrokes and judges it by its outcome and the files it leaves.
 * Shell scripts stand in for the programs that it starts, and the extractor's script appends its
 * arguments to "calls", which shows what was unpacked, in which order and to where. The script of
 * keys and expected texts must be complete before Run, which returns only when the application
 * ends.
 */
#include "install/install_app.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "tests/fixtures/sandbox.h"
#include "tests/fixtures/textui/scripted_display.h"

#include <gmock/gmock.h>

namespace install {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;

// Enter takes the button that has the focus and Tab moves to the next one first; Esc before a
// letter is how a terminal sends Alt with that letter.
const std::string Yes = "\r", No = "\t\r", Install = "\033i", Down = "\033[B";

// The members are made before the constructor's body runs, so the script is written inside the
// sandbox. It strips the directories from the second and fourth arguments, which keeps "calls" the
// same wherever the sandbox lies.
class Installer : public testing::Test {
protected:
    // The extractor only notes what it is asked.
    Installer() { PutProgram("package/UNZIP.EXE", "echo \"$1 ${2##*/} $3 ${4##*/}\" >> calls"); }

    static void PutProgram(const std::string& path, const std::string& command)
    {
        PutFile(path, "#!/bin/sh\n" + command + "\n");
        std::filesystem::permissions(*dos::HostPath(path), std::filesystem::perms::owner_all);
    }

    Outcome Run()
    {
        InstallApp application(user, settings);
        application.Run();
        return application.Result();
    }

    void ExpectSuccess() { user.Expect("has been successfully installed.").Send("\r"); }

    fixtures::Sandbox sandbox;
    fixtures::ScriptedDisplay user;
    InstallSettings settings{.Source = dos::ExpandPath("package"), .Windows = "C:\\WINDOWS"};
};

TEST_F(Installer, WithoutADpmsMonitorOnlyTheDriverIsInstalled)
{
    user.Send(No + Install).Expect("You will have to reboot your").Expect("will be activated.");
    ExpectSuccess();
    EXPECT_EQ(Run(), Outcome::Installed);
    EXPECT_EQ(FileBytes("calls"), "-oqq BIN.001 -d VIDRIX51\n-oqq DOC.001 -d VIDRIX51\n"
                                  "-oqq DOS.001 -d VIDRIX51\n");
    // Nothing in the file names the driver, so its line goes to the top.
    EXPECT_EQ(FileBytes("C:\\AUTOEXEC.BAT"), "C:\\VIDRIX51\\VIDRIX.EXE\r\nPATH C:\\WINDOWS\r\n");
    EXPECT_EQ(FileBytes("C:\\WINDOWS\\WIN.INI"), "[windows]\r\n");
    EXPECT_FALSE(dos::FindEntry("C:\\VIDRIX51\\UNZIP.EXE"));
}

TEST_F(Installer, TheWindowsSaverAloneBringsTheDosSaverAndTouchesNoStartUpFile)
{
    user.Send(No + "\033u " + Down + " \033o" + Down + " " + Install).Expect("manually install");
    ExpectSuccess();
    EXPECT_EQ(Run(), Outcome::Installed);
    EXPECT_THAT(FileBytes("calls"), testing::EndsWith("DOC.001 -d VIDRIX51\n"
                                                      "-oqq DOS.002 -d VIDRIX51\n"
                                                      "-oqq WIN.001 -d WINDOWS\n"));
    // The .VBE files are the backups made before an update, so without them no update was begun.
    EXPECT_FALSE(dos::FindEntry("C:\\AUTOEXEC.VBE"));
    EXPECT_FALSE(dos::FindEntry("C:\\WINDOWS\\WIN.VBE"));
}

TEST_F(Installer, WithoutWindowsItsSaverCannotBeChosenAndCancelChangesNothing)
{
    settings.Windows.clear();
    user.Send(Yes).Expect("[ ] DORMIVID for Windows").Expect("[X] DORMIVID for DOS");
    user.Expect("[ ] Update Windows config").Send("\033dother\033u" + Down + " " + Install);
    user.Expect("for Windows needs a Windows").Send("\r\033");
    EXPECT_EQ(Run(), Outcome::Cancelled);
    // "other" was typed as the destination, but cancelling leaves the setting as it was.
    EXPECT_EQ(settings.Destination, "C:\\VIDRIX51");
    EXPECT_THAT(*host::ListDirectory("."), testing::ElementsAre("package"));
}

TEST_F(Installer, ATypedDestinationIsOnlyEverAPath)
{
    // A shell that was given this name would run the touch and create "owned". The name also has
    // blanks, a quote-free semicolon, an accent and more than 80 characters.
    const std::string name = "my $(touch owned); café" + std::string(80, 'x');
    PutProgram(name + "/VXSETUP.EXE", "touch configured; exit 3");
    // The blanks round the path and the slash at its end must not reach the line in AUTOEXEC.BAT.
    user.Send(No + "\033d " + sandbox.Path(name) + "/ " + Install);
    ExpectSuccess();
    EXPECT_EQ(Run(), Outcome::Installed);
    EXPECT_TRUE(dos::FindEntry("configured"));
    EXPECT_FALSE(dos::FindEntry("owned"));
    EXPECT_THAT(FileBytes("C:\\AUTOEXEC.BAT"),
                testing::StartsWith(dos::ExpandPath(name) + "\\VIDRIX.EXE\r\n"));
}

TEST_F(Installer, InstallingIntoThePackageKeepsItsExtractor)
{
    const std::string extractor = FileBytes("package/UNZIP.EXE");
    // The destination differs from the package by name but is the same directory, so comparing the
    // names is not enough to spare the extractor.
    std::filesystem::create_directory_symlink("package", "link");
    user.Send(No + "\033dlink" + Install);
    ExpectSuccess();
    EXPECT_EQ(Run(), Outcome::Installed);
    EXPECT_EQ(FileBytes("package/UNZIP.EXE"), extractor);
}

TEST_F(Installer, AFailedBackupStopsTheUpdateOfAutoexecButNotThatOfWindows)
{
    // A directory where the backup should go makes the copy fail.
    ASSERT_EQ(dos::MakeDirectory("C:\\WINDOWS\\WIN.VBE"), dos::Error::None);
    user.Send(Yes + Install).Expect("Unable to open output file!!").Send("\r");
    ExpectSuccess();
    EXPECT_EQ(Run(), Outcome::Installed);
    EXPECT_THAT(FileBytes("C:\\WINDOWS\\WIN.INI"), testing::HasSubstr("ScreenSaveActive=1"));

    PutFile("C:\\AUTOEXEC.BAT", "mine");
    // The first run left this backup; read-only, it cannot be overwritten by the second.
    std::filesystem::permissions(*dos::HostPath("C:\\AUTOEXEC.VBE"),
                                 std::filesystem::perms::owner_read);
    user.Send(Yes + Install).Expect("Unable to open output file!!").Send("\r");
    EXPECT_EQ(Run(), Outcome::Failed);
    EXPECT_EQ(FileBytes("C:\\AUTOEXEC.BAT"), "mine");
}

} // namespace
} // namespace install
