// Makes key strokes of SDL's key and text events.
#pragma once

#include "platform/host/key_stroke.h"
#include "platform/host/x11/held_modifiers.h"

#include <SDL.h>

#include <optional>

namespace host {

// Takes the text that the key produced out of SDL's queue, so that the key counts once.
std::optional<KeyStroke> StrokeOfKey(const SDL_Keysym& key);
// For text that comes without a key, as composed characters do.
std::optional<KeyStroke> StrokeOfText(const SDL_TextInputEvent& text);

// When a window gets the keyboard, SDL reads which keys are down at that moment, and gives their
// modifiers to keys that were typed before it but are read after it. These are the modifiers that
// were down as the key went down; which side's key it was stays SDL's guess.
SDL_Keysym WithModifiers(SDL_Keysym key, const HeldModifiers& held);

} // namespace host
