/*
 * Lets a view ask its dialog for the focus, has the whole application redrawn, and tells typed
 * characters from key combinations.
 */
#include "platform/textui/view.h"

#include "platform/textui/application.h"

namespace textui {

bool View::HasFocus() const
{
    // A view that is not yet inserted has no owner and no focus.
    return owner && owner->Focused() == this;
}

void View::DrawView() const
{
    Application::Current().Redraw();
}

char32_t TypedCharacter(const host::KeyStroke& key)
{
    return key.Key == host::Key::Character && !key.Ctrl && !key.Alt ? key.Character : 0;
}

} // namespace textui
