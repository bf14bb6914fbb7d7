/*
 * Draws the installer's list of progress messages and its titled frame. The list keeps no more
 * lines than fit, so drawing starts with the oldest line in row 0 and needs no scrolling.
 */
#include "install/views.h"

#include "platform/dos/code_page.h"
#include "platform/textui/palette.h"

namespace install {

using textui::PaletteEntry;

void ProgressLog::AddLine(std::string_view line)
{
    lines.push_back(dos::FromUtf8(line));
    // One line comes in at a time, so dropping one is enough: with 5 rows, the sixth line pushes
    // out the first.
    if (std::ssize(lines) > Bounds.Height())
        lines.pop_front();
    DrawView();
}

void ProgressLog::Draw(const textui::Painter& painter) const
{
    const textui::Attribute colour = ColourOf(PaletteEntry::InputLine);
    painter.Fill(' ', colour);
    int row = 0;
    for (const std::string& line : lines)
        painter.ControlText({1, row++}, line, colour, ColourOf(PaletteEntry::InputArrow));
}

TitledBox::TitledBox(const textui::Rect& bounds, std::string text)
    : View(bounds), title(std::move(text))
{
}

void TitledBox::Draw(const textui::Painter& painter) const
{
    painter.Frame(textui::SingleFrame, ColourOf(PaletteEntry::PassiveFrame));
    painter.Text({1, 0}, " " + title + " ", ColourOf(PaletteEntry::ActiveFrame));
}

} // namespace install
