/*
 * Runs the real installer against a package copied into a sandbox, in a terminal where it needs
 * one, and checks the files, exit codes and screens it leaves. The fixture makes a new sandbox for
 * each test, so no test sees another's installation. A usual run goes through AcceptTheDefaults,
 * then ConfirmSuccess, and then the DOS files are read back and compared as whole texts. Two tests
 * go on to start the installed savers, the DOS one before the Windows one.
 */
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "tests/fixtures/e2e/terminal.h"
#include "tests/fixtures/e2e/virtual_display.h"
#include "tests/fixtures/resident/resident_saver.h"

#include <gmock/gmock.h>

#include <csignal>

namespace {

using namespace fixtures;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Stands on the opening screen, so the tests wait for it as the sign that keys, signals and clicks
// will be received.
const std::string Question = "Do you have a VESA DPMS compliant Monitor?";

class Install : public testing::Test {
protected:
    // The target is relative, so the sandbox member must exist before this body runs. Without a
    // recursive option fs::copy takes the files of the directory but none of its subdirectories.
    Install() { fs::copy(BuildPath("vidrix"), "package"); }

    static void AcceptTheDefaults(const Terminal& terminal)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(terminal.WaitFor(Question));
        terminal.Press({"Enter", "M-i"});
    }

    static void ConfirmSuccess(const Terminal& terminal)
    {
        ASSERT_TRUE(terminal.WaitFor("VIDRIX(tm) has been successfully installed."));
        terminal.Press({"Enter"});
        // Wait comes before IsRestored, because the screen is to be judged after the installer has
        // ended.
        EXPECT_EQ(terminal.Wait(), 0);
        EXPECT_TRUE(terminal.IsRestored());
    }

    // Joins the three files in a fixed order, so that one comparison covers them all and expected
    // texts must follow the same order.
    static std::string StartUpFiles()
    {
        return FileBytes("C:\\AUTOEXEC.BAT") + FileBytes("C:\\WINDOWS\\WIN.INI") +
               FileBytes("C:\\WINDOWS\\SYSTEM.INI");
    }

    Sandbox sandbox;
    // Built from the sandbox, so it has to be declared after it.
    const CommandLine installer{sandbox.Path("package/install")};
};

TEST_F(Install, ASecondRunAddsNoLinesTheSaversRunAndUnderThemItRefuses)
{
    for (int run = 0; run < 2; ++run) {
        // In the first run this is the original text, in the second the text that the first run
        // wrote. The .VBE backups must equal it both times, so a second run replaces the backups
        // too.
        const std::string before = StartUpFiles();
        const Terminal terminal(sandbox, installer);
        AcceptTheDefaults(terminal);
        ConfirmSuccess(terminal);
        EXPECT_EQ(StartUpFiles(), "C:\\VIDRIX51\\VIDRIX.EXE\r\nC:\\VIDRIX51\\DORMIVID.EXE 5 15\r\n"
                                  "PATH C:\\WINDOWS\r\n"
                                  "[windows]\r\nScreenSaveTimeOut=600\r\nScreenSaveActive=1\r\n"
                                  "[boot]\r\nSCRNSAVE.EXE=C:\\WINDOWS\\DORMIVID.SCR\r\n");
        EXPECT_EQ(FileBytes("C:\\AUTOEXEC.VBE") + FileBytes("C:\\WINDOWS\\WIN.VBE") +
                      FileBytes("C:\\WINDOWS\\SYSTEM.VBE"),
                  before);
    }
    EXPECT_TRUE(dos::FindEntry("C:\\VIDRIX51\\DOC\\READ.ME"));

    const VirtualDisplay display(sandbox);
    // The same arguments as in the line added to AUTOEXEC.BAT.
    const ResidentSaver dosSaver({"5", "15"}, *dos::HostPath("C:\\VIDRIX51\\DORMIVID.EXE"));
    ASSERT_EQ(dosSaver.Start().ExitCode, 0);
    EXPECT_TRUE(dosSaver.IsRunning());
    EXPECT_EQ(ResidentPowerState(), 0);

    // It shows its settings only when it finds the service of the DOS saver.
    const ChildProcess windowsSaver({*dos::HostPath("C:\\WINDOWS\\DORMIVID.SCR"), "/c"});
    EXPECT_TRUE(display.WaitForWindow("^DORMIVID DPMS Screen Saver$"));

    // Started without a terminal while both savers are alive. The refusal appears instead of the
    // complaint about a terminal, so it must be decided earlier.
    const Outcome third = RunProgram(installer);
    EXPECT_EQ(third.ExitCode, 1);
    EXPECT_EQ(third.Output, "This program cannot be run in a Windows DOS box\n");
}

TEST_F(Install, TheWindowsSaverAndItsSettingsLiveInTheWindowsDirectoryOnThePath)
{
    // Puts a second Windows directory on the path while C:\WINDOWS keeps its own INI files, so the
    // test can tell which of the two was changed.
    sandbox.SetEnv("DOS_PATH", "C:\\DOS;C:\\WIN31");
    for (const auto& [name, text] :
         {std::pair{"WIN.COM", ""}, {"WIN.INI", "[windows]\r\n"}, {"SYSTEM.INI", "[boot]\r\n"}})
        PutFile(std::string("C:\\WIN31\\") + name, text);
    const auto usualFiles = [] {
        return FileBytes("C:\\WINDOWS\\WIN.INI") + FileBytes("C:\\WINDOWS\\SYSTEM.INI");
    };
    const std::string untouched = usualFiles();
    {
        // The inner block ends this terminal before the display and the savers start.
        const Terminal terminal(sandbox, installer);
        AcceptTheDefaults(terminal);
        ConfirmSuccess(terminal);
    }
    EXPECT_EQ(usualFiles(), untouched);
    EXPECT_FALSE(dos::FindEntry("C:\\WINDOWS\\DORMIVID.SCR"));
    EXPECT_EQ(FileBytes("C:\\WIN31\\WIN.INI") + FileBytes("C:\\WIN31\\SYSTEM.INI"),
              "[windows]\r\nScreenSaveTimeOut=600\r\nScreenSaveActive=1\r\n"
              "[boot]\r\nSCRNSAVE.EXE=C:\\WIN31\\DORMIVID.SCR\r\n");

    const VirtualDisplay display(sandbox);
    const ResidentSaver dosSaver({"5", "15"}, *dos::HostPath("C:\\VIDRIX51\\DORMIVID.EXE"));
    ASSERT_EQ(dosSaver.Start().ExitCode, 0);
    ChildProcess windowsSaver({*dos::HostPath("C:\\WIN31\\DORMIVID.SCR"), "/c"});
    ASSERT_TRUE(display.WaitForWindow("^DORMIVID DPMS Screen Saver$"));
    // Accepting the settings makes the saver write them, which shows where its CONTROL.INI goes.
    display.Press({"Return"});
    EXPECT_EQ(windowsSaver.Wait(), 0);
    EXPECT_THAT(FileBytes("C:\\WIN31\\CONTROL.INI"), HasSubstr("Delay=-1 0 15"));
    EXPECT_FALSE(dos::FindEntry("C:\\WINDOWS\\CONTROL.INI"));
}

TEST_F(Install, AMissingArchiveGivesOneErrorBoxAndLeavesTheStartUpFiles)
{
    fs::remove("package/DOS.002");
    const std::string before = StartUpFiles();
    const Terminal terminal(sandbox, installer);
    AcceptTheDefaults(terminal);
    ASSERT_TRUE(terminal.WaitFor("Unable to unzip DOS.002"));
    // One Enter has to end the program; a second box would keep it waiting.
    terminal.Press({"Enter"});
    EXPECT_EQ(terminal.Wait(), 1);
    EXPECT_TRUE(terminal.IsRestored());
    EXPECT_EQ(StartUpFiles(), before);
}

TEST_F(Install, TheConfigurationUtilityGetsAnOrdinaryTerminal)
{
    // A shell script stands in for the utility. It reads a whole line, so it depends on the
    // terminal's ordinary line editing.
    PutFile("C:\\VIDRIX51\\VXSETUP.EXE",
            "#!/bin/sh\necho Which card?; read card; echo $card >card");
    // The script can be run only with the execute permission.
    fs::permissions(*dos::HostPath("C:\\VIDRIX51\\VXSETUP.EXE"), fs::perms::owner_all);
    const Terminal terminal(sandbox, {"sh", "-c", "echo earlier; package/install"});
    AcceptTheDefaults(terminal);
    ASSERT_TRUE(terminal.WaitFor("Which card?"));
    // BSpace takes back the x: v, x, back to v, then g and a give vga.
    terminal.Press({"v", "x", "BSpace", "g", "a", "Enter"});
    ConfirmSuccess(terminal);
    EXPECT_EQ(FileBytes("card"), "vga\n");
    // The text printed before the installer started must be back on the screen.
    EXPECT_THAT(terminal.Screen(), testing::StartsWith("earlier\n\n"));
}

TEST_F(Install, TheMouseWorksInALargerTerminalAndCancelTouchesNothing)
{
    const Terminal terminal(sandbox, installer, 100, 35);
    ASSERT_TRUE(terminal.WaitFor(Question));
    // Smaller than the 80 x 24 minimum in both directions. Waiting for each text makes sure that
    // the resize has been handled before the next step.
    terminal.Resize(60, 20);
    ASSERT_TRUE(terminal.WaitFor("needs a terminal of at least"));
    terminal.Resize(100, 35);
    ASSERT_TRUE(terminal.WaitFor(Question));

    // 10 and 5 are the margins of an 80 x 25 picture centred in 100 x 35: (100 - 80) / 2 and (35 -
    // 25) / 2. The second numbers count within that picture.
    terminal.Click(10 + 50, 5 + 17); // No
    ASSERT_TRUE(terminal.WaitFor("[ ] DORMIVID for DOS"));
    terminal.Click(10 + 55, 5 + 16); // Cancel
    EXPECT_EQ(terminal.Wait(), 0);
    EXPECT_FALSE(dos::FindEntry("C:\\VIDRIX51"));
}

TEST_F(Install, TheTerminalIsRestoredHoweverItEnds)
{
    for (const int signal : {SIGINT, SIGHUP, SIGABRT}) {
        const Terminal terminal(sandbox, installer);
        ASSERT_TRUE(terminal.WaitFor(Question));
        terminal.Signal(signal);
        // The status a shell gives for a death by signal, such as 130 for SIGINT, which is 2.
        EXPECT_EQ(terminal.Wait(), 128 + signal);
        EXPECT_TRUE(terminal.IsRestored()) << signal;
    }
}

TEST_F(Install, ATerminalThatIsAbsentOrTooSmallIsNamed)
{
    const Outcome outcome = RunProgram(installer);
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(outcome.Output, "");
    EXPECT_THAT(outcome.Errors, HasSubstr("needs a terminal"));

    // One column short with enough rows, so the width alone is the cause.
    const Terminal narrow(sandbox, installer, 79, 25);
    EXPECT_EQ(narrow.Wait(), 1);
    EXPECT_TRUE(narrow.WaitFor("at least 80 x 24"));
}

} // namespace
