/*
 * Draws the simple views and turns keys and clicks into changes of state. The views do not repaint
 * themselves after a change; they draw from their state when the dialog next asks. Labels and
 * buttons act through their owner: a label moves the focus, a button leaves its command as the
 * dialog's result. Both therefore have to be inserted in a dialog before they are activated.
 */
#include "platform/textui/controls.h"

#include "platform/textui/dialog.h"
#include "platform/textui/palette.h"

#include <algorithm>

namespace textui {
namespace {

constexpr char UpperHalfBlock = '\xDF', LowerHalfBlock = '\xDC';

} // namespace

StaticText::StaticText(const Rect& bounds, std::string shown) : View(bounds), text(std::move(shown))
{
}

void StaticText::Draw(const Painter& painter) const
{
    const std::size_t width = Bounds.Width();
    std::string_view rest = text;
    for (int y = 0; y < Bounds.Height() && !rest.empty(); ++y) {
        // A blank just behind the last column counts too, so that a line may fill the width: at
        // width 11 "hello brave world" gives "hello brave" and "world", at width 10 three lines of
        // one word. A word longer than the width is cut, because min turns the npos of a failed
        // search into the width.
        const std::size_t length =
            rest.size() <= width ? rest.size() : std::min(rest.rfind(' ', width), width);
        painter.Text({0, y}, rest.substr(0, length), ColourOf(PaletteEntry::StaticText));
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
    }
}

// Only a reference to the linked view is kept, so that view must exist first and live as long as
// the label is used.
Label::Label(const Rect& bounds, std::string shown, View& linked)
    : View(bounds), text(std::move(shown)), link(linked)
{
}

void Label::Draw(const Painter& painter) const
{
    painter.ControlText(
        {1, 0}, text, ColourOf(link.HasFocus() ? PaletteEntry::FocusedLabel : PaletteEntry::Label),
        ColourOf(PaletteEntry::LabelHotKey));
}

void Label::Activate()
{
    Owner().Focus(link);
}

CheckBoxes::CheckBoxes(const Rect& bounds, std::vector<std::string> names, unsigned checked)
    : View(bounds), items(std::move(names)), value(checked)
{
}

void CheckBoxes::Draw(const Painter& painter) const
{
    painter.Fill(' ', ColourOf(PaletteEntry::CheckBox));
    for (int row = 0; row < std::ssize(items); ++row) {
        const bool focused = HasFocus() && row == current;
        // The shift binds before the "&": a value of 5 checks the rows 0 and 2. The cursor goes to
        // column 2, between the brackets.
        painter.Text({0, row}, (value >> row & 1 ? " [X] " : " [ ] ") + items[row] + " ",
                     ColourOf(focused ? PaletteEntry::FocusedCheckBox : PaletteEntry::CheckBox));
        if (focused)
            painter.PlaceCursor({2, row});
    }
}

bool CheckBoxes::HandleKey(const host::KeyStroke& key)
{
    // There must be at least one item, since both arrows divide by the count. Up adds count - 1 to
    // stay clear of negative numbers: from row 0 of 3 it goes to (0 + 3 - 1) % 3 = 2.
    const int count = static_cast<int>(items.size());
    if (key.Key == host::Key::Down)
        current = (current + 1) % count;
    else if (key.Key == host::Key::Up)
        current = (current + count - 1) % count;
    else if (TypedCharacter(key) == ' ')
        value ^= 1u << current;
    else
        return false;
    return true;
}

void CheckBoxes::OnMouseDown(Point at)
{
    // Rows below the last item have no bit to switch.
    if (at.Y < std::ssize(items)) {
        current = at.Y;
        value ^= 1u << current;
    }
}

Button::Button(const Rect& bounds, std::string text, int endCommand, ButtonKind buttonKind)
    : View(bounds), caption(std::move(text)), command(endCommand), kind(buttonKind)
{
}

void Button::Draw(const Painter& painter) const
{
    // With bounds of 10 x 2 cells, right is 9: the face takes the columns 1 to 8, and the shadow
    // takes column 9 beside it and the columns 2 to 9 below. "O~K~" is 2 cells wide and starts at
    // (8 - 2) / 2 = 3 on the face. Column 0 is not painted.
    const int right = Bounds.Width() - 1;
    const Attribute shadow = ColourOf(PaletteEntry::ButtonShadow);
    painter.Inside({right, 0, right + 1, 1}).Fill(LowerHalfBlock, shadow);
    painter.Inside({2, 1, right + 1, 2}).Fill(UpperHalfBlock, shadow);

    const Attribute colour = ColourOf(HasFocus()    ? PaletteEntry::FocusedButton
                                      : IsDefault() ? PaletteEntry::DefaultButton
                                                    : PaletteEntry::Button);
    const Attribute hotKey =
        ColourOf(HasFocus() ? PaletteEntry::FocusedButtonHotKey : PaletteEntry::ButtonHotKey);
    const Painter face = painter.Inside({1, 0, right, 1});
    const Point start{(face.Width() - ControlTextWidth(caption)) / 2, 0};
    face.Fill(' ', colour);
    face.ControlText(start, caption, colour, hotKey);
    // On a terminal without colours only the cursor tells where the focus is.
    if (HasFocus())
        face.PlaceCursor(start);
}

bool Button::HandleKey(const host::KeyStroke& key)
{
    // Taking Enter here keeps it from the dialog, which would activate the default button instead
    // of this one.
    if (key.Key != host::Key::Enter && TypedCharacter(key) != ' ')
        return false;
    Activate();
    return true;
}

void Button::Activate()
{
    Owner().EndModal(command);
}

} // namespace textui
