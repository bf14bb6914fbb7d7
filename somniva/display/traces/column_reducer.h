// Spreads the samples of a page evenly over pixel columns and reduces them to the points of a
// line: every sample while there is room, else the two extremes of each column.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace somniva {

template <typename Sample>
class TColumnReducer {
public:
    void Start(std::int64_t sampleCount, int x1, int x2)
    {
        const int width = std::max(x2 - x1, 0);
        count = std::max<std::int64_t>(sampleCount, 1);
        step = static_cast<int>(width / count);
        rest = width % count;
        columnEmpty = true;

        // Each sample lies in the middle of the columns that it covers.
        x = x1 + step / 2;
        error = step % 2 * count + rest;
        CarryError();

        if (width == 0) {
            missing = std::numeric_limits<std::int64_t>::max();
        } else if (step == 0) {
            perColumn = count / rest;
            OpenColumn((count - error + 2 * rest - 1) / (2 * rest));
        }
    }

    // The column of the next point.
    int Column() const { return x; }

    // Calls emit(column, value) for each point that these samples complete.
    template <typename Emit>
    void Add(std::span<const Sample> samples, Emit emit)
    {
        if (step > 0) {
            for (const Sample sample : samples) {
                emit(x, sample);
                x += step;
                error += 2 * rest;
                CarryError();
            }
            return;
        }
        while (!samples.empty()) {
            const std::size_t taken = std::min<std::size_t>(samples.size(), missing);
            Absorb(samples.first(taken));
            samples = samples.subspan(taken);
            missing -= taken;
            if (missing > 0)
                return;
            emit(x, maxCameLast ? column.Min : column.Max);
            emit(x, maxCameLast ? column.Max : column.Min);
            columnEmpty = true;
            CarryError();
            OpenColumn(perColumn + (error + perColumn * 2 * rest < count));
        }
    }

private:
    struct Extremes {
        Sample Min, Max;
    };

    // A whole night is mostly this loop. The compiler turns lanes of fixed length into vector
    // instructions.
    static constexpr std::size_t Lanes = 8;

    static Extremes ExtremesOf(std::span<const Sample> run)
    {
        std::array<Sample, Lanes> low, high;
        low.fill(run.front());
        high.fill(run.front());
        const auto take = [&](const Sample* samples) {
            for (std::size_t lane = 0; lane < Lanes; ++lane) {
                const Sample sample = samples[lane];
                low[lane] = sample < low[lane] ? sample : low[lane];
                high[lane] = sample > high[lane] ? sample : high[lane];
            }
        };
        for (std::size_t at = 0; at + Lanes < run.size(); at += Lanes)
            take(run.data() + at);
        take(run.last(Lanes).data());
        return {std::ranges::min(low), std::ranges::max(high)};
    }

    void Absorb(std::span<const Sample> run)
    {
        if (columnEmpty)
            column = {run.front(), run.front()};
        columnEmpty = false;
        if (run.size() >= 4 * Lanes) {
            const Extremes found = ExtremesOf(run);
            const bool lower = found.Min < column.Min;
            const bool higher = found.Max > column.Max;
            if (!lower && !higher)
                return;
            // Only when both extremes are new does their order take a closer look.
            if (lower != higher) {
                column = {std::min(column.Min, found.Min), std::max(column.Max, found.Max)};
                maxCameLast = higher;
                return;
            }
        }
        // Without branches: which sample is an extreme cannot be predicted.
        Extremes sofar = column;
        bool maxLast = maxCameLast;
        for (const Sample sample : run) {
            maxLast = (sample > sofar.Max) | (maxLast & !(sample < sofar.Min));
            sofar = {std::min(sofar.Min, sample), std::max(sofar.Max, sample)};
        }
        column = sofar;
        maxCameLast = maxLast;
    }

    void OpenColumn(std::int64_t sampleCount)
    {
        missing = sampleCount;
        error += sampleCount * 2 * rest;
    }

    void CarryError()
    {
        if (error >= count) {
            ++x;
            error -= 2 * count;
        }
    }

    std::int64_t count = 1; // samples of the page
    int step = 0;           // whole columns per sample
    std::int64_t rest = 0;  // columns left over, handed out by the error term
    std::int64_t error = 0;
    int x = 0;

    std::int64_t perColumn = 0; // a column takes this many samples, or one more
    std::int64_t missing = 0;   // samples that the open column still takes
    Extremes column{};
    bool columnEmpty = true;
    bool maxCameLast = false;
};

} // namespace somniva
