#include "somniva/report/text/score_blocks.h"

#include "somniva/support/texts.h"

#include <compare>

namespace somniva {
namespace {

std::strong_ordering CompareScoreBlocks(const TEventBlock& a, const TEventBlock& b)
{
    using Order = std::strong_ordering;
    if (a.GetTypeCode() == ekAnnotations)
        return Order::greater;
    if (b.GetTypeCode() == ekAnnotations)
        return Order::less;
    if (a.GetTypeCode() == ekStages && b.GetTypeCode() == ekStages &&
        (IsSnoreScoring(a) || IsSnoreScoring(b)))
        return IsSnoreScoring(a) ? Order::greater : Order::less;
    const Order byName = UpperCase(a.GetName()) <=> UpperCase(b.GetName());
    return byName != 0 ? byName : a.GetTypeCode() <=> b.GetTypeCode();
}

// The comparison is not a strict order, so the standard algorithms may not be given it, and where a
// block lands depends on which others this search visits.
void InsertSorted(std::vector<const TEventBlock*>& sorted, const TEventBlock& block)
{
    int low = 0, high = static_cast<int>(sorted.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const auto order = CompareScoreBlocks(*sorted[middle], block);
        if (order == 0)
            return;
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    sorted.insert(sorted.begin() + low, &block);
}

} // namespace

bool IsSnoreScoring(const TEventBlock& block)
{
    return block.GetTypeCode() == ekStages && (ContainsIgnoringCase(block.GetName(), "SNURK") ||
                                               ContainsIgnoringCase(block.GetName(), "SNORE"));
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
    for (const TEventBlock* block : blocks)
        InsertSorted(sorted, *block);
    return sorted;
}

} // namespace somniva
