// Carries one operation from protected mode to the record manager and back.
#pragma once

#include "platform/pc/record_manager/protocol.h"

#include <string>

namespace somniva {

// The buffers go in and come back as the record manager left them; the size of `data` is the data
// length. The answer is the status: 20 without a record manager, 120 without memory.
pc::Word BtrieveCall(pc::Word op, std::string& positionBlock, std::string& data, std::string& key,
                     pc::Word keyNumber);

// Also makes the record manager forget this program's open files.
bool RecordManagerPresent();

} // namespace somniva
