// The sixteen colour numbers and what they look like.
#pragma once

#include <array>
#include <cstdint>

namespace graphics {

enum : int {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGray,
    DarkGray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    White,
};

// 0xRRGGBB for every pixel value.
using Palette = std::array<std::uint32_t, 256>;

} // namespace graphics
