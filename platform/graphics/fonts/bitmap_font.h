// The default font: code page 437 in cells of 8 x 8 pixels.
#pragma once

#include <array>
#include <cstdint>

namespace graphics {

inline constexpr int GlyphSize = 8;

// From top to bottom, the highest bit leftmost.
using BitmapGlyph = std::array<std::uint8_t, GlyphSize>;

const BitmapGlyph& BitmapGlyphOf(char character);

} // namespace graphics
