/*
 * Fits the wanted heights of the windows into a given number of rows. Flexible windows grow or
 * shrink in proportion to their height, down to their minimum; fixed ones give way after that. If
 * the rows still do not suffice, there is no result.
 */
#include "somniva/shell/layout/height_sharing.h"

#include "somniva/support/maths.h"

#include <algorithm>
#include <numeric>

namespace somniva {

std::optional<std::vector<double>> ShareHeights(std::span<const THeightClaim> claims, int rows)
{
    const std::size_t count = claims.size();
    std::vector<double> heights;
    for (const THeightClaim& claim : claims)
        heights.push_back(std::max(claim.Height, claim.MinHeight));

    const auto excess = [&] { return std::accumulate(heights.begin(), heights.end(), 0.0) - rows; };
    const auto flexible = [&](std::size_t i) {
        // A lone window takes the rows even if it is fixed.
        return count == 1 || (!claims[i].Fixed && heights[i] > claims[i].MinHeight);
    };

    // A round either fills the rows or brings another window down to its least height.
    for (std::size_t round = 0; round < count; ++round) {
        const double surplus = excess();
        double flexibleRows = 0;
        for (std::size_t i = 0; i < count; ++i)
            flexibleRows += flexible(i) ? heights[i] : 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Heights 100 and 50 with minimums 20 and 45 in 120 rows: the surplus of 30 gives 80
            // and 40, the latter raised to 45. The next round takes the remaining 5 from the
            // first, which ends at 75.
            if (flexible(i))
                heights[i] = std::max<double>(heights[i] - surplus * heights[i] / flexibleRows,
                                              claims[i].MinHeight);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The excess is counted anew for each window, so the first fixed ones give up rows before
        // the later ones.
        if (claims[i].Fixed && Round(excess()) > 0)
            heights[i] = std::max<double>(heights[i] - excess(), claims[i].MinHeight);
    }
    return Round(excess()) > 0 ? std::nullopt : std::optional(heights);
}

} // namespace somniva
