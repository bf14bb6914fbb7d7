// The hook on interrupt 16h through which SOMNIVA reads the enhanced keyboard, with the grey keys
// reading like their twins on the main keyboard.
#pragma once

namespace somniva {

void InitExtKeyboard();
void SetExtKeyboard(bool on);

} // namespace somniva
