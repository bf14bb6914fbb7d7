#include "somniva/recording/block_registry.h"

#include <algorithm>

namespace somniva {
namespace {

constexpr std::uint16_t FirstUserCode = 0x8000;

template <class Block>
std::unique_ptr<TEventBlock> NewBlock()
{
    return std::make_unique<Block>();
}

} // namespace

TBlockRegistry::TBlockRegistry()
{
    RegisterEventBlockTypes();
}

void TBlockRegistry::RegisterEventBlockTypes()
{
    RegisterBlockType(ekStages, NewBlock<TStageBlock>);
    RegisterBlockType(ekApneas, NewBlock<TApneaBlock>);
    RegisterBlockType(ekLimbMovements, NewBlock<TLimbMovementBlock>);
    RegisterBlockType(ekAnnotations, NewBlock<TAnnotationBlock>);
    RegisterBlockType(ekMarkedPeriods, NewBlock<TMarkedPeriodBlock>);
    builtInRegistrationOpen = false;
}

bool TBlockRegistry::RegisterBlockType(std::uint16_t code, Constructor constructor)
{
    if (code == ekNone || (code < FirstUserCode && !builtInRegistrationOpen))
        return false;
    entries.push_back({code, std::move(constructor)});
    return true;
}

std::unique_ptr<TEventBlock> TBlockRegistry::CreateBlockByType(std::uint16_t code) const
{
    const auto entry = std::ranges::find(entries, code, &TBlockTypeEntry::Code);
    return entry == entries.end() ? nullptr : entry->Make();
}

TBlockRegistry& BlockRegistry()
{
    // Never destroyed: event files that live until the process ends still make blocks while they
    // are saved and packed, after the destructors of function-local objects have run.
    static TBlockRegistry* const registry = new TBlockRegistry;
    return *registry;
}

} // namespace somniva
