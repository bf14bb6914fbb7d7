// Leads each command to its handler.
#pragma once

#include <cstdint>

namespace somniva {

// A number without a handler, cmEndProgram among them, only takes the column marks away.
void DispatchCommand(std::uint16_t command);

} // namespace somniva
