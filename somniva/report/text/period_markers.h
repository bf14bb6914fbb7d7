// Annotations that mark the periods of a night: "In bed" or "Sleep mark" up to "Out of bed", and
// "Nap start" up to "Nap end".
#pragma once

#include "somniva/recording/event_blocks.h"

#include <cstdint>
#include <string_view>

namespace somniva {

enum class TMarker { None, InBed, OutOfBed, NapStart, NapEnd };

// By the beginning of the text, whatever its case.
TMarker ClassifyMarker(std::string_view text);

enum class TPeriodMarkers { None, NotSynchronised, Usable };

TPeriodMarkers CheckPeriodMarkers(const TAnnotationBlock& block, Extended start, Extended end);

// Narrows start..end to the first marked period in it; `start` becomes `end` when there is none.
void NextMarkedPeriod(const TAnnotationBlock& block, std::int32_t& start, std::int32_t& end);

} // namespace somniva
