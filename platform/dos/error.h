// The error numbers of DOS and of the run time. They become exit codes when a program ends on one.
#pragma once

namespace dos {

enum class Error {
    None = 0,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    FileExists = 80,
    DiskRead = 100,
    DiskWrite = 101,
    InvalidNumber = 106,
    UnknownUnit = 151,
    OutOfPaper = 159,
    DeviceWriteFault = 160,
};

// `otherwise` stands for the host errors that DOS has no number for.
Error FromHostError(int hostError, Error otherwise);

} // namespace dos
