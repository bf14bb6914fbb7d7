/*
 * Compares the fast transform with the defining sum in double precision, and the power spectrum
 * with values known from the parts of a test signal.
 */
#include "somniva/display/filters/fft.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

namespace somniva {
namespace {

using std::numbers::pi;

TEST(Fft, AgreesWithTheDirectTransform)
{
    std::mt19937 random(1);
    for (const int size : {8, 16, 256, 1024}) {
        std::vector<float> input(size);
        for (float& x : input)
            x = std::uniform_real_distribution<float>(-1, 1)(random);

        TFft fft(size);
        const auto bins = fft.FftForward(input);
        ASSERT_EQ(std::ssize(bins), size / 2 + 1);
        for (int k = 0; k <= size / 2; ++k) {
            std::complex<double> direct;
            for (int n = 0; n < size; ++n)
                direct += double{input[n]} * std::polar(1.0, -2 * pi * k * n / size);
            EXPECT_LT(std::abs(direct - std::complex<double>(bins[k])), 1e-4) << size << ' ' << k;
        }
    }
}

TEST(PowerSpectrum, IsTheMeanOverTheBlocksSinceItWasCleared)
{
    std::vector<float> block, silence(256), expected(129);
    for (int n = 0; n < 256; ++n)
        block.push_back(3 + 4 * std::cos(2 * pi * 10 * n / 256) + std::cos(pi * n));

    TPowerSpectrum spectrum;
    spectrum.SpectrumAdd(block);
    spectrum.SpectrumClear();
    // With no block since the clear, the mean is 129 zeros and not a division by zero.
    EXPECT_EQ(spectrum.SpectrumScale(), expected);

    spectrum.SpectrumAdd(block);
    spectrum.SpectrumAdd(silence);
    // The silent block halves each power: 3 * 3 / 2 for the constant, and 2 * 2 * 2 / 2 for the
    // cosine, whose amplitude of 4 is split over two mirrored bins. Bin 128 is doubled too, 2 * 1
    // / 2.
    expected[0] = 4.5;
    expected[10] = 4;
    expected[128] = 1;
    EXPECT_EQ(spectrum.BlockCount(), 2);
    EXPECT_THAT(spectrum.SpectrumScale(), testing::Pointwise(testing::FloatNear(1e-5), expected));
}

} // namespace
} // namespace somniva
