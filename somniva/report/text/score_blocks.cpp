#include "somniva/report/text/score_blocks.h"

#include "somniva/support/texts.h"

#include <algorithm>
#include <compare>

namespace somniva {
namespace {

bool IsSnoringScorer(std::string_view name)
{
    return ContainsIgnoringCase(name, "SNURK") || ContainsIgnoringCase(name, "SNORE");
}

// A scorer's place does not depend on which of their blocks is looked at, so that sorting can
// never split them; all annotation blocks rank alike.
std::weak_ordering CompareScoreBlocks(const TEventBlock& a, const TEventBlock& b)
{
    const bool aNotes = a.GetTypeCode() == ekAnnotations, bNotes = b.GetTypeCode() == ekAnnotations;
    if (aNotes || bNotes)
        return aNotes <=> bNotes;
    const std::string nameA = UpperCase(a.GetName()), nameB = UpperCase(b.GetName());
    if (const auto bySnoring = IsSnoringScorer(nameA) <=> IsSnoringScorer(nameB); bySnoring != 0)
        return bySnoring;
    if (const auto byName = nameA <=> nameB; byName != 0)
        return byName;
    return a.GetTypeCode() <=> b.GetTypeCode();
}

bool Precedes(const TEventBlock* a, const TEventBlock* b)
{
    return CompareScoreBlocks(*a, *b) < 0;
}

// Each snore scoring has its own snoregram, while a scorer's second hypnogram, apneas or limb
// movements would contradict the first.
bool KeepsTwins(const TEventBlock& block)
{
    return block.GetTypeCode() == ekAnnotations || IsSnoreScoring(block);
}

} // namespace

bool IsSnoreScoring(const TEventBlock& block)
{
    return block.GetTypeCode() == ekStages && IsSnoringScorer(block.GetName());
}

const TAnnotationBlock* FindAnnotationBlock(TScoreBlocks blocks)
{
    for (const TEventBlock* block : blocks) {
        if (const auto* annotations = block->As<TAnnotationBlock>())
            return annotations;
    }
    return nullptr;
}

std::vector<const TEventBlock*> SortScoreBlocks(TScoreBlocks blocks)
{
    std::vector<const TEventBlock*> sorted;
    for (const TEventBlock* block : blocks) {
        const auto place = std::upper_bound(sorted.begin(), sorted.end(), block, Precedes);
        const bool twin = place != sorted.begin() && !Precedes(*(place - 1), block);
        if (!twin || KeepsTwins(*block))
            sorted.insert(place, block);
    }
    return sorted;
}

} // namespace somniva
