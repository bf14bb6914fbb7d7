// Makes the right kind of block for the type word of a stored event.
#pragma once

#include "somniva/recording/event_blocks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace somniva {

class TBlockRegistry {
public:
    using Constructor = std::function<std::unique_ptr<TEventBlock>()>;

    // Registers the five built-in types, after which only codes from 8000h on are accepted.
    TBlockRegistry();

    bool RegisterBlockType(std::uint16_t code, Constructor constructor);
    // Empty for a code that nobody registered.
    std::unique_ptr<TEventBlock> CreateBlockByType(std::uint16_t code) const;

private:
    struct TBlockTypeEntry {
        std::uint16_t Code;
        Constructor Make;
    };

    void RegisterEventBlockTypes();

    std::vector<TBlockTypeEntry> entries;
    bool builtInRegistrationOpen = true;
};

// The program's one registry, made at its first use and there until the process has ended.
TBlockRegistry& BlockRegistry();

} // namespace somniva
