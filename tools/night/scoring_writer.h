// Writes a whole event file in one go, from a list of scorings.
#pragma once

#include "somniva/recording/event_blocks.h"
#include "tools/night/edf_writer.h"

#include <string>
#include <variant>
#include <vector>

namespace night {

struct Scoring {
    std::string Label;
    std::variant<somniva::TStageBlock, somniva::TApneaBlock, somniva::TLimbMovementBlock,
                 somniva::TAnnotationBlock, somniva::TMarkedPeriodBlock>
        Block;
};

// An event file with the patient, start and length of that recording, in which every event was
// last changed at the recording's end. Replaces the file, or leaves it as it was.
[[nodiscard]] bool
WriteScorings(const std::string& path, const Recording& recording,
              const std::vector<Scoring>& scorings,
              std::string_view description = "Manual analysis file created by SOMNIVA0");

} // namespace night
