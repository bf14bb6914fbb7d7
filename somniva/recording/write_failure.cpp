/*
 * Gives the message text for a failed save, or an empty one when nothing failed.
 */
#include "somniva/recording/write_failure.h"

namespace somniva {

std::string WriteFailureText(TWriteFailure failure)
{
    // Without a default, a compiler that checks switches over enumerations can point out a reason
    // added without a text.
    switch (failure) {
    case TWriteFailure::None: break;
    case TWriteFailure::ReadOnly: return "/cThe MAN file or its directory is read-only";
    case TWriteFailure::InUse: return "/cThe MAN file is in use by another SOMNIVA";
    case TWriteFailure::Damaged: return "/cThe MAN file is damaged/n/cContact your system manager";
    case TWriteFailure::ChangedElsewhere: return "/cThe MAN file was changed by another program";
    case TWriteFailure::Full: return "/cThe MAN file is full";
    case TWriteFailure::DiskError:
        return "/cThe MAN file cannot be written/n/cThe disk may be full";
    }
    return {};
}

} // namespace somniva
