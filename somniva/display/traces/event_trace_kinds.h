// The five kinds of event trace: the hypnogram's step line, strokes for apneas, limb movements
// and annotations, and bars for marked periods.
#pragma once

#include "somniva/display/traces/event_trace.h"

#include <array>

namespace somniva {

// The stages from top to bottom, and their levels in eighteenths of the strip's height.
inline constexpr std::string_view HypnogramOrder = " WR1234M";
inline constexpr std::array<int, HypnogramOrder.size()> HypnogramLevels = {0,  6,  8,  10,
                                                                           12, 14, 16, 18};

// A trace of the kind, not linked yet; null for any other number.
std::unique_ptr<TEventTrace> NewEventTrace(TAnalysisWindow& window, TEventKind kind);

} // namespace somniva
