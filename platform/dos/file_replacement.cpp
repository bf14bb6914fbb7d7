/*
 * Builds new contents under a temporary name and renames them over the target. The constructor
 * checks the old file and creates the temporary, Write adds to it, and Commit finishes and renames
 * it. They share one status: after an error the later steps leave the disk alone, so a caller need
 * only look at Commit's answer.
 */
#include "platform/dos/file_replacement.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"

#include <random>
#include <span>

namespace dos {
namespace {

// Hidden, and without the file's own name, so that no search for that name finds it.
std::string TemporaryBeside(const std::string& target)
{
    std::random_device random;
    // A rename works only within one file system, hence the target's own directory.
    const std::string directory = target.substr(0, target.rfind('/') + 1);
    return directory + ".~" + std::to_string(std::uint64_t{random()} << 32 | random());
}

} // namespace

FileReplacement::FileReplacement(std::string_view path, const ReplaceOptions& options)
    : modified(options.Modified), whenTaken(options.WhenTaken)
{
    const auto hostPath = HostPath(path);
    if (!hostPath) {
        status = Error::PathNotFound;
        return;
    }
    // Renaming onto a link would replace the link, so its destination becomes the target. A file
    // that does not exist yet may have no real path and keeps the plain one.
    target = host::RealPath(*hostPath).value_or(*hostPath);
    const auto old = host::StatusOf(target);
    if (old && (!old->IsRegular || (!options.EvenIfReadOnly && IsReadOnly(path)))) {
        status = Error::AccessDenied;
        return;
    }

    auto permissions = options.Permissions;
    if (old && !permissions)
        permissions = old->Permissions;
    const std::string name = TemporaryBeside(target);
    Note(file.Open(name, host::OpenMode::CreateNew, permissions.value_or(0666)));
    if (status != Error::None)
        return;
    // Set only after the file was created, so the destructor cannot remove one that was already
    // there.
    temporary = name;
    // The owner comes before the permissions, because a change of owner can clear some permission
    // bits.
    if (old)
        file.TrySetOwner(old->Owner, old->Group);
    // This only gives back what the umask took; file systems without permissions refuse it.
    if (permissions)
        (void)file.SetPermissions(*permissions);
}

FileReplacement::~FileReplacement()
{
    if (!temporary.empty())
        (void)host::Remove(temporary);
}

void FileReplacement::Write(std::string_view bytes)
{
    if (status == Error::None)
        Note(file.WriteAt(size, as_bytes(std::span(bytes))));
    // The offset for the next Write.
    size += std::ssize(bytes);
}

Error FileReplacement::Commit()
{
    // This has to follow the last Write, since writing sets the time anew.
    if (status == Error::None && modified)
        Note(file.SetModified(*modified));
    if (status == Error::None)
        Note(file.Sync());
    if (status == Error::None)
        Note(host::Rename(temporary, target, whenTaken));
    // The name now belongs to no file of ours, so the destructor must have nothing to remove.
    if (status == Error::None)
        temporary.clear();
    return status;
}

void FileReplacement::Note(int hostError)
{
    status = FromHostError(hostError, Error::DiskWrite);
}

Error ReplaceFile(std::string_view path, std::string_view bytes, const ReplaceOptions& options)
{
    FileReplacement replacement(path, options);
    replacement.Write(bytes);
    return replacement.Commit();
}

} // namespace dos
