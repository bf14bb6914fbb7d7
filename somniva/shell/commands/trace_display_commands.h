// The commands that change how the traces of the active window look, and which is the active one.
#pragma once

#include "somniva/shell/commands/direction.h"

namespace somniva {

// For the active trace, and for all traces of the window.
void LabelTypes();
void ChangeSignalLabels();

void TypeCalibMinMax();
void ChangeMarkerSize();

// The active trace's spectrum; all spectra of the window; all its filters.
void ToggleFft();
void ToggleFfts();
void ToggleFilters();

void SelectSignal(Direction direction);
void SwapSignal(Direction direction);

} // namespace somniva
