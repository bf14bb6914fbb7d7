/*
 * Reads numbers within given limits and writes pixel positions as fractions with four decimals.
 * ReadSingle and ReadFraction both go through ReadRealIn, which does the range check. The longer
 * FractionText limits the pixels first and then calls the shorter one.
 */
#include "somniva/display/layout_numbers.h"

#include <algorithm>
#include <cmath>

namespace somniva {

dos::Extended ReadRealIn(dos::TextReader& file, dos::Extended lowest, dos::Extended highest)
{
    const dos::Extended value = file.ReadReal();
    // Written as a negation so that a NaN, for which both comparisons are false, fails too.
    if (!(value >= lowest && value <= highest))
        file.Fail();
    // After a failure the caller still gets a usable number: the one in the range that is nearest
    // to 0.
    return file.Ok() ? value : std::clamp<dos::Extended>(0, lowest, highest);
}

float ReadSingle(dos::TextReader& file)
{
    return static_cast<float>(ReadRealIn(file, -LargestSingle, LargestSingle));
}

std::string FractionText(int pixels, int extent)
{
    return dos::FormatFixed(static_cast<dos::Extended>(pixels) / std::max(extent, 1), 0, 4);
}

int ReadFraction(dos::TextReader& file, int extent, dos::Extended lowest, dos::Extended highest)
{
    return dos::Round(extent * ReadRealIn(file, lowest, highest));
}

std::string FractionText(int pixels, int extent, dos::Extended lowest, dos::Extended highest)
{
    const dos::Extended pixelsPer = std::max(extent, 1);
    // Rounding inwards keeps the pixel within the limits: with an extent of 639 and a lowest of
    // 0.1, 63.9 becomes 64.
    const auto least = static_cast<int>(std::ceil(lowest * pixelsPer));
    const auto most = static_cast<int>(std::floor(highest * pixelsPer));
    return FractionText(std::clamp(pixels, least, most), extent);
}

} // namespace somniva
