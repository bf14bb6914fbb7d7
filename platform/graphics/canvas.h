// An 8-bit indexed frame buffer and the drawing on it. Coordinates count from the viewport's
// upper-left corner and may lie anywhere: what falls outside is clipped.
#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace graphics {

enum class WriteMode { Copy, Xor };
enum class LineStyle : std::uint16_t { Solid = 0xFFFF, Dotted = 0x3333, Dashed = 0x1F1F };
enum class Thickness { Normal = 1, Thick = 3 };
// Default is the 8 x 8 font, magnified by the size. Small is stroked; 4 is its natural size.
enum class Font { Default, Small };

struct TextStyle {
    graphics::Font Font = Font::Default;
    int Size = 1;

    bool operator==(const TextStyle&) const = default;
};

struct DrawSettings {
    int Color = White;     // of lines and text
    int FillColor = White; // of bars, which are always solid
    int BkColor = Black;   // of ClearDevice
    graphics::LineStyle LineStyle = LineStyle::Solid;
    graphics::Thickness Thickness = Thickness::Normal;
    graphics::WriteMode WriteMode = WriteMode::Copy; // of lines and rectangles only
    TextStyle Text;

    bool operator==(const DrawSettings&) const = default;
};

struct Viewport {
    int X1 = 0, Y1 = 0, X2 = -1, Y2 = -1; // on the canvas
    bool Clip = true;

    bool operator==(const Viewport&) const = default;
};

struct Image {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels; // row by row

    int At(int x, int y) const { return Pixels[y * Width + x]; }
    bool operator==(const Image&) const = default;
};

class Canvas {
public:
    Canvas() = default;
    // `colors` is 2, 16 or 256. With 2, every colour but black is white; else colours wrap around.
    Canvas(int width, int height, int colors = 16);

    int GetMaxX() const { return frame.Width - 1; }
    int GetMaxY() const { return frame.Height - 1; }
    int GetMaxColor() const { return maxColor; }
    Rect Bounds() const { return {0, 0, GetMaxX(), GetMaxY()}; }

    const DrawSettings& Settings() const { return settings; }
    void SetSettings(const DrawSettings& all) { settings = all; }
    int GetColor() const { return settings.Color; }
    void SetColor(int color) { settings.Color = color; }
    void SetFillColor(int color) { settings.FillColor = color; }
    void SetBkColor(int color) { settings.BkColor = color; }
    void SetWriteMode(WriteMode mode) { settings.WriteMode = mode; }
    void SetLineStyle(LineStyle style, Thickness thickness = Thickness::Normal);
    // Sizes run from 1 to 10; 0 is the font's natural size.
    void SetTextStyle(Font font, int size);

    const Viewport& GetViewport() const { return viewport; }
    // Also moves the current position to (0, 0).
    void SetViewport(const Viewport& port);
    Viewport FullViewport() const { return {0, 0, GetMaxX(), GetMaxY(), true}; }

    // Fills the whole canvas, whatever the viewport.
    void ClearDevice();
    void PutPixel(int x, int y, int color);
    // 0 outside the canvas.
    int GetPixel(int x, int y) const;

    // Both ends are drawn, and the pixels are the same from either end.
    void Line(int x1, int y1, int x2, int y2);
    Point Position() const { return position; }
    void MoveTo(int x, int y) { position = {x, y}; }
    void LineTo(int x, int y);
    // The same as LineTo to each point, but much faster on a line that goes column by column.
    void PolylineTo(std::span<const Point> points);
    // The corners of these two come in any order.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Bar(int x1, int y1, int x2, int y2);

    // Code page 437, from left to right; (x, y) is the upper-left corner. The background shows.
    void OutTextXY(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // Only the canvas's edges clip images, not the viewport's. What lies outside reads as 0.
    Image GetImage(int x1, int y1, int x2, int y2) const;
    void PutImage(int x, int y, const Image& image, WriteMode mode = WriteMode::Copy);

    const Image& Frame() const { return frame; }
    Palette GetPalette() const;
    // A rectangle around all that was drawn since the last call.
    Rect TakeChanges();

private:
    struct Pen {
        std::uint8_t Value;
        std::uint8_t Kept = 0; // the bits of the old pixel that are combined with the value
        LineStyle Style = LineStyle::Solid;
        graphics::Thickness Thickness = Thickness::Normal;

        bool IsDown(std::int64_t step) const { return static_cast<int>(Style) >> (step & 15) & 1; }
        void Mark(std::uint8_t& pixel) const { pixel = (pixel & Kept) ^ Value; }
    };

    std::uint8_t PixelValue(int color) const;
    Pen LinePen() const;
    std::uint8_t* Address(int x, int y) { return &frame.Pixels[y * frame.Width + x]; }
    Point OnCanvas(int x, int y) const;
    // These take canvas coordinates.
    void Fill(const Rect& area, std::uint8_t value);
    void Stroke(Point from, Point to, const Pen& pen);
    void ThinStroke(Point from, Point to, const Pen& pen);
    void StraightStroke(const Rect& line, Pen pen);
    void SlantedStroke(Point from, Point to, Pen pen);
    void BitmapCharacter(Point corner, char character);
    void StrokedCharacter(Point corner, char character);

    Image frame;
    int maxColor = White;
    DrawSettings settings;
    Viewport viewport;
    Rect clip;
    Point position;
    Rect changes;
};

} // namespace graphics
