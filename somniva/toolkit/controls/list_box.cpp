/*
 * Shows a window of `rows` items from a longer list, starting at index `top`, with arrows where
 * more items lie above or below. The current item of the group is the choice. Clicks and keys
 * change it through SetCurrent, which draws the whole list again; Draw first lets ScrollToCurrent
 * move the window and place the visible items. Handled events are marked evNothing, which keeps
 * HandleEvent waiting for the next one.
 */
#include "somniva/toolkit/controls/list_box.h"

#include "somniva/support/screen/drawing.h"

#include <algorithm>

namespace somniva {

namespace {

int RowHeight()
{
    return CharCellHeight() + 2;
}

} // namespace

// The first and last text lines are left to the arrows: a height of 160 with 16-pixel characters
// gives (160 - 32) / 18 = 7 rows, and a low box still gets one. The lower arrow copies from the
// upper one, which must therefore be declared first in the class.
TDlgListBox::TDlgListBox(TPoint origin, TPoint size)
    : TDlgGroup(origin, size),
      upArrow({size.X - CharCellWidth(), CharCellHeight()}, {CharCellWidth(), RowHeight()}, "\x18"),
      downArrow({upArrow.Origin.X, size.Y - 2 * CharCellHeight()}, upArrow.Size, "\x19"),
      rows(std::max((size.Y - 2 * CharCellHeight()) / RowHeight(), 1))
{
    SetPalette(DefaultPalettes().ListBox);
    SetState(sfSelectable, true);
    for (TDlgStaticText* arrow : {&upArrow, &downArrow}) {
        arrow->Owner = this;
        arrow->Inset = {0, 1};
    }
}

void TDlgListBox::AddItem(const std::string& text)
{
    Add(std::make_unique<TDlgStaticText>(TPoint{}, text));
    if (!Current())
        SelectFirst();
}

void TDlgListBox::DeleteChoice()
{
    const int position = Choice();
    const TDlgView* const item = Current();
    SetCurrent(nullptr); // or Delete would draw, though the dialog may be off the screen
    Delete(item);
    // The item that followed moves up and becomes the choice. After deleting the third of three,
    // min(3, 2) - 1 picks index 1, the new last item.
    SetCurrent(At(std::min(position, Count()) - 1));
}

int TDlgListBox::Choice() const
{
    // Positions count from 1, and 0 stands for an empty list.
    return Count() == 0 ? 0 : std::max(IndexOf(Current()), 0) + 1;
}

void TDlgListBox::SetChoice(int position)
{
    const int index = std::max(std::min(position, Count()), 1) - 1;
    SetCurrent(At(index));
    // A choice beyond the first page becomes the top row until drawing adjusts it.
    top = index < rows ? 0 : index;
}

void TDlgListBox::SetCurrent(TDlgView* view, Redraw redraw)
{
    // The group must not draw by itself, since a new choice may scroll all the items.
    TDlgGroup::SetCurrent(view, Redraw::No);
    if (redraw == Redraw::Yes && view)
        Draw();
}

void TDlgListBox::ScrollToCurrent()
{
    const int index = IndexOf(Current());
    // Moves the window no further than needed: with 4 rows, top 0 and index 6, the range 3 to 6
    // makes top 3, and the choice stands in the last row.
    top = Count() <= rows ? 0 : std::clamp(top, index - rows + 1, index);

    int y = CharCellHeight();
    // Only visible items are placed; the others keep old positions, so drawing and click tests
    // must go through ShownItems.
    for (const auto& item : ShownItems()) {
        item->Origin = {CharCellWidth() - 1, y};
        item->Size = {Size.X - 2 * CharCellWidth() + 1, RowHeight()};
        y += RowHeight();
    }
}

std::span<const std::unique_ptr<TDlgView>> TDlgListBox::ShownItems() const
{
    const int first = std::min(top, Count());
    // Both bounds are needed because deleting items can leave `top` behind the end of the list.
    return std::span(Subviews()).subspan(first, std::min(rows, Count() - first));
}

void TDlgListBox::Draw()
{
    if (!Current())
        SetCurrent(At(std::min(top, Count() - 1)));
    // Must come before the drawing, which uses the new `top` and item positions.
    ScrollToCurrent();

    const HiddenMouse hidden;
    DrawPanel(ScrollingFrameRight());
    for (const auto& item : ShownItems())
        item->Draw();
    if (top > 0)
        upArrow.Draw();
    if (top + rows < Count())
        downArrow.Draw();
}

void TDlgListBox::HandleEvent(TInputEvent& event)
{
    // Beside the items, the click that brings the focus does no more than that.
    if (!(event.What == evMouseDown && ClickedItem(event)))
        event = NextEvent();
    // Ends at the first event the list does not use, which goes back to the caller.
    for (HotKey(event); event.What == evNothing; HotKey(event))
        event = NextEvent();
}

void TDlgListBox::HotKey(TInputEvent& event)
{
    if (event.IsPress(mbLeftButton))
        HandleClick(event);
    else if (event.What == evKeyDown)
        HandleKey(event);
}

TDlgView* TDlgListBox::ClickedItem(const TInputEvent& event) const
{
    for (const auto& item : ShownItems()) {
        if (item->MouseInView(event))
            return item.get();
    }
    return nullptr;
}

void TDlgListBox::HandleClick(TInputEvent& event)
{
    // An arrow reacts even while it is not drawn.
    if (TDlgView* const item = ClickedItem(event))
        SetCurrent(item, Redraw::Yes);
    else if (upArrow.MouseInView(event))
        Step(-1);
    else if (downArrow.MouseInView(event))
        Step(1);
    else
        return;
    event.What = evNothing;
}

void TDlgListBox::HandleKey(TInputEvent& event)
{
    if (HasState(sfFocused) && (event.IsKey(kbUp) || event.IsKey(kbDown))) {
        Step(event.IsKey(kbUp) ? -1 : 1);
        event.What = evNothing;
    } else if (event.IsKey(kbLeft) || event.IsKey(kbRight)) {
        event.What = evNothing;
    } else if (event.IsKey(kbEnter)) {
        // Not marked as used, so it leaves HandleEvent as a Tab.
        event.KeyCode = kbTab;
    }
}

void TDlgListBox::Step(int items)
{
    if (TDlgView* const item = At(IndexOf(Current()) + items))
        SetCurrent(item, Redraw::Yes);
}

} // namespace somniva
