/*
 * Asks how the windows are to be synchronised and applies the answer at once. SynchWindows needs
 * two windows and an active one; it asks for the mode and, for the fractional one, for a
 * percentage and margin between neighbouring windows. The answers go into the shared SyncSettings,
 * after which the page is set again and the others follow.
 */
#include "somniva/shell/timing/sync_dialog.h"

#include "platform/dos/code_page.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/toolkit/creators.h"

namespace somniva {
namespace {

std::optional<TSyncMode> AskSyncMode()
{
    const TCellGrid at{.Leading = 4};
    const auto dialog = NewCentredDialog(at(27, 10), " Window synchronisation ");
    // Choices count from 1 and modes from 0, hence the one added here and subtracted below. The
    // texts must stay in the order of TSyncMode.
    const auto& modes = dialog->Add(NewListBox(
        at(7, 2), 11, 3, {"Free timing", "Same timing", "Fractional"}, SyncSettings.Mode + 1));
    dialog->Add(NewOkButton(at(4, 7)));
    dialog->Add(NewCancelButton(at(15, 7)));
    if (!dialog->RunUntilAccepted())
        return std::nullopt;
    return static_cast<TSyncMode>(modes.Choice() - 1);
}

// The rows read as a chain: "A is 10 %, margin 5 % of", "B is ...", and at last "C".
void AskFractions()
{
    const TCellGrid at{.Leading = 4};
    const int count = WindowList.Count();
    const auto nameOf = [](int i) { return dos::FromUtf8(FileNameWithExt(WindowList[i].Name)); };
    const auto dialog = NewCentredDialog(at(41, count + 6), " Fractional synchronisation ");

    // The texts are references into the input lines, so they show what was typed, but the dialog
    // must live as long as the rows are read.
    struct TRow {
        TSyncEntry& Entry;
        const std::string &Percent, &Margin;
    };
    std::vector<TRow> rows;
    // An entry links a window to the next, so three windows have entries 0 and 1, and the last
    // window only gets its name.
    for (int i = 0; i + 1 < count; ++i) {
        TSyncEntry& entry = SyncSettings.Entries[i];
        dialog->Add(NewStaticText(at(2, i + 2), nameOf(i) + " is"));
        const auto& percent = dialog->Add(NewInputLine(at(18, i + 2), IntToStr(entry.Percent), 3));
        dialog->Add(NewStaticText(at(22, i + 2), "%, margin"));
        const auto& margin = dialog->Add(NewInputLine(at(32, i + 2), IntToStr(entry.Margin), 2));
        dialog->Add(NewStaticText(at(35, i + 2), "% of"));
        rows.push_back({entry, percent.Text, margin.Text});
    }
    dialog->Add(NewStaticText(at(2, count + 1), nameOf(count - 1)));
    dialog->Add(NewOkButton(at(10, count + 3)));
    dialog->Add(NewCancelButton(at(23, count + 3)));

    if (!dialog->RunUntilAccepted())
        return;
    for (const TRow& row : rows) {
        // A row in which either number is not a byte keeps its former entry, while the other rows
        // are still taken over.
        if (IsByte(row.Percent) && IsByte(row.Margin))
            row.Entry = TSyncEntry::Limited(StrToByte(row.Percent), StrToByte(row.Margin));
    }
}

} // namespace

void SynchWindows()
{
    if (WindowList.Count() < 2 || !ActiveWindow)
        return;
    const auto mode = AskSyncMode();
    if (!mode)
        return;

    EraseSyncMarkers();
    SyncSettings.Mode = *mode;
    // The mode is already set here, so cancelling this second dialog leaves the fractional mode on
    // with the former entries.
    if (mode == syFractional)
        AskFractions();
    // The result is not tested, because an unchanged page gives false and the other windows must
    // follow the new mode even then.
    SetDisplayedPeriod(ActiveWindow->StartSeconds, ActiveWindow->Span());
    SynchroniseWindows();
}

} // namespace somniva
