// A trace of recorded signals: their signed sum, filtered, drawn record by record, fed to the
// spectrum view and counted against two thresholds.
#pragma once

#include "somniva/display/filters/filter_pair.h"
#include "somniva/display/traces/spectrum_view.h"
#include "somniva/display/traces/threshold_stats.h"
#include "somniva/display/traces/trace.h"

namespace somniva {

class TEdfSignalWindow;

inline constexpr std::size_t MaxComponents = 40;

class TEdfTrace : public TTrace {
public:
    explicit TEdfTrace(TEdfSignalWindow& owner);

    // Signal numbers from 1; a negative one is subtracted. Sets the name, the calibration and the
    // sample frequency. False, with nothing changed, for an empty or too long list, a signal that
    // the file does not have, or signals of different sample frequencies.
    bool SetComponents(const std::vector<int>& list);
    const std::vector<int>& GetComponents() const { return components; }

    // Without a calibration a value is its raw value.
    float RawToPhys(double raw) const;
    std::int32_t PhysToRaw(float value) const;

    TRowSpan Claim() const override;
    int ValueToY(float value) const override;
    float YToValue(int y) const override;
    void ChangeScale(float step) override;
    // Statistics that were counted against other values are no longer complete.
    void SetCalibrationLabel(float upper, float lower) override;

    // Draws the displayed period, or the rest of a page that was interrupted. A record that
    // cannot be read ends the page.
    void DrawData() override;
    void DrawAll() override;
    void DrawLegend() override;
    void DrawSpectrum();

    const TDrawBuffer* DrawBuffer() const override { return drawn ? &*drawn : nullptr; }
    void FreeDrawBuffer() override;
    // Gives up an interrupted page, so that DrawData starts anew.
    void DiscardSamples();

    void EnableSpectrum(bool on);
    void ResetFilters();

    bool HasSource() const override { return !components.empty(); }
    // A filter of the layout file that does not suit the trace's sample frequency is left out; the
    // caller, which reads the layout as a whole, says so.
    [[nodiscard]] bool Load(dos::TextReader& file) override;
    bool LeftOutFilters() const { return leftOutFilters; }
    void Store(dos::TextWriter& file) const override;

    TSpectrumView Spectrum;
    // Run in this order.
    std::vector<TFilterPair> Filters;
    // Of the last page, counted against the calibration label's values while loRefLines is set.
    TThresholdStats Stats;

private:
    friend class TEdfSignalWindow;

    int LastMean() const override { return drawn ? DrawnMean() : freedMean; }

    bool StartPage();
    // Draws as many records as the window has at hand, in the viewport that is set.
    void ContinuePage();
    void DrawRecord();
    std::span<const std::int16_t> CombineSignals(std::size_t offset, std::size_t count);
    std::span<const std::int16_t> ApplyFilters(std::span<const std::int16_t> combined);
    double Gain() const;
    int Threshold(const std::string& labelText) const;

    bool LoadComponents(dos::TextReader& file);
    bool LoadFilters(dos::TextReader& file);

    TEdfSignalWindow& window;
    std::vector<int> components;
    int samplesPerRecord = 0;

    std::optional<TDrawBuffer> drawn;
    int freedMean = 0;
    TDrawArray drawArray;
    std::vector<std::int16_t> samples;
    std::vector<std::int32_t> sums;

    // The page being drawn; there is one while samples remain.
    std::int64_t remaining = 0;
    std::int32_t currentRecord = 0;
    int recordOffset = 0;
    bool statsOn = false;
    bool leftOutFilters = false; // by the last Load
};

} // namespace somniva
