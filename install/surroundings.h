// What the installer finds out about the machine before it asks anything.
#pragma once

#include <string>
#include <string_view>

namespace install {

// Up to the last backslash and without it; empty when there is none.
std::string DirectoryOfPath(std::string_view path);

// Ends the program with a message and exit code 1 under Windows 3, which on the machine that a
// resident program left running means: while the screen saver runs.
void RefuseWindowsDosBox();

} // namespace install
