// The fast Fourier transform of real input, and the mean power spectrum of a series of blocks.
#pragma once

#include <complex>
#include <span>
#include <vector>

namespace somniva {

inline constexpr int SpectrumBlockSize = 256;

class TFft {
public:
    // `size` is a power of two, at least 8.
    explicit TFft(int size);

    // Bins 0 to size / 2 of `size` samples, not normalised. Valid until the next call.
    std::span<const std::complex<float>> FftForward(std::span<const float> input);

private:
    void FftMakeTables();
    void RunStage(int quarter);

    std::vector<int> Index;                    // the bin of each pair of work values
    std::vector<std::complex<float>> Twiddles; // one for each group of a stage
    std::vector<float> Work;
    std::vector<std::complex<float>> Bins;
};

class TPowerSpectrum {
public:
    explicit TPowerSpectrum(int size = SpectrumBlockSize);

    void SpectrumClear();
    // `block` holds `size` samples.
    void SpectrumAdd(std::span<const float> block);
    int BlockCount() const { return Count; }
    // The one-sided mean power in bins 0 to size / 2; zeros when no block was added.
    std::vector<float> SpectrumScale() const;

private:
    TFft Fft;
    std::vector<double> Sum;
    int Count = 0;
};

} // namespace somniva
