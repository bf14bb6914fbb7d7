/*
 * Draws the static text, group box, button and check box, in coordinates that start at the
 * control's own top left corner. Distances are derived from the font, so the pictures grow with
 * it. Painting changes no state; the one thing that changes here is the check mark, which Click()
 * turns over.
 */
#include "platform/desktop/dialogs/controls.h"

namespace desktop {
namespace {

constexpr IconLayer Tick[] = {{colors::Accent, 1.2, "143672"}};

// In dialog units.
constexpr int GroupIndent = 4, CheckBoxSize = 7, CheckBoxIndent = 10;

void PaintFocus(const Painter& painter, const Rect& area)
{
    // Dots and gaps are one hairline wide. X2 and Y2 still belong to the area, hence the + 1: with
    // dots of 2 and Y2 at 19, the lowest dots fill rows 18 and 19.
    const int dot = painter.TextFont().Hairline();
    const auto put = [&](int x, int y) { painter.Fill(Sized({x, y}, dot, dot), colors::Outline); };
    for (int x = area.X1; x <= area.X2; x += 2 * dot) {
        put(x, area.Y1);
        put(x, area.Y2 - dot + 1);
    }
    for (int y = area.Y1; y <= area.Y2; y += 2 * dot) {
        put(area.X1, y);
        put(area.X2 - dot + 1, y);
    }
}

} // namespace

void StaticText::Paint(const Painter& painter, State) const
{
    int y = 0;
    for (const std::string_view line : font.Wrap(text, Bounds.Width())) {
        // A line of 60 pixels in a width of 100 leaves 40: it starts at 40 when set to the right,
        // at 20 when centred, otherwise at 0.
        const int slack = Bounds.Width() - font.Width(line);
        const int x = Kind == ControlKind::RightText     ? slack
                      : Kind == ControlKind::CentredText ? slack / 2
                                                         : 0;
        PaintLine(painter, {x, y}, line);
        y += font.LineHeight();
    }
}

Rect GroupBox::TextArea() const
{
    const int indent = font.Pixels(GroupIndent);
    return Sized({indent, 0}, Bounds.Width() - 2 * indent, font.LineHeight());
}

void GroupBox::Paint(const Painter& painter, State) const
{
    Rect frame = Extent(Bounds);
    // The top edge runs through the middle of the title: at Y 8 for a line height of 16.
    frame.Y1 = font.LineHeight() / 2;
    painter.Border(frame, colors::Shadow, colors::Highlight);
    // The same frame one hairline further in, with its colours swapped, makes the line look
    // engraved.
    painter.Border(Inset(frame, font.Hairline()), colors::Highlight, colors::Shadow);
    const Point corner{TextArea().X1, TextArea().Y1};
    // Wipes out the frame behind the title, so it has to come after the borders and before the
    // text.
    painter.Fill(Sized(corner, font.Width(text), font.LineHeight()), colors::Face);
    PaintLine(painter, corner, text);
}

void Button::Paint(const Painter& painter, State state) const
{
    const Rect all = Extent(Bounds), inner = Inset(all, font.Hairline());
    painter.Fill(all, Enabled ? colors::ButtonFace : colors::Face);
    painter.Border(all, !Enabled        ? colors::Shadow
                        : state.Default ? colors::Accent
                                        : colors::Outline);
    // The first case that fits wins: a default button loses its inner accent while it is pressed,
    // but keeps the outer one.
    if (state.Pressed)
        painter.Border(inner, colors::Shadow, colors::ButtonFace);
    else if (state.Default)
        painter.Border(inner, colors::Accent);
    else if (Enabled)
        painter.Border(inner, colors::Highlight, colors::Shadow);
    if (state.Focused)
        PaintFocus(painter, Inset(all, 4 * font.Hairline()));

    const Rect place = CentredIn(all, font.Width(text), font.LineHeight());
    const int sunk = state.Pressed ? font.Hairline() : 0;
    PaintLine(painter, {place.X1 + sunk, place.Y1 + sunk}, text);
}

Rect CheckBox::TextArea() const
{
    Rect area = CentredIn(Extent(Bounds), Bounds.Width(), font.LineHeight());
    area.X1 = font.Pixels(CheckBoxIndent);
    return area;
}

void CheckBox::Paint(const Painter& painter, State state) const
{
    const int size = font.Pixels(CheckBoxSize);
    const Rect box = Sized({0, (Bounds.Height() - size) / 2}, size, size);
    // The box turns grey like the dialog's face while it is held, as a sign that the press has
    // arrived.
    painter.Fill(box, Enabled && !state.Pressed ? colors::White : colors::Face);
    painter.Border(box, Enabled ? colors::Outline : colors::Shadow);
    if (Checked)
        painter.Draw(Tick, box);

    const Point corner{TextArea().X1, TextArea().Y1};
    PaintLine(painter, corner, text);
    const Rect written = Sized(corner, font.Width(text), font.LineHeight());
    // The dots stand two hairlines outside the text, but are cut off at the control's edge when
    // the text fills it.
    if (state.Focused)
        PaintFocus(painter, Intersection(Inset(written, -2 * font.Hairline()), Extent(Bounds)));
}

bool CheckBox::Click()
{
    Checked = !Checked;
    // The dialog then gets the Id as a command, just as from a button.
    return true;
}

} // namespace desktop
