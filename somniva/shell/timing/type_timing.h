// Lets the user type the start and the end of the active window's period into its time bar.
#pragma once

namespace somniva {

void TypeTiming();

} // namespace somniva
