// The DPMI host: how a protected-mode program reaches the machine's memory and real-mode services.
#pragma once

#include "platform/pc/registers.h"

#include <optional>

namespace pc::dpmi {

struct DosBlock {
    Word Segment = 0;
    Word Selector = 0;
};

// The same segment always gives the same selector; 0 when the selectors have run out.
Word SegmentToSelector(Word segment);

// The real-mode address behind selector:offset; null for a selector that was never given out.
FarPtr Resolve(Word selector, Word offset);

std::optional<DosBlock> GlobalDosAlloc(Dword bytes);
void GlobalDosFree(Word selector);

void SimulateInterrupt(Byte number, Registers& registers);

} // namespace pc::dpmi
