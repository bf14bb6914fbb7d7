// Starts the support units in their order. Each leaves its clean-up on the exit chain.
#pragma once

namespace somniva {

void InitSupportUnits();

} // namespace somniva
