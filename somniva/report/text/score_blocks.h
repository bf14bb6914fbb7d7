// The scorings that a report covers, and the order in which it takes them.
#pragma once

#include "somniva/recording/event_blocks.h"

#include <span>
#include <vector>

namespace somniva {

using TScoreBlocks = std::span<const TEventBlock* const>;

// A scorer with SNORE or SNURK in the name uses the stages W, 2 and 4 for no, soft and loud
// snoring.
bool IsSnoreScoring(const TEventBlock& block);

// Null when there is none.
const TAnnotationBlock* FindAnnotationBlock(TScoreBlocks blocks);

// By scorer, each with stages, apneas, limb movements and marked periods in this order; the
// scorers who score snoring go behind the others, and annotations go last. Of a scorer's blocks of
// one type only the first is kept, but every snore scoring and every annotation block is, each in
// trace order.
std::vector<const TEventBlock*> SortScoreBlocks(TScoreBlocks blocks);

} // namespace somniva
