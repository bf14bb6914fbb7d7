// Whose scoring an event is. Its label begins with the scorer's name, and only the whole name
// counts: Scorer_1 must never get at the work of Scorer_12.
#pragma once

#include "somniva/recording/event_file.h"

#include <string>
#include <string_view>

namespace somniva {

// As much of a label as the list of events shows.
inline constexpr std::size_t CutLabelLength = 29;

std::string ScorerLabel(std::string_view scorer);
// Whatever the case.
bool IsScorersLabel(std::string_view label, std::string_view scorer);

// Both answer the number of the first such event of the kind, or 0. `text` is a scorer's name, a
// whole label, or a label as the list of events cuts it.
int FindScorersEvent(const TEventFile& file, TEventKind kind, std::string_view scorer);
int FindNamedEvent(const TEventFile& file, TEventKind kind, std::string_view text);

} // namespace somniva
