// The fifteen filter types: their texts, their parameters' limits and how each is made.
#pragma once

#include "somniva/display/filters/digital_filter.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace somniva {

// Layout files hold these codes.
enum TFilterType : std::uint8_t {
    ftHighPass,
    ftLowPass,
    ftNotch,
    ftMultiNotch,
    ftHalfHighPass,
    ftHalfLowPass,
    ftInvLowPassInt,
    ftBandPass,
    ftBandPass12,
    ftResonator,
    ftInvLowPassRes,
    ftDelayedDiff,
    ftRectifier,
    ftHalfLowPassAsym,
    ftInvResonator,
};
inline constexpr int FilterTypeCount = ftInvResonator + 1;

struct TFilterParamInfo {
    std::string_view Name;
    bool (*Accepts)(float value, float sampleFrequency) = nullptr; // null accepts anything
    float Default = 1;
};

struct TFilterTypeInfo {
    std::string_view Description;
    std::vector<TFilterParamInfo> Params;
    std::unique_ptr<TDigitalFilter> (*Make)();
    bool ScalesToZero = false; // see TFilterPair::ScaleGain
};

const TFilterTypeInfo& FilterTypeInfo(TFilterType type);

} // namespace somniva
