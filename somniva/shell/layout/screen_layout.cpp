/*
 * Works out where the two bars and the windows stand on the screen, and paints them. Every edge is
 * calculated afresh from the character height and the size of the graphics mode, so nothing here
 * needs updating when either changes. A layout pass sorts the windows, turns their present bounds
 * into height claims, spreads the shared heights from top to bottom and repaints the whole screen,
 * even when no window could be moved.
 */
#include "somniva/shell/layout/screen_layout.h"

#include "platform/dos/code_page.h"
#include "somniva/shell/layout/height_sharing.h"
#include "somniva/shell/scoring/scoring_mode.h"
#include "somniva/shell/startup/command_line.h"
#include "somniva/shell/startup/recording_files.h"
#include "somniva/shell/timing/synchronisation.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

struct TBarText {
    int Column;
    std::string Text;
};

void DrawBar(const TRect& bar, std::initializer_list<TBarText> texts)
{
    const HiddenMouse hidden;
    const ScopedSettings settings;
    Screen().SetFillColor(graphics::LightGray);
    Screen().Bar(bar.X1, bar.Y1, bar.X2, bar.Y2);
    Screen().SetColor(graphics::Black);
    for (const auto& [column, text] : texts)
        Screen().OutTextXY(column, bar.Y1 + 2, text);
}

void StackWindows(const std::vector<double>& heights, Rescale rescale)
{
    // The edge stays fractional and is rounded only where it is used, so the windows meet without
    // gaps and rounding errors do not add up. From a top of 13, heights of 100.4 and 100.4 put the
    // edges at 113.4 and 213.8: the windows take the rows 13 to 112 and 113 to 213.
    double bottom = WindowAreaTop();
    for (int i = 0; i < WindowList.Count(); ++i) {
        TSignalWindow& window = WindowList[i];
        const int top = Round(bottom);
        bottom += heights[i];
        window.SetBounds(window.X1, top, window.X2, Round(bottom) - 1, rescale == Rescale::Yes);
    }
}

} // namespace

int WindowAreaTop()
{
    return CharCellHeight() + 5;
}

// With characters of 8 rows and a last row of 479 this gives 467, which leaves the rows 468 to 479
// for the time bar, 12 like the title bar.
int WindowAreaBottom()
{
    return GetMaxY() - CharCellHeight() - 4;
}

TRect ScreenTimeBar()
{
    return {0, WindowAreaBottom() + 1, GetMaxX(), GetMaxY()};
}

void DrawScreenTitleBar()
{
    DrawBar({0, 0, GetMaxX(), CharCellHeight() + 3}, {{1, Recording.Ident}});
}

void DrawScreenTimeBar()
{
    const std::string caption =
        "Recorded period in " + dos::FromUtf8(UpperCase(RecordingName())) + ".* files";
    DrawBar(ScreenTimeBar(), {{1, Recording.StartTime.GetText()},
                              {GetMaxX() - 20 * CharCellWidth(), Recording.EndTime.GetText()},
                              {(GetMaxX() - Screen().TextWidth(caption)) / 2, caption}});
}

void RedrawScreen()
{
    const HiddenMouse hidden;
    // The markers and cursors are switched off before the screen is cleared, and come back only
    // over freshly drawn windows.
    EraseSyncMarkers();
    for (const auto& window : WindowList)
        window->SetCursorMode(ckNone);

    Screen().ClearDevice();
    DrawScreenTitleBar();
    DrawScreenTimeBar();
    for (const auto& window : WindowList) {
        window->ResetFilters();
        window->DrawAll();
        UpdateCursorMode(*window);
    }
    DrawSyncMarkers();
}

void LayoutWindows(const TSignalWindow* fixed, Rescale rescale)
{
    WindowList.Sort();
    std::vector<THeightClaim> claims;
    // The claims follow the sorted list, because StackWindows matches heights to windows by index
    // alone. Both edges belong to the window, hence the 1.
    for (const auto& window : WindowList)
        claims.push_back({window->Y2 - window->Y1 + 1, window->MinHeight(), window.get() == fixed});

    // This comes before StackWindows, while the windows still have their old bounds.
    EraseSyncMarkers();
    if (const auto heights = ShareHeights(claims, WindowAreaBottom() - WindowAreaTop() + 1))
        StackWindows(*heights, rescale);
    else
        ShowMessage(" Warning ", "Insufficient screen resolution/n/cto show all signal windows");
    RedrawScreen();
}

} // namespace somniva
