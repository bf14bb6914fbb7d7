// Scorings as they are shown over the signals: events in bands along the bottom, one band for
// each scoring that has any, and the page's stage in a small box a third of the way down.
#pragma once

#include "somniva/display/traces/event_trace.h"

#include <span>

namespace somniva {

void DrawOverlaysIn(TSignalWindow& window, std::span<TEventTrace* const> overlays);

} // namespace somniva
