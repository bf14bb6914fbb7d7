// One link of a trace's filter chain: a filter of one type run forward, backward, or both ways and
// averaged.
#pragma once

#include "somniva/display/filters/filter_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace somniva {

enum TFilterMode { fmForward, fmBackward, fmBoth };

class TFilterPair {
public:
    explicit TFilterPair(TFilterType type, TFilterMode mode = fmForward);
    // Empty when `code` is no TFilterType.
    static std::optional<TFilterPair> FromCode(int code, TFilterMode mode = fmForward);
    // The same filter with cleared histories.
    TFilterPair Duplicate() const;

    TFilterType TypeCode() const { return Code; }
    // The description for 0, the name of parameter k for k + 1, else empty.
    std::string_view GetText(int index) const;
    // Counts the sample frequency and the gain too; 0 for the rectifier.
    int ParamCount() const;

    // 0 when the values are acceptable, else the index of the first that is not.
    int Check(const TFilterParams& params) const;
    // Takes the first ParamCount values, checked or not, and leaves the histories alone. A type
    // with parameters passes its input unchanged until it has finite values and a sample frequency.
    void SetParams(const TFilterParams& params);
    // With the frequencies that the filter really has, which can differ from those that were set.
    TFilterParams GetParams() const;
    // Multiplies v1 and divides v2 by the gain; some types then make v1 zero.
    void ScaleGain(float& v1, float& v2) const;

    // Filters in place, to values within +-32767. The histories carry over to the next block.
    void Run(std::span<std::int16_t> samples, TRunOptions options = {});
    void ResetFilters();

private:
    bool IsDesigned() const;
    void RunBackward(std::span<std::int16_t> samples, TRunOptions options);

    TFilterType Code;
    TFilterMode Mode;
    TFilterParams Params{};
    std::unique_ptr<TDigitalFilter> ForwardFilter, BackwardFilter;
};

} // namespace somniva
