#include "platform/host/x11/held_modifiers.h"

#include <memory>

// Last, because they define macros with everyday names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace host {
namespace {

enum class Modifier { Other, Alt, Super };

Modifier ModifierOf(KeySym symbol)
{
    switch (symbol) {
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
    case XK_ISO_Level3_Shift:
    case XK_Mode_switch: return Modifier::Alt;
    case XK_Super_L:
    case XK_Super_R:
    case XK_Hyper_L:
    case XK_Hyper_R: return Modifier::Super;
    default: return Modifier::Other;
    }
}

} // namespace

std::optional<HeldModifiers> ModifiersOfKeyPress(const XEvent& event)
{
    if (event.type != KeyPress)
        return std::nullopt;
    const XKeyEvent& press = event.xkey;
    HeldModifiers held{.Shift = (press.state & ShiftMask) != 0,
                       .Ctrl = (press.state & ControlMask) != 0};
    // Which of Mod1 to Mod5 stands for Alt or Super is up to the keyboard's layout: it is the one
    // that holds their keys. Asked at each press, for the layout may change at any time.
    const std::unique_ptr<XModifierKeymap, decltype(&XFreeModifiermap)> map(
        XGetModifierMapping(press.display), XFreeModifiermap);
    for (int index = Mod1MapIndex; map && index <= Mod5MapIndex; ++index) {
        if (!(press.state & (1U << index)))
            continue;
        for (int slot = 0; slot < map->max_keypermod; ++slot) {
            const KeyCode code = map->modifiermap[index * map->max_keypermod + slot];
            const Modifier modifier =
                code ? ModifierOf(XkbKeycodeToKeysym(press.display, code, 0, 0)) : Modifier::Other;
            held.Alt = held.Alt || modifier == Modifier::Alt;
            held.Super = held.Super || modifier == Modifier::Super;
        }
    }
    return held;
}

} // namespace host
