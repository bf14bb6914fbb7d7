/*
 * Clears the window for a placement and shows the help that goes with it. A Placing object covers
 * the whole action, as its destructor draws the markers again; the help views are returned to the
 * caller, who ends their display by freeing them.
 */
#include "somniva/shell/commands/placement_help.h"

#include "somniva/shell/timing/synchronisation.h"
#include "somniva/toolkit/creators.h"

namespace somniva {

Placing::Placing(TSignalWindow& window)
{
    window.SetCursorMode(ckNone);
    EraseSyncMarkers();
}

Placing::~Placing()
{
    DrawSyncMarkers();
}

std::unique_ptr<TDlgView> ShowHelpBox(TPoint size, std::string_view title,
                                      std::initializer_list<THelpLine> lines)
{
    const TCellGrid at{.Leading = 2};
    auto box = NewCentredDialog(size, title);
    for (const auto& [column, row, text] : lines)
        box->Add(NewStaticText(at(column, row), text));
    box->Show();
    return box;
}

std::unique_ptr<TDlgView> ShowHelpPanel(const TSignalWindow& window, std::string_view text)
{
    // Under a narrow window the panel is as wide as its text.
    const int width = std::max(window.X2 - window.X1, Screen().TextWidth(text) + 4);
    // Kept on the screen: with X1 = 600, a width of 300 and a largest x of 639 the panel starts at
    // 339. A panel wider than the screen starts at 0.
    const int left = std::max(std::min(window.X1, GetMaxX() - width), 0);
    auto panel = NewGroup({left, window.Inner.Y2 + 1}, {width + 1, 2 * CharCellHeight() + 9});
    panel->SetPalette({graphics::White, graphics::Black, graphics::Black, graphics::White});

    const auto addCentred = [&](int row, std::string_view line) {
        panel->Add(NewStaticText({(width - Screen().TextWidth(line)) / 2, row}, line));
    };
    addCentred(2, text);
    addCentred(CharCellHeight() + 5, "Enter=OK      Esc=Cancel");

    // The pointer must be gone before the background is saved, or its image would be saved too;
    // and saving must come before drawing, or the panel would save itself.
    const HiddenMouse hidden;
    panel->SaveBackground();
    panel->Draw();
    return panel;
}

} // namespace somniva
