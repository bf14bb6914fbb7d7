// The questions on the console with which a first run makes its configuration file.
#pragma once

#include <string>

namespace somniva {

// Nothing is written until every question has its answer.
void FirstRunSetup(const std::string& fileName);

} // namespace somniva
