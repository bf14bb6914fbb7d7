/*
 * Recognises period markers among the annotations by their opening words. CheckPeriodMarkers tells
 * whether starts and ends pair up over a whole range, and NextMarkedPeriod picks out one period
 * without checking the pairing.
 */
#include "somniva/report/text/period_markers.h"

#include "somniva/support/texts.h"

namespace somniva {
namespace {

// No keyword is the beginning of another, so their order does not matter.
constexpr struct {
    std::string_view Keyword;
    TMarker Marker;
} Keywords[] = {
    {"IN BED", TMarker::InBed},        {"SLEEP MARK", TMarker::InBed},
    {"OUT OF BED", TMarker::OutOfBed}, {"NAP START", TMarker::NapStart},
    {"NAP END", TMarker::NapEnd},
};

bool StartsPeriod(TMarker marker)
{
    return marker == TMarker::InBed || marker == TMarker::NapStart;
}

} // namespace

TMarker ClassifyMarker(std::string_view text)
{
    const std::string upper = UpperCase(text);
    for (const auto& [keyword, marker] : Keywords) {
        if (upper.starts_with(keyword))
            return marker;
    }
    return TMarker::None;
}

TPeriodMarkers CheckPeriodMarkers(const TAnnotationBlock& block, Extended start, Extended end)
{
    TPeriodMarkers found = TPeriodMarkers::None;
    // The end marker that the open period needs, or None between periods.
    TMarker awaitedEnd = TMarker::None;
    for (const TAnnotationItem& annotation : block.InRange(start, end)) {
        const TMarker marker = ClassifyMarker(annotation.GetText());
        // Must precede the comparison below, where an ordinary annotation would equal an
        // awaitedEnd of None.
        if (marker == TMarker::None)
            continue;
        if (marker == awaitedEnd) {
            awaitedEnd = TMarker::None;
            found = TPeriodMarkers::Usable;
        } else if (StartsPeriod(marker) && awaitedEnd == TMarker::None) {
            awaitedEnd = marker == TMarker::InBed ? TMarker::OutOfBed : TMarker::NapEnd;
        } else {
            // A second start within a period, an end without a start or the wrong kind of end.
            return TPeriodMarkers::NotSynchronised;
        }
    }
    return awaitedEnd == TMarker::None ? found : TPeriodMarkers::NotSynchronised;
}

void NextMarkedPeriod(const TAnnotationBlock& block, std::int32_t& start, std::int32_t& end)
{
    for (const TAnnotationItem& annotation : block.InRange(start, end)) {
        const TMarker marker = ClassifyMarker(annotation.GetText());
        if (StartsPeriod(marker)) {
            // A later start marker replaces an earlier one until an end marker comes. If the end
            // comes first, start stays as given.
            start = Trunc(annotation.Time());
        } else if (marker != TMarker::None) {
            end = Trunc(annotation.Time());
            return;
        }
    }
    // Without an end marker a start found above is dropped too.
    start = end;
}

} // namespace somniva
