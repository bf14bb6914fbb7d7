// Why a scoring could not be saved.
#pragma once

#include <string>

namespace somniva {

enum class TWriteFailure {
    None,
    ReadOnly,         // the file or its directory is protected, or it was opened for reading
    InUse,            // another process is scoring in it
    Damaged,          // writing would destroy what may yet be rescued
    ChangedElsewhere, // something else changed the very scoring that has unsaved changes here
    Full,             // it holds as many events or bytes as it can
    DiskError,
};

// For a message box, in its markup.
std::string WriteFailureText(TWriteFailure failure);

} // namespace somniva
