/*
 * Holds what the controls of a dialog share: their place in pixels, their text without its mark,
 * and the drawing of a line with the mnemonic underlined.
 */
#include "platform/desktop/dialogs/control.h"

#include "platform/dos/code_page.h"
#include "platform/dos/paths.h"

namespace desktop {

Control::Control(const ControlTemplate& from, const Font& font)
    : Kind(from.Kind), Id(from.Id),
      Bounds(Sized({font.Pixels(from.Place.X), font.Pixels(from.Place.Y)},
                   font.Pixels(from.Place.Width), font.Pixels(from.Place.Height))),
      Enabled(from.Enabled), font(font)
{
    for (std::size_t i = 0; i < from.Text.size(); ++i) {
        // "&Save" becomes "Save" with the mnemonic at 0, and "A && B" becomes "A & B" without one.
        // A single mark at the very end stays in the text.
        if (from.Text[i] == '&' && i + 1 < from.Text.size() && from.Text[++i] != '&')
            mnemonic = text.size();
        text += from.Text[i];
    }
}

bool Control::HasMnemonic(char32_t character) const
{
    return mnemonic < text.size() &&
           dos::EqualIgnoringCase(text.substr(mnemonic, 1), dos::EncodeUtf8(character));
}

void Control::PaintLine(const Painter& painter, Point corner, std::string_view line) const
{
    painter.Text(corner, line, TextColor());
    // The offset comes from two addresses, so `line` must be a view into `text` itself, not into a
    // copy.
    const std::size_t start = line.data() - text.data();
    if (mnemonic < start || mnemonic >= start + line.size())
        return;
    const Point under{corner.X + font.Width(line.substr(0, mnemonic - start)),
                      corner.Y + font.BaseLine() + 3 * font.Hairline()};
    painter.Fill(Sized(under, font.Advance(text[mnemonic]), font.Hairline()), TextColor());
}

} // namespace desktop
