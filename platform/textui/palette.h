// The colours of a dialog. A view names entries of this palette, never colours.
#pragma once

#include "platform/textui/cells.h"

namespace textui {

enum class PaletteEntry {
    PassiveFrame = 0x01,
    ActiveFrame = 0x02,
    FrameIcon = 0x03,
    StaticText,
    Label,
    FocusedLabel,
    LabelHotKey,
    Button,
    DefaultButton,
    FocusedButton,
    ButtonHotKey,
    FocusedButtonHotKey,
    ButtonShadow,
    CheckBox,
    FocusedCheckBox,
    InputLine = 0x13,
    InputSelection,
    InputArrow,
};

Attribute ColourOf(PaletteEntry entry);

} // namespace textui
