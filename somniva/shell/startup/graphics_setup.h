// Chooses the graphics driver and mode and starts them.
#pragma once

#include <string>

namespace somniva {

struct TGraphicsChoice {
    int Driver, Mode;
};

void RegisterGraphicsDrivers();
// The best that the adapter offers.
TGraphicsChoice DetectGraphicsHardware();
// For messages on the console.
std::string DriverName(int driver);

// Starts graphics with Config.GDriver, or changes the mode while graphics are on, and chooses the
// text size. The caller switches the soft cursor off before and on afterwards.
void SetGraphicsMode(int mode);

} // namespace somniva
