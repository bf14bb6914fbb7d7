/*
 * Maps each entry of the palette to one attribute; entries that look alike share a case.
 */
#include "platform/textui/palette.h"

namespace textui {

Attribute ColourOf(PaletteEntry entry)
{
    using enum PaletteEntry;
    // As an example, 0x71 is foreground 1 on background 7.
    switch (entry) {
    case PassiveFrame:
    case StaticText:
    case Label:
    case ButtonShadow: return 0x70;
    case ActiveFrame:
    case FocusedLabel: return 0x71;
    case FrameIcon:
    case LabelHotKey: return 0x74;
    case Button: return 0x30;
    case DefaultButton: return 0x31;
    case FocusedButton: return 0x1F;
    case ButtonHotKey: return 0x34;
    case CheckBox:
    case InputSelection: return 0x30;
    case FocusedCheckBox:
    case InputLine: return 0x1F;
    case FocusedButtonHotKey:
    case InputArrow: return 0x1E;
    }
    // Reached only by a value that is no enumerator, since each of those has a case.
    return 0x70;
}

} // namespace textui
