#include "somniva/toolkit/dialog.h"

#include "somniva/support/screen/drawing.h"

#include <algorithm>

namespace somniva {

TDlgWindow::TDlgWindow(TPoint origin, TPoint size) : TDlgGroup(origin, size)
{
    SetPalette(DefaultPalettes().Dialog);
}

void TDlgWindow::Show()
{
    SetState(sfFocused, true);
    SaveBackground();
    Draw();
}

std::uint16_t TDlgWindow::Run(const std::function<bool(std::uint16_t command)>& mayClose)
{
    TInputEvent event;
    do {
        Show();
        HandleEvent(event);
    } while (event.Command != cmDlgNoSelectable && mayClose && !mayClose(event.Command));
    RestoreBackground();
    return event.Command;
}

bool TDlgWindow::RunUntilAccepted(const std::function<bool()>& isValid)
{
    const auto mayClose = [&](std::uint16_t command) {
        return command != cmDlgOK || !isValid || isValid();
    };
    return Run(mayClose) == cmDlgOK;
}

void TDlgWindow::Draw()
{
    const HiddenMouse hidden;
    DrawPanel(Size.X - 2);
    DrawSubviews();
}

void TDlgWindow::SetState(unsigned bits, bool on)
{
    TDlgGroup::SetState(bits, on);
    if (!(bits & sfFocused) || Count() == 0)
        return;
    const std::uint8_t back = FocusColor(peCaptionBackground, peFocusedCaptionBackground);
    const std::uint8_t text = FocusColor(peCaptionText, peFocusedCaptionText);
    At(0)->SetPalette({back, text, back, text});
}

void TDlgWindow::HandleEvent(TInputEvent& event)
{
    event = {};
    if (!FocusSelectable())
        MakeCommandEvent(cmDlgNoSelectable, event);

    while (event.What != evCommand) {
        Idle();
        // A click that has just moved the focus is still to be handled by its control.
        if (event.What != evMouseDown && !EventPending()) {
            WaitForEvent();
            continue;
        }
        Current()->HandleEvent(event);
        if (event.IsKey(kbTab))
            MoveFocus(Direction::Forward);
        else if (event.IsKey(kbShiftTab))
            MoveFocus(Direction::Backward);
        else if (event.What == evKeyDown)
            OfferHotKey(event);
        else if (event.What == evMouseDown)
            FocusClickedView(event);
    }
}

// Also moves on from a control that has stopped being selectable, which would take no more events.
bool TDlgWindow::FocusSelectable()
{
    if (!Current() || !Current()->HasState(sfSelectable))
        MoveFocus(Direction::Forward);
    return Current() && Current()->HasState(sfSelectable);
}

void TDlgWindow::MoveFocus(Direction direction)
{
    const int step = direction == Direction::Forward ? 1 : Count() - 1;
    int index = IndexOf(Current());
    for (int tried = 0; tried < Count(); ++tried) {
        index = (index + step) % Count();
        if (At(index)->HasState(sfSelectable))
            return SetCurrent(At(index), Redraw::Yes);
    }
}

void TDlgWindow::OfferHotKey(TInputEvent& event)
{
    for (const auto& view : Subviews()) {
        if (event.What == evKeyDown && view->HasState(sfSelectable))
            view->HotKey(event);
    }
    if (event.What == evKeyDown)
        event.What = evNothing;
}

void TDlgWindow::FocusClickedView(TInputEvent& event)
{
    const auto hit = std::ranges::find_if(
        Subviews(), [&](const auto& view) { return view->MouseInView(event); });
    // A click that the current control has handed back is of no use to it.
    if (event.IsPress(mbLeftButton) && hit != Subviews().end() && hit->get() != Current() &&
        (*hit)->HasState(sfSelectable))
        SetCurrent(hit->get(), Redraw::Yes);
    else
        event.What = evNothing;
}

} // namespace somniva
