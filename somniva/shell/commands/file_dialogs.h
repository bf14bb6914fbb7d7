// The commands that ask for the name of a layout file or of a screen dump.
#pragma once

namespace somniva {

// Offers the layout files of the current directory and of the program's.
void ReadLayoutDialog();
// Into the current directory.
void SaveLayoutDialog();
void SaveScreenBmpDialog();

} // namespace somniva
