// The base of everything that a dialog shows: a rectangle with a palette, a state, and perhaps the
// saved screen under it.
#pragma once

#include "somniva/support/input/events.h"
#include "somniva/support/screen/save_under.h"
#include "somniva/toolkit/layout.h"
#include "somniva/toolkit/palette.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace somniva {

enum TViewState : unsigned { sfFocused = 1, sfSelectable = 2 };

// The text of an input line or memo, the mark of a check box, or the choice of a list box.
using TDlgValue = std::variant<std::string, bool, int>;
// One value for each control that has one, in the order of the subviews.
using TDlgData = std::vector<TDlgValue>;

class TDlgView {
public:
    TDlgView(const TDlgView&) = delete;
    TDlgView& operator=(const TDlgView&) = delete;
    // Puts a saved background back.
    virtual ~TDlgView();

    virtual void Draw();
    // A control takes events from the queue itself and leaves in `event` the first that is not for
    // it. What comes in is the click that gave it the focus, if any.
    virtual void HandleEvent(TInputEvent& /*event*/) {}
    // Offers a key that the focused control did not want.
    virtual void HotKey(TInputEvent& /*event*/) {}
    // The column right of the view and the row below it count too.
    virtual bool MouseInView(const TInputEvent& event) const;

    // The number of values that GetData gives and SetData takes. Other values than those are a
    // fatal error.
    virtual int DataSize() const { return 0; }
    virtual TDlgData GetData() const { return {}; }
    virtual void SetData(std::span<const TDlgValue> /*data*/) {}

    // Does not redraw.
    virtual void SetState(unsigned bits, bool on);
    bool HasState(unsigned bits) const { return (state & bits) == bits; }

    const TDlgPalette& GetPalette() const { return palette; }
    void SetPalette(TDlgPalette colors);
    // Black for an entry that the palette lacks.
    int Color(int entry) const;
    // Entries 7 to 10, for a title or caption.
    TDlgPalette CaptionPalette() const;

    TPoint ScreenOrigin() const;
    TRect ScreenRect() const { return Extent().Moved(ScreenOrigin().X, ScreenOrigin().Y); }
    TRect Extent() const { return {0, 0, Size.X - 1, Size.Y - 1}; }

    // Keeps the screen under the view, unless it is kept already.
    void SaveBackground();
    void RestoreBackground();

    const TDlgView* Owner = nullptr;
    TPoint Origin; // relative to the owner's
    TPoint Size;

protected:
    TDlgView(TPoint origin, TPoint size);

    // The colour of one of two entries, by whether the view has the focus.
    int FocusColor(int entry, int focusedEntry) const;
    // Fills the view and frames it, twice when it has the focus.
    void DrawPanel(int backgroundColor, int frameColor, int frameRight) const;
    // The same in the colours that dialogs, buttons and list boxes keep for it.
    void DrawPanel(int frameRight) const;
    // The frame of a list box or memo runs through the middle of its last column.
    int ScrollingFrameRight() const;

    template <class Value>
    static const Value& OnlyValue(std::span<const TDlgValue> data)
    {
        RequireMatchingData(data.size() == 1 && std::holds_alternative<Value>(data[0]));
        return std::get<Value>(data[0]);
    }
    static void RequireMatchingData(bool matches);

private:
    unsigned state = 0;
    TDlgPalette palette;
    int background = NoScreenArea;
};

} // namespace somniva
