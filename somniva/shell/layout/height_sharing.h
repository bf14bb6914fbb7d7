// Shares the rows of the window area among the windows.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace somniva {

struct THeightClaim {
    int Height, MinHeight;
    bool Fixed = false;
};

// All heights grow or shrink by one factor until they fill `rows`. Among several, a window that is
// at its least height stays there, and a fixed one gives way only when no other can. Empty when
// the least heights do not fit.
std::optional<std::vector<double>> ShareHeights(std::span<const THeightClaim> claims, int rows);

} // namespace somniva
