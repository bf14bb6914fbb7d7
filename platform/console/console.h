// The text screen, which is the terminal that the program was started in: what it writes stays
// there after its end. Redirected output gets the same text as plain lines. Texts are code page
// 437. Cells are counted from 1, and until the screen is cleared row 1 is the one it started on.
#pragma once

#include "platform/host/tones.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace console {

inline constexpr std::uint8_t NormalAttr = 0x07;

// False when the output is redirected: then the cursor only moves on, and nothing can be redrawn.
bool IsTerminal();

// Line feed, carriage return, backspace (which erases), tab and bell do their work; other control
// characters show as "?".
void Write(std::string_view text);
void WriteLine(std::string_view text = {});

// Foreground in bits 0-3, background in bits 4-6, blink in bit 7.
void SetTextAttr(std::uint8_t attribute);

int Width();
int WhereX();
int WhereY();
void GotoXY(int x, int y);
// To the start of the first row below all that was written.
void GotoFreeRow();

void ClrScr();
void ClrEol();
void SetLargeCursor(bool large);

// Rings the bell: the tones where the sound device plays them, the terminal's own bell elsewhere.
// Returns at once.
void Bell(std::span<const host::Tone> tones);
// For main(): what plays tones, and answers whether it could. Without it the terminal rings.
void UseSoundDevice(bool (*play)(std::span<const host::Tone> tones));

} // namespace console
