/*
 * Keeps copies of the registered versions in one global list until FreeUnitVersions empties it.
 */
#include "somniva/support/unit_version.h"

namespace somniva {

std::forward_list<TUnitVersion> UnitVersionList;

void RegisterUnitVersion(const TUnitVersion& version)
{
    UnitVersionList.push_front(version);
}

void FreeUnitVersions()
{
    UnitVersionList.clear();
}

} // namespace somniva
