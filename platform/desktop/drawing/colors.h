// The colours of windows and dialogs.
#pragma once

#include <cstdint>

namespace desktop {

using Color = std::uint32_t; // RRGGBB

namespace colors {
inline constexpr Color Black = 0x000000, White = 0xFFFFFF;
inline constexpr Color Face = 0xECECEC, ButtonFace = 0xDCDCDC;
inline constexpr Color Highlight = White, Shadow = 0xA4A4A4, Outline = 0x606060;
inline constexpr Color Text = 0x101010, DisabledText = 0x909090;
inline constexpr Color Accent = 0x1F4788, Danger = 0xC82828, Warning = 0xF2B705;
} // namespace colors

} // namespace desktop
