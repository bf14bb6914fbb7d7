// The canvas's text, in both fonts.
#include "platform/graphics/canvas.h"

#include "platform/graphics/fonts/bitmap_font.h"
#include "platform/graphics/fonts/stroked_font.h"

namespace graphics {

void Canvas::SetTextStyle(Font font, int size)
{
    const int natural = font == Font::Small ? NaturalStrokedSize : 1;
    // Negative sizes count as 0 does, and 12 becomes 10.
    settings.Text = {font, size <= 0 ? natural : std::min(size, MaxTextSize)};
}

int Canvas::TextWidth(std::string_view text) const
{
    const auto [font, size] = settings.Text;
    const int advance = font == Font::Small ? StrokedMetricsOf(size).Advance : GlyphSize * size;
    return advance * static_cast<int>(text.size());
}

int Canvas::TextHeight(std::string_view) const
{
    const auto [font, size] = settings.Text;
    return font == Font::Small ? StrokedMetricsOf(size).Height : GlyphSize * size;
}

void Canvas::OutTextXY(int x, int y, std::string_view text)
{
    // All characters of a font advance equally, so any single one will do for measuring.
    const int advance = TextWidth("X");
    Point corner = OnCanvas(x, y);
    for (const char character : text) {
        // Characters only move to the right and have no ink left of their corner, so nothing after
        // this one can show. Those left of the clipping rectangle are still gone through and
        // clipped pixel by pixel or stroke by stroke.
        if (corner.X > clip.X2)
            break;
        if (settings.Text.Font == Font::Small)
            StrokedCharacter(corner, character);
        else
            BitmapCharacter(corner, character);
        corner.X += advance;
    }
}

void Canvas::BitmapCharacter(Point corner, char character)
{
    const int size = settings.Text.Size;
    const Rect dot = Rect{0, 0, size - 1, size - 1}.Moved(corner.X, corner.Y);
    const BitmapGlyph& glyph = BitmapGlyphOf(character);
    for (int row = 0; row < GlyphSize; ++row) {
        for (int column = 0; column < GlyphSize; ++column) {
            // Each set bit becomes a square of size by size pixels: at size 3, column 5 of row 2
            // starts 15 to the right and 6 down. Clear bits write nothing.
            if (glyph[row] & 0x80 >> column)
                Fill(dot.Moved(column * size, row * size), PixelValue(settings.Color));
        }
    }
}

void Canvas::StrokedCharacter(Point corner, char character)
{
    // The pen's defaults apply to all but the value, so line style, thickness and XOR mode have no
    // effect on text.
    const Pen pen{PixelValue(settings.Color)};
    for (const auto& [from, to] : StrokesOf(character, settings.Text.Size))
        ThinStroke({corner.X + from.X, corner.Y + from.Y}, {corner.X + to.X, corner.Y + to.Y}, pen);
}

} // namespace graphics
