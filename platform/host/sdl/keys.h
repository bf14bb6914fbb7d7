// Makes key strokes of SDL's key and text events.
#pragma once

#include "platform/host/key_stroke.h"

#include <SDL.h>

#include <optional>

namespace host {

// Takes the text that the key produced out of SDL's queue, so that the key counts once.
std::optional<KeyStroke> StrokeOfKey(const SDL_Keysym& key);
// For text that comes without a key, as composed characters do.
std::optional<KeyStroke> StrokeOfText(const SDL_TextInputEvent& text);

} // namespace host
