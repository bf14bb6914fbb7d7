/*
 * Builds the tree of menus and decides which commands are open to the user. Each menu is put
 * together by its own function from items and nested menus, and BuildMenuBar joins the four
 * titles. Items and submenus alike carry a command number, by which UpdateCommandStates finds them
 * again to switch them off. It starts from a fully enabled tree each time, so no state is carried
 * over from the command before.
 */
#include "somniva/shell/main_menu.h"

#include "somniva/shell/scoring/scoring_mode.h"

namespace somniva {

std::unique_ptr<TPullMenuBar> MainMenuBar;

namespace {

// The key named in `text` is only for show and is not derived from `hotKey`, so both must be
// changed together. Without a `hotKey` the item gets 0, as with "Delete active signal".
TPullMenuItem Item(std::string text, TMenuCommand command, std::uint16_t hotKey = 0)
{
    return NewPullItem(std::move(text), hotKey, command);
}

// The submenu gets a number like any command, which lets DisableCommandList switch off a whole
// branch such as cmMenuSignal by one entry. It has no hot key.
TPullMenuItem Menu(std::string text, TMenuCommand number, std::vector<TPullMenuItem> items)
{
    return NewPullSubMenu(std::move(text), 0, number, std::move(items));
}

// The characters 18h to 1Bh are the arrows up, down, right and left.
// clang-format off
TPullMenuItem WindowMenu()
{
    return Menu("Change/Add active window", cmMenuWindow, {
        Menu("Select/swap window", cmMenuSelectWindow, {
            Item("Select window up      PgUp", cmSelectWindowUp, kbPgUp),
            Item("Select window down    PgDn", cmSelectWindowDown, kbPgDn),
            Item("Swap window up   Ctrl-PgUp", cmSwapWindowUp, kbCtrlPgUp),
            Item("Swap window down Ctrl-PgDn", cmSwapWindowDown, kbCtrlPgDn),
        }),
        Item("Add a new window",           cmAddWindow, kbAltA),
        Item("Delete active window",       cmDeleteWindow, kbCtrlDel),
        Item("Change base/size    Alt-F9", cmWindowBaseSize, kbAltF9),
        Item("Change signallabels",        cmChangeSignalLabels),
        Item("Toggle FFTs            Ins", cmToggleFfts, kbIns),
        Item("Toggle Filters         Del", cmToggleFilters, kbDel),
        Item("Toggle X-Y indicator   F10", cmToggleXYIndicator, kbF10),
        Item("Set Left/right margins",     cmSetMargins),
    });
}

// The arrows stand at the very end of their texts. A hexadecimal escape takes in every hexadecimal
// digit that follows, so a letter from A to F or a digit directly behind one would change the
// character.
TPullMenuItem SignalMenu()
{
    return Menu("Change/Add active signal", cmMenuSignal, {
        Menu("Select/swap signal", cmMenuSelectSignal, {
            Item("Select signal up       \x18", cmSelectSignalUp, kbUp),
            Item("Select signal down     \x19", cmSelectSignalDown, kbDown),
            Item("Swap signal up    Ctrl-\x18", cmSwapSignalUp, kbCtrlUp),
            Item("Swap signal down  Ctrl-\x19", cmSwapSignalDown, kbCtrlDown),
        }),
        Item("Add a new signal      Gray +", cmAddSignal, kbGrayPlus),
        Item("Add all file signals",         cmAddAllSignals),
        Item("Delete active signal",         cmDeleteSignal),
        Item("Modify active signal",         cmModifySignal),
        Item("50Hz notch act signal  Alt-N", cmNotch50Hz, kbAltN),
        Item("Change base/size          F9", cmSignalBaseSize, kbF9),
        Item("Change marker size",           cmMarkerSize),
        Item("Export threshold stats Alt-T", cmExportThresholdStats, kbAltT),
        Menu("Change calibration+label", cmMenuCalibration, {
            Item("Label types",               cmLabelTypes),
            Item("Calib base/size  Shift-F9", cmCalibBaseSize, kbShiftF9),
            Item("Type calib min/max",        cmTypeCalibMinMax),
        }),
        Menu("Change FFT layout", cmMenuFft, {
            Item("Toggle FFT",            cmToggleFft),
            Item("FFT base/size Ctrl-F9", cmFftBaseSize, kbCtrlF9),
        }),
    });
}

// The window and signal menus are branches of their own in here, so the signal menu can be
// switched off while a window can still be added.
TPullMenuItem LayoutMenu()
{
    return Menu("Layout", cmMenuLayout, {
        Menu("Modify whole screen", cmMenuScreen, {
            Item("Change screen resolution", cmChangeResolution),
        }),
        WindowMenu(),
        SignalMenu(),
        Item("Borrow another layout", cmBorrowLayout),
        Item("Save layout as...",     cmSaveLayoutAs),
    });
}

TPullMenuItem TimingMenu()
{
    return Menu("Timing", cmMenuTiming, {
        Menu("Goto other page", cmMenuGotoPage, {
            Item("One page backward       \x1B", cmPageBack, kbLeft),
            Item("One page forward        \x1A", cmPageForward, kbRight),
            Item("Firstpage in file  Ctrl-\x1B", cmFirstPage, kbCtrlLeft),
            Item("Last page in file  Ctrl-\x1A", cmLastPage, kbCtrlRight),
            Item("10 pages back       Alt-\x1B", cmTenPagesBack, kbAltLeft),
            Item("10 pages forward    Alt-\x1A", cmTenPagesForward, kbAltRight),
        }),
        Menu("Change page duration", cmMenuPageDuration, {
            Item("page duration / 2      F3", cmPageHalve, kbF3),
            Item("page duration x 2      F4", cmPageDouble, kbF4),
            Item("duration / 10    Shift-F3", cmPageDivTen, kbShiftF3),
            Item("duration x 10    Shift-F4", cmPageMulTen, kbShiftF4),
            Item("1 minute          Ctrl-F3", cmPageMinute, kbCtrlF3),
            Item("1 second           Alt-F3", cmPageSecond, kbAltF3),
            Item("1 day              Alt-F4", cmPageDay, kbAltF4),
        }),
        Menu("Goto next/prev event", cmMenuGotoEvent, {
            Item("Next event       End", cmNextEvent, kbEnd),
            Item("Previous event  Home", cmPrevEvent, kbHome),
        }),
        Item("Mouse timing        Alt-F10", cmMouseTiming, kbAltF10),
        Item("Whole recording  Alt-BckSpc", cmWholeRecording, kbAltBack),
        Item("Synch windows     Shift-F10", cmSynchWindows, kbShiftF10),
        Item("Type timing        Ctrl-F10", cmTypeTiming, kbCtrlF10),
    });
}

TPullMenuItem AnalysisMenu()
{
    return Menu("Analysis", cmMenuAnalysis, {
        Item("End analysis",            cmEndAnalysis),
        Item("Sleep by 30s epochs  F5", cmScoreStages, kbF5),
        Item("Apneas > 10s         F6", cmScoreApneas, kbF6),
        Item("Myoclonias           F7", cmScoreMyoclonias, kbF7),
        Item("Annotations          F8", cmScoreAnnotations, kbF8),
        Item("Mark periods     alt-F5", cmMarkPeriods, kbAltF5),
        Item("Remove events",           cmRemoveEvents),
        Item("Get automatic analysis",  cmAutoAnalysis),
    });
}

TPullMenuItem OtherMenu()
{
    return Menu("Other", cmMenuOther, {
        Item("About",                    cmAbout),
        Item("Print screen       Alt-P", cmPrintScreen, kbAltP),
        Item("Create report      Alt-R", cmCreateReport, kbAltR),
        Item("Screendump to .BMP Alt-B", cmScreenToBmp, kbAltB),
        Item("Show report        Alt-S", cmShowReport, kbAltS),
        Item("End program        Alt-X", cmEndProgram, kbAltX),
    });
}
// clang-format on

void DisableCommandList(std::initializer_list<TMenuCommand> commands)
{
    // A command that is not in the tree is passed over, and one that several conditions name is
    // simply disabled again. The menu bar itself must exist, which UpdateCommandStates has
    // checked.
    for (const TMenuCommand command : commands) {
        if (TPullMenuItem* item = MainMenuBar->FindCommand(command))
            MainMenuBar->SetItemEnabled(*item, false);
    }
}

} // namespace

// The caller becomes the owner; MainMenuBar is not set here. LayoutMenu comes first and is thus
// the title at which UpdateCommandStates starts enabling.
std::unique_ptr<TPullMenuBar> BuildMenuBar()
{
    return NewPullMenuBar({LayoutMenu(), TimingMenu(), AnalysisMenu(), OtherMenu()});
}

// Every condition only takes commands away, so the conditions may overlap and stand in any order
// between the enabling and RepairPath. With one EDF window of one trace and no scoring mode, for
// example, selecting, sizing and synchronising windows, selecting signals, the event and report
// commands, cmEndAnalysis, cmRemoveEvents and cmAutoAnalysis are off, while the scoring modes can
// still be chosen.
void UpdateCommandStates()
{
    // Commands may run while there is no menu bar.
    if (!MainMenuBar)
        return;
    const int windows = WindowList.Count();
    // No active window counts as no traces, so the conditions on `traces` need no test for null.
    const std::size_t traces = ActiveWindow ? ActiveWindow->TraceList().size() : 0;
    const TEventKind mode = ScoringMode();

    // Without this, a command that was once disabled would stay so after its reason had gone.
    MainMenuBar->SetBranchEnabled(MainMenuBar->FirstTitle(), true);
    // The window menu itself stays open, as cmAddWindow is the way out of this state.
    if (windows == 0)
        DisableCommandList({cmToggleFfts, cmToggleFilters, cmSetMargins, cmMenuSelectWindow,
                            cmDeleteWindow, cmWindowBaseSize, cmChangeSignalLabels,
                            cmToggleXYIndicator, cmMenuSignal, cmSaveLayoutAs, cmMenuTiming,
                            cmMenuAnalysis});
    // A single window has no other to change places or synchronise with, and it fills the window
    // area whatever its base size.
    if (windows == 1)
        DisableCommandList({cmMenuSelectWindow, cmWindowBaseSize, cmSynchWindows});
    // An analysis window alone has no signals beside it to score.
    if (windows == 1 && EventWindow())
        DisableCommandList({cmMenuAnalysis});
    // TWindowList::Insert requires room, so the command that adds a window ends at MaxWindows.
    if (WindowList.Full())
        DisableCommandList({cmAddWindow});
    // cmAddSignal and cmAddAllSignals are left out of this list, so that an empty window can be
    // filled.
    if (traces == 0)
        DisableCommandList({cmToggleFfts, cmToggleFilters, cmMenuSelectSignal, cmDeleteSignal,
                            cmModifySignal, cmNotch50Hz, cmSignalBaseSize, cmMarkerSize,
                            cmMenuCalibration, cmMenuFft});
    if (traces == 1)
        DisableCommandList({cmMenuSelectSignal});
    if (!EventWindow())
        DisableCommandList({cmMenuGotoEvent, cmCreateReport, cmShowReport});
    // The test for null must come first, since IsEventWindow ends in a fatal error without a
    // window.
    if (ActiveWindow && IsEventWindow(ActiveWindow))
        DisableCommandList(
            {cmToggleFfts, cmToggleFilters, cmNotch50Hz, cmExportThresholdStats, cmMenuFft});
    if (mode == ekNone)
        DisableCommandList({cmEndAnalysis, cmNextEvent, cmPrevEvent});
    // In ekStages and ekAnnotations these two are off although a mode is on; cmEndAnalysis and the
    // steps between events remain.
    if (mode == ekNone || mode == ekStages || mode == ekAnnotations)
        DisableCommandList({cmRemoveEvents, cmAutoAnalysis});
    // Last, so that the path is repaired against the final states.
    MainMenuBar->RepairPath();
}

} // namespace somniva
