/*
 * Edits one line of text in place. HandleEvent repeats Edit until a key or event ends it, and Edit
 * passes each key to EditKey and draws again. While Edit runs, the text is padded to its full
 * length, so the cursor can stand on any column; afterwards the padding is trimmed. Descendants
 * change the drawing, the characters allowed and whether Enter may leave.
 */
#include "somniva/toolkit/controls/input_line.h"

#include "somniva/support/date_texts.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/painter.h"

#include <algorithm>
#include <array>

namespace somniva {

namespace {

bool EndsEditing(const TInputEvent& event)
{
    constexpr std::array keys{kbEnter, kbTab, kbShiftTab, kbUp, kbDown, kbEsc};
    return event.What == evMouseDown || event.What == evCommand ||
           std::ranges::any_of(keys, [&](auto key) { return event.IsKey(key); });
}

} // namespace

TDlgInputLine::TDlgInputLine(TPoint origin, TPoint size, int maxLength)
    : TDlgStaticText(origin, size, ""), maxLength(std::max(maxLength, 1))
{
    SetState(sfSelectable, true);
}

void TDlgInputLine::SetText(std::string_view text)
{
    Text = TrimRight(text.substr(0, maxLength));
}

void TDlgInputLine::SetData(std::span<const TDlgValue> data)
{
    SetText(OnlyValue<std::string>(data));
}

void TDlgInputLine::DrawLine(std::string_view shown, int cursorColumn) const
{
    const TPainter painter(*this);
    DrawText(shown);
    if (HasState(sfFocused))
        painter.Text({Inset.X + cursorColumn * CharCellWidth(), Inset.Y + 2}, "_",
                     Color(peFocusedText));
}

void TDlgInputLine::HandleEvent(TInputEvent& event)
{
    // A refused Enter starts the editing again with the text and cursor as they were. The other
    // ending events leave without asking AcceptsEnter.
    do
        event = Edit();
    while (event.IsKey(kbEnter) && !AcceptsEnter());
    if (event.IsKey(kbEnter))
        event.KeyCode = kbTab;
}

TInputEvent TDlgInputLine::Edit()
{
    // With exactly maxLength characters, each cursor position from 0 to maxLength - 1 can be
    // overwritten or erased.
    Text = FitToWidth(Text, maxLength);
    Draw();
    TInputEvent event = NextEvent();
    for (; !EndsEditing(event); event = NextEvent()) {
        if (event.What == evKeyDown) {
            EditKey(event);
            Draw();
        }
    }
    Text = TrimRight(Text);
    return event;
}

void TDlgInputLine::EditKey(const TInputEvent& key)
{
    // ValidChar may replace `ch`, so the text takes the character it leaves there. Backspace and
    // Del append a blank for the character they erase, which keeps the length: with four columns,
    // Backspace at column 2 turns "AB  " into "A   ".
    if (char ch = key.CharCode(); ValidChar(ch))
        Text[cursor++] = ch;
    else if (key.IsKey(kbBack) && cursor > 0)
        Text.erase(--cursor, 1) += ' ';
    else if (key.IsKey(kbDel))
        Text.erase(cursor, 1) += ' ';
    else if (key.IsKey(kbLeft))
        --cursor;
    else if (key.IsKey(kbRight))
        ++cursor;
    else if (key.IsKey(kbHome))
        cursor = 0;
    else if (key.IsKey(kbEnd))
        cursor = static_cast<int>(TrimRight(Text).size());
    // After typing in the last column the cursor stays there, so the next character overwrites
    // that one.
    cursor = std::clamp(cursor, 0, maxLength - 1);
}

TDlgScrollLine::TDlgScrollLine(TPoint origin, TPoint size, int maxLength, int visible)
    : TDlgInputLine(origin, size, maxLength), visible(std::max(visible, 1))
{
}

void TDlgScrollLine::Draw()
{
    // Scrolls just far enough to show the cursor. With 5 visible columns and the cursor at 7, a
    // start of 0 becomes 3; if the cursor then moves to 2, the start becomes 2.
    firstShown = std::clamp(firstShown, Cursor() - visible + 1, Cursor());
    DrawLine(Slice(Text, firstShown, visible), Cursor() - firstShown);
}

void TDlgMaskedLine::Draw()
{
    const int length = static_cast<int>(TrimRight(Text).size());
    // Blanks typed at the end count as well, up to the cursor: "AB" with the cursor at 4 shows
    // four stars.
    DrawLine(RepeatChar('*', std::max(length, Cursor())), Cursor());
}

TDlgDateTimeLine::TDlgDateTimeLine(TPoint origin, TPoint size) : TDlgInputLine(origin, size, Length)
{
}

bool TDlgDateTimeLine::ValidChar(char& ch) const
{
    constexpr std::string_view form = "99.???.9999 99:99:99";
    static_assert(form.size() == Length);

    // Tested first, so that a control key is not turned into a separator below.
    if (!TDlgInputLine::ValidChar(ch))
        return false;
    const char wanted = form[Cursor()];
    if (wanted == '9')
        return ch >= '0' && ch <= '9';
    // At a fixed position any printable key enters the form's own character: a digit typed at
    // column 2 becomes a full stop.
    if (wanted != '?')
        ch = wanted;
    return true;
}

bool TDlgDateTimeLine::AcceptsEnter() const
{
    return IsDateTimeStr(Text);
}

TDlgLabeledLine::TDlgLabeledLine(TPoint origin, TPoint size, TPoint offset, int maxLength,
                                 const std::string& labelText)
    : TDlgInputLine({origin.X + offset.X, origin.Y + offset.Y},
                    {size.X - offset.X, size.Y - offset.Y}, maxLength),
      label(origin, labelText)
{
}

void TDlgLabeledLine::Draw()
{
    // Copied at each drawing, because the constructor is given neither the owner nor the inset.
    label.Owner = Owner;
    label.Inset = Inset;
    label.Draw();
    TDlgInputLine::Draw();
}

bool TDlgLabeledLine::MouseInView(const TInputEvent& event) const
{
    return TDlgInputLine::MouseInView(event) || label.MouseInView(event);
}

} // namespace somniva
