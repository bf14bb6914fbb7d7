#include "platform/desktop/dialogs/edit.h"

#include "platform/dos/code_page.h"

namespace desktop {

void Edit::SetText(std::string to)
{
    text = std::move(to);
    Enter();
}

Rect Edit::TextArea() const
{
    return CentredIn(Extent(Bounds), Bounds.Width() - font.Pixels(4), font.LineHeight());
}

std::string Edit::Shown() const
{
    return Kind == ControlKind::PasswordEdit ? std::string(text.size(), Bullet) : text;
}

void Edit::Paint(const Painter& painter, State state) const
{
    const Rect all = Extent(Bounds);
    painter.Fill(all, Enabled ? colors::White : colors::Face);
    painter.Border(all, !Enabled        ? colors::Shadow
                        : state.Focused ? colors::Accent
                                        : colors::Outline);

    const Painter line = painter.Within(TextArea());
    line.Text({-scrolled, 0}, Shown(), TextColor());
    if (!state.Focused)
        return;
    const int left = OffsetOf(std::min(anchor, caret)), right = OffsetOf(std::max(anchor, caret));
    const Rect selection = Sized({left - scrolled, 0}, right - left, font.LineHeight());
    line.Fill(selection, colors::Accent);
    line.Within(selection).Text({-left, 0}, Shown(), colors::White);
    line.Fill(Sized({OffsetOf(caret) - scrolled, 0}, font.Hairline(), font.LineHeight()),
              colors::Text);
}

bool Edit::HandleKey(const host::KeyStroke& key)
{
    const std::size_t before = caret > 0 ? caret - 1 : 0, after = std::min(caret + 1, text.size());
    const bool selected = anchor != caret, collapses = selected && !key.Shift;
    const auto moveTo = [&](std::size_t index) { Select(key.Shift ? anchor : index, index); };
    const auto eraseTo = [&](std::size_t index) {
        Select(anchor, selected ? caret : index);
        ReplaceSelection({});
    };

    switch (key.Key) {
    case host::Key::Left: moveTo(collapses ? std::min(anchor, caret) : before); return true;
    case host::Key::Right: moveTo(collapses ? std::max(anchor, caret) : after); return true;
    case host::Key::Home: moveTo(0); return true;
    case host::Key::End: moveTo(text.size()); return true;
    case host::Key::Backspace: eraseTo(before); return true;
    case host::Key::Delete: eraseTo(after); return true;
    default: return Type(key);
    }
}

bool Edit::Type(const host::KeyStroke& key)
{
    if (key.Key != host::Key::Character || key.Alt || key.Ctrl)
        return false;
    const auto character = dos::FromUnicode(key.Character);
    if (character && key.Character >= ' ' && (anchor != caret || text.size() < MaxLength))
        ReplaceSelection({&*character, 1});
    return true;
}

std::size_t Edit::IndexAt(Point at) const
{
    const int x = at.X - TextArea().X1 + scrolled;
    std::size_t index = 0;
    while (index < text.size() && (OffsetOf(index) + OffsetOf(index + 1)) / 2 < x)
        ++index;
    return index;
}

void Edit::Select(std::size_t from, std::size_t to)
{
    anchor = from;
    caret = to;
    const int room = TextArea().Width() - font.Hairline();
    scrolled = std::clamp(scrolled, OffsetOf(caret) - room, OffsetOf(caret));
    scrolled = std::clamp(scrolled, 0, std::max(0, OffsetOf(text.size()) - room));
}

void Edit::ReplaceSelection(std::string_view with)
{
    const std::size_t first = std::min(anchor, caret);
    text.replace(first, std::max(anchor, caret) - first, with);
    Select(first + with.size(), first + with.size());
}

} // namespace desktop
