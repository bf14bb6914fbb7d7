/*
 * Wraps the system's file calls and turns their failures into errno values or empty optionals.
 * Attempt repeats a call that a signal interrupted; its overload with an operation and a path
 * first asks the fileFault hook, so that a test can bring about a failure. File keeps its path for
 * that hook, while its work goes through the descriptor. Writing runs through WriteAll, which
 * carries on after partial writes.
 */
#include "platform/host/file_system.h"

#include "platform/host/process.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

FileFault fileFault;

// Makes a system call, again when a signal interrupts it; the answer is 0 or its errno.
template <class Call>
int Attempt(Call call)
{
    while (call() < 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// A fault from the hook takes the place of the call, so nothing is opened, written or removed. The
// hook is asked once, not again for each repetition after a signal.
template <class Call>
int Attempt(FileOperation operation, const std::string& path, Call call)
{
    const int fault = fileFault ? fileFault(operation, path) : 0;
    return fault ? fault : Attempt(call);
}

// `writeSome` gets the bytes that are left and answers how many of them it wrote.
template <class WriteSome>
int WriteAll(const std::string& path, std::span<const std::byte> bytes, WriteSome writeSome)
{
    // Empty input succeeds without a call. After a partial write the hook is asked again for the
    // rest.
    while (!bytes.empty()) {
        ssize_t count = 0;
        const auto call = [&] { return count = writeSome(bytes); };
        if (const int error = Attempt(FileOperation::Write, path, call))
            return error;
        // A write that takes nothing and reports no error would keep this loop going forever.
        if (count == 0)
            return EIO;
        bytes = bytes.subspan(count);
    }
    return 0;
}

// Seconds and nanoseconds become one count: 2 s and 5 ns give 2,000,000,005. The mask keeps the
// nine permission bits and drops the file type.
FileStatus ToStatus(const struct stat& info)
{
    return {.Id = {info.st_dev, info.st_ino},
            .IsDirectory = S_ISDIR(info.st_mode),
            .IsRegular = S_ISREG(info.st_mode),
            .Size = info.st_size,
            .Modified = info.st_mtim.tv_sec * NanosecondsPerSecond + info.st_mtim.tv_nsec,
            .Permissions = info.st_mode & 0777,
            .Owner = info.st_uid,
            .Group = info.st_gid};
}

int OpenFlags(OpenMode mode)
{
    switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::ReadWrite: return O_RDWR;
    case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

// Answers like rename, with -1 and errno, so that Rename can hand either of them to Attempt.
int RenameUnlessTaken(const char* from, const char* to) noexcept
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    // Only these two errors mean that the call is not supported; others, such as EEXIST, are the
    // real answer.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // Network file systems do not know that call, but most know links.
    if (link(from, to) == 0) {
        // A link fails when the new name exists, which gives the same guarantee. The file now has
        // two names, and the old one goes.
        unlink(from);
        return 0;
    }
    struct stat info;
    // Unlike stat, lstat also finds a link whose target is missing, so such a name counts as
    // taken.
    if (lstat(to, &info) != 0)
        return rename(from, to);
    // At this point errno may still hold the reason for which link failed.
    errno = EEXIST;
    return -1;
}

} // namespace

int File::Open(const std::string& path, OpenMode mode, unsigned permissions)
{
    // Closing first also gives up a lock held through the former descriptor, even if the new open
    // then fails.
    Close();
    name = path;
    // O_NONBLOCK only while opening: a pipe with nobody at its other end must not hang the program.
    const int flags = OpenFlags(mode) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int number = -1;
    const auto call = [&] { return number = open(path.c_str(), flags, permissions); };
    if (const int error = Attempt(FileOperation::Open, path, call))
        return error;
    descriptor = Descriptor(number);
    // Sets the status flags anew with at most O_APPEND, which removes O_NONBLOCK and lets later
    // reads and writes wait as usual.
    fcntl(number, F_SETFL, flags & O_APPEND);
    return 0;
}

int File::ReadAt(std::int64_t offset, std::span<std::byte> buffer, std::size_t& count)
{
    for (count = 0; count < buffer.size();) {
        ssize_t more = 0;
        const auto call = [&] {
            return more = pread(Number(), &buffer[count], buffer.size() - count, offset + count);
        };
        if (const int error = Attempt(FileOperation::Read, name, call))
            return error;
        // The end of the file is no error. Reading 8 bytes at offset 6 of a 10-byte file gets 4,
        // then 0, and returns 0 with a count of 4.
        if (more == 0)
            break;
        count += more;
    }
    return 0;
}

int File::WriteAt(std::int64_t offset, std::span<const std::byte> bytes)
{
    return WriteAll(name, bytes, [&](std::span<const std::byte> rest) {
        // The distance from the start of `bytes` moves the offset along: after 4 bytes written at
        // 100, the rest goes to 104.
        return pwrite(Number(), rest.data(), rest.size(), offset + (rest.data() - bytes.data()));
    });
}

int File::Append(std::span<const std::byte> bytes)
{
    return WriteAll(name, bytes, [&](std::span<const std::byte> rest) {
        return write(Number(), rest.data(), rest.size());
    });
}

int File::Send(std::span<const std::byte> bytes)
{
    return WriteAll(name, bytes, [&](std::span<const std::byte> rest) -> ssize_t {
        // The check precedes each try. A signal that interrupts the write makes Attempt call this
        // again, and a request to end then gives ECANCELED, which Attempt does not repeat.
        if (EndRequest() == 0)
            return write(Number(), rest.data(), rest.size());
        errno = ECANCELED;
        return -1;
    });
}

int File::Truncate(std::int64_t size)
{
    return Attempt(FileOperation::Truncate, name, [&] { return ftruncate(Number(), size); });
}

int File::Sync()
{
    const int error = Attempt(FileOperation::Sync, name, [&] { return fsync(Number()); });
    return error == EINVAL ? 0 : error; // a pipe or a device has nothing to commit
}

int File::Lock(bool wait)
{
    // Without waiting, a lock held elsewhere fails at once with EWOULDBLOCK.
    return Attempt([&] { return flock(Number(), wait ? LOCK_EX : LOCK_EX | LOCK_NB); });
}

std::optional<FileStatus> File::Status() const
{
    struct stat info;
    if (fstat(Number(), &info) != 0)
        return std::nullopt;
    return ToStatus(info);
}

int File::SetPermissions(unsigned permissions)
{
    return Attempt([&] { return fchmod(Number(), permissions); });
}

int File::SetModified(std::int64_t modified)
{
    // The first entry is the access time, which UTIME_OMIT leaves alone.
    const timespec times[] = {{0, UTIME_OMIT},
                              {modified / NanosecondsPerSecond, modified % NanosecondsPerSecond}};
    return Attempt([&] { return futimens(Number(), times); });
}

void File::TrySetOwner(unsigned owner, unsigned group)
{
    // If the full change is refused, the second try passes -1 to keep the owner and changes only
    // the group.
    if (Attempt([&] { return fchown(Number(), owner, group); }) != 0)
        Attempt([&] { return fchown(Number(), static_cast<uid_t>(-1), group); });
}

std::optional<FileStatus> StatusOf(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return ToStatus(info);
}

bool MayWrite(const std::string& path)
{
    return access(path.c_str(), W_OK) == 0;
}

bool MayEnter(const std::string& directory)
{
    // The added "/." makes the check fail for anything but a directory, since a plain file can
    // have execute permission too.
    return access((directory + "/.").c_str(), X_OK) == 0;
}

std::optional<std::vector<std::string>> ListDirectory(const std::string& directory)
{
    DIR* listing = opendir(directory.c_str());
    if (!listing)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    closedir(listing);
    return names;
}

std::optional<std::string> RealPath(const std::string& path)
{
    std::error_code error;
    const auto real = std::filesystem::canonical(path, error);
    return error ? std::nullopt : std::optional(real.string());
}

std::optional<std::string> CurrentDirectory()
{
    std::error_code error;
    const auto current = std::filesystem::current_path(error);
    return error ? std::nullopt : std::optional(current.string());
}

int MakeDirectory(const std::string& path)
{
    return Attempt([&] { return mkdir(path.c_str(), 0777); });
}

int Remove(const std::string& path)
{
    return Attempt(FileOperation::Remove, path, [&] { return unlink(path.c_str()); });
}

int Rename(const std::string& from, const std::string& to, WhenTaken whenTaken)
{
    const auto call = [&] {
        return (whenTaken == WhenTaken::Replace ? rename : RenameUnlessTaken)(from.c_str(),
                                                                              to.c_str());
    };
    // The hook sees the new name, not the old one.
    if (const int error = Attempt(FileOperation::Rename, to, call))
        return error;

    // The new name is in force whatever happens here, and not every file system can do this.
    const auto parent = std::filesystem::path(to).parent_path();
    const Descriptor directory(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        fsync(directory.Number());
    return 0;
}

void SetFileFault(FileFault fault)
{
    fileFault = std::move(fault);
}

} // namespace host
