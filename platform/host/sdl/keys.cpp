/*
 * Turns SDL's key and text events into key strokes. StrokeOfKey joins a key press with the text
 * queued behind it, then decides between a special key, a character with Ctrl or Alt, and the text
 * itself. Text that no key press took goes through StrokeOfText. WithModifiers has to come before
 * StrokeOfKey, whose choice rests on the modifiers.
 */
#include "platform/host/sdl/keys.h"

#include <cwctype>
#include <utility>

namespace host {
namespace {

constexpr std::pair<SDL_Keycode, Key> SpecialKeys[] = {
    {SDLK_ESCAPE, Key::Esc},
    {SDLK_RETURN, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_HOME, Key::Home},
    {SDLK_UP, Key::Up},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_END, Key::End},
    {SDLK_DOWN, Key::Down},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},
    {SDLK_KP_ENTER, Key::PadEnter},
    {SDLK_KP_PLUS, Key::PadPlus},
    {SDLK_KP_MINUS, Key::PadMinus},
    {SDLK_KP_MULTIPLY, Key::PadStar},
    {SDLK_KP_DIVIDE, Key::PadSlash},
};

// What the number pad's keys are when they give no digit.
constexpr std::pair<SDL_Keycode, Key> PadCursorKeys[] = {
    {SDLK_KP_7, Key::Home},        {SDLK_KP_8, Key::Up},       {SDLK_KP_9, Key::PageUp},
    {SDLK_KP_4, Key::Left},        {SDLK_KP_6, Key::Right},    {SDLK_KP_1, Key::End},
    {SDLK_KP_2, Key::Down},        {SDLK_KP_3, Key::PageDown}, {SDLK_KP_0, Key::Insert},
    {SDLK_KP_PERIOD, Key::Delete},
};

std::optional<Key> SpecialKeyOf(SDL_Keycode code, bool gaveText)
{
    // Counts on F1 to F12 being consecutive in Key as they are in SDL: F3 becomes Key::F1 + 2.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    for (const auto& [known, key] : SpecialKeys) {
        if (known == code)
            return key;
    }
    // Pad 7 that came with the text "7" is skipped here, so that StrokeOfKey goes on to the digit.
    for (const auto& [known, key] : PadCursorKeys) {
        if (known == code && !gaveText)
            return key;
    }
    return std::nullopt;
}

// A layout without Latin letters still needs the Alt keys; they are where a US keyboard has them.
char32_t PlainCharacterOf(const SDL_Keysym& key)
{
    if (key.sym >= ' ' && key.sym <= '~')
        return key.sym;
    // On a Cyrillic layout the key at SDL_SCANCODE_C gives 'a' + 2, which is 'c'.
    const bool isLetter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return isLetter ? 'a' + (key.scancode - SDL_SCANCODE_A) : 0;
}

std::optional<KeyStroke> TakeFollowingText()
{
    SDL_Event next;
    // The range also covers key releases, so text counts as this key's only when no other key
    // event is queued before it.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 ||
        next.type != SDL_TEXTINPUT)
        return std::nullopt;
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return StrokeOfText(next.text);
}

// A modifier that was down, but of whose keys SDL knows neither, counts as the left one.
Uint16 Follow(Uint16 modifiers, bool held, Uint16 either, Uint16 left)
{
    if (!held)
        return modifiers & ~either;
    return modifiers & either ? modifiers : modifiers | left;
}

} // namespace

std::optional<KeyStroke> StrokeOfKey(const SDL_Keysym& key)
{
    // Must precede every return, or the text of a key that is dropped or special would come back
    // later as a stroke of its own.
    const std::optional<KeyStroke> text = TakeFollowingText();
    // Meant for the desktop, even if that has no use for it.
    if (key.mod & KMOD_GUI)
        return std::nullopt;
    KeyStroke stroke{.Shift = (key.mod & KMOD_SHIFT) != 0,
                     .Ctrl = (key.mod & KMOD_CTRL) != 0,
                     .Alt = (key.mod & KMOD_ALT) != 0};
    if (const auto special = SpecialKeyOf(key.sym, text.has_value())) {
        stroke.Key = *special;
        return stroke;
    }
    // Shift has already shaped the text, so the stroke carries the character alone.
    if (!stroke.Ctrl && !stroke.Alt)
        return text;
    stroke.Character = PlainCharacterOf(key);
    // Where the right Alt key is AltGr, the key gives another character than its own.
    const bool altGr = !stroke.Ctrl && !(key.mod & KMOD_LALT) && text &&
                       std::towlower(text->Character) != static_cast<std::wint_t>(key.sym);
    // AltGr+Q that gives '@' ends here, without Alt. Right Alt+Shift+A gives 'A', which lowers to
    // the key's own 'a', and stays an Alt stroke.
    if (altGr)
        return text;
    return stroke.Character != 0 ? std::optional(stroke) : std::nullopt;
}

std::optional<KeyStroke> StrokeOfText(const SDL_TextInputEvent& text)
{
    // The terminator is converted too, so empty text yields a zero and thus no stroke. Only the
    // first character of longer text counts.
    char* converted = SDL_iconv_string("WCHAR_T", "UTF-8", text.text, SDL_strlen(text.text) + 1);
    char32_t first = 0;
    if (converted)
        SDL_memcpy(&first, converted, sizeof first);
    SDL_free(converted);
    return first != 0 ? std::optional(KeyStroke{.Character = first}) : std::nullopt;
}

SDL_Keysym WithModifiers(SDL_Keysym key, const HeldModifiers& held)
{
    key.mod = Follow(key.mod, held.Shift, KMOD_SHIFT, KMOD_LSHIFT);
    key.mod = Follow(key.mod, held.Ctrl, KMOD_CTRL, KMOD_LCTRL);
    key.mod = Follow(key.mod, held.Alt, KMOD_ALT, KMOD_LALT);
    key.mod = Follow(key.mod, held.Super, KMOD_GUI, KMOD_LGUI);
    return key;
}

} // namespace host
