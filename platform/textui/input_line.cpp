/*
 * Edits UTF-8 text in a field one row high. The position counts bytes, while scroll and the cells
 * count characters, and CursorCell converts between them. Each edit and each move of the cursor
 * ends in MoveTo, which drops the selection and scrolls the cursor into sight. A change to the
 * text has to end there too, or scroll and position could point past its end.
 */
#include "platform/textui/input_line.h"

#include "platform/dos/code_page.h"
#include "platform/textui/palette.h"

#include <algorithm>

namespace textui {

InputLine::InputLine(const Rect& bounds, std::string initial)
    : View(bounds), text(std::move(initial))
{
}

void InputLine::Draw(const Painter& painter) const
{
    const std::string shown = dos::FromUtf8(text).substr(scroll);
    const bool marked = selected && HasFocus();
    painter.Fill(' ', ColourOf(PaletteEntry::InputLine));
    painter.Text({1, 0}, shown.substr(0, Room()),
                 ColourOf(marked ? PaletteEntry::InputSelection : PaletteEntry::InputLine));
    if (scroll > 0)
        painter.Text({0, 0}, "\xAE", ColourOf(PaletteEntry::InputArrow));
    // What is shown begins at scroll, so this holds only while characters remain to the right of
    // the field.
    if (std::ssize(shown) > Room())
        painter.Text({Room() + 1, 0}, "\xAF", ColourOf(PaletteEntry::InputArrow));
    if (HasFocus())
        painter.PlaceCursor({CursorCell() - scroll + 1, 0});
}

void InputLine::OnFocus()
{
    // MoveTo clears the selection, so it must be set afterwards.
    MoveTo(text.size());
    selected = true;
}

bool InputLine::HandleKey(const host::KeyStroke& key)
{
    if (const char32_t character = TypedCharacter(key)) {
        const std::string bytes = dos::EncodeUtf8(character);
        // With equal offsets this removes the selection, if there is one, and otherwise nothing.
        // It may move the position to 0, so the insertion reads the position only afterwards.
        Erase(position, position);
        text.insert(position, bytes);
        MoveTo(position + bytes.size());
        return true;
    }
    const std::size_t previous = dos::PreviousCharacter(text, position);
    const std::size_t next = dos::NextCharacter(text, position);
    switch (key.Key) {
    case host::Key::Left: MoveTo(previous); return true;
    case host::Key::Right: MoveTo(next); return true;
    case host::Key::Home: MoveTo(0); return true;
    case host::Key::End: MoveTo(text.size()); return true;
    case host::Key::Backspace:
        // Without this Erase would take the whole selection. Backspace takes a single character
        // even then, whereas Delete removes all that is selected.
        selected = false;
        Erase(previous, position);
        return true;
    case host::Key::Delete: Erase(position, next); return true;
    default: return false;
    }
}

void InputLine::OnMouseDown(Point at)
{
    std::size_t offset = 0;
    // Text starts in cell 1: with a scroll of 5, a click on cell 3 passes 7 characters.
    for (int cell = 1; cell < scroll + at.X; ++cell)
        offset = dos::NextCharacter(text, offset);
    MoveTo(offset);
}

int InputLine::CursorCell() const
{
    // Counts on one byte of the code page for each character: behind "é", which is 2 bytes in
    // UTF-8, the cell is 1.
    return static_cast<int>(dos::FromUtf8(text.substr(0, position)).size());
}

// With room for 10 characters and the cursor at 25, scroll is held within 15 to 24: coming from 0
// it becomes 15. The limits need a room of at least 1 to be in order.
void InputLine::MoveTo(std::size_t offset)
{
    position = offset;
    selected = false;
    const int cell = CursorCell();
    // The character in front of the cursor stays in sight: it is the one that Backspace takes.
    scroll = std::clamp(scroll, cell - Room(), std::max(cell - 1, 0));
}

void InputLine::Erase(std::size_t from, std::size_t to)
{
    if (selected) {
        from = 0;
        to = text.size();
    }
    text.erase(from, to - from);
    MoveTo(from);
}

} // namespace textui
