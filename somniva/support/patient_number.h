// The hospital's patient numbers: seven digits that carry their own check.
#pragma once

#include <string_view>

namespace somniva {

bool IsPatientNumber(std::string_view s);

} // namespace somniva
