// A program's place in conventional memory: its segment prefix with the image behind it, and the
// block of its environment.
#pragma once

#include "platform/pc/machine.h"

namespace pc {

inline constexpr Word PrefixParagraphs = 0x10;

// The answer is the segment of the prefix; empty when the memory is full.
std::optional<Word> LoadProgram(Machine& machine, Word imageBytes);

// Frees the environment and keeps only the prefix and the start of the image.
void KeepProgram(Machine& machine, Word prefix, Word imageBytes);

} // namespace pc
