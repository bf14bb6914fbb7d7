// The numbers of a layout file. It comes from outside, so each is read with the range that makes
// sense for it; any other value fails the reader.
#pragma once

#include "platform/dos/text_file.h"

#include <limits>
#include <string>

namespace somniva {

inline constexpr double LargestSingle = std::numeric_limits<float>::max();

dos::Extended ReadRealIn(dos::TextReader& file, dos::Extended lowest, dos::Extended highest);
float ReadSingle(dos::TextReader& file);

// Places and sizes are kept as fractions of the screen, whose last column or row is `extent`.
std::string FractionText(int pixels, int extent);
int ReadFraction(dos::TextReader& file, int extent, dos::Extended lowest, dos::Extended highest);
// Kept within the range that ReadFraction will take, so that what was written can be read again.
std::string FractionText(int pixels, int extent, dos::Extended lowest, dos::Extended highest);

} // namespace somniva
