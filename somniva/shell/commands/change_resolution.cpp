/*
 * Lets the user choose another graphics mode and gives the windows the same relative places on the
 * new screen. The order of the steps matters: marks are erased and the old bounds read while the
 * old mode is still on, and the windows are scaled and laid out after the switch. Cancelling the
 * dialog changes nothing.
 */
#include "somniva/shell/commands/change_resolution.h"

#include "somniva/shell/layout/screen_layout.h"
#include "somniva/shell/startup/graphics_setup.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/toolkit/creators.h"

namespace somniva {
namespace {

std::optional<int> SelectModeDialog()
{
    std::vector<std::string> modes;
    for (int mode = 0; mode <= graphics::GetMaxMode(); ++mode)
        modes.push_back(graphics::GetModeName(mode));
    const int present = graphics::GetGraphMode();

    const TCellGrid at{.Leading = 2};
    const auto dialog = NewCentredDialog(at(29, 16), " Change screen resolution ");
    dialog->Add(NewStaticText(at(2, 2), "Using driver : " + graphics::GetDriverName()));
    dialog->Add(NewStaticText(at(2, 3), graphics::GetModeName(present)));
    // The list counts from 1 and the modes from 0, so mode 2 is choice 3, and the result takes the
    // 1 off again.
    const auto& list = dialog->Add(NewListBox(Cells(3, 6), 20, 4, modes, present + 1));
    dialog->Add(NewOkButton(at(2, 12)));
    dialog->Add(NewCancelButton(at(19, 12)));
    return dialog->RunUntilAccepted() ? std::optional(list.Choice() - 1) : std::nullopt;
}

} // namespace

void ChangeResolution()
{
    const auto mode = SelectModeDialog();
    if (!mode)
        return;

    // What is drawn by XOR can only be taken off the screen that it was drawn on.
    EraseSyncMarkers();
    for (const auto& window : WindowList)
        window->SetCursorMode(ckNone);
    const TRect old = Screen().Bounds();
    DisableSoftCursor();
    SetGraphicsMode(*mode);
    EnableSoftCursor();

    // With an old width of 640 and GetMaxX() now 1023, column 320 becomes 320 * 1024 / 640 = 512.
    // Extended keeps the fraction until Round.
    const auto x = [&](Extended column) { return Round(column * (GetMaxX() + 1) / old.Width()); };
    const auto y = [&](Extended row) { return Round(row * (GetMaxY() + 1) / old.Height()); };
    for (const auto& window : WindowList)
        window->SetBounds(x(window->X1), y(window->Y1), x(window->X2), y(window->Y2), true);
    LayoutWindows();
}

} // namespace somniva
