/*
 * Keeps subviews in one ordered vector and passes drawing and data through it from front to back.
 * The focus is a plain pointer to one of those views. The selection methods all end in SetCurrent,
 * which keeps that pointer and the views' sfFocused states in step, and Delete moves the focus
 * away before it destroys the current view.
 */
#include "somniva/toolkit/group.h"

#include "somniva/toolkit/painter.h"

#include <algorithm>
#include <utility>

namespace somniva {

TDlgGroup::TDlgGroup(TPoint origin, TPoint size) : TDlgView(origin, size) {}

void TDlgGroup::Draw()
{
    TPainter(*this).Fill(Extent(), Color(peBackground));
    DrawSubviews();
}

void TDlgGroup::DrawSubviews()
{
    for (const auto& view : subviews)
        view->Draw();
}

int TDlgGroup::DataSize() const
{
    int size = 0;
    for (const auto& view : subviews)
        size += view->DataSize();
    return size;
}

TDlgData TDlgGroup::GetData() const
{
    TDlgData data;
    for (const auto& view : subviews)
        std::ranges::move(view->GetData(), std::back_inserter(data));
    return data;
}

void TDlgGroup::SetData(std::span<const TDlgValue> data)
{
    // The total is checked before any subview is set. Each then takes its DataSize from the front,
    // in GetData's order: with sizes 1, 0 and 2, the third gets the values at 1 and 2.
    RequireMatchingData(std::ssize(data) == DataSize());
    for (const auto& view : subviews) {
        const int size = view->DataSize();
        view->SetData(data.first(size));
        data = data.subspan(size);
    }
}

void TDlgGroup::Insert(std::unique_ptr<TDlgView> view, const TDlgView* before)
{
    view->Owner = this;
    view->SetState(sfFocused, false);
    const int index = IndexOf(before);
    subviews.insert(index < 0 ? subviews.end() : subviews.begin() + index, std::move(view));
}

void TDlgGroup::Delete(const TDlgView* view)
{
    const int index = IndexOf(view);
    if (index < 0)
        return;
    // The old view is still redrawn without focus here, so it must outlive this step. The last
    // subview hands over backwards: of three, deleting index 2 selects index 1.
    if (view == current) {
        if (Count() == 1)
            SetCurrent(nullptr, Redraw::Yes);
        else if (index + 1 < Count())
            SelectNext(Redraw::Yes);
        else
            SelectPrev(Redraw::Yes);
    }
    subviews.erase(subviews.begin() + index);
}

int TDlgGroup::IndexOf(const TDlgView* view) const
{
    const auto found = std::ranges::find(subviews, view, &std::unique_ptr<TDlgView>::get);
    return found == subviews.end() ? -1 : static_cast<int>(found - subviews.begin());
}

TDlgView* TDlgGroup::At(int index) const
{
    index = std::max(index, 0);
    return index < Count() ? subviews[index].get() : nullptr;
}

void TDlgGroup::SetCurrent(TDlgView* view, Redraw redraw)
{
    if (view == current)
        return;
    // The old view loses the focus before the new one gains it; either may be null.
    for (TDlgView* changed : {std::exchange(current, view), view}) {
        if (!changed)
            continue;
        changed->SetState(sfFocused, changed == view);
        if (redraw == Redraw::Yes)
            changed->Draw();
    }
}

void TDlgGroup::SelectFirst(Redraw redraw)
{
    SetCurrent(At(0), redraw);
}

void TDlgGroup::SelectLast(Redraw redraw)
{
    SetCurrent(At(Count() - 1), redraw);
}

void TDlgGroup::SelectNext(Redraw redraw)
{
    TDlgView* const next = At(IndexOf(current) + 1);
    SetCurrent(next ? next : At(0), redraw);
}

void TDlgGroup::SelectPrev(Redraw redraw)
{
    // With none current, index is -1, and At raises the resulting -2 to 0.
    const int index = IndexOf(current);
    SetCurrent(At(index == 0 ? Count() - 1 : index - 1), redraw);
}

} // namespace somniva
