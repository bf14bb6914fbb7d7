// The words that an enhanced keyboard's BIOS makes of the host's keys.
#pragma once

#include "platform/host/key_stroke.h"
#include "platform/input/event.h"

#include <optional>

namespace input {

// Empty for a combination without a word and for a character outside code page 437.
std::optional<KeyWord> KeyWordOf(const host::KeyStroke& stroke);

// A printable code page 437 character, with the scan code that it has on a US keyboard.
KeyWord KeyWordOf(char character);

} // namespace input
