// A rectangle of the graphics screen that behaves like a text screen: a grid of characters with
// their attributes, a cursor, and a window that scrolls. Cells are counted from 1.
#pragma once

#include "platform/graphics/canvas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace somniva {

inline constexpr std::int32_t tfBorder = 0x100;

class TTextFrame {
public:
    // The grid is measured in the text style that is in force.
    TTextFrame(const graphics::Rect& pixels, std::int32_t options, std::string_view title,
               std::uint8_t attr);

    int Cols() const { return cols; }
    int Rows() const { return rows; }
    graphics::Point Cursor() const { return cursor; }

    // A rectangle that does not lie inside the grid gives the whole grid.
    void SetWindow(const graphics::Rect& cells);
    // Stays inside the window.
    void GotoXY(int x, int y);

    // Carriage return starts a new line; backspace, tab and bell do their work; line feed and the
    // other control characters do nothing.
    void WriteChars(std::string_view text);
    void ClrScr();
    void ClrEol();

    void DrawBorder() const;
    void DrawRegion(const graphics::Rect& cells) const;
    // Draws the cursor, or removes it again.
    void ToggleCursor() const;

    std::uint8_t Attr;

private:
    struct Cell {
        char Character;
        std::uint8_t Attr;
    };

    std::size_t IndexOf(int x, int y) const { return (y - 1) * cols + x - 1; }
    graphics::Rect PixelsOf(const graphics::Rect& cells) const;
    void Fill(const graphics::Rect& cells, char character);
    void Tab();
    void NewLine();
    void ScrollUp();

    graphics::Rect bounds;
    bool hasBorder;
    std::string title;
    graphics::TextStyle textStyle;
    int cellWidth, cellHeight, baseline, textYOffset;
    graphics::Point origin;
    int cols, rows;
    std::vector<Cell> grid;
    graphics::Rect window;
    graphics::Point cursor{1, 1}; // behind a full row it stands just right of the window
};

} // namespace somniva
