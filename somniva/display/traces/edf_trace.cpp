#include "somniva/display/traces/edf_trace.h"

#include "platform/dos/code_page.h"
#include "somniva/display/filters/sample_limits.h"
#include "somniva/display/layout_numbers.h"
#include "somniva/display/traces/calibration.h"
#include "somniva/display/traces/signal_legend.h"
#include "somniva/display/windows/edf_signal_window.h"
#include "somniva/display/windows/window_drawing.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <cmath>

namespace somniva {
namespace {

constexpr float SmallestScale = 1.0f / 32767;
constexpr int EndOfFilters = -1;

int Limited(int value)
{
    return std::clamp(value, -MaxSample, MaxSample);
}

} // namespace

TEdfTrace::TEdfTrace(TEdfSignalWindow& owner) : TTrace(owner), Spectrum(*this), window(owner) {}

bool TEdfTrace::SetComponents(const std::vector<int>& list)
{
    const TEdfFile& file = window.File();
    const auto usable = [&](int component) {
        return component != 0 && component >= -file.GetCount() && component <= file.GetCount() &&
               file.SamplesPerRecord(std::abs(component)) ==
                   file.SamplesPerRecord(std::abs(list.front()));
    };
    if (list.empty() || list.size() > MaxComponents || !std::ranges::all_of(list, usable))
        return false;

    components = list;
    DiscardSamples();
    Stats = {};
    const int first = std::abs(list.front());
    Name = list.size() == 1 ? file.ReadItemHeader(first)->SignalLabel : "Combination";
    samplesPerRecord = file.SamplesPerRecord(first);
    SampleFrequency = static_cast<float>(samplesPerRecord / file.GetRecordDuration());

    const TCalibration calibration = CalibrationOf(file, list);
    Calibrated = calibration.Calibrated;
    SignalUnit = calibration.Unit;
    UnitText = dos::FromUnitText(SignalUnit);
    PhysMin = calibration.PhysMin;
    PhysMax = calibration.PhysMax;
    DigMin = calibration.DigMin;
    DigMax = calibration.DigMax;
    Divisor = 1;
    // Under another calibration the label's values lie on other rows.
    UpdateCalibrationLabel();

    Spectrum.SetFrequency(SampleFrequency / 2);
    if (Calibrated && Spectrum.calScale != 0)
        Spectrum.SetScale(Spectrum.calScale);
    return true;
}

double TEdfTrace::Gain() const
{
    return Calibrated ? (PhysMax - PhysMin) / (DigMax - DigMin) : 1;
}

float TEdfTrace::RawToPhys(double raw) const
{
    const double value = Calibrated ? Gain() * (raw - DigMin) + PhysMin : raw;
    return static_cast<float>(std::clamp(value, -LargestSingle, LargestSingle));
}

std::int32_t TEdfTrace::PhysToRaw(float value) const
{
    const double raw = Calibrated ? (value - PhysMin) / Gain() + DigMin : value;
    // A value that is meant to be a whole raw unit must not be cut to the one below.
    const double whole = std::rint(raw);
    return Trunc(std::abs(raw - whole) <= 1e-7 * (std::abs(raw) + 1) ? whole : raw);
}

int TEdfTrace::ValueToY(float value) const
{
    return IntValueToY(PhysToRaw(value) / Divisor, Position(), Scale);
}

float TEdfTrace::YToValue(int y) const
{
    return RawToPhys(static_cast<double>(Round((Extended(Position()) - y) / Scale)) * Divisor);
}

void TEdfTrace::ChangeScale(float step)
{
    Scale += step;
    if (!(Scale > 0))
        Scale = SmallestScale;
    TTrace::ChangeScale(step);
}

void TEdfTrace::SetCalibrationLabel(float upper, float lower)
{
    TTrace::SetCalibrationLabel(upper, lower);
    if (Stats.LowerRaw != Threshold(LowerText) || Stats.UpperRaw != Threshold(UpperText)) {
        Stats.Complete = false;
        statsOn = false;
    }
}

int TEdfTrace::Threshold(const std::string& labelText) const
{
    return Limited(PhysToRaw(LabelValue(labelText).value_or(0)));
}

void TEdfTrace::DrawData()
{
    const WindowDrawing drawing(window, WindowDrawing::InnerRectangle);
    if ((remaining > 0 || StartPage()) && window.RequestRecord(*this, currentRecord))
        ContinuePage();
}

bool TEdfTrace::StartPage()
{
    if (!drawn)
        drawn.emplace();
    // Also an empty page replaces what is known of the one before.
    ClearDrawBuffer(*drawn);
    Spectrum.Reset();
    Stats = {};

    const Extended from = std::max<Extended>(window.StartSeconds, 0);
    const Extended to = std::min(window.EndSeconds, window.LengthSeconds);
    if (from >= to || samplesPerRecord == 0)
        return false;
    const auto samplesIn = [&](Extended seconds) -> std::int64_t {
        return std::llrint(seconds * samplesPerRecord / window.RecordSeconds);
    };
    const std::int64_t first = samplesIn(from);
    const std::int64_t inFile = std::int64_t{window.File().GetRecordCount()} * samplesPerRecord;
    remaining = std::min(samplesIn(to - from), inFile - first);
    if (remaining <= 0)
        return false;

    currentRecord = static_cast<std::int32_t>(first / samplesPerRecord);
    recordOffset = static_cast<int>(first % samplesPerRecord);
    drawArray.Begin(remaining, window.ColumnOf(from), window.ColumnOf(to), Position(), Scale,
                    *drawn);
    statsOn = HasOptions(loRefLines);
    if (statsOn) {
        Stats.LowerRaw = Threshold(LowerText);
        Stats.UpperRaw = Threshold(UpperText);
    }
    return true;
}

void TEdfTrace::ContinuePage()
{
    Screen().SetColor(DataColor());
    do
        DrawRecord();
    while (remaining > 0 && window.RequestRecord(*this, currentRecord));
}

void TEdfTrace::DrawRecord()
{
    const auto count = std::min<std::int64_t>(remaining, samplesPerRecord - recordOffset);
    const std::span<const std::int16_t> values = ApplyFilters(CombineSignals(recordOffset, count));
    Spectrum.Feed(values);
    if (statsOn)
        UpdateThresholdStats(Stats, values);
    drawArray.Draw(values, *drawn);

    ++currentRecord;
    recordOffset = 0;
    remaining -= count;
    if (remaining == 0 && statsOn)
        FinishThresholdStats(Stats, Gain(), samplesPerRecord / window.RecordSeconds);
}

std::span<const std::int16_t> TEdfTrace::CombineSignals(std::size_t offset, std::size_t count)
{
    const auto signal = [&](int component) {
        return window.File().Samples(std::abs(component)).subspan(offset, count);
    };
    if (components.size() == 1 && components.front() > 0 && Divisor == 1)
        return signal(components.front());

    sums.assign(count, 0);
    for (const int component : components) {
        const int sign = component > 0 ? 1 : -1;
        std::ranges::transform(sums, signal(component), sums.begin(),
                               [&](int sum, int sample) { return sum + sign * sample; });
    }
    samples.resize(count);
    std::ranges::transform(sums, samples.begin(), [&](int sum) {
        return static_cast<std::int16_t>(Limited(Divisor == 1 ? sum : sum / Divisor));
    });
    return samples;
}

std::span<const std::int16_t> TEdfTrace::ApplyFilters(std::span<const std::int16_t> combined)
{
    if (Filters.empty() || !window.FiltersOn())
        return combined;
    // The file's record is shared with the other traces.
    if (combined.data() != samples.data())
        samples.assign(combined.begin(), combined.end());
    for (TFilterPair& filter : Filters)
        filter.Run(samples);
    return samples;
}

void TEdfTrace::DrawAll()
{
    if (!drawn) {
        DrawData();
        return;
    }
    const WindowDrawing drawing(window, WindowDrawing::InnerRectangle);
    Screen().SetColor(DataColor());
    ReplayDrawBuffer(*drawn, Position(), Scale);
}

TRowSpan TEdfTrace::Claim() const
{
    return SignalLegendRows(*this);
}

void TEdfTrace::DrawLegend()
{
    if (!HasOptions(loShowLabel))
        return;
    const std::string name =
        HasOptions(loUserLabel) ? UserLabel : Trim(Name) + (Filters.empty() ? "" : "*");
    DrawSignalLegend(*this, TrimRight(name));
}

void TEdfTrace::DrawSpectrum()
{
    if (window.SpectraShown())
        Spectrum.Draw();
}

void TEdfTrace::FreeDrawBuffer()
{
    DiscardSamples();
    freedMean = LastMean();
    drawn.reset();
}

void TEdfTrace::DiscardSamples()
{
    remaining = 0;
}

void TEdfTrace::EnableSpectrum(bool on)
{
    Spectrum.SetEnabled(on);
    if (on && Spectrum.calScale == 0) {
        Spectrum.SetScale(1);
        Spectrum.SetFrequency(SampleFrequency / 2);
    }
}

void TEdfTrace::ResetFilters()
{
    for (TFilterPair& filter : Filters)
        filter.ResetFilters();
}

bool TEdfTrace::Load(dos::TextReader& file)
{
    if (!TTrace::Load(file))
        return false;
    const bool storedAsRows = UnitText == NoCalibration;
    const auto storedRow = [&](const std::string& text) {
        return storedAsRows ? std::clamp(Trunc(*LabelValue(text)), -FarthestRow, FarthestRow)
                            : Position();
    };
    LowerY = storedRow(LowerText);
    UpperY = storedRow(UpperText);
    if (storedAsRows) {
        LowerText.clear();
        UpperText.clear();
    }

    if (!LoadComponents(file))
        return false;
    if (storedAsRows && Calibrated)
        SetCalibrationLabel(YToValue(UpperY), YToValue(LowerY));
    return LoadFilters(file) && Spectrum.Load(file);
}

bool TEdfTrace::LoadComponents(dos::TextReader& file)
{
    file.ReadInteger(); // the divisor, which SetComponents makes 1 again
    std::vector<int> list;
    while (const int component = file.ReadInteger())
        list.push_back(component);

    // A signal of another name means that the layout belongs to another montage.
    const std::string storedName = Trim(Name);
    return file.Ok() && SetComponents(list) && (list.size() > 1 || Trim(Name) == storedName);
}

bool TEdfTrace::LoadFilters(dos::TextReader& file)
{
    leftOutFilters = false;
    for (int code = file.ReadInteger(); code != EndOfFilters; code = file.ReadInteger()) {
        std::optional<TFilterPair> filter = TFilterPair::FromCode(code);
        if (!filter || !file.Ok())
            return false;
        TFilterParams params{};
        for (int i = 0; i < filter->ParamCount(); ++i)
            params[i] = ReadSingle(file);
        // The layout may have been made for a recording with another sample frequency. A filter
        // that is beyond the reach of this one would act on other frequencies than it shows.
        const float madeFor = std::exchange(params[fpSampleFrequency], SampleFrequency);
        if (madeFor != SampleFrequency && filter->Check(params) != 0) {
            leftOutFilters = true;
            continue;
        }
        filter->SetParams(params);
        Filters.push_back(std::move(*filter));
    }
    return file.Ok();
}

void TEdfTrace::Store(dos::TextWriter& file) const
{
    TTrace::Store(file);
    file.WriteLine(IntToStr(Divisor));
    for (const int component : components)
        file.Write(IntToStr(component) + " ");
    file.WriteLine("0");

    for (const TFilterPair& filter : Filters) {
        file.Write(IntToStr(filter.TypeCode()));
        const TFilterParams params = filter.GetParams();
        for (int i = 0; i < filter.ParamCount(); ++i)
            file.Write(" " + FormatScientific(params[i]));
        file.WriteLine();
    }
    file.WriteLine(IntToStr(EndOfFilters));
    Spectrum.Store(file);
}

} // namespace somniva
