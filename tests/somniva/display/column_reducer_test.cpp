/*
 * Compares the points that TColumnReducer hands to its callback with a plain calculation over the
 * whole page. A few samples give one point each; with more samples than columns, each column gives
 * its lowest and highest in order of time. How the samples are cut into calls must not matter.
 */
#include "somniva/display/traces/column_reducer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace somniva {
namespace {

using Points = std::vector<std::pair<int, int>>;

Points Reduced(std::span<const std::int16_t> samples, int width, std::size_t perCall)
{
    TColumnReducer<std::int16_t> reducer;
    reducer.Start(std::ssize(samples), 3, 3 + width);
    Points points;
    for (std::size_t at = 0; at < samples.size(); at += perCall) {
        reducer.Add(samples.subspan(at, std::min(perCall, samples.size() - at)),
                    [&](int x, int value) { points.emplace_back(x, value); });
    }
    return points;
}

// Column c ends with the sample at which (c + 1/2) / width of the page has passed.
Points ExtremesByColumn(const std::vector<std::int16_t>& samples, int width)
{
    Points points;
    auto begin = samples.begin();
    for (int column = 0; column < width; ++column) {
        // The division below rounds up, which needs twice >= 0, and each column needs a sample;
        // both hold while samples outnumber columns. For 200 samples and width 100, column 0 ends
        // before sample (100 + 199) / 200 = 1 and column 1 before (500 + 199) / 200 = 3.
        const std::int64_t twice = (2 * column + 1) * std::ssize(samples) - width;
        const auto end = samples.begin() + (twice + 2 * width - 1) / (2 * width);
        const auto low = std::min_element(begin, end), high = std::max_element(begin, end);
        points.emplace_back(3 + column, *std::min(low, high));
        points.emplace_back(3 + column, *std::max(low, high));
        begin = end;
    }
    return points;
}

TEST(ColumnReducer, FewSamplesLieInTheMiddleOfTheirColumns)
{
    const std::int16_t samples[] = {7, 8, 9, 10};
    // Each sample has 10 of the 40 columns, which start at 3, so the first lies at 3 + 5 = 8.
    EXPECT_EQ(Reduced(samples, 40, 3), (Points{{8, 7}, {18, 8}, {28, 9}, {38, 10}}));
    EXPECT_EQ(Reduced(std::span(samples, 1), 40, 1), (Points{{23, 7}}));
    EXPECT_EQ(Reduced(samples, 0, 1), Points{});
}

TEST(ColumnReducer, EachColumnKeepsItsExtremesInOrderHoweverTheSamplesArrive)
{
    std::mt19937 random(1);
    for (const int count : {101, 199, 200, 1000, 7681, 100'003}) {
        std::vector<std::int16_t> samples(count);
        std::ranges::generate(samples, [&] { return static_cast<std::int16_t>(random()); });
        for (const int perCall : {1, 7, 33, 256, count})
            EXPECT_EQ(Reduced(samples, 100, perCall), ExtremesByColumn(samples, 100))
                << count << " samples, " << perCall << " at a time";
    }
}

} // namespace
} // namespace somniva
