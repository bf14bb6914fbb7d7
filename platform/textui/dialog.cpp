/*
 * Routes input to the views of a dialog and keeps track of the focus. A key goes to the focused
 * view first, and the dialog acts on it only when the view declines. A click goes to the topmost
 * view under it, and a release counts only for the view that was pressed. Nothing here closes the
 * dialog: EndModal stores a command, which stays until TakeResult fetches it.
 */
#include "platform/textui/dialog.h"

#include "platform/textui/palette.h"

#include <algorithm>
#include <cctype>

namespace textui {
namespace {

// Has to cover the cells where Draw puts the icon: three, as the marks in its text take none.
constexpr Rect CloseIcon{2, 0, 5, 1};

} // namespace

Dialog::Dialog(const Rect& bounds, std::string dialogTitle)
    : Bounds(bounds), title(std::move(dialogTitle))
{
}

void Dialog::Focus(View& view)
{
    // OnFocus runs only on a change, so a click into a field that has the focus does not select
    // its text again.
    if (std::exchange(focused, &view) != &view)
        view.OnFocus();
}

void Dialog::Draw(const Painter& painter, bool modal) const
{
    const Attribute frame = ColourOf(PaletteEntry::ActiveFrame);
    painter.Frame(DoubleFrame, frame);
    const std::string heading = " " + title + " ";
    painter.Text({(Bounds.Width() - static_cast<int>(heading.size())) / 2, 0}, heading, frame);
    if (modal)
        painter.ControlText({CloseIcon.Left, 0}, "[~\xFE~]", frame,
                            ColourOf(PaletteEntry::FrameIcon));
    // Insertion order, after the frame, is what puts later views on top.
    for (const auto& view : views)
        view->Draw(painter.Inside(view->Bounds));
}

void Dialog::HandleKey(const host::KeyStroke& key)
{
    if (focused && focused->HandleKey(key))
        return;
    using enum host::Key;
    switch (key.Key) {
    case Tab: MoveFocus(key.Shift ? -1 : 1); break;
    case Down:
    case Right: MoveFocus(1); break;
    case Up:
    case Left: MoveFocus(-1); break;
    case Esc: EndModal(cmCancel); break;
    case Enter:
        if (const auto view = std::ranges::find_if(views, &View::IsDefault); view != views.end())
            (*view)->Activate();
        break;
    case Character: HandleHotKey(key); break;
    default: break;
    }
}

void Dialog::HandleClick(Point at, bool down)
{
    View* hit = nullptr;
    // The search does not stop at the first hit: the last view that contains the point is the one
    // drawn on top.
    for (const auto& view : views) {
        if (view->Bounds.Contains(at))
            hit = view.get();
    }
    // A press records its view and a release clears it. A release on the icon closes the dialog
    // only if the press was not on a view.
    const View* before = std::exchange(pressed, down ? hit : nullptr);
    if (!down && !before && CloseIcon.Contains(at)) {
        EndModal(cmCancel);
    } else if (down && hit) {
        // The focus comes before the press: in an input line OnFocus selects everything and goes
        // to the end, and OnMouseDown then puts the cursor where the click was.
        if (hit->Selectable())
            Focus(*hit);
        hit->OnMouseDown(hit->Bounds.Local(at));
    } else if (hit && hit == before) {
        hit->OnMouseUp();
    }
}

View& Dialog::Adopt(std::unique_ptr<View> view)
{
    // The vector holds pointers, so this reference stays valid when later views make it grow. The
    // owner is set before Focus, which calls into the view.
    View& adopted = *views.emplace_back(std::move(view));
    adopted.owner = this;
    if (!focused && adopted.Selectable())
        Focus(adopted);
    return adopted;
}

void Dialog::MoveFocus(int step)
{
    if (!focused)
        return;
    // Adding the count keeps the index from going negative: from 0 of 4 views a step of -1 gives
    // 3. If no other view is selectable, the loop comes round to the focused one and Focus changes
    // nothing.
    const auto count = std::ssize(views);
    auto index = std::ranges::find_if(views, &View::HasFocus) - views.begin();
    do
        index = (index + step + count) % count;
    while (!views[index]->Selectable());
    Focus(*views[index]);
}

// With Alt, or alone when the view with the focus has no use for letters.
void Dialog::HandleHotKey(const host::KeyStroke& key)
{
    // 0 must not pass, as it would match the views without a hot key. The upper limit keeps the
    // argument of toupper within ASCII.
    if (key.Ctrl || key.Character == 0 || key.Character > '~')
        return;
    const auto letter = static_cast<char>(std::toupper(static_cast<int>(key.Character)));
    // When two views share a letter, the one inserted first gets it.
    if (const auto view = std::ranges::find(views, letter, &View::HotKey); view != views.end())
        (*view)->Activate();
}

} // namespace textui
