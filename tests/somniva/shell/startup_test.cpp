/*
 * Runs the whole program from its command line to its exit and checks what it prints, which files
 * it picks and what it leaves on disk. A test first puts files and settings in place and queues
 * keys and checks, because Run plays that queue while the program works. Visit serves runs that
 * should end normally, RunToExit those that end with an error code, and EXPECT_EXIT those that end
 * the process itself. Config, Recording and ManFileName stay readable after a run, so a test looks
 * at them before it starts the next one.
 */
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/host/process.h"
#include "platform/pc/machine.h"
#include "platform/pc/vbe_bios.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/support/disk.h"
#include "somniva/support/input/events.h"
#include "somniva/support/screen/drawing.h"
#include "somniva/support/settings/site_settings.h"
#include "tests/fixtures/shell/whole_program.h"

#include <gmock/gmock.h>

#include <csignal>
#include <regex>
#include <unistd.h>

namespace somniva {
namespace {

using fixtures::FileBytes;
using fixtures::PutFile;
using fixtures::PutRecording;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class StartUp : public fixtures::WholeProgram {
protected:
    // The answer is what the console showed.
    std::string RunToExit(int exitCode, std::vector<std::string> parameters = {"night", "data"})
    {
        // The capture has to begin before Run and be collected after it, or the text would go to
        // the test's own output.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Run(std::move(parameters)), exitCode);
        return testing::internal::GetCapturedStdout();
    }

    // Queues its two steps before the run: the first copies FoundFiles while the program is still
    // up, the second presses Alt+X to leave it. Steps that a test queued earlier are played before
    // these. An exit code other than 0 fails the test.
    std::string Visit(std::vector<std::string> parameters = {"night", "data"})
    {
        User.Then([this] { found.assign(FoundFiles.begin(), FoundFiles.end()); }).Press(kbAltX);
        return RunToExit(0, std::move(parameters));
    }

    std::vector<std::string> found;
};

TEST_F(StartUp, AWrongCommandLineGetsItsReasonAndTheUsageText)
{
    // Each pair holds the parameters and the reason that must stand on the line above the usage
    // text. The sixth case shows that a directory is looked up even when /report follows it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"night"}, "Wrong number of parameters entered."},
        {{"night.edf", "data"}, "File extensions are not allowed!"},
        {{"night0001", "data"}, "Filename too long (max. 8 characters)"},
        {{"nig*", "data"}, "Invalid character(s) in filename"},
        {{"night", "data", "none"}, "Directory (none) is invalid"},
        {{"night", "none", "/report"}, "Directory (none) is invalid"},
        {{"night", "/REPORT"}, ""},
        {{"night", "data", "data", "/REPORT"}, ""},
    };
    for (const auto& [parameters, reason] : cases) {
        const std::string console = RunToExit(1, parameters);
        EXPECT_THAT(console, HasSubstr("\n" + reason + "\n\nUsage : SOMNIVA filename"));
        EXPECT_THAT(console, EndsWith("Abnormal program abortion.\n"));
    }
    // A well-formed command line that matches no recording ends with 5 instead of 1, and it must
    // not leave a parameter file behind for the name that was tried.
    EXPECT_THAT(RunToExit(5, {"Nap", "data"}), HasSubstr("No Nap EDF or .MAN files available"));
    EXPECT_FALSE(FileExists("NAP.PAR"));
}

TEST_F(StartUp, TheConfigurationHasDefaultsAndYieldsToTheSharedFileAndTheSite)
{
    // A quoted "Esc" in a printer setting stands for the escape character, and the text around it
    // is kept, so "Esc"E"Esc"&l0O becomes \033E\033&l0O. The AUTOPath without a value falls back
    // to AUTO below the MAN directory.
    Configure("Prn1Setting = \"Esc\"E\"Esc\"&l0O\r\nPrn2Setting = plain\r\nAUTOPath =");
    Visit();
    EXPECT_EQ(Config.AUTOPath, "C:\\SOMNIVA\\MAN\\AUTO\\");
    EXPECT_EQ(Config.BMPPath + Config.DataBasePath, "");
    EXPECT_EQ(Config.Printer.NrCopies, 1);
    EXPECT_EQ(Config.Printer.Prn1Setting, "\033E\033&l0O");
    EXPECT_EQ(Config.Printer.Prn2Setting, "plain");

    PutFile("C:\\PROGRAM.CFG",
            fixtures::StandardConfiguration + "NrCopies = 3\r\nAUTOPath = D:\\X");
    // The site's file names a MAN directory but no automatic one. MANPath therefore changes to
    // L:\MAN\, while AUTOPath keeps D:\X from the shared file and does not move below the new
    // MANPath. Paths gain a closing backslash if they lack one.
    PutFile("site/applic/programs.ini", "[directories]\r\nLocalMANdir = L:\\MAN\r\n"
                                        "[tiw]\r\npasswordfile = L:\\SITE.PWD\r\n"
                                        "[somniva]\r\ndatabasedir = L:\\DB\r\n");
    // Maps drive L: to the host directory "site", which makes the file written above appear as
    // L:\APPLIC\PROGRAMS.INI.
    Box.SetEnv("DOS_DRIVE_L", Box.Path("site"));
    EXPECT_THAT(Visit(), Not(HasSubstr("Password file does not exist")));
    EXPECT_EQ(Config.Printer.NrCopies, 3);
    EXPECT_EQ(Config.MANPath, "L:\\MAN\\");
    EXPECT_EQ(Config.AUTOPath, "D:\\X\\");
    EXPECT_EQ(Config.DataBasePath, "L:\\DB\\");
    EXPECT_EQ(PasswordFileName, "L:\\SITE.PWD");
}

// A search of the host's root would take other people's files of the same name, and scoring would
// write there.
TEST_F(StartUp, ADirectoryThatIsNotGivenIsNeverTheHostsRoot)
{
    // This scoring matches the recording but lies beside the sandbox directory, so only a search
    // that starts too high up can find it.
    fixtures::PutScorings(Box.Path("../elsewhere/night.man"), Night, {});
    const std::string here = dos::CurrentDirectory() + "\\";
    // In this regular expression a dot does not match a line end, so only the MANPath line is cut
    // out and the other settings stay.
    const std::string withoutManPath =
        std::regex_replace(fixtures::StandardConfiguration, std::regex("MANPath = .*\r\n"), "");
    // Leaving the key out and giving it only blanks must come to the same: the current directory
    // takes its place, with AUTO below it.
    for (const std::string manPath : {"", "MANPath =  \r\n"}) {
        PutFile("SOMNIVA.CFG", withoutManPath + manPath);
        Visit();
        EXPECT_THAT(found, Each(Not(HasSubstr("elsewhere"))));
        EXPECT_EQ(Config.MANPath, here);
        EXPECT_EQ(Config.AUTOPath, here + "AUTO\\");
    }
    AddWindow();
    // Scores something and leaves, which makes the program write its event file. The check below
    // finds it in the current directory, where the replaced MANPath points.
    StartScoring(kbF5, "7").Type("2").Press(kbAltX);
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(std::filesystem::exists(Box.Path("night.MAN")));

    // An autodir that is present but empty gives the current directory itself, without the AUTO
    // that the default adds. DataBasePath, which this file does not name, gets the same directory.
    PutFile("site/applic/programs.ini", "[directories]\r\nautodir =\r\n");
    Box.SetEnv("DOS_DRIVE_L", Box.Path("site"));
    Visit();
    EXPECT_EQ(Config.AUTOPath, here);
    EXPECT_EQ(Config.DataBasePath, here);

    // Started in the host's root, there is nothing to stand in for it.
    std::filesystem::rename("SOMNIVA.CFG", dos::HostPath("C:\\PROGRAM.CFG").value());
    const auto startInRoot = [this] {
        std::filesystem::current_path("/");
        dos::ResetCurrentDirectory();
        Run({"night", Box.Path("data")});
    };
    // EXPECT_EXIT runs the statement in a child process, so the change of directory does not reach
    // the tests that follow. It compares only the error output, hence the dup2 that sends the
    // console text there.
    EXPECT_EXIT((dup2(STDERR_FILENO, STDOUT_FILENO), startInRoot()), testing::ExitedWithCode(1),
                "Program error: CFG file error. Invalid value for MANPath");
}

TEST_F(StartUp, AnInvalidSettingIsFatal)
{
    // The key in the message has the program's spelling, not that of the file: "GMode" is reported
    // as "Gmode". NrCopies is refused at 0 and at 100, and 40000 is more than a signed 16-bit
    // number holds.
    const std::pair<std::string, std::string> cases[] = {
        {"GDriver = vga", "GDriver"},         {"GMode =", "Gmode"},
        {"NrParFiles = 40000", "NrPARfiles"}, {"PrnPort = LPT1", "PRNport"},
        {"NrCopies = 0", "NrCopies"},         {"NrCopies = 100", "NrCopies"},
    };
    for (const auto& [line, key] : cases) {
        // Writes the standard settings anew, so that the bad line of the previous case cannot be
        // the one reported.
        PutFile("SOMNIVA.CFG", fixtures::StandardConfiguration);
        Configure(line);
        EXPECT_EXIT((dup2(STDERR_FILENO, STDOUT_FILENO), Run()), testing::ExitedWithCode(1),
                    "Program error: CFG file error. Invalid value for " + key);
    }
}

TEST_F(StartUp, ADriverThatTheAdapterLacksGivesWayToTheBestItHas)
{
    Configure("GDriver = 13");
    pc::TheMachine().Device<pc::VbeBios>().DropModesLargerThan(800, 600);
    // Queued ahead of Visit's own steps, so it runs while the graphics mode is on. A width of 800
    // gives 799 as the last column.
    User.Then([] { EXPECT_EQ(GetMaxX(), 799); });
    const std::string console = Visit();
    EXPECT_THAT(console, HasSubstr("Your PC has VESA16 installed."));
    EXPECT_THAT(console, HasSubstr("to use the SVGA256 mode. These are incompatible."));
}

TEST_F(StartUp, TheSearchKeepsThePatientsSoundFilesAndTheirCommonPeriod)
{
    // Each copy differs from Night in one respect that the search must judge: late overlaps it by
    // all but 1800 seconds, nextNight not at all, empty has no records, and stranger belongs to
    // another patient.
    night::Recording late = Night, empty = Night, stranger = Night, nextNight = Night;
    nextNight.Start.AddSeconds(SecondsPerDay);
    late.Start.AddSeconds(1800);
    empty.Records = 0;
    stranger.PatientId = "Somebody else";
    stranger.Records = 10;
    PutRecording("data/v1.parts/j.mann/NIGHT.e02", late);
    PutRecording("data/night.e03", empty);
    PutRecording("data/z/night.e04", nextNight);
    PutRecording("data/z/night.edf", stranger);
    // The contents are valid here and in the next line. The first file is passed over for its
    // extension, the second for lying in a directory whose name starts with a dot.
    PutRecording("data/night.par", Night);
    PutRecording("data/.trash/night.edf", Night);
    PutFile("data/night.txt", "notes");
    // The link leads from data/z back to data, so a search that followed it would go round in
    // circles.
    std::filesystem::create_directory_symlink("..", "data/z/loop");
    fixtures::PutScorings("C:\\SOMNIVA\\MAN\\2023\\night.man", Night, {});
    // Overwrites four bytes in the middle of a valid scoring file without changing its length, so
    // size alone does not give the damage away.
    PutFile("data/night.man",
            FileBytes("C:\\SOMNIVA\\MAN\\2023\\night.man").replace(188, 4, "oops"));

    // The same directory is given as a full path and as .\DATA, and then a directory below it, yet
    // each file may count only once: three files, not more.
    EXPECT_THAT(Visit({"Night", Box.Path("data"), ".\\DATA", "data/v1.parts"}),
                HasSubstr("night.e04: not used, it covers another period\nFound 3 file(s)"));
    EXPECT_THAT(found, ElementsAre(EndsWith("2023\\night.man"), EndsWith("data\\night.edf"),
                                   EndsWith("j.mann\\NIGHT.e02")));
    // The common period runs from the latest start to the earliest end. Night covers 23:00 to
    // 01:00 and late begins at 23:30, which leaves 23:30 to 01:00, or 5400 seconds.
    EXPECT_EQ(Recording.StartTime.GetText(), "07.Mar.2023 23:30:00");
    EXPECT_EQ(Recording.EndTime.GetText(), "08.Mar.2023 01:00:00");
    EXPECT_EQ(Recording.Duration, 5400);
}

TEST_F(StartUp, AFileWithoutAStartOrAPeriodIsNamedWithItsReason)
{
    night::Recording empty = Night;
    empty.Records = 0;
    PutRecording("data/night.edf", empty);
    PutRecording("data/night.e02", Night);
    // Position 168 is where an EDF header holds its start date, in eight characters. The
    // replacement has the same length and the right form, but February has no 31st.
    PutFile("data/night.e02", FileBytes("data/night.e02").replace(168, 8, "31.02.23"));
    const std::string console = RunToExit(5);
    EXPECT_THAT(console, HasSubstr("night.e02: not used, it has no valid start date and time\n"));
    EXPECT_THAT(console, HasSubstr("night.edf: not used, it lasts less than a second\n"));
    EXPECT_THAT(console, HasSubstr("\nUnable to get startdate and/or time from file(s)\n"
                                   "No night EDF or .MAN files available\n"));

    // Now both files have a valid start and only lack records. The remark about start date and
    // time must go, which the two adjoining lines prove.
    PutRecording("data/night.e02", empty);
    EXPECT_THAT(RunToExit(5), HasSubstr("night.edf: not used, it lasts less than a second\n"
                                        "No night EDF or .MAN files available\n"));
}

TEST_F(StartUp, TheEventFileIsInOrBelowItsDirectoryButNeverAnAutomaticAnalysis)
{
    // Nothing here removes the files of earlier cases, so they pile up. In the last case
    // OLD\night.man still exists, and the file directly in the MAN directory has to win over it.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\SOMNIVA\\MAN\\AUTO\\night.man", ManFile},
        {"data/night.man", ManFile},
        {"C:\\SOMNIVA\\MAN\\OLD\\night.man", "C:\\SOMNIVA\\MAN\\OLD\\night.man"},
        {"C:\\SOMNIVA\\MAN\\NIGHT.man", "C:\\SOMNIVA\\MAN\\NIGHT.man"},
    };
    for (const auto& [added, chosen] : cases) {
        fixtures::PutScorings(added, Night, {});
        Visit();
        EXPECT_EQ(ManFileName, chosen);
    }
}

TEST_F(StartUp, TheBackupIsMadeButNeverReplacedByADamagedFile)
{
    const std::string backup = "C:\\SOMNIVA\\BAK\\night.BAK";
    PutScorings({{"JONES", TStageBlock("W1")}});
    const std::string sound = FileBytes(ManFile);
    Visit();
    EXPECT_EQ(FileBytes(backup), sound);

    // Cuts the event file to 400 bytes. A backup made from it now would destroy the last good
    // copy.
    PutFile(ManFile, sound.substr(0, 400));
    EXPECT_THAT(Visit(), HasSubstr("The .MAN file is damaged"));
    EXPECT_EQ(FileBytes(backup), sound);

    // A backup that cannot be written costs only a message, for Visit still demands exit code 0.
    Configure("MANBackup = Q:\\NONE");
    EXPECT_THAT(Visit(), HasSubstr("Unable to make the backup copy Q:\\NONE\\night.BAK\n"));
}

TEST_F(StartUp, ARecordingWithOversizedRecordsEndsTheProgram)
{
    // An EDF header has 256 general bytes, then its fields signal by signal group. With three
    // signals, 216 bytes for each come before the sample counts, so the first count is at 256 +
    // 648 = 904.
    constexpr int FirstSampleCount = 256 + 3 * 216;
    // With two bytes to a sample, 32767 samples make 65534 bytes in each record for this signal
    // alone.
    PutFile(EdfFile, FileBytes(EdfFile).replace(FirstSampleCount, 5, "32767"));
    EXPECT_EXIT(Run({"night", "data"}), testing::ExitedWithCode(1), "");
}

TEST_F(StartUp, TheSearchCanBeInterrupted)
{
    // The request is already pending when the search starts, and it must end the program before
    // "absent" can be reported as not found. The exit code is the usual one for a process ended by
    // a signal: 128 plus its number.
    const auto interrupted = [this] {
        host::RequestEnd();
        Run({"absent", "data"});
    };
    EXPECT_EXIT(interrupted(), testing::ExitedWithCode(128 + SIGTERM), "");
}

} // namespace
} // namespace somniva
