// The letters of code page 437 that both fonts put together from a plain letter and an accent.
#pragma once

#include <cstdint>

namespace graphics {

// The values index AccentMarks in the stroked font, so a new accent needs its mark at the same
// place there.
enum class Accent { Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla };

struct AccentedLetter {
    std::uint8_t Code;
    std::uint8_t Base;
    graphics::Accent Accent;

    // In ASCII the capitals come before the small letters: 'N' is 0x4E and 'a' 0x61. This holds
    // only while every Base is a letter.
    constexpr bool IsCapital() const { return Base < 'a'; }
};

// The codes have gaps, such as 0x91 and 0x92. StrokesOf looks for an equal code and treats one
// that is not listed as a plain character with a shape of its own.
inline constexpr AccentedLetter AccentedLetters[] = {
    {0x80, 'C', Accent::Cedilla},    {0x81, 'u', Accent::Diaeresis},
    {0x82, 'e', Accent::Acute},      {0x83, 'a', Accent::Circumflex},
    {0x84, 'a', Accent::Diaeresis},  {0x85, 'a', Accent::Grave},
    {0x86, 'a', Accent::Ring},       {0x87, 'c', Accent::Cedilla},
    {0x88, 'e', Accent::Circumflex}, {0x89, 'e', Accent::Diaeresis},
    {0x8A, 'e', Accent::Grave},      {0x8B, 'i', Accent::Diaeresis},
    {0x8C, 'i', Accent::Circumflex}, {0x8D, 'i', Accent::Grave},
    {0x8E, 'A', Accent::Diaeresis},  {0x8F, 'A', Accent::Ring},
    {0x90, 'E', Accent::Acute},      {0x93, 'o', Accent::Circumflex},
    {0x94, 'o', Accent::Diaeresis},  {0x95, 'o', Accent::Grave},
    {0x96, 'u', Accent::Circumflex}, {0x97, 'u', Accent::Grave},
    {0x98, 'y', Accent::Diaeresis},  {0x99, 'O', Accent::Diaeresis},
    {0x9A, 'U', Accent::Diaeresis},  {0xA0, 'a', Accent::Acute},
    {0xA1, 'i', Accent::Acute},      {0xA2, 'o', Accent::Acute},
    {0xA3, 'u', Accent::Acute},      {0xA4, 'n', Accent::Tilde},
    {0xA5, 'N', Accent::Tilde},
};

} // namespace graphics
