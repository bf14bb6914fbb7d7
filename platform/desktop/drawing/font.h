// The proportional font of windows and dialogs, in any size. Its line height also sets the dialog
// unit, so that a dialog grows with its texts.
#pragma once

#include "platform/desktop/drawing/figure.h"

#include <string_view>
#include <vector>

namespace desktop {

// What a password's characters are shown as.
inline constexpr char Bullet = '\x07';

class Font {
public:
    explicit Font(int lineHeight);
    // Comfortable to read on a screen of that many rows of pixels.
    static Font ForScreen(int height);

    int LineHeight() const { return lineHeight; }
    // From the top of a line.
    int BaseLine() const { return baseLine; }
    // Dialog units, eight to a line, as pixels; and the fewest units that hold so many pixels.
    int Pixels(int units) const;
    int Units(int pixels) const;
    // Of borders and underlines.
    int Hairline() const;

    int Advance(char character) const;
    int Width(std::string_view text) const;
    // Breaks at line ends and blanks, and inside a word only when it is wider than a line.
    std::vector<std::string_view> Wrap(std::string_view text, int width) const;
    // `corner` is the upper left one of the character's cell. Outside ASCII it is an empty box.
    Figure FigureOf(char character, Point corner) const;

private:
    int InkWidth(char character) const;
    std::size_t FirstLineLength(std::string_view paragraph, int width) const;

    int lineHeight;
    // Whole pixels, which keeps the stems and bars sharp.
    int capHeight, smallHeight, baseLine, spacing;
};

} // namespace desktop
