// A view that owns subviews, of which at most one, the current one, has the focus.
#pragma once

#include "somniva/toolkit/view.h"

#include <memory>
#include <vector>

namespace somniva {

enum class Redraw : bool { No, Yes };

class TDlgGroup : public TDlgView {
public:
    TDlgGroup(TPoint origin, TPoint size);

    void Draw() override;

    int DataSize() const override;
    TDlgData GetData() const override;
    void SetData(std::span<const TDlgValue> data) override;

    // Appends a subview. The order of the subviews is that of Tab, of the hot keys and of the data.
    template <class View>
    View& Add(std::unique_ptr<View> view)
    {
        View& added = *view;
        Insert(std::move(view), nullptr);
        return added;
    }
    // At the end when `before` is no subview.
    void Insert(std::unique_ptr<TDlgView> view, const TDlgView* before);
    // A current subview first passes the focus on to a neighbour, with redraw.
    void Delete(const TDlgView* view);

    int Count() const { return static_cast<int>(subviews.size()); }
    // -1 when the view is no subview.
    int IndexOf(const TDlgView* view) const;
    // The first for an index below 0, null past the end.
    TDlgView* At(int index) const;

    TDlgView* Current() const { return current; }
    virtual void SetCurrent(TDlgView* view, Redraw redraw = Redraw::No);
    void SelectFirst(Redraw redraw = Redraw::No);
    void SelectLast(Redraw redraw = Redraw::No);
    // Both wrap around, and both start at the first subview when none is current.
    void SelectNext(Redraw redraw = Redraw::No);
    void SelectPrev(Redraw redraw = Redraw::No);

protected:
    const std::vector<std::unique_ptr<TDlgView>>& Subviews() const { return subviews; }
    void DrawSubviews();

private:
    std::vector<std::unique_ptr<TDlgView>> subviews;
    TDlgView* current = nullptr;
};

} // namespace somniva
