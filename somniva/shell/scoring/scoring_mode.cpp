/*
 * Takes a scoring from the question of who is scoring, through the event file and its window, to
 * the switch of mode and the redraw of the screen. The mode is not stored here but read back from
 * the event window, so closing that window also ends the mode. What is kept in `session` is the
 * last accepted scorer and the modes already explained. A step that fails tells the user and
 * returns false, which stops the steps after it.
 */
#include "somniva/shell/scoring/scoring_mode.h"

#include "platform/dos/files.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/main_menu.h"
#include "somniva/shell/scoring/password_check.h"
#include "somniva/shell/scoring/scoring_help.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/disk.h"
#include "somniva/toolkit/message_box.h"

#include <set>

namespace somniva {
namespace {

struct TScoringSession {
    TScorer Scorer; // the last one who passed the password check
    std::set<TEventKind> ExplainedModes;
};

TScoringSession session;

// Returns false so that a caller can report and fail in one expression.
bool Refuse(std::string_view reason)
{
    ShowMessage(" Error ", reason);
    return false;
}

bool IdentifyScorer()
{
    // After a failed check the earlier scorer stays in `session` and is offered again the next
    // time.
    const auto scorer = PasswordCheck(session.Scorer);
    if (scorer)
        session.Scorer = *scorer;
    else
        ShowMessage(" Warning ", "You didn't enter a password./nManual analysis are NOT enabled.");
    return scorer.has_value();
}

bool CreateManFile()
{
    const auto header =
        TEventFileHeader::For(Recording.Ident, "Manual analysis file created by SOMNIVA0",
                              Recording.StartTime, Recording.Duration);
    return TEventFile::Create(ManFileName, header) || Refuse("Unable to create .MAN file");
}

// A file of that name which the search did not accept was either made since, by another SOMNIVA,
// or is none to score into.
bool CheckManFile()
{
    const auto file = TEventFile::Open(ManFileName, TEventFile::Access::Read);
    if (!file)
        return Refuse("Unable to create analysis window/n/nThe .MAN file cannot be read.");
    if (file->PatientId() != Recording.Ident)
        return Refuse("Unable to create analysis window/n/nThe .MAN file is another patient's.");
    if (!OverlapsRecording(*file))
        return Refuse("Unable to create analysis window/n/nThe .MAN file is of another night.");
    return true;
}

bool ProvideManFile()
{
    if (!(FileExists(ManFileName) ? CheckManFile() : CreateManFile()))
        return false;
    // Listed only once the file has been checked or created. A name that is already in the list is
    // not added twice.
    FoundFiles.Insert(ManFileName);
    return true;
}

bool ManFileIsOpen()
{
    const TAnalysisWindow* window = EventWindow();
    // dos::SameFile is asked only when the names differ, to catch one file under two spellings.
    return window && (window->Name == ManFileName || dos::SameFile(window->Name, ManFileName));
}

// At the bottom, in place of an analysis window that shows another file.
bool OpenManFileWindow()
{
    const TAnalysisWindow* other = EventWindow();
    // An open analysis window gives up its place, so a full list is an obstacle only when there is
    // none.
    const bool hasRoom = other || !WindowList.Full();
    // The new window is opened before the old one is closed, so that a failure leaves the old one
    // on screen.
    auto window = hasRoom ? OpenSignalWindow(ManFileName, WindowAreaBottom()) : nullptr;
    if (!window)
        return Refuse("Unable to create analysis window");
    // Closed before the insertion below, because the list may be full until then.
    if (other)
        CloseWindow(*other);
    TSignalWindow& opened = WindowList.Insert(std::move(window));
    if (!ActiveWindow)
        SetActiveWindow(&opened, Redraw::No);
    return true;
}

void SwitchReadoutsOff()
{
    for (const auto& window : WindowList) {
        if (window->Kind() != wkAnalysis)
            window->ReadoutOn = false;
    }
}

// An import, the active scoring's colour and a readout that was switched off show in all windows.
void SwitchScoring(TEventKind mode, bool windowIsNew)
{
    // SwitchScoring has to stand left of the `||`: the other way round, a new window would skip
    // the call and the mode would not change.
    if (EventWindow()->SwitchScoring(session.Scorer.Name, mode) || windowIsNew) {
        LayoutWindows(EventWindow());
    } else {
        for (const auto& window : WindowList)
            window->Redraw();
    }

    // ScoringMode() gives the new mode from here on, since the event window has been switched
    // above. The cursor and the command states depend on that order.
    if (ActiveWindow) {
        if (ScoringMode() == ekStages &&
            SetDisplayedPeriod(ActiveWindow->StartSeconds, ActiveWindow->Span()))
            SynchroniseWindows();
        UpdateCursorMode(*ActiveWindow);
    }
    UpdateCommandStates();
}

void StartScoring(TEventKind mode)
{
    // Remembered before anything is opened, because the answer changes once the window is there
    // and SwitchScoring still needs it for the layout.
    const bool needsWindow = !ManFileIsOpen();
    if (needsWindow && !ProvideManFile())
        return;
    // `second` is true only for a mode that was not yet in the set, so each help box appears once
    // in a session.
    if (session.ExplainedModes.insert(mode).second)
        ShowScoringHelp(mode);
    if (needsWindow && !OpenManFileWindow())
        return;
    SwitchReadoutsOff();
    SwitchScoring(mode, needsWindow);
}

TCursorKind CursorKindOf(const TSignalWindow& window)
{
    // An inactive window has no cursor in any mode. The readout's cross hair is left for the time
    // when none of the modes listed below is on.
    if (!window.Active)
        return ckNone;
    switch (ScoringMode()) {
    case ekStages: return ckBox;
    case ekApneas: return ckApneaPair;
    case ekLimbMovements: return ckLimbPair;
    case ekAnnotations: return ckLine;
    case ekMarkedPeriods: return ckPeriodPair;
    default: return window.ReadoutOn ? ckCrossHair : ckNone;
    }
}

} // namespace

TEventKind ScoringMode()
{
    return EventWindow() ? EventWindow()->ScoringKind() : ekNone;
}

TEventBlock* ScoringBlock()
{
    return ScoringMode() != ekNone ? EventWindow()->ScoringTrace()->Block() : nullptr;
}

void SetScoringMode(TEventKind mode)
{
    // When the check fails during a scoring, control falls to the second branch and that scoring
    // is ended.
    if (mode != ekNone && IdentifyScorer())
        StartScoring(mode);
    else if (ScoringMode() != ekNone)
        SwitchScoring(ekNone, false);
}

void UpdateCursorMode(TSignalWindow& window)
{
    window.SetCursorMode(CursorKindOf(window));
}

bool MayCloseEventWindow()
{
    // Tried from left to right: without a window there is nothing to save, and the question comes
    // only after a failed save. Its default keeps the window.
    return !EventWindow() || EventWindow()->SaveScoring() ||
           ConfirmBox("/cThe latest scoring is NOT saved./n/n"
                      "/cAnswer No to keep it and to try again later./n/n"
                      "/cDo you want to go on and lose it?",
                      DefaultAnswer::No);
}

void ResetScoringSession()
{
    session = {};
}

} // namespace somniva
