// The modifiers that were down as a key went down, by the X display's own record of that moment.
// That record is the one to go by for a key that waited in the queue: by the time that it is read,
// other keys may be down or up.
#pragma once

#include <optional>

union _XEvent; // Xlib's, kept out of here for its macros with everyday names

namespace host {

struct HeldModifiers {
    bool Shift = false, Ctrl = false, Alt = false, Super = false;
};

// Empty for any event but a key press. Either Alt key counts as Alt, and so does AltGr.
std::optional<HeldModifiers> ModifiersOfKeyPress(const _XEvent& event);

} // namespace host
