// The host's files and directories, under host paths. Failures are errno values, 0 is success.
#pragma once

#include "platform/host/descriptor.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// Equal for all names of one file.
struct FileId {
    std::uint64_t Device = 0, Inode = 0;
    auto operator<=>(const FileId&) const = default;
};

struct FileStatus {
    FileId Id;
    bool IsDirectory = false;
    bool IsRegular = false;
    std::int64_t Size = 0;
    std::int64_t Modified = 0; // nanoseconds since 1970
    unsigned Permissions = 0;
    unsigned Owner = 0, Group = 0;
};

enum class OpenMode {
    Read,
    ReadWrite,
    CreateNew, // for reading and writing; fails when the name is taken
    Append,    // creates the file when it is missing
};

// An open file. Programs started from this one do not inherit it.
class File {
public:
    [[nodiscard]] int Open(const std::string& path, OpenMode mode, unsigned permissions = 0666);
    void Close() { descriptor = Descriptor(); }
    bool IsOpen() const { return descriptor.IsOpen(); }

    // `count` is less than the buffer's size only at the end of the file.
    [[nodiscard]] int ReadAt(std::int64_t offset, std::span<std::byte> buffer, std::size_t& count);
    [[nodiscard]] int WriteAt(std::int64_t offset, std::span<const std::byte> bytes);
    // For files opened with Append.
    [[nodiscard]] int Append(std::span<const std::byte> bytes);
    // The same for a pipe or a device, which may stall: a request to end the program ends the wait.
    [[nodiscard]] int Send(std::span<const std::byte> bytes);
    [[nodiscard]] int Truncate(std::int64_t size);
    [[nodiscard]] int Sync();

    // Takes the file's advisory lock, which is held until Close.
    [[nodiscard]] int Lock(bool wait);

    std::optional<FileStatus> Status() const;
    [[nodiscard]] int SetPermissions(unsigned permissions);
    [[nodiscard]] int SetModified(std::int64_t modified);
    // As far as this user may: only root can give a file away.
    void TrySetOwner(unsigned owner, unsigned group);

private:
    int Number() const { return descriptor.Number(); }

    Descriptor descriptor;
    std::string name;
};

// Follows links.
std::optional<FileStatus> StatusOf(const std::string& path);
bool MayWrite(const std::string& path);
bool MayEnter(const std::string& directory);
// Without "." and "..".
std::optional<std::vector<std::string>> ListDirectory(const std::string& directory);
// The path with every link resolved; empty when it does not exist.
std::optional<std::string> RealPath(const std::string& path);
std::optional<std::string> CurrentDirectory();

[[nodiscard]] int MakeDirectory(const std::string& path);
[[nodiscard]] int Remove(const std::string& path);
enum class WhenTaken { Replace, Fail };
// In one step; commits the change of the directory to disk.
[[nodiscard]] int Rename(const std::string& from, const std::string& to,
                         WhenTaken whenTaken = WhenTaken::Replace);

enum class FileOperation { Open, Read, Write, Truncate, Sync, Rename, Remove };

// For tests: asked before every operation; an answer other than 0 is the operation's failure.
using FileFault = std::function<int(FileOperation, const std::string& path)>;
void SetFileFault(FileFault fault);

} // namespace host
