// The commands in which the user moves and sizes an outline with the mouse, until Enter or Esc.
#pragma once

namespace somniva {

// Of the active window: its place on the screen, and the edges of its data area.
void WindowBaseSize();
void SetMargins();

// Of the active trace of an EDF window: its calibration label, and its spectrum's box.
void CalibBaseSize();
void FftBaseSize();

} // namespace somniva
