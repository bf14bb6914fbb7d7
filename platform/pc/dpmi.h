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

// Runs on this program's own machine, or on the resident one while a ResidentAttachment lasts.
void SimulateInterrupt(Byte number, Registers& registers);

// Puts the machine that a resident program left running behind SimulateInterrupt, and tells it that
// Windows is starting. The resident process itself announces the end of Windows and switches the
// display on when this object or its process is gone, however that comes about. Only registers are
// carried across, no memory. With nothing resident it changes nothing.
class ResidentAttachment {
public:
    ResidentAttachment();
    ResidentAttachment(const ResidentAttachment&) = delete;
    ResidentAttachment& operator=(const ResidentAttachment&) = delete;
    ~ResidentAttachment();
};

} // namespace pc::dpmi
