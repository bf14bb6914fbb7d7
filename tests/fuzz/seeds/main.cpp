// fuzz-seeds DIRECTORY: writes a first corpus for each fuzz target into DIRECTORY/<target>, made
// by the program's own writers and the tests' fixtures.
#include "dimscrn/password_scramble.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "somniva/shell/commands/trace_commands.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/layout/layout_file.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/startup/recording_files.h"
#include "tests/fixtures/password_records.h"
#include "tests/fixtures/recording/recording_files.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/workplace.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace somniva;
namespace fs = std::filesystem;

namespace {

// Set once in main, as an absolute path, so that a later change of the current directory cannot
// send the seeds elsewhere.
fs::path output;

// An older seed of the same name is replaced, so the program can run again over one corpus. Binary
// mode keeps CR, LF and Ctrl-Z as they are. The flush comes before the check, because a write
// error may show only when the buffered bytes go out.
void Seed(const std::string& target, const std::string& name, std::string_view bytes)
{
    fs::create_directories(output / target);
    std::ofstream file(output / target / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    fuzz::Require(file.flush().good(), "a seed is written");
}

std::string Bytes(const std::string& dosPath)
{
    const auto bytes = dos::ReadFile(dosPath);
    fuzz::Require(bytes.has_value(), "a file that was written reads");
    return *bytes;
}

// The writers work on files, so each file is written under a bare DOS name, read back through
// Bytes and handed to Seed. The small recording comes first because the scorings are written for
// it.
void RecordingSeeds()
{
    const night::Recording small = {.Signals = {{"A", 5}, {"B", 1}}, .Records = 4};
    fuzz::Require(night::WriteRecording("small.edf", small), "a recording is written");
    Seed("fuzz-edf", "small.edf", Bytes("small.edf"));
    // Three records of 0.5 seconds make 1.5 seconds. The constant 300 lies outside both -10 to 10
    // and -100 to 100, the bounds given with it.
    const night::Recording calibrated = {
        .Signals = {{"EEG", 10, fixtures::Sine(2, 50, 10)},
                    {"Flow", 2, fixtures::Constant(300), "l/min", -10, 10, -100, 100}},
        .Records = 3,
        .RecordSeconds = 0.5};
    fuzz::Require(night::WriteRecording("calibrated.edf", calibrated), "a recording is written");
    Seed("fuzz-edf", "calibrated.edf", Bytes("calibrated.edf"));

    const std::vector<night::Scoring> scorings = {
        {"JONES using SOMNIVA", TStageBlock("W12")},
        {"JONES using SOMNIVA", TApneaBlock{{10, 12, akCentral}, {70000.25, 12.5, akHypopnea}}},
        {"SMITH using SOMNIVA", TLimbMovementBlock{{12.35, 0.5, lkNoArousal}}},
        {"SMITH using SOMNIVA", TAnnotationBlock{{5, "IN BED"}, {50, "OUT OF BED"}}},
        {"SNORE using SOMNIVA", TStageBlock("W24")},
        {"SMITH using SOMNIVA", TMarkedPeriodBlock{{1.5, 30}}}};
    fuzz::Require(night::WriteScorings("night.man", small, scorings), "scorings are written");
    Seed("fuzz-event-file", "night.man", Bytes("night.man"));
    // With a deleted event, which packing takes out.
    auto image = TEventImage::Read("night.man").value();
    // Only the image in memory changes; night.man went into the corpus above as it was written.
    image.Events[1].Head.Type = ekDeleted;
    Seed("fuzz-event-file", "deleted.man", image.Encode());
}

void SettingsSeeds()
{
    Seed("fuzz-ini", "somniva.cfg", fixtures::StandardConfiguration);
    Seed("fuzz-ini", "programs.ini",
         "[tiw]\r\npasswordfile = L:\\APPLIC\\SOMNIVA.PWD\r\n; site-wide\r\n[directories]\r\n"
         "LocalMANdir = L:\\MAN\r\nautodir = L:\\AUTO\r\n[SOMNIVA]\r\ndatabasedir = L:\\DB\r\n");

    // Ten characters of password, ten of name and one of level. TULIP stands twice with different
    // names, since the last record with a password is the one that counts.
    const std::string records = fixtures::Scrambled("TULIP     JANSEN    1") +
                                fixtures::Scrambled("ROSE      EARLIER   2") +
                                fixtures::Scrambled("TULIP     LATER     3");
    Seed("fuzz-password", "stored.pwd", fixtures::PasswordFile(records));
    Seed("fuzz-password", "plain.pwd", "TULIP     JANSEN    1ROSE      EARLIER   2tulip     x");

    std::string password = "Sl33p tight!";
    dimscrn::ScramblePassword(password);
    Seed("fuzz-dimscrn-settings", "control.ini",
         "[Screen Saver.Marquee]\r\nText=Hello\r\n[Screen Saver.DORMIVID DPMS]\r\n"
         "Delay=7 8 100000\r\nPWProtected=1\r\nPassword=" +
             password + "\r\n");
    // Section in small letters, bare LF, blanks round the equals sign, -1 and 0 among the delays,
    // and quotes that hold blanks.
    Seed("fuzz-dimscrn-settings", "quoted.ini",
         "[screen saver.dormivid dpms]\nDelay = -1 0 15\nPassword=\" ab \"\n");
}

void InstallerSeeds()
{
    // A REM line does not count as holding the key, so the line with VIDRIX40 is the one that an
    // installation replaces.
    Seed("fuzz-startup-files", "autoexec.bat",
         "@ECHO OFF\r\nREM C:\\OLD\\VIDRIX.EXE\r\nPATH C:\\DOS;C:\\WINDOWS\r\n"
         "C:\\VIDRIX40\\VIDRIX.EXE\r\nLH C:\\DOS\\DORMIVID.EXE 10 20\r\n\x1A");
    Seed("fuzz-startup-files", "win.ini",
         "[windows]\r\nScreenSaveActive=0\r\nScreenSaveTimeOut=120\r\n\r\n[Desktop]\r\n"
         "Wallpaper=(None)\r\n");
    Seed("fuzz-startup-files", "system.ini",
         "[boot]\nshell=progman.exe\nSCRNSAVE.EXE=(None)\n[386Enh]\n");
}

void TerminalSeeds()
{
    Seed("fuzz-terminal-input", "keys",
         "ab\r\x7F\x15\xC3\xA9\xF0\x9F\x8C\x99\033i\033[D\033OD\033[1~\033[15~\033[Z\033[3;5~");
    // A press (M) and a release (m) at column 12, row 5, then a wheel step, and a paste that
    // begins but does not end.
    Seed("fuzz-terminal-input", "clicks", "\033[<0;12;5M\033[<0;12;5m\033[<64;5;5M\033[200~x");
    // A continuation byte without its lead, a three-byte character cut off after two bytes by an
    // x, and an escape sequence that stops before its final byte.
    Seed("fuzz-terminal-input", "broken", "\x80\xE2\x82x\033\033[");
}

// The layout of a window with every signal of the tests' recording and of the scorings below it.
void LayoutSeed()
{
    fuzz::Workplace();
    auto window =
        OpenSignalWindow(dos::ExpandPath(fixtures::SleepLab::EdfFile), WindowAreaBottom());
    // The list takes over the window, so the address comes from what Insert returns; the local one
    // must not be used after the move.
    SetActiveWindow(&WindowList.Insert(std::move(window)), Redraw::No);
    LayoutWindows(ActiveWindow);
    AddAllFileSignals();
    auto events = OpenSignalWindow(ManFileName, WindowAreaBottom());
    fuzz::Require(events != nullptr, "the scorings open");
    SetActiveWindow(&WindowList.Insert(std::move(events)), Redraw::No);
    LayoutWindows(ActiveWindow);
    fuzz::Require(WriteLayoutFile("NIGHT.PAR"), "the layout is saved");
    Seed("fuzz-layout", "night.par", Bytes("NIGHT.PAR"));
    fuzz::ClearWindows();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: fuzz-seeds DIRECTORY\n", stderr);
        return 2;
    }
    output = fs::absolute(argv[1]);
    LayoutSeed();
    RecordingSeeds();
    SettingsSeeds();
    InstallerSeeds();
    TerminalSeeds();
    return 0;
}
