/*
 * Answers questions about files, rewrites path texts, copies files and prunes old ones, on top of
 * the DOS layer. Most path functions expand the path and split it into directory, name and
 * extension before they use a part. CopyFile writes to a replacement that takes the destination's
 * place at Commit, so an early return leaves the destination alone. KeepNewestFiles filters, then
 * sorts, then deletes, and that order decides which files count.
 */
#include "somniva/support/disk.h"

#include "platform/dos/file_replacement.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {

bool FileExists(std::string_view name)
{
    // An empty file exists too: its size is 0, and failure is -1.
    return GetFileSizeByName(name) >= 0;
}

std::int64_t GetFileSizeByName(std::string_view name)
{
    // System files are passed over as well as hidden ones and directories.
    const auto entry = dos::FindEntry(name);
    if (!entry || (entry->Attributes & (dos::faHidden | dos::faSystem | dos::faDirectory)))
        return -1;
    return entry->Size;
}

bool DirExists(std::string_view path)
{
    return dos::CanEnter(path);
}

bool IsValidFileName(std::string_view path)
{
    const dos::PathParts parts = dos::SplitPath(dos::ExpandPath(path));
    // The extension's leading dot is cut off because a dot is itself a reserved character; one
    // left inside the name is refused.
    const std::string characters = parts.Name + Slice(parts.Extension, 1);
    return dos::CanEnter(parts.Directory) &&
           characters.find_first_of(ReservedFileNameChars) == std::string::npos;
}

std::string FileNameWithExt(std::string_view path)
{
    const dos::PathParts parts = dos::SplitPath(dos::ExpandPath(path));
    return UpperCase(parts.Name + parts.Extension);
}

std::string ChangeExt(std::string_view path, std::string_view ext)
{
    const dos::PathParts parts = dos::SplitPath(dos::ExpandPath(path));
    return (parts.Directory + UpperCase(parts.Name)).append(ext);
}

bool HasExt(std::string_view path, std::string_view ext)
{
    return EqualIgnoringCase(dos::SplitPath(path).Extension, ext);
}

std::string AddBackslash(std::string_view s)
{
    std::string path(s);
    if (LastChar(path) != '\\')
        path += '\\';
    return path;
}

std::string AbbreviatePath(std::string_view path, int length)
{
    if (std::ssize(path) <= length)
        return std::string(path);
    // Two characters of drive and three dots leave length - 5 for the tail: at length 12, seven
    // characters such as "ING.MAN". Below 5 the tail is empty and the result is still five
    // characters long.
    return Slice(path, 0, 2) + "..." + Slice(path, path.size() - std::max(length - 5, 0));
}

std::string GetProgramDir()
{
    return dos::SplitPath(dos::ProgramPath()).Directory;
}

int FlushHandle(dos::Stream& stream)
{
    return static_cast<int>(stream.Commit());
}

bool CopyFile(std::string_view source, std::string_view dest,
              const std::function<void(float percent)>& progress)
{
    constexpr std::int64_t BufferSize = 32768;

    host::File input;
    if (dos::OpenFile(input, source, host::OpenMode::Read) != dos::Error::None)
        return false;
    const auto status = input.Status();
    if (!status || !status->IsRegular)
        return false;

    // The copy of a read-only file is read-only too, and must not stand in the way of the next.
    dos::FileReplacement output(
        dest,
        {.Permissions = status->Permissions, .Modified = status->Modified, .EvenIfReadOnly = true});
    std::string buffer;
    // The size read at the start governs the loop: 70000 bytes go as 32768, 32768 and 4464. An
    // empty source skips it and commits an empty file. A write error ends it early, and Commit
    // then decides the result.
    for (std::int64_t done = 0; done < status->Size && output.Status() == dos::Error::None;) {
        buffer.resize(std::min(BufferSize, status->Size - done));
        std::size_t count = 0;
        // A short read counts as failure, for instance when the source has shrunk since its size
        // was taken.
        if (input.ReadAt(done, as_writable_bytes(std::span(buffer)), count) != 0 ||
            count != buffer.size())
            return false;
        output.Write(buffer);
        done += std::ssize(buffer);
        if (progress)
            progress(100.0f * done / status->Size);
    }
    return output.Commit() == dos::Error::None;
}

bool CopyFileQuiet(std::string_view source, std::string_view dest)
{
    return CopyFile(source, dest, nullptr);
}

void KeepNewestFiles(std::string_view dir, std::string_view ext, int count,
                     const std::function<bool(const std::string& path)>& isOurs)
{
    // This precedes the directory test, so with a negative count even a missing directory raises
    // no run-time error.
    if (count < 0)
        return;
    if (!dos::CanEnter(dir))
        dos::RunError(dos::Error::PathNotFound);

    const std::string directory = AddBackslash(dos::ExpandPath(dir));
    auto files = dos::FindFiles((directory + '*').append(ext));
    if (!files)
        return;
    // Foreign files are removed before the counting, so they neither use up places among the
    // newest nor get deleted.
    std::erase_if(*files, [&](const auto& file) { return !isOurs(directory + file.Name); });
    std::ranges::stable_sort(*files, std::greater{}, &dos::DirEntry::Modified);
    // Newest first, so with five files and a count of 3 those at 3 and 4 go. A file that cannot be
    // deleted is left, and the loop carries on.
    for (std::size_t i = count; i < files->size(); ++i)
        (void)dos::DeleteFile(directory + (*files)[i].Name);
}

} // namespace somniva
