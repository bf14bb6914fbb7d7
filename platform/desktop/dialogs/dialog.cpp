/*
 * Builds a dialog's controls from a template, paints them, and turns messages into focus moves,
 * clicks and commands. Execute() runs the window until it closes and returns the result. Handle()
 * sorts the messages: a key is offered to the focused control before the dialog uses it, while the
 * mouse stays with the pressed control until the button is released. Clicks by mouse, space bar,
 * Enter or mnemonic all meet in Click(), which may pass the control's Id on to Command().
 */
#include "platform/desktop/dialogs/dialog.h"

#include "platform/desktop/desktop.h"

#include <utility>

namespace desktop {
namespace {

constexpr int CaptionUnits = 13;
constexpr IconLayer Cross[] = {{colors::White, 0.5, "3355 5335"}};

std::unique_ptr<Control> MakeControl(const ControlTemplate& from, const Font& font, Icon icon)
{
    switch (from.Kind) {
    case ControlKind::Edit:
    case ControlKind::PasswordEdit: return std::make_unique<Edit>(from, font);
    case ControlKind::Button:
    case ControlKind::DefaultButton: return std::make_unique<Button>(from, font);
    case ControlKind::CheckBox: return std::make_unique<CheckBox>(from, font);
    case ControlKind::GroupBox: return std::make_unique<GroupBox>(from, font);
    case ControlKind::Icon: return std::make_unique<IconView>(from, font, icon);
    // The text kinds end up here; StaticText looks at the kind again for its alignment.
    default: return std::make_unique<StaticText>(from, font);
    }
}

bool IsTabStop(const Control& control)
{
    return control.Enabled && control.TakesFocus();
}

} // namespace

Dialog::Dialog(Desktop& desktop, const DialogTemplate& from)
    : Window(desktop, from.Caption), hasCloseBox(from.CloseBox)
{
    const Font& font = desktop.TextFont();
    for (const ControlTemplate& control : from.Controls)
        controls.push_back(MakeControl(control, font, from.Icon));
    client = Sized({}, font.Pixels(from.Place.Width), font.Pixels(from.Place.Height));
    const Rect screen = desktop.GetDisplay().ScreenRect();
    // The template's height leaves out the caption, so the window is made taller than the client
    // area by that much.
    MoveWindow(Sized({screen.X1 + font.Pixels(from.Place.X), screen.Y1 + font.Pixels(from.Place.Y)},
                     client.Width(), client.Height() + font.Pixels(CaptionUnits)));
}

int Dialog::Execute()
{
    GetDesktop().Run(*this);
    return result;
}

Control& Dialog::Find(int id) const
{
    // For an unknown id the index is one past the last, and at() throws std::out_of_range.
    return *controls.at(std::ranges::find(controls, id, &Control::Id) - controls.begin());
}

Rect Dialog::CaptionBar() const
{
    return Sized({}, Bounds().Width(), GetDesktop().TextFont().Pixels(CaptionUnits));
}

Rect Dialog::CloseBox() const
{
    const Rect bar = CaptionBar();
    // A square at the right end of the bar: with X2 at 199 and a height of 20 it starts at X 180.
    return hasCloseBox ? Rect{bar.X2 - bar.Height() + 1, bar.Y1, bar.X2, bar.Y2} : Rect{};
}

Rect Dialog::Grip() const
{
    return Sized({}, CaptionBar().Width() - CloseBox().Width(), CaptionBar().Height());
}

// A dialog that covers the desktop has its controls in the middle of the main monitor.
Rect Dialog::ClientArea() const
{
    // The constructor makes the window exactly as wide as the client area, so a wider one has been
    // enlarged since.
    if (Bounds().Width() > client.Width())
        return CentredIn(ScreenArea(), client.Width(), client.Height());
    return client.Moved(0, CaptionBar().Height());
}

Control* Dialog::NextTabStop(const Control* from, int step) const
{
    const auto count = std::ssize(controls);
    // -1 stands just before the first control, so that a step of 1 begins with index 0.
    const auto start =
        from ? std::ranges::find(controls, from, &std::unique_ptr<Control>::get) - controls.begin()
             : -1;
    for (int distance = 1; distance <= count; ++distance) {
        // Wraps round at both ends: of 5 controls, a step of -1 from index 0 tries 4 first and
        // comes back to 0 itself last.
        Control& control = *controls[(start + step * distance + count) % count];
        if (IsTabStop(control))
            return &control;
    }
    return nullptr;
}

Control* Dialog::Focused() const
{
    // `focus` may still be null, or its control may have been disabled since. The next tab stop
    // then stands in for it, without `focus` being changed.
    return focus && IsTabStop(*focus) ? focus : NextTabStop(focus, 1);
}

void Dialog::SetFocus(Control& control)
{
    focus = &control;
    control.Enter();
}

Control* Dialog::EnterButton() const
{
    // A focused button takes Enter for itself; from elsewhere Enter goes to the default button, if
    // that is enabled. Paint() asks here too, so the accent border follows the focus from button
    // to button.
    if (auto* button = dynamic_cast<Button*>(Focused()))
        return button;
    const auto found = std::ranges::find(controls, ControlKind::DefaultButton, &Control::Kind);
    return found != controls.end() && (*found)->Enabled ? found->get() : nullptr;
}

void Dialog::Paint(const Painter& painter) const
{
    painter.Fill(Extent(Bounds()), colors::Face);
    painter.Border(Extent(Bounds()), colors::Accent);
    painter.Fill(CaptionBar(), colors::Accent);
    painter.CentredText(CaptionBar(), Title(), colors::White);
    if (hasCloseBox)
        painter.Draw(Cross, CloseBox());

    const Painter inClient = painter.Within(ClientArea());
    for (const auto& control : controls) {
        // A held control looks released while the pointer is off it, which shows that letting go
        // there does nothing.
        control->Paint(inClient.Within(control->Bounds),
                       {.Focused = control.get() == Focused(),
                        .Pressed = control.get() == held && overHeld,
                        .Default = control.get() == EnterButton()});
    }
}

void Dialog::Handle(const Message& message)
{
    using enum Message::Kind;
    if (message.What == KeyDown)
        HandleKey(message.Key);
    else if (message.What == ButtonDown && message.LeftButton)
        Press(message.Position);
    else if (message.What == MouseMove && held)
        Drag(message.Position);
    else if (message.What == ButtonUp && message.LeftButton)
        Release(message.Position);
    else if (message.What == Close)
        Dismiss();
    else
        return;
    // Any message handled above may have changed the picture, so the whole window is marked.
    Invalidate();
}

void Dialog::Command(int id)
{
    // Cancel skips the checks. OK asks CanClose() before Commit(), and the dialog stays open if
    // either refuses. Other ids, such as a check box's, have no effect here.
    if (id == IdCancel || (id == IdOk && CanClose() && Commit())) {
        result = id;
        Close();
    }
}

void Dialog::HandleKey(const host::KeyStroke& key)
{
    // Alt-Tab and its like are meant for the desktop, and arrive only while the keyboard is held.
    if (key.Alt && key.Key != host::Key::Character)
        return;
    // The control has the first say, so it can keep keys such as the arrows, which would otherwise
    // move the focus.
    if (Focused() && Focused()->HandleKey(key))
        return;
    switch (key.Key) {
    case host::Key::Esc: Command(IdCancel); break;
    case host::Key::Enter:
    case host::Key::PadEnter:
        if (Control* button = EnterButton())
            Click(*button);
        break;
    case host::Key::Tab: MoveFocus(key.Shift ? -1 : 1); break;
    case host::Key::Left:
    case host::Key::Up: MoveFocus(-1); break;
    case host::Key::Right:
    case host::Key::Down: MoveFocus(1); break;
    case host::Key::Character: HandleCharacter(key); break;
    default: break;
    }
}

void Dialog::HandleCharacter(const host::KeyStroke& key)
{
    if (key.Ctrl)
        return;
    // The space bar belongs to the focused control and is not looked up as a mnemonic.
    if (key.Character == ' ' && Focused())
        return Click(*Focused());
    // Alt is not required: a plain letter works as well, provided the focused control has not
    // taken it.
    const auto marked = std::ranges::find_if(controls, [&](const auto& control) {
        return control->Enabled && control->HasMnemonic(key.Character);
    });
    if (marked == controls.end())
        return;
    // A label hands the focus to the next tab stop, and its own Click() then does nothing. A check
    // box takes the focus and is turned over as well.
    Control& control = **marked;
    // A button leaves the focus alone, so that typing goes on where it was when OK is refused.
    if (Control* next = control.TakesFocus() ? nullptr : NextTabStop(&control, 1))
        SetFocus(*next);
    else if (control.Kind == ControlKind::CheckBox)
        SetFocus(control);
    Click(control);
}

void Dialog::MoveFocus(int step)
{
    if (Control* next = NextTabStop(Focused(), step))
        SetFocus(*next);
}

Point Dialog::Inside(const Control& control, Point at) const
{
    // From the window to the client area to the control: X 150, with the client area at 20 and the
    // control at 100, gives 30.
    return {at.X - ClientArea().X1 - control.Bounds.X1, at.Y - ClientArea().Y1 - control.Bounds.Y1};
}

void Dialog::Press(Point at)
{
    closeBoxHeld = CloseBox().Contains(at);
    for (const auto& control : controls) {
        // Only tab stops react, so a group box around a button does not catch its clicks, and a
        // disabled control ignores them.
        if (IsTabStop(*control) && Extent(control->Bounds).Contains(Inside(*control, at))) {
            // Bypasses SetFocus(), because Enter() is meant for a focus that the keyboard brings.
            focus = held = control.get();
            overHeld = true;
            control->Press(Inside(*control, at));
        }
    }
}

void Dialog::Drag(Point at)
{
    // The control stays held when the pointer leaves it; coming back before the release makes it
    // count as a click again. `held` must be set, which Handle() checks.
    overHeld = Extent(held->Bounds).Contains(Inside(*held, at));
    held->Drag(Inside(*held, at));
}

void Dialog::Release(Point at)
{
    Invalidate(); // the button is up again behind whatever it opens
    if (std::exchange(closeBoxHeld, false) && CloseBox().Contains(at))
        Dismiss();
    // `held` is cleared before the click, since that may run another window's loop before it
    // returns.
    if (Control* control = std::exchange(held, nullptr); control && overHeld)
        Click(*control);
}

void Dialog::Click(Control& control)
{
    // False ends the matter here, as for a label that was reached by its mnemonic.
    if (control.Click())
        Command(control.Id);
}

} // namespace desktop
