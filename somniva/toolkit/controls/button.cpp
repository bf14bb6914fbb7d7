/*
 * Draws a panel with a centred caption and rewrites the click or key that triggers the button into
 * its command event. HandleEvent serves the button while it has the focus, HotKey tests a key that
 * the caller already holds. An event that triggers nothing stays in the caller's variable for
 * others to handle.
 */
#include "somniva/toolkit/controls/button.h"

#include "somniva/support/screen/drawing.h"

namespace somniva {

namespace {

// The release belongs to the click. Left in the queue it would reach the window under the dialog,
// for which a release ends the marking of an event.
void AwaitRelease()
{
    TInputEvent event;
    // An event from another source also ends the wait, and is put back so that it is not lost.
    do
        event = NextEvent();
    while ((event.What & evMouse) && event.Buttons != 0);
    if (!(event.What & evMouse))
        PutBackEvent(event);
}

} // namespace

TDlgButton::TDlgButton(TPoint origin, TPoint size, const std::string& caption,
                       std::uint16_t command, std::uint16_t hotKey)
    : TDlgView(origin, size), command(command), hotKey(hotKey),
      label({}, {Screen().TextWidth(caption), CharCellHeight()}, caption)
{
    SetPalette(DefaultPalettes().Button);
    TDlgView::SetState(sfSelectable, true);
    label.Owner = this;
    label.Origin = {(size.X - label.Size.X) / 2, (size.Y - label.Size.Y) / 2};
    label.SetPalette(CaptionPalette());
}

void TDlgButton::Draw()
{
    DrawPanel(Size.X - 2);
    label.Draw();
}

void TDlgButton::SetState(unsigned bits, bool on)
{
    TDlgView::SetState(bits, on);
    // Only the focus bit is passed on, so the caption never becomes selectable itself.
    label.SetState(bits & sfFocused, on);
}

void TDlgButton::HandleEvent(TInputEvent& event)
{
    // A mouse press passed in is judged at once; anything else is replaced by the next event.
    if (event.What != evMouseDown)
        event = NextEvent();

    if (event.What == evMouseDown && !event.IsPress(mbRightButton) && MouseInView(event)) {
        AwaitRelease();
        MakeCommandEvent(command, event);
    } else if (event.IsKey(kbEnter) && HasState(sfFocused)) {
        MakeCommandEvent(command, event);
    }
}

void TDlgButton::HotKey(TInputEvent& event)
{
    // A character is compared with the low byte alone: key word 0x1E41 gives 0x41, which matches a
    // hot key of 65.
    const int key = hotKey < 255 ? event.KeyCode & 0xFF : event.KeyCode;
    if (event.What == evKeyDown && hotKey != 0 && key == hotKey)
        MakeCommandEvent(command, event);
}

} // namespace somniva
