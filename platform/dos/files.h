// Finding, testing, reading and deleting files and directories by name.
#pragma once

#include "platform/dos/error.h"
#include "platform/host/file_system.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

inline constexpr unsigned faReadOnly = 0x01; // no write bit, or cannot be opened for writing
inline constexpr unsigned faHidden = 0x02;   // the name begins with "."
inline constexpr unsigned faSystem = 0x04;   // a device, pipe or socket
inline constexpr unsigned faDirectory = 0x10;
inline constexpr unsigned faArchive = 0x20; // every ordinary file

struct DirEntry {
    std::string Name; // in the host's spelling, without the directory
    unsigned Attributes = 0;
    std::int64_t Size = 0;
    std::int64_t Modified = 0; // nanoseconds since 1970
    host::FileId Id;
};

// The entry of exactly this name, whatever its attributes.
std::optional<DirEntry> FindEntry(std::string_view path);

// Find first and find next in one: the entries that match, sorted by name. The mask's last
// component may hold * and ?, and NAME.* also matches NAME. Hidden, system and directory entries
// are found only when `attributes` asks for them. Empty when the directory cannot be listed.
std::optional<std::vector<DirEntry>> FindFiles(std::string_view mask, unsigned attributes = 0);

// True for a directory that the program can change into.
bool CanEnter(std::string_view directory);
bool IsReadOnly(std::string_view path);
// True when both exist and are one file or directory, under whatever drives and links.
bool SameFile(std::string_view a, std::string_view b);

// Keeps a recursive search from going round in circles through links, and out of the host's
// /proc, /sys and /dev.
class TreeWalk {
public:
    // True once for each directory that may be searched.
    bool FirstVisit(std::string_view directory);

private:
    std::set<host::FileId> visited;
};

[[nodiscard]] Error OpenFile(host::File& file, std::string_view path, host::OpenMode mode);
// Empty when the file is not an ordinary file or cannot be read to its end.
std::optional<std::string> ReadFile(std::string_view path);
// The bytes are added in one piece or not at all, also while other processes append, and are on
// the disk on return. `heading` goes in front of them when the file is new or empty.
[[nodiscard]] Error AppendToFile(std::string_view path, std::string_view bytes,
                                 std::string_view heading = {});

// FileExists when the name is taken, by a directory or by anything else.
[[nodiscard]] Error MakeDirectory(std::string_view path);
// A read-only file is not deleted.
[[nodiscard]] Error DeleteFile(std::string_view path);

} // namespace dos
