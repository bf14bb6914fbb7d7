/*
 * Builds the short readout texts for a moment, a time span and a measured value, each cut to at
 * most 20 characters.
 */
#include "somniva/display/windows/readout_texts.h"

#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <cmath>

namespace somniva {
namespace {

constexpr int ReadoutLength = 20;

} // namespace

std::string TimeReadout(const TDateTime& moment, Extended recordingSeconds)
{
    const bool withDate = recordingSeconds > SecondsPerDay;
    return Slice(" X=" + (withDate ? moment.GetText() : moment.GetTimeText()), 0, ReadoutLength);
}

std::string SpanReadout(Extended seconds, Extended recordingSeconds)
{
    // Rounding comes before splitting, so carries work out: 59.996 seconds become 6000 hundredths
    // and read 60.00, while 60.01 seconds read 01:00.
    const std::int64_t hundredths = std::llrint(std::abs(seconds) * 100);
    const std::int64_t whole = hundredths / 100;
    const auto twoDigits = [](std::int64_t n) { return IntToStrZ(static_cast<int>(n), 2); };

    std::string text;
    if (whole >= SecondsPerDay)
        text += LongToStr(whole / SecondsPerDay) + ":";
    if (whole >= 3600)
        text += twoDigits(whole / 3600 % 24) + ":";
    if (hundredths > 6000)
        text += twoDigits(whole / 60 % 60) + ":" + twoDigits(whole % 60);
    else
        text += twoDigits(whole) + "." + twoDigits(hundredths % 100);

    const int width = recordingSeconds > SecondsPerDay ? ReadoutLength : 8;
    return Slice("dX=" + PadRight(text, width), 0, ReadoutLength);
}

std::string ValueReadout(std::string_view prefix, double value, std::string_view unit)
{
    int decimals = 0;
    if (value != 0) {
        // Decimals fill what the digits before the point leave of six characters, and a minus sign
        // counts as a digit: 12.3 gives 12.300 and -12.3 gives -12.30. Zero is kept out because it
        // has no logarithm.
        const int digits = Trunc(Log10(std::abs(value))) + 1 + (value < 0 ? 1 : 0);
        decimals = 5 - std::max(std::abs(digits), 1);
    }
    return Slice(std::string(prefix) + FormatFixed(value, 6, decimals) + " " + Trim(unit), 0,
                 ReadoutLength);
}

} // namespace somniva
