// A dialog as a table. Positions and sizes are in dialog units, eight to a line of text.
#pragma once

#include "platform/desktop/drawing/painter.h"

#include <string>
#include <vector>

namespace desktop {

inline constexpr int NoId = -1, IdOk = 1, IdCancel = 2;
inline constexpr int IconSize = 19;

enum class ControlKind {
    LeftText,
    CentredText,
    RightText,
    Edit,
    PasswordEdit,
    Button,
    DefaultButton,
    CheckBox,
    GroupBox,
    Icon,
};

struct Units {
    int X, Y, Width = IconSize, Height = IconSize;
};

struct ControlTemplate {
    ControlKind Kind;
    int Id;
    std::string Text; // "&" marks the letter that goes with Alt, "&&" is an ampersand
    Units Place;
    bool Enabled = true;
};

struct DialogTemplate {
    std::string Caption;
    Units Place; // the size is that of the area below the caption
    bool CloseBox = true;
    desktop::Icon Icon;                    // what its icon control shows
    std::vector<ControlTemplate> Controls; // in the order of the Tab key
};

} // namespace desktop
