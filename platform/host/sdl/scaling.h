// How a picture fits a window of another size: as large as it goes, in the middle.
#pragma once

#include <cstdint>
#include <span>

namespace host {

struct Size {
    int Width = 0, Height = 0;

    bool operator==(const Size&) const = default;
};

struct Area {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const Area&) const = default;
};

struct Picture {
    host::Size Size;
    std::span<const std::uint8_t> Pixels;        // row by row
    std::span<const std::uint32_t, 256> Palette; // RRGGBB
};

// The same length in the picture's pixels and in the window's.
struct ScaledAxis {
    int PictureLength, Start, WindowLength;

    bool Shows(int position) const { return position >= Start && position < Start + WindowLength; }
    // The middle of the picture's pixel.
    int ToWindow(int position) const;
    int ToPicture(int position) const;
};

class Scaling {
public:
    Scaling(Size picture, Size window);

    Size Fitted() const { return {X.WindowLength, Y.WindowLength}; }
    // Paints the part of the window that shows `changed`, and answers which that is. Shrinking
    // blends the pixels by their area, so that no thin line drops out and no digit loses a gap.
    Area Paint(const Picture& picture, Area changed, std::uint32_t* window, int pixelsPerRow) const;

    ScaledAxis X, Y;
};

// In the middle of the room, and shrunk only when it does not fit.
Area PlaceIn(Area room, Size picture);

} // namespace host
