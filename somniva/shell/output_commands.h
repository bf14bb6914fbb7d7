// The commands that print and export, applied to the program's windows and settings.
#pragma once

namespace somniva {

void PrintScreen();
// Both do nothing without an analysis window.
void CreateReport();
void ShowReport();

void ExportThresholdStats();
void ExportScreenAsEdf();

} // namespace somniva
