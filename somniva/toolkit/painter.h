// How the toolkit touches the screen: with the mouse cursor out of the way, whatever viewport and
// settings its caller has set, and leaving those as they were.
#pragma once

#include "somniva/support/screen/drawing.h"
#include "somniva/toolkit/layout.h"

#include <string_view>

namespace somniva {

class TDlgView;

class TPainter {
public:
    // In screen coordinates.
    TPainter();
    // In the view's coordinates, clipped to the view and its owners: nothing, however long a text,
    // lands outside the area that a dialog has saved.
    explicit TPainter(const TDlgView& view);

    void Fill(const TRect& area, int color) const;
    void Frame(const TRect& area, int color) const;
    void Text(TPoint at, std::string_view text, int color) const;

private:
    TPainter(TPoint origin, const TRect& clip);

    HiddenMouse hidden;
    ScopedSettings settings;
    ScopedViewport viewport;
    TPoint offset; // of the origin within the viewport
};

// SaveScreenArea and RestoreScreenArea on the same terms.
int SaveUnder(const TRect& area);
void RestoreUnder(int handle);

} // namespace somniva
