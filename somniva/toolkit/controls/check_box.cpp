/*
 * Shows its state as an X between the brackets that the constructor puts before the label, and
 * switches it on each space or left click inside.
 */
#include "somniva/toolkit/controls/check_box.h"

namespace somniva {

TDlgCheckBox::TDlgCheckBox(TPoint origin, const std::string& label)
    : TDlgStaticText(origin, "[ ] " + label)
{
    SetState(sfSelectable, true);
}

void TDlgCheckBox::Draw()
{
    Text[1] = Checked ? 'X' : ' ';
    TDlgStaticText::Draw();
}

void TDlgCheckBox::HandleEvent(TInputEvent& event)
{
    if (event.What != evMouseDown)
        event = NextEvent();
    // The first event that does not switch the box ends the loop and stays in `event` for the
    // caller.
    while ((event.What == evKeyDown && event.CharCode() == ' ') ||
           (event.IsPress(mbLeftButton) && MouseInView(event))) {
        Checked = !Checked;
        Draw();
        event = NextEvent();
    }
}

} // namespace somniva
