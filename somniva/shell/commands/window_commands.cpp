/*
 * Opens, closes, selects and swaps the windows that lie one below the other in WindowList, and
 * switches the readout of the active one. Files are picked from FoundFiles in a dialog, and
 * closing a window is confirmed in another. Commands that add, remove or move a window take the
 * sync markers off the screen before the windows change, and end with a new layout or a full
 * redraw. The order of WindowList has to match the order on the screen, as neighbours and the
 * place for a new window are found by index.
 */
#include "somniva/shell/commands/window_commands.h"

#include "platform/dos/code_page.h"
#include "somniva/shell/layout/activation.h"
#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/disk.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/creators.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

// Used by the Info button of the file dialog. It must differ from cmDlgOK, or asking for
// information would choose the file.
constexpr std::uint16_t cmFileInfo = 0xFFF0;
constexpr int LineLength = 40;

std::string ShownPath(const std::string& name)
{
    // Converted first, so that the length limit counts characters as shown and not UTF-8 bytes.
    return AbbreviatePath(dos::FromUtf8(name), LineLength);
}

void ShowRecordingInfo(const std::string& name)
{
    const std::string ident = GetRecordingIdent(name);
    // Verbatim is for text that may itself hold a slash code: the path data/night contains "/n",
    // which would otherwise break the line. The ident is spread over two lines, split after 40
    // characters.
    ShowMessage(" Recording Info ", "/c" + Verbatim(ShownPath(name)) + "/n/nInfo:/n/n" +
                                        Verbatim(Slice(ident, 0, LineLength)) + "/n" +
                                        Verbatim(Slice(ident, LineLength)));
}

std::optional<std::string> SelectFileDialog()
{
    std::vector<std::string> items;
    std::ranges::transform(FoundFiles, std::back_inserter(items), ShownPath);

    const auto dialog = NewCentredDialog(Cells(55, 14), " Select file ");
    const auto& list = dialog->Add(NewListBox(Cells(1, 2), LineLength, 7, items));
    dialog->Add(NewOkButton(Cells(44, 2)));
    dialog->Add(NewCancelButton(Cells(44, 6)));
    dialog->Add(NewButton(Cells(44, 10), " Info ", cmFileInfo, kbAltI));

    // Choice counts from 1. The items were made from FoundFiles in the same order, so the index
    // fits both.
    const auto chosen = [&] { return FoundFiles[list.Choice() - 1]; };
    // False keeps the dialog open, after Info as well as after the refusal of a second event
    // window. Other commands, Cancel among them, close it.
    const auto mayClose = [&](std::uint16_t command) {
        if (command == cmFileInfo)
            ShowRecordingInfo(chosen());
        else if (command == cmDlgOK && EventWindow() && IsEventFileName(chosen()))
            ShowMessage(" Error ", "/cEventWindow already active");
        else
            return true;
        return false;
    };
    return dialog->Run(mayClose) == cmDlgOK ? std::optional(chosen()) : std::nullopt;
}

bool ConfirmDeletion()
{
    // The caller must have made sure that there is an active window. A null here means that it is
    // not a recording, so a fixed text stands in for the recording's description.
    const TEdfSignalWindow* recording = ActiveEdfWindow();
    const std::string description = recording ? recording->File().RecordingId() : "Analysis file";

    const auto dialog = NewCentredDialog(Cells(44, 13), " Delete Active Window ");
    dialog->Add(NewStaticText(Cells(2, 2), ShownPath(ActiveWindow->Name)));
    dialog->Add(NewStaticText(Cells(2, 4), Slice(description, 0, LineLength)));
    dialog->Add(NewStaticText(Cells(2, 5), Slice(description, LineLength)));
    dialog->Add(NewOkButton(Cells(8, 8)));
    dialog->Add(NewCancelButton(Cells(27, 8)));
    return dialog->RunUntilAccepted();
}

TSignalWindow* WindowBesideActive(Direction direction)
{
    const auto index =
        NeighbourIndex(WindowList.IndexOf(ActiveWindow), WindowList.Count(), direction);
    return index ? &WindowList[*index] : nullptr;
}

int HeightOf(const TSignalWindow& window)
{
    return window.Y2 - window.Y1 + 1;
}

void MoveDown(TSignalWindow& window, int rows)
{
    window.SetBounds(window.X1, window.Y1 + rows, window.X2, window.Y2 + rows, false);
}

} // namespace

void AddNewWindow()
{
    // A full list ends the command just as Cancel does, before a file is asked for.
    const auto fileName = WindowList.Full() ? std::nullopt : SelectFileDialog();
    if (!fileName)
        return;
    // The last window in the list is the lowest: if it ends on row 239, the new one starts on row
    // 240.
    const int top =
        WindowList.Empty() ? WindowAreaTop() : WindowList[WindowList.Count() - 1].Y2 + 1;
    auto opened = OpenSignalWindow(*fileName, top);
    if (!opened)
        return ShowMessage(" Error ", "Unable to create new filewindow");

    EraseSyncMarkers();
    TSignalWindow& window = WindowList.Insert(std::move(opened));
    // The entries go by position in WindowList, so the new window would otherwise start with
    // whatever was left at its index.
    SyncSettings.Entries[WindowList.IndexOf(&window)] = {};
    SetActiveWindow(&window, Redraw::No);
    SynchroniseWindows();
    LayoutWindows(&window);
}

void DeleteActiveWindow()
{
    if (!ActiveWindow || !ConfirmDeletion())
        return;
    const bool isEventWindow = IsEventWindow(ActiveWindow);
    // Asked before the scoring mode is touched, so that a refusal leaves the mode as it is.
    if (isEventWindow && !MayCloseEventWindow())
        return;
    // Scoring needs the analysis window and one to score in.
    if (isEventWindow || WindowList.Count() == 2)
        SetScoringMode(ekNone);

    // The scoring mode has been ended above, while the windows it works on still exist.
    CloseWindow(*ActiveWindow);
    LayoutWindows();
}

void SelectWindow(Direction direction)
{
    if (TSignalWindow* neighbour = WindowBesideActive(direction))
        SetActiveWindow(neighbour, Redraw::Yes);
}

void SwapWindow(Direction direction)
{
    TSignalWindow* neighbour = WindowBesideActive(direction);
    if (!neighbour)
        return;
    TSignalWindow& upper = direction == Direction::Up ? *neighbour : *ActiveWindow;
    TSignalWindow& lower = direction == Direction::Up ? *ActiveWindow : *neighbour;

    EraseSyncMarkers();
    // An upper window on rows 0 to 99 and a lower one on 100 to 149 end up on 50 to 149 and 0 to
    // 49. The first move keeps the height of the upper window, so the second can still measure it.
    MoveDown(upper, HeightOf(lower));
    MoveDown(lower, -HeightOf(upper));
    // Brings the list back into screen order; the next search for a neighbour relies on it.
    WindowList.Sort();
    // Windows of different widths do not cover each other's old place.
    RedrawScreen();
}

void ToggleXYIndicator()
{
    // A recording window refuses the switch while a scoring is in progress.
    if (!ActiveWindow || (ActiveEdfWindow() && ScoringMode() != ekNone))
        return;
    ActiveWindow->ReadoutOn = !ActiveWindow->ReadoutOn;
    ActiveWindow->ReadoutDue = -1;
    // Switching off has to take away the readout that is already on the screen.
    if (!ActiveWindow->ReadoutOn)
        ActiveWindow->Redraw();
}

} // namespace somniva
