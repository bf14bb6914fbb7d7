/*
 * Carries out DOS file operations on the host. Paths go through HostPath first, and one without a
 * host path counts as not found. EntryAt derives the DOS attributes from the host's status, and
 * IsReadOnly, built on it, guards the calls that change or delete a file. Host errors come back
 * through FromHostError with a fallback chosen for the operation.
 */
#include "platform/dos/files.h"

#include "platform/dos/paths.h"

#include <algorithm>
#include <span>

namespace dos {
namespace {

std::optional<host::FileStatus> StatusOf(std::string_view path)
{
    const auto hostPath = HostPath(path);
    return hostPath ? host::StatusOf(*hostPath) : std::nullopt;
}

std::optional<DirEntry> EntryAt(const std::string& hostPath)
{
    const auto status = host::StatusOf(hostPath);
    if (!status)
        return std::nullopt;
    // What is neither a directory nor a regular file, such as a pipe, counts as a system file, so
    // FindFiles lists it only when faSystem is asked for.
    DirEntry entry{.Name = hostPath.substr(hostPath.rfind('/') + 1),
                   .Attributes = status->IsDirectory ? faDirectory
                                 : status->IsRegular ? faArchive
                                                     : faSystem,
                   .Size = status->Size,
                   .Modified = status->Modified,
                   .Id = status->Id};
    if (entry.Name.starts_with('.'))
        entry.Attributes |= faHidden;
    // Root may write anything, so the bits are looked at as well.
    if ((status->Permissions & 0222) == 0 || !host::MayWrite(hostPath))
        entry.Attributes |= faReadOnly;
    return entry;
}

// Compares exactly, so both texts must be in the same case.
bool Matches(std::string_view pattern, std::string_view name)
{
    if (name.empty()) {
        // At the end of the name, stars may stand for nothing, and so may a final ".*". Thus "*.*"
        // fits README: the first star takes the whole name and ".*" is left.
        pattern.remove_prefix(std::min(pattern.find_first_not_of('*'), pattern.size()));
        return pattern.empty() || pattern == ".*";
    }
    if (pattern.empty())
        return false;
    // The star either ends here or takes one more character and stays in the pattern.
    if (pattern[0] == '*')
        return Matches(pattern.substr(1), name) || Matches(pattern, name.substr(1));
    return (pattern[0] == '?' || pattern[0] == name[0]) &&
           Matches(pattern.substr(1), name.substr(1));
}

} // namespace

std::optional<DirEntry> FindEntry(std::string_view path)
{
    const auto hostPath = HostPath(path);
    return hostPath ? EntryAt(*hostPath) : std::nullopt;
}

std::optional<std::vector<DirEntry>> FindFiles(std::string_view mask, unsigned attributes)
{
    const PathParts parts = SplitPath(mask);
    const auto directory = HostPath(parts.Directory);
    auto names = directory ? host::ListDirectory(*directory) : std::nullopt;
    // No list means that the directory could not be read; a mask that fits nothing gives an empty
    // list.
    if (!names)
        return std::nullopt;
    std::ranges::sort(*names);

    const std::string pattern = UpperCase(parts.Name + parts.Extension);
    // Only these three attributes keep an entry out. With faDirectory asked for, hidden and system
    // entries are still dropped, while read-only ones are listed.
    const unsigned unwanted = (faHidden | faSystem | faDirectory) & ~attributes;
    std::vector<DirEntry> entries;
    for (const std::string& name : *names) {
        if (!Matches(pattern, UpperCase(name)))
            continue;
        // A file may vanish between the listing and this look at it; it is then left out.
        auto entry = EntryAt(*directory + '/' + name);
        if (entry && (entry->Attributes & unwanted) == 0)
            entries.push_back(std::move(*entry));
    }
    return entries;
}

bool CanEnter(std::string_view directory)
{
    const auto hostPath = HostPath(directory);
    return hostPath && host::MayEnter(*hostPath);
}

bool IsReadOnly(std::string_view path)
{
    const auto entry = FindEntry(path);
    return entry && (entry->Attributes & faReadOnly);
}

bool SameFile(std::string_view a, std::string_view b)
{
    const auto first = StatusOf(a), second = StatusOf(b);
    // The identity is compared, not the path, so two names for one file match. Two missing files
    // do not.
    return first && second && first->Id == second->Id;
}

// Keeps a walk from going round in circles when a link leads back up the tree, by remembering the
// identity of each directory entered.
bool TreeWalk::FirstVisit(std::string_view directory)
{
    const auto hostPath = HostPath(directory);
    const auto real = hostPath ? host::RealPath(*hostPath) : std::nullopt;
    if (!real)
        return false;
    for (const char* closed : {"/proc/", "/sys/", "/dev/"}) {
        // The added slash lets /proc itself match, but not a directory such as /process.
        if ((*real + '/').starts_with(closed))
            return false;
    }
    const auto status = host::StatusOf(*real);
    // The insertion reports false when the identity was already there.
    return status && visited.insert(status->Id).second;
}

Error OpenFile(host::File& file, std::string_view path, host::OpenMode mode)
{
    const auto hostPath = HostPath(path);
    if (!hostPath)
        return Error::PathNotFound;
    const bool changesIt = mode == host::OpenMode::ReadWrite || mode == host::OpenMode::Append;
    // Root could open the file all the same, so the attribute is checked before the host is asked.
    if (changesIt && IsReadOnly(path))
        return Error::AccessDenied;
    return FromHostError(file.Open(*hostPath, mode), Error::AccessDenied);
}

std::optional<std::string> ReadFile(std::string_view path)
{
    host::File file;
    if (OpenFile(file, path, host::OpenMode::Read) != Error::None)
        return std::nullopt;
    // Asked of the open file rather than the path, so the size belongs to the file being read even
    // if the name is given to another.
    const auto status = file.Status();
    if (!status || !status->IsRegular)
        return std::nullopt;
    std::string bytes(status->Size, '\0');
    std::size_t count = 0;
    // A file that became shorter since its size was taken counts as a failure, not as a shorter
    // text.
    if (file.ReadAt(0, as_writable_bytes(std::span(bytes)), count) != 0 || count != bytes.size())
        return std::nullopt;
    return bytes;
}

Error AppendToFile(std::string_view path, std::string_view bytes, std::string_view heading)
{
    host::File file;
    if (const Error error = OpenFile(file, path, host::OpenMode::Append); error != Error::None)
        return error;
    // Where the file system has no locks, the single write below is the best that can be done.
    (void)file.Lock(true);
    // The size is taken after locking. It decides about the heading and is the length to return
    // to, so another writer's bytes must already be counted in it.
    const auto status = file.Status();
    if (!status)
        return Error::DiskWrite;

    // The heading goes only into an empty file, in the same write as the first bytes.
    std::string text(status->Size == 0 ? heading : "");
    text += bytes;
    int error = file.Append(as_bytes(std::span(text)));
    if (error == 0)
        error = file.Sync();
    // Cuts off whatever part of the text was written, so no half line stays behind.
    if (error != 0)
        (void)file.Truncate(status->Size);
    return FromHostError(error, Error::DiskWrite);
}

Error MakeDirectory(std::string_view path)
{
    const auto hostPath = HostPath(path);
    if (!hostPath)
        return Error::PathNotFound;
    const Error error = FromHostError(host::MakeDirectory(*hostPath), Error::AccessDenied);
    // When making a directory, the host's "not found" means that a parent is missing, which DOS
    // calls path not found.
    return error == Error::FileNotFound ? Error::PathNotFound : error;
}

Error DeleteFile(std::string_view path)
{
    const auto hostPath = HostPath(path);
    if (!hostPath)
        return Error::PathNotFound;
    // The host judges a removal by the directory's permissions, not the file's, and would delete a
    // read-only file.
    if (IsReadOnly(path))
        return Error::AccessDenied;
    return FromHostError(host::Remove(*hostPath), Error::AccessDenied);
}

} // namespace dos
