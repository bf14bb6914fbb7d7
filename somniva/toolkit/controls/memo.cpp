#include "somniva/toolkit/controls/memo.h"

#include "somniva/support/texts.h"
#include "somniva/toolkit/controls/input_line.h"
#include "somniva/toolkit/painter.h"

#include <algorithm>

namespace somniva {

namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view InsertCursor = "_", OverwriteCursor = "\xDC";

int LinePitch()
{
    return CharCellHeight() + 4;
}

} // namespace

TDlgMemo::TDlgMemo(TPoint origin, TPoint size, int maxLength, WordWrap wordWrap)
    : TDlgView(origin, size), maxLength(maxLength), wordWrap(wordWrap),
      columns(std::max(size.X / CharCellWidth() - 2, 1)),
      rows(std::max(size.Y / LinePitch() - 2, 1))
{
    SetPalette(DefaultPalettes().Dialog);
    SetState(sfSelectable, true);
}

void TDlgMemo::SetText(std::string_view newText)
{
    text = newText;
    CutToMaxLength();
    MoveToPosition(position);
}

void TDlgMemo::SetData(std::span<const TDlgValue> data)
{
    SetText(OnlyValue<std::string>(data));
}

bool TDlgMemo::ValidChar(char& ch) const
{
    return IsPrintable(ch);
}

std::vector<TDisplayLine> TDlgMemo::Lines() const
{
    return CutIntoDisplayLines(text, columns, wordWrap);
}

TDisplayLine TDlgMemo::LineAt(int row) const
{
    const auto lines = Lines();
    const int end = lines.back().End;
    return topLine + row < std::ssize(lines) ? lines[topLine + row] : TDisplayLine{end, end};
}

TPoint TDlgMemo::CellOrigin(TPoint cell) const
{
    return {(cell.X + 1) * CharCellWidth() - 1, 2 * CharCellHeight() + cell.Y * LinePitch()};
}

bool TDlgMemo::AtLineBreak() const
{
    return position < std::ssize(text) && IsEolChar(text[position]);
}

void TDlgMemo::Draw()
{
    // The dialog's colours the other way round, so that the focused memo stands out.
    const int ink = FocusColor(peFocusedFrame, peFrame);
    const TPainter painter(*this);
    DrawPanel(FocusColor(peFocusedBackground, peBackground), ink, ScrollingFrameRight());
    for (int row = 0; row < rows; ++row)
        painter.Text(CellOrigin({0, row}), Slice(LineAt(row).In(text), leftColumn, columns), ink);
    painter.Text(CellOrigin(cursor), insertMode ? InsertCursor : OverwriteCursor, ink);
}

void TDlgMemo::HandleEvent(TInputEvent& event)
{
    MoveToPosition(position);
    Draw();
    for (event = NextEvent(); event.What != evMouseDown && event.What != evCommand;
         event = NextEvent()) {
        if (event.What != evKeyDown)
            continue;
        if (!EditKey(event) && !NavigationKey(event))
            return;
        Draw();
    }
}

bool TDlgMemo::EditKey(const TInputEvent& key)
{
    if (char ch = key.CharCode(); ValidChar(ch)) {
        TypeChar(ch);
        return true;
    }
    switch (key.KeyCode) {
    case kbEnter: TypeLineBreak(); break;
    case kbDel: DeleteAtPosition(); break;
    case kbIns: insertMode = !insertMode; break;
    case kbBack:
        if (position > 0) {
            --position;
            DeleteAtPosition();
        }
        break;
    default: return false;
    }
    return true;
}

bool TDlgMemo::NavigationKey(const TInputEvent& key)
{
    switch (key.KeyCode) {
    case kbLeft: MoveToCell({cursor.X - 1, cursor.Y}); break;
    case kbRight: MoveToCell({cursor.X + 1, cursor.Y}); break;
    case kbUp: MoveToCell({cursor.X, cursor.Y - 1}); break;
    case kbDown: MoveToCell({cursor.X, cursor.Y + 1}); break;
    case kbHome: MoveToCell({-leftColumn, cursor.Y}); break;
    case kbEnd: MoveToCell({LineAt(cursor.Y).Length() - leftColumn, cursor.Y}); break;
    case kbPgUp: ScrollTo(topLine - rows); break;
    case kbPgDn: ScrollTo(topLine + rows); break;
    case kbCtrlHome: MoveToPosition(0); break;
    case kbCtrlEnd: MoveBelowLastLine(); break;
    default: return false;
    }
    return true;
}

void TDlgMemo::TypeChar(char ch)
{
    if (position >= maxLength)
        return;
    if (!insertMode && !AtLineBreak())
        text.erase(position, 1);
    Insert({&ch, 1});
}

void TDlgMemo::TypeLineBreak()
{
    if (position >= maxLength - 1)
        return;
    if (insertMode || position == std::ssize(text))
        Insert(LineBreak);
    else
        MoveToCell({-leftColumn, cursor.Y + 1});
}

void TDlgMemo::Insert(std::string_view typed)
{
    text.insert(position, typed);
    CutToMaxLength();
    MoveToPosition(position + static_cast<int>(typed.size()));
}

void TDlgMemo::DeleteAtPosition()
{
    if (position > 0 && Slice(text, position - 1, 2) == LineBreak)
        --position;
    text.erase(position, Slice(text, position, 2) == LineBreak ? 2 : 1);
    MoveToPosition(position);
}

// A line break goes as a whole.
void TDlgMemo::CutToMaxLength()
{
    if (std::ssize(text) > maxLength)
        text.resize(Slice(text, maxLength - 1, 2) == LineBreak ? maxLength - 1 : maxLength);
}

// Scrolls when the cell lies outside the window.
void TDlgMemo::MoveToCell(TPoint cell)
{
    if (wordWrap == WordWrap::On) {
        cursor.X = std::clamp(cell.X, 0, columns); // behind a full line there is one more cell
    } else {
        cursor.X = std::clamp(cell.X, 0, columns - 1);
        leftColumn = std::max(leftColumn + cell.X - cursor.X, 0);
    }
    cursor.Y = std::clamp(cell.Y, 0, rows - 1);
    if (cell.Y < 0 || position < maxLength)
        topLine = std::max(topLine + cell.Y - cursor.Y, 0);

    const TDisplayLine line = LineAt(cursor.Y);
    position = std::min(line.Start + leftColumn + cursor.X, line.End);
}

void TDlgMemo::MoveToPosition(int newPosition)
{
    const auto lines = Lines();
    newPosition = std::min(newPosition, lines.back().End);
    const auto line = std::ranges::lower_bound(lines, newPosition, {}, &TDisplayLine::End);
    const int index = static_cast<int>(line - lines.begin());
    topLine = std::clamp(topLine, index - rows + 1, index);
    MoveToCell({newPosition - line->Start - leftColumn, index - topLine});
}

void TDlgMemo::MoveBelowLastLine()
{
    const auto lines = Lines();
    const int withText = static_cast<int>(lines.size()) - (lines.back().Length() == 0 ? 1 : 0);
    topLine = std::max(withText + 1 - rows, 0);
    MoveToCell({-leftColumn, rows - 1});
}

// The cursor keeps its cell.
void TDlgMemo::ScrollTo(int line)
{
    topLine = std::max(line, 0);
    MoveToCell(cursor);
}

} // namespace somniva
