// A key as a window or a terminal reports it.
#pragma once

namespace host {

enum class Key {
    Character,
    Esc,
    Enter,
    Tab,
    Backspace,
    // The grey cursor block
    Home,
    Up,
    PageUp,
    Left,
    Right,
    End,
    Down,
    PageDown,
    Insert,
    Delete,
    // The grey keys around the number pad
    PadEnter,
    PadPlus,
    PadMinus,
    PadStar,
    PadSlash,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

struct KeyStroke {
    host::Key Key = Key::Character;
    char32_t Character = 0; // with Ctrl or Alt: the one that the key gives without them
    bool Shift = false, Ctrl = false, Alt = false;
};

} // namespace host
