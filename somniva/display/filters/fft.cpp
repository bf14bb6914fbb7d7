/*
 * Transforms a block of real samples in place, in stages that halve the groups of work values, and
 * averages the squared magnitudes over blocks. The constructor builds the bin order and the
 * twiddles once; FftForward then runs the stages and sorts the results into Bins. TPowerSpectrum
 * scales only a copy of its sums, so more blocks can be added after a reading.
 */
#include "somniva/display/filters/fft.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <numbers>

namespace somniva {

TFft::TFft(int size) : Work(size), Bins(size / 2 + 1)
{
    assert(size >= 8 && std::has_single_bit(Work.size()));
    FftMakeTables();
}

void TFft::FftMakeTables()
{
    // Each stage splits every group into its own frequency and the mirror image of that.
    Index = {0, 1};
    // For a size of 16, Index grows from 0 1 to 0 2 1 3 and then to 0 4 2 6 1 7 3 5.
    while (Index.size() < Work.size() / 2) {
        const int count = std::ssize(Index);
        std::vector<int> split = {0, count};
        for (int group = 1; group < count; ++group)
            split.insert(split.end(), {Index[group], 2 * count - Index[group]});
        Index = std::move(split);
    }
    // Each stage uses the front of this one table; the last stage has size / 4 groups and needs
    // the whole.
    for (std::size_t j = 0; j < Index.size(); j += 2)
        Twiddles.emplace_back(std::polar(1.0, -2 * std::numbers::pi * Index[j] / Work.size()));
}

// The first group is still real; each other one holds complex values, in four quarters.
void TFft::RunStage(int quarter)
{
    for (int group = 0; 4 * quarter * group < std::ssize(Work); ++group) {
        const float cosine = Twiddles[group].real(), sine = Twiddles[group].imag();
        for (int t = 0; t < quarter; ++t) {
            const int i0 = 4 * quarter * group + t;
            const int i1 = i0 + quarter, i2 = i1 + quarter, i3 = i2 + quarter;
            const float a = Work[i0], b = Work[i1], c = Work[i2], d = Work[i3];
            if (group == 0) {
                Work[i0] = a + c;
                Work[i1] = b + d;
                Work[i2] = a - c;
                Work[i3] = d - b;
            } else {
                // Here a and c are the real and imaginary parts of one value, b and d those of the
                // other, which the twiddle turns first. The difference is stored as its conjugate,
                // hence im - c below, to match the mirrored bin in Index.
                const float re = b * cosine - d * sine, im = b * sine + d * cosine;
                Work[i0] = a + re;
                Work[i1] = c + im;
                Work[i2] = a - re;
                Work[i3] = im - c;
            }
        }
    }
}

std::span<const std::complex<float>> TFft::FftForward(std::span<const float> input)
{
    assert(input.size() == Work.size());
    std::ranges::copy(input, Work.begin());
    for (int quarter = std::ssize(Work) / 4; quarter > 0; quarter /= 2)
        RunStage(quarter);

    // The first pair is still real and yields two bins, the mean and half the sample frequency.
    Bins.front() = Work[0] + Work[1];
    Bins.back() = Work[0] - Work[1];
    for (std::size_t j = 1; j < Index.size(); ++j)
        Bins[Index[j]] = {Work[2 * j], Work[2 * j + 1]};
    return Bins;
}

TPowerSpectrum::TPowerSpectrum(int size) : Fft(size), Sum(size / 2 + 1) {}

void TPowerSpectrum::SpectrumClear()
{
    std::ranges::fill(Sum, 0);
    Count = 0;
}

void TPowerSpectrum::SpectrumAdd(std::span<const float> block)
{
    const auto bins = Fft.FftForward(block);
    for (std::size_t k = 0; k < Sum.size(); ++k)
        Sum[k] += std::norm(bins[k]);
    ++Count;
}

std::vector<float> TPowerSpectrum::SpectrumScale() const
{
    const double size = 2 * (Sum.size() - 1);
    // For one block of 256 this is 2 / 65536, so a sine of amplitude A exactly on an inner bin
    // gives A * A / 2.
    const double factor = 2 / (size * size * std::max(Count, 1));
    std::vector<float> power;
    for (const double sum : Sum)
        power.push_back(static_cast<float>(sum * factor));
    power[0] /= 2; // the mean has no mirror image
    return power;
}

} // namespace somniva
