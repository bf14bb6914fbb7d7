/*
 * Runs one filter type over blocks of samples in the chosen direction. The type table supplies the
 * defaults and makes two filters, which share their design but keep separate histories. SetParams
 * stores the values and designs both; until the values are usable, Run returns without touching
 * the samples.
 */
#include "somniva/display/filters/filter_pair.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace somniva {

TFilterPair::TFilterPair(TFilterType type, TFilterMode mode)
    : Code(type), Mode(mode), ForwardFilter(FilterTypeInfo(type).Make()),
      BackwardFilter(FilterTypeInfo(type).Make())
{
    // The default sample frequency of -1 keeps a type with parameters undesigned until SetParams
    // supplies a real one.
    std::ranges::transform(FilterTypeInfo(type).Params, Params.begin(), &TFilterParamInfo::Default);
}

std::optional<TFilterPair> TFilterPair::FromCode(int code, TFilterMode mode)
{
    if (code < 0 || code >= FilterTypeCount)
        return std::nullopt;
    return TFilterPair(static_cast<TFilterType>(code), mode);
}

TFilterPair TFilterPair::Duplicate() const
{
    TFilterPair copy(Code, Mode);
    copy.SetParams(Params);
    return copy;
}

std::string_view TFilterPair::GetText(int index) const
{
    const TFilterTypeInfo& info = FilterTypeInfo(Code);
    if (index == 0)
        return info.Description;
    return index > 0 && index <= ParamCount() ? info.Params[index - 1].Name : "";
}

int TFilterPair::ParamCount() const
{
    return std::ssize(FilterTypeInfo(Code).Params);
}

int TFilterPair::Check(const TFilterParams& params) const
{
    // Starts at the gain, because 0 is the result for success and so cannot report the sample
    // frequency.
    for (int k = fpGain; k < ParamCount(); ++k) {
        const auto accepts = FilterTypeInfo(Code).Params[k].Accepts;
        if (!std::isfinite(params[k]) ||
            (accepts && !accepts(params[k], params[fpSampleFrequency])))
            return k;
    }
    return 0;
}

bool TFilterPair::IsDesigned() const
{
    const auto isFinite = [](float value) { return std::isfinite(value); };
    // SetParams never writes past ParamCount, so the unused entries are still 0 and pass the test.
    return ParamCount() == 0 ||
           (Params[fpSampleFrequency] > 0 && std::ranges::all_of(Params, isFinite));
}

void TFilterPair::SetParams(const TFilterParams& params)
{
    std::copy_n(params.begin(), ParamCount(), Params.begin());
    if (IsDesigned()) {
        ForwardFilter->Design(Params);
        BackwardFilter->Design(Params);
    }
}

TFilterParams TFilterPair::GetParams() const
{
    TFilterParams params = Params;
    // Both filters have the same design, so the forward one speaks for the pair.
    if (IsDesigned())
        ForwardFilter->ReadBack(params);
    return params;
}

void TFilterPair::ScaleGain(float& v1, float& v2) const
{
    const float gain = ParamCount() > fpGain ? Params[fpGain] : 1;
    v1 = FilterTypeInfo(Code).ScalesToZero ? 0 : v1 * gain;
    v2 /= gain;
}

void TFilterPair::RunBackward(std::span<std::int16_t> samples, TRunOptions options)
{
    const bool mirrored = BackwardFilter->HasDirection();
    // Reversing the block makes the filter meet the latest sample first; the second reversal
    // restores the order of time.
    if (mirrored)
        std::ranges::reverse(samples);
    BackwardFilter->Run(samples, options);
    if (mirrored)
        std::ranges::reverse(samples);
}

void TFilterPair::Run(std::span<std::int16_t> samples, TRunOptions options)
{
    if (!IsDesigned())
        return;
    if (Mode == fmForward) {
        ForwardFilter->Run(samples, options);
    } else if (Mode == fmBackward) {
        RunBackward(samples, options);
    } else {
        // Both passes need the original input, and RunBackward overwrites samples.
        std::vector<std::int16_t> forward(samples.begin(), samples.end());
        ForwardFilter->Run(forward, options);
        RunBackward(samples, options);
        // The sum is formed in int and cannot overflow. Halves go toward zero: 3 and 4 give 3, -3
        // and -4 give -3.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>((samples[i] + forward[i]) / 2);
    }
}

void TFilterPair::ResetFilters()
{
    ForwardFilter->Reset();
    BackwardFilter->Reset();
}

} // namespace somniva
