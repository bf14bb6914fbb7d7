// Another mode of the graphics driver, for this run only.
#pragma once

namespace somniva {

void ChangeResolution();

} // namespace somniva
