// The one-key filter against mains hum.
#pragma once

namespace somniva {

// Appends a 50 Hz notch to the active trace's filters. It never takes one away.
void ToggleNotch50Hz();

} // namespace somniva
