// The versions of the support units, which each registers when it starts.
#pragma once

#include <cstdint>
#include <forward_list>
#include <string_view>

namespace somniva {

struct TUnitVersion {
    std::string_view Name;
    std::string_view Version;
    std::uint16_t Year, Month, Day, Hour, Minute, Second;
    std::uint8_t Flag;
};

// Newest first.
extern std::forward_list<TUnitVersion> UnitVersionList;

void RegisterUnitVersion(const TUnitVersion& version);
void FreeUnitVersions();

} // namespace somniva
