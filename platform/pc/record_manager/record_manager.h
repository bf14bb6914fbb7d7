// The resident record manager on interrupt 7Bh. It knows the operations Create, Open, Stat, Insert,
// Close and Reset, on files with one key.
#pragma once

#include "platform/pc/machine.h"

namespace pc::records {

// Loads it when the setting PC_RECORD_MANAGER is 1.
void LoadRecordManager(Machine& machine);

} // namespace pc::records
