/*
 * Describes each filter type in one table: its texts, its parameters with their limits and
 * defaults, and a function that makes the filter. TFilterPair::Check calls the limit functions
 * with the sample frequency of the values it is given. The order of an entry's Params is the order
 * in which the filter's Design reads its values.
 */
#include "somniva/display/filters/filter_types.h"

#include "somniva/display/filters/delayed_diff_filter.h"
#include "somniva/display/filters/difference_filter.h"
#include "somniva/display/filters/half_order_filters.h"
#include "somniva/display/filters/multi_notch_filter.h"
#include "somniva/display/filters/rectifier_filter.h"

namespace somniva {
namespace {

bool UpToHalf(float value, float sampleFrequency)
{
    return value >= 0 && value <= sampleFrequency / 2;
}

// Limits the notch's bandwidth, which sets the radius r of the poles in DesignNotch. At a quarter
// of the sample frequency r is -0.93, still inside the unit circle; at half it would be -2.57 and
// the recursion would grow without bound.
bool UpToQuarter(float value, float sampleFrequency)
{
    return value >= 0 && value <= sampleFrequency / 4;
}

bool NotTooLow(float value, float sampleFrequency)
{
    // At 1000 Hz the lowest value accepted is about 0.006 Hz. The test of the sign matters while
    // the sample frequency is still -1, when a negative value would give a positive quotient.
    return value >= 0 && value / sampleFrequency >= 6e-6f;
}

bool UpTo32Seconds(float milliseconds, float /*sampleFrequency*/)
{
    // At 32 kHz this is 1,024,000 samples, just under the 1,048,576 to which TDelayedDiffFilter
    // limits its buffer.
    return milliseconds >= 0 && milliseconds <= 32000;
}

// The arguments are template parameters, so each combination is a function without parameters and
// fits the plain pointer in TFilterTypeInfo.
template <class Filter, auto... Arguments>
std::unique_ptr<TDigitalFilter> Make()
{
    return std::make_unique<Filter>(Arguments...);
}

// Needs no limit function, as Check skips the sample frequency; TFilterPair::IsDesigned demands a
// value above 0, which this default is not.
constexpr TFilterParamInfo Rate{"SampleFrequency", nullptr, -1};
constexpr TFilterParamInfo Gain{"Filtergain"};
constexpr TFilterParamInfo HalfOrderGain{"FilterGain"};
constexpr TFilterParamInfo CutOff{"-3dB frequency (Hz)", UpToHalf};
// Must precede LowPassCutOff in an entry, as both band-pass designs read the high-pass corner from
// parameter 2 and the low-pass corner from 3.
constexpr TFilterParamInfo HighPassCutOff{"High-pass -3dB frequency (Hz)", UpToHalf};
constexpr TFilterParamInfo LowPassCutOff{"Low-pass  -3dB frequency (Hz)", UpToHalf};
constexpr TFilterParamInfo Centre{"Center frequency (Hz)", UpToHalf};
constexpr TFilterParamInfo Bandwidth{"Bandwidth        (Hz)", UpToHalf};

} // namespace

const TFilterTypeInfo& FilterTypeInfo(TFilterType type)
{
    // Entries stand in the order of TFilterType, whose values index them; with one too few, the
    // last would have a null Make. A 0 after a limit function is a default that replaces the usual
    // 1.
    static const TFilterTypeInfo types[FilterTypeCount] = {
        {.Description = "HP     :First order high-pass filter",
         .Params = {Rate, Gain, CutOff},
         .Make = Make<TDifferenceFilter, DesignHighPass>,
         .ScalesToZero = true},
        {.Description = "LP     :First order low-pass filter",
         .Params = {Rate, Gain, CutOff},
         .Make = Make<TDifferenceFilter, DesignLowPass>},
        {.Description = "Notch  :Single notch",
         .Params = {Rate, Gain, Centre, {"Bandwidth (-3dB) (Hz)", UpToQuarter}},
         .Make = Make<TDifferenceFilter, DesignNotch>,
         .ScalesToZero = true},
        {.Description = "N*Notch:Notch at (N*0.5)*SampleFreq.",
         .Params = {Rate, Gain, {"Bandwidth (-3dB) (Hz)", UpToHalf}},
         .Make = Make<TMultiNotchFilter>},
        {.Description = "HP 0.5 :Half order high-pass",
         .Params = {Rate, HalfOrderGain, CutOff},
         .Make = Make<TShiftFilter, seHighPass>},
        {.Description = "LP 0.5 :Half order low-pass",
         .Params = {Rate, HalfOrderGain, {CutOff.Name, NotTooLow}},
         .Make = Make<TShiftFilter, seLowPass>},
        {.Description = "L-1*T  :Inverse low-pass & integrator",
         .Params = {Rate, Gain, CutOff},
         .Make = Make<TDifferenceFilter, DesignInvLowPassInt>},
        {.Description = "BP     :Second order band-pass",
         .Params = {Rate, Gain, HighPassCutOff, LowPassCutOff},
         .Make = Make<TDifferenceFilter, DesignBandPass>,
         .ScalesToZero = true},
        {.Description = "BP12   :1st order HP & 2nd order LP",
         .Params = {Rate, Gain, HighPassCutOff, LowPassCutOff},
         .Make = Make<TDifferenceFilter, DesignBandPass12>,
         .ScalesToZero = true},
        {.Description = "G      :Second order resonator",
         .Params = {Rate, Gain, Centre, Bandwidth},
         .Make = Make<TDifferenceFilter, DesignResonator>,
         .ScalesToZero = true},
        {.Description = "L-1*G  :Inverse of low-pass & G",
         .Params = {Rate,
                    Gain,
                    {"Cut-off frequency (Hz)", UpToHalf},
                    {"Center frequency  (Hz)", UpToHalf},
                    {"Bandwidth         (Hz)", UpToHalf, 0}},
         .Make = Make<TDifferenceFilter, DesignInvLowPassRes>,
         .ScalesToZero = true},
        {.Description = "[N]-[N-x]:Delayed difference",
         .Params = {Rate, Gain, {"Delay (ms), max=32s", UpTo32Seconds}},
         .Make = Make<TDelayedDiffFilter>,
         .ScalesToZero = true},
        {.Description = "Abs()  : Rectifier", .Params = {}, .Make = Make<TRectifierFilter>},
        {.Description = "LP0.5NS:Half order LP not symmetric",
         .Params = {Rate,
                    HalfOrderGain,
                    {"-3dB frequency (Hz) up", NotTooLow},
                    {"-3dB frequency (Hz) down", NotTooLow, 0}},
         .Make = Make<THalfLowPassAsymFilter>},
        {.Description = "1-G    :Inverse Second order resonator",
         .Params = {Rate, Gain, Centre, Bandwidth},
         .Make = Make<TDifferenceFilter, DesignInvResonator>,
         .ScalesToZero = true},
    };
    // The type must be one of the enumerators; TFilterPair::FromCode tests a number before it
    // casts it.
    return types[type];
}

} // namespace somniva
