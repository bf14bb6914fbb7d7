// The small box in which a trace shows the averaged amplitude spectrum of its page.
#pragma once

#include "platform/dos/text_file.h"
#include "platform/graphics/geometry.h"
#include "somniva/display/filters/fft.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace somniva {

class TEdfTrace;

class TSpectrumView {
public:
    explicit TSpectrumView(TEdfTrace& trace);

    TEdfTrace& Owner() const { return owner; }
    bool Enabled() const { return spectrumOn; }
    void SetEnabled(bool on) { spectrumOn = on; }

    // For each page: Reset, then Feed with each record's samples, then Draw.
    void Reset();
    void Feed(std::span<const std::int16_t> samples);
    // The weighted amplitudes from 0 Hz to half the sample frequency; empty when nothing was fed.
    std::vector<float> Finish() const;
    void Draw();

    // The physical amplitude that the box shows; for an uncalibrated trace, pixels per raw unit.
    float GetScale() const;
    void SetScale(float value);
    // The highest frequency of the axis.
    void SetFrequency(float frequency);

    [[nodiscard]] bool Load(dos::TextReader& file);
    void Store(dos::TextWriter& file) const;

    int BackColor = 0, LineColor = 7, ActiveLineColor = 15;
    // X and Y count from the corner of the window's inner rectangle.
    int BoxX = 0, BoxWidth, BoxY, BoxHeight;
    // Each bin's power is weighted with its frequency to this power.
    int WeightExponent = 0;

private:
    friend class TEdfTrace;

    void DrawTexts(graphics::Point corner) const;
    void DrawAxis(graphics::Point corner) const;

    TEdfTrace& owner;
    bool spectrumOn = false;
    std::string freqText, freqUnit;
    float calScale = 1;
    float attenuator = 1;

    std::array<float, SpectrumBlockSize> block{};
    std::size_t fill = 0;
    TPowerSpectrum power;
};

} // namespace somniva
