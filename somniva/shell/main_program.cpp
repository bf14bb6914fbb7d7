/*
 * Takes a run through its stages: units and configuration, command line, search for the recording,
 * graphics screen, then a report or the event loop, and at last the saving of layout and scoring.
 * A stage that fails before the graphics screen returns its exit code at once, with nothing to
 * save. From then on every normal way out leads through ShutDown, also when the program is ended
 * from within the event loop.
 */
#include "somniva/shell/main_program.h"

#include "platform/dos/code_page.h"
#include "platform/dos/program.h"
#include "somniva/report/report_commands.h"
#include "somniva/shell/application.h"
#include "somniva/shell/event_loop.h"
#include "somniva/shell/layout/layout_file.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/main_menu.h"
#include "somniva/shell/report_run.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/shell/startup/configuration.h"
#include "somniva/shell/startup/console_texts.h"
#include "somniva/shell/startup/graphics_setup.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/support_units.h"
#include "somniva/support/texts.h"

namespace somniva {
namespace {

enum TExitCode { Success = 0, Failure = 1, NoRecording = 5 };

bool FindRecording()
{
    Output.WriteLine("Searching for files.....  ");
    if (!SearchFiles()) {
        Output.WriteLine("No " + dos::FromUtf8(RecordingName()) + " EDF or .MAN files available");
        return false;
    }
    Output.WriteLine("Found " + IntToStr(FoundFiles.Count()) + " file(s)");
    Output.WriteLine();
    ScrTextColor(graphics::White);
    WaitForConfirm((Spaces(15) + "NOW ").append(ConfirmPrompt));
    ScrTextColor(graphics::LightGray);

    FindManFile();
    if (!ReportMode())
        BackUpManFile();
    return true;
}

void StartScreen()
{
    SetGraphicsMode(Config.GMode);
    EnableSoftCursor();
    DrawScreenTitleBar();
    DrawScreenTimeBar();
}

TExitCode ShutDown()
{
    // The layout is made from the open windows, so it is written before DoneApplication. A failure
    // is only noted, so that the scoring is still saved; in report mode the layout counts as saved
    // without being written.
    const bool layoutSaved = ReportMode() || WriteLayoutFile(ParFileName());
    const bool scoringSaved = DoneApplication();
    if (!layoutSaved)
        Output.WriteLine("Unable to save the layout in " + dos::FromUtf8(ParFileName()));
    KeepNewestFiles(dos::CurrentDirectory(), ".PAR", Config.NrPARFiles, IsLayoutFile);
    return layoutSaved && scoringSaved ? Success : Failure;
}

void RunInteractively()
{
    // Ending the program inside the event loop must save the work too. The handler is removed
    // after the loop, because MainProgram then calls ShutDown itself and it would otherwise run
    // twice.
    dos::SetEndHandler([] { dos::Halt(ShutDown()); });
    input::SetCloseQuery(MayCloseEventWindow);
    // Report mode comes here when the recording was not scored, and then starts without the stored
    // layout.
    if (!ReportMode())
        ReadLayoutFile(ParFileName());
    UpdateCommandStates();
    RunEventLoop();
    input::SetCloseQuery(nullptr);
    dos::SetEndHandler(nullptr);
}

} // namespace

int MainProgram()
{
    InitSupportUnits();
    InitReportUnits();
    if (!InitApplication())
        return Failure;
    Config = ReadConfiguration();

    ClearConsole();
    ShowBanner();
    Output.WriteLine();
    if (!CheckCommandLine()) {
        ShowUsage();
        return Failure;
    }
    if (!FindRecording())
        return NoRecording;

    StartScreen();
    // Empty means an interactive run. NotScored leads on to the event loop, so the user can still
    // score.
    const auto report = ReportMode() ? std::optional(RunReport()) : std::nullopt;
    if (!report || report == TReportOutcome::NotScored)
        RunInteractively();
    const TExitCode code = ShutDown();
    // A failed report outweighs a successful shut-down, which has nevertheless been carried out.
    return report == TReportOutcome::Failed ? Failure : code;
}

} // namespace somniva
