/*
 * Maps errno values to the DOS error numbers, several host errors sharing one number.
 */
#include "platform/dos/error.h"

#include <cerrno>

namespace dos {

Error FromHostError(int hostError, Error otherwise)
{
    switch (hostError) {
    case 0: return Error::None;
    case ENOENT: return Error::FileNotFound;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return Error::PathNotFound;
    case EMFILE:
    case ENFILE: return Error::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBADF: return Error::AccessDenied;
    case EEXIST: return Error::FileExists;
    case ENOSPC:
    case EDQUOT: return Error::DiskWrite;
    // The caller's fallback decides here: EIO during a FileReplacement becomes DiskWrite, during
    // DeleteFile AccessDenied.
    default: return otherwise;
    }
}

} // namespace dos
