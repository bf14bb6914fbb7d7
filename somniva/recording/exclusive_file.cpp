#include "somniva/recording/exclusive_file.h"

#include "platform/dos/file_replacement.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"

#include <cerrno>

namespace somniva {
namespace {

constexpr unsigned GroupRead = 0040;
constexpr unsigned GroupWrite = 0020;

TWriteFailure ToFailure(dos::Error error)
{
    switch (error) {
    case dos::Error::None: return TWriteFailure::None;
    case dos::Error::AccessDenied: return TWriteFailure::ReadOnly;
    case dos::Error::FileExists: return TWriteFailure::InUse;
    default: return TWriteFailure::DiskError;
    }
}

// Where the new versions are made: beside the file itself, not beside a link to it.
std::string HostDirectoryOf(const std::string& path)
{
    const std::string hostPath = dos::HostPath(path).value_or("");
    const std::string real = host::RealPath(hostPath).value_or(hostPath);
    return real.substr(0, real.rfind('/') + 1);
}

bool HasName(const host::File& file, const std::string& path)
{
    const auto status = file.Status();
    const auto entry = dos::FindEntry(path);
    return status && entry && status->Id == entry->Id;
}

// Without this the first scorer's umask would shut the colleagues out, although the directory
// lets them replace the file anyway. One who keeps files private keeps this one so too.
void ShareWithGroupOf(const std::string& directory, host::File& file)
{
    const auto shared = host::StatusOf(directory);
    auto own = file.Status();
    if (!shared || !own || !(shared->Permissions & GroupWrite) || !(own->Permissions & GroupRead))
        return;
    file.TrySetOwner(own->Owner, shared->Group);
    own = file.Status();
    if (own && own->Group == shared->Group)
        (void)file.SetPermissions(own->Permissions | GroupWrite);
}

TWriteFailure CommitLocked(dos::FileReplacement& replacement, std::string_view bytes,
                           host::File& locked)
{
    replacement.Write(bytes);
    // Nobody else knows the new file yet, so this fails only where there are no locks.
    (void)replacement.NewFile().Lock(false);
    const dos::Error error = replacement.Commit();
    if (error == dos::Error::None)
        locked = std::move(replacement.NewFile());
    return ToFailure(error);
}

} // namespace

TWriteFailure TExclusiveFile::Claim()
{
    if (dos::IsReadOnly(path) || !host::MayWrite(HostDirectoryOf(path)))
        return TWriteFailure::ReadOnly;
    if (HasName(locked, path))
        return TWriteFailure::None;
    locked.Close();
    if (!dos::FindEntry(path))
        return TWriteFailure::None;

    host::File file;
    if (const auto error = dos::OpenFile(file, path, host::OpenMode::ReadWrite);
        error != dos::Error::None)
        return ToFailure(error);
    // A holder that replaced the file since it was opened here has let go of the old version only.
    if (file.Lock(false) == EWOULDBLOCK || !HasName(file, path))
        return TWriteFailure::InUse;
    locked = std::move(file);
    return TWriteFailure::None;
}

TWriteFailure TExclusiveFile::Replace(std::string_view bytes)
{
    if (!locked.IsOpen())
        return Create(bytes);
    dos::FileReplacement replacement(path);
    return CommitLocked(replacement, bytes, locked);
}

TWriteFailure TExclusiveFile::Create(std::string_view bytes)
{
    dos::FileReplacement replacement(path, {.WhenTaken = host::WhenTaken::Fail});
    ShareWithGroupOf(HostDirectoryOf(path), replacement.NewFile());
    return CommitLocked(replacement, bytes, locked);
}

} // namespace somniva
