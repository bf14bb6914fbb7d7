#include "somniva/display/traces/calibration.h"

#include "somniva/support/texts.h"

#include <cmath>

namespace somniva {
namespace {

// Anything larger is no measurement, and would overflow the values derived from it.
constexpr Extended LargestExtreme = 1e15;

std::optional<double> Extreme(const std::string& field)
{
    const auto value = dos::ParseReal(Trim(field));
    if (!value || !(std::abs(*value) <= LargestExtreme))
        return std::nullopt;
    return static_cast<double>(*value);
}

// physical = Gain x raw + Offset
struct TLinear {
    double Gain, Offset;
    std::string Unit;

    // Two headers can give one calibration by different extremes, so allow for rounding.
    bool Matches(const TLinear& other) const
    {
        const double tolerance = 1e-6 * std::abs(Gain);
        return Unit == other.Unit && std::abs(Gain - other.Gain) <= tolerance &&
               std::abs(Offset - other.Offset) <= 100 * tolerance;
    }
};

std::optional<TLinear> LinearOf(const TEdfSignalHeader& signal)
{
    const auto digMin = Extreme(signal.DigitalMinimum), digMax = Extreme(signal.DigitalMaximum);
    const auto physMin = Extreme(signal.PhysicalMinimum), physMax = Extreme(signal.PhysicalMaximum);
    if (!digMin || !digMax || !physMin || !physMax || std::abs(*digMax - *digMin) < 1 ||
        *physMin == *physMax)
        return std::nullopt;
    const double gain = (*physMax - *physMin) / (*digMax - *digMin);
    return TLinear{gain, *physMin - gain * *digMin, signal.PhysicalDimension};
}

} // namespace

TCalibration CalibrationOf(const TEdfFile& file, std::span<const int> components)
{
    const auto header = [&](int component) { return *file.ReadItemHeader(std::abs(component)); };

    std::optional<TLinear> common = LinearOf(header(components.front()));
    double digMin = 0, digMax = 0;
    int signSum = 0;
    for (const int component : components) {
        const TEdfSignalHeader signal = header(component);
        const auto linear = LinearOf(signal);
        if (common && !(linear && common->Matches(*linear)))
            common.reset();
        digMin += Extreme(signal.DigitalMinimum).value_or(0);
        digMax += Extreme(signal.DigitalMaximum).value_or(0);
        signSum += component > 0 ? 1 : -1;
    }

    if (std::abs(digMax - digMin) < 1)
        return {};
    if (!common)
        return {.DigMin = digMin, .DigMax = digMax};
    // The gain is that of each signal, and the offsets add up with the signals' signs.
    const auto physical = [&](double raw) { return common->Gain * raw + signSum * common->Offset; };
    return {true, common->Unit, physical(digMin), physical(digMax), digMin, digMax};
}

} // namespace somniva
