// The colours of the views. What each entry means is up to the type of view that draws with it.
#pragma once

#include <cstdint>
#include <vector>

namespace somniva {

using TDlgPalette = std::vector<std::uint8_t>;

// The entries, counted from 1, that most views have in common.
enum TPaletteEntry {
    peBackground = 1,
    peText,
    peFocusedBackground,
    peFocusedText,
    peFrame,
    peFocusedFrame,
    peCaptionBackground,
    peCaptionText,
    peFocusedCaptionBackground,
    peFocusedCaptionText,
};

struct TDlgPaletteTable {
    TDlgPalette View, StaticText, Dialog, Button, ListBox;
};

// Black on white, inverted under the focus. In force until others are set.
TDlgPaletteTable StandardPalettes();

// What new views start with.
const TDlgPaletteTable& DefaultPalettes();
void SetDefaultPalettes(TDlgPaletteTable table);

} // namespace somniva
