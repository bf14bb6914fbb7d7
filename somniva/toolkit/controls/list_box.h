// A scrolling list of texts of which one is chosen. The items are the group's subviews.
#pragma once

#include "somniva/toolkit/controls/static_text.h"
#include "somniva/toolkit/group.h"

#include <string>

namespace somniva {

class TDlgListBox : public TDlgGroup {
public:
    TDlgListBox(TPoint origin, TPoint size);

    // Neither of these draws.
    void AddItem(const std::string& text);
    // Takes the chosen item out; a neighbour becomes the choice.
    void DeleteChoice();

    // The position of the chosen item, counted from 1; 0 for an empty list.
    int Choice() const;
    // A position outside the list chooses the nearest item. Does not redraw.
    void SetChoice(int position);

    void Draw() override;
    void HandleEvent(TInputEvent& event) override;
    void HotKey(TInputEvent& event) override;
    void SetCurrent(TDlgView* view, Redraw redraw = Redraw::No) override;

    int DataSize() const override { return 1; }
    TDlgData GetData() const override { return {Choice()}; }
    void SetData(std::span<const TDlgValue> data) override { SetChoice(OnlyValue<int>(data)); }

private:
    void ScrollToCurrent();
    std::span<const std::unique_ptr<TDlgView>> ShownItems() const;
    TDlgView* ClickedItem(const TInputEvent& event) const;
    void HandleClick(TInputEvent& event);
    void HandleKey(TInputEvent& event);
    void Step(int items);

    TDlgStaticText upArrow, downArrow;
    int rows;
    int top = 0;
};

} // namespace somniva
