/*
 * Finds the function that belongs to a command number and runs it between some common steps.
 * Before it, the column marks of the active window are taken away, except for a few commands that
 * keep them. After it, the cursor and the states of the commands are brought up to date, because
 * the function may have changed nearly everything they depend on. A number missing from the table
 * still passes through the common steps. A new command needs a row in the table and, if the marks
 * should outlive it, a place in KeepsColumnMarks.
 */
#include "somniva/shell/dispatcher.h"

#include "somniva/shell/commands/box_placements.h"
#include "somniva/shell/commands/change_resolution.h"
#include "somniva/shell/commands/file_dialogs.h"
#include "somniva/shell/commands/mains_notch.h"
#include "somniva/shell/commands/trace_commands.h"
#include "somniva/shell/commands/trace_display_commands.h"
#include "somniva/shell/commands/trace_placement.h"
#include "somniva/shell/commands/window_commands.h"
#include "somniva/shell/main_menu.h"
#include "somniva/shell/output_commands.h"
#include "somniva/shell/scoring/scoring_commands.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/console_texts.h"
#include "somniva/shell/timing/mouse_timing.h"
#include "somniva/shell/timing/paging.h"
#include "somniva/shell/timing/sync_dialog.h"
#include "somniva/shell/timing/type_timing.h"

#include <algorithm>

namespace somniva {
namespace {

struct TCommandHandler {
    TMenuCommand Command;
    // A plain function pointer without arguments. A lambda fits as long as it captures nothing, so
    // a direction or mode has to be written inside it.
    void (*Run)();
};

// Makes a row out of the command alone. As a template argument, Command can be used in the lambda
// without a capture: Paging<cmPageBack> holds cmPageBack and a function that calls
// TimingCommand(cmPageBack).
template <TMenuCommand Command>
constexpr TCommandHandler Paging{Command, [] { TimingCommand(Command); }};

// The groups are for the reader; the search goes from top to bottom and takes the first match. A
// second row for the same command would therefore not be reached.
constexpr TCommandHandler Handlers[] = {
    // Layout: the screen and its windows
    {cmChangeResolution, ChangeResolution},
    {cmBorrowLayout, ReadLayoutDialog},
    {cmSaveLayoutAs, SaveLayoutDialog},
    {cmSelectWindowUp, [] { SelectWindow(Direction::Up); }},
    {cmSelectWindowDown, [] { SelectWindow(Direction::Down); }},
    {cmSwapWindowUp, [] { SwapWindow(Direction::Up); }},
    {cmSwapWindowDown, [] { SwapWindow(Direction::Down); }},
    {cmAddWindow, AddNewWindow},
    {cmDeleteWindow, DeleteActiveWindow},
    {cmWindowBaseSize, WindowBaseSize},
    {cmChangeSignalLabels, ChangeSignalLabels},
    {cmToggleFfts, ToggleFfts},
    {cmToggleFilters, ToggleFilters},
    {cmToggleXYIndicator, ToggleXYIndicator},
    {cmSetMargins, SetMargins},

    // Layout: the active signal
    {cmSelectSignalUp, [] { SelectSignal(Direction::Up); }},
    {cmSelectSignalDown, [] { SelectSignal(Direction::Down); }},
    {cmSwapSignalUp, [] { SwapSignal(Direction::Up); }},
    {cmSwapSignalDown, [] { SwapSignal(Direction::Down); }},
    {cmAddSignal, AddNewSignal},
    {cmAddAllSignals, AddAllFileSignals},
    {cmDeleteSignal, DeleteActiveSignal},
    {cmModifySignal, ModifyActiveSignal},
    {cmNotch50Hz, ToggleNotch50Hz},
    {cmSignalBaseSize, SignalBaseSize},
    {cmMarkerSize, ChangeMarkerSize},
    {cmLabelTypes, LabelTypes},
    {cmCalibBaseSize, CalibBaseSize},
    {cmTypeCalibMinMax, TypeCalibMinMax},
    {cmToggleFft, ToggleFft},
    {cmFftBaseSize, FftBaseSize},

    // Timing
    Paging<cmPageBack>,
    Paging<cmPageForward>,
    Paging<cmFirstPage>,
    Paging<cmLastPage>,
    Paging<cmTenPagesBack>,
    Paging<cmTenPagesForward>,
    Paging<cmPageHalve>,
    Paging<cmPageDouble>,
    Paging<cmPageDivTen>,
    Paging<cmPageMulTen>,
    Paging<cmPageMinute>,
    Paging<cmPageSecond>,
    Paging<cmPageDay>,
    Paging<cmWholeRecording>,
    {cmNextEvent, [] { GotoScoredEvent(TSearch::Next); }},
    {cmPrevEvent, [] { GotoScoredEvent(TSearch::Previous); }},
    {cmMouseTiming, MouseTiming},
    {cmSynchWindows, SynchWindows},
    {cmTypeTiming, TypeTiming},

    // Analysis
    {cmEndAnalysis, [] { SetScoringMode(ekNone); }},
    {cmScoreStages, [] { SetScoringMode(ekStages); }},
    {cmScoreApneas, [] { SetScoringMode(ekApneas); }},
    {cmScoreMyoclonias, [] { SetScoringMode(ekLimbMovements); }},
    {cmScoreAnnotations, [] { SetScoringMode(ekAnnotations); }},
    {cmMarkPeriods, [] { SetScoringMode(ekMarkedPeriods); }},
    {cmRemoveEvents, RemoveEvents},
    {cmAutoAnalysis, GetAutomaticAnalysis},

    // Other
    {cmAbout, ShowAbout},
    {cmPrintScreen, PrintScreen},
    {cmCreateReport, CreateReport},
    {cmShowReport, ShowReport},
    {cmScreenToBmp, SaveScreenBmpDialog},
    {cmExportThresholdStats, ExportThresholdStats},
    {cmExportScreenEdf, ExportScreenAsEdf},
};

// Selecting another signal may keep the marks, because SetActiveTrace hides and shows the mark
// shares of both traces itself. For a saved picture they stay in view.
bool KeepsColumnMarks(std::uint16_t command)
{
    return command == cmSelectSignalUp || command == cmSelectSignalDown || command == cmScreenToBmp;
}

} // namespace

// The active window may be null, before the handler as well as after it.
void DispatchCommand(std::uint16_t command)
{
    // Done before the handler runs, since that may close the window or delete a trace the marks
    // belong to. The shares are hidden first, while the marks still exist.
    if (ActiveWindow && !KeepsColumnMarks(command)) {
        ActiveWindow->HideMarkShares();
        ActiveWindow->FreeTraceMarks();
    }
    // Keeps the cursor out of the saved picture. The event loop shows it again at a later event
    // that is no command, once the menu is closed.
    if (ActiveWindow && command == cmScreenToBmp)
        ActiveWindow->HideCursor();

    // Without a match the result is the end of the table, and nothing is run. The window is looked
    // at afresh afterwards, because a handler can open the first one or close the last.
    const auto* handler = std::ranges::find(Handlers, command, &TCommandHandler::Command);
    if (handler != std::end(Handlers))
        handler->Run();

    // The cursor's size follows the page and the active trace, which most commands change.
    if (ActiveWindow)
        UpdateCursorMode(*ActiveWindow);
    // Comes last and without a condition, so that the states fit what the handler has left behind,
    // even when no window remains.
    UpdateCommandStates();
}

} // namespace somniva
