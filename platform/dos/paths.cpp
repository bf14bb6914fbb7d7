#include "platform/dos/paths.h"

#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "platform/host/file_system.h"

#include <algorithm>
#include <map>
#include <vector>

namespace dos {
namespace {

constexpr std::string_view Separators = "\\/";

using Components = std::vector<std::string>;

struct Location {
    char Drive;
    Components Names;
};

struct CurrentDirectories {
    char Drive = HostDrive;
    std::map<char, Components> OfDrive;
};

std::optional<CurrentDirectories> currentDirectories;

char Upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool IsSeparator(char ch)
{
    return Separators.find(ch) != std::string_view::npos;
}

bool HasDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' && Upper(path[0]) >= 'A' && Upper(path[0]) <= 'Z';
}

void Follow(Components& names, std::string_view path)
{
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find_first_of(Separators));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.emplace_back(name);
        }
    }
}

CurrentDirectories& Current()
{
    if (!currentDirectories) {
        // A directory that was deleted under the program must not turn into the host's root.
        const std::string directory = host::CurrentDirectory().value_or("/proc/self/cwd");
        Follow(currentDirectories.emplace().OfDrive[HostDrive], directory);
    }
    return *currentDirectories;
}

Location Locate(std::string_view path)
{
    Location location{Current().Drive, {}};
    if (HasDrive(path)) {
        location.Drive = Upper(path[0]);
        path.remove_prefix(2);
    } else if (path.starts_with('/')) {
        location.Drive = HostDrive;
    }
    if (path.empty() || !IsSeparator(path.front()))
        location.Names = Current().OfDrive[location.Drive];
    Follow(location.Names, path);
    return location;
}

std::string ToText(const Location& location)
{
    std::string text{location.Drive, ':'};
    for (const std::string& name : location.Names)
        text += '\\' + name;
    return location.Names.empty() ? text + '\\' : text;
}

// `directory` ends in "/". Of several other spellings the first in byte order is taken.
std::string HostSpelling(const std::string& directory, const std::string& name)
{
    if (host::StatusOf(directory + name))
        return name;
    auto entries = host::ListDirectory(directory).value_or(Components{});
    std::erase_if(entries, [&](const auto& entry) { return !EqualIgnoringCase(entry, name); });
    return entries.empty() ? name : std::ranges::min(entries);
}

} // namespace

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Upper, Upper);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view wanted)
{
    return UpperCase(text).find(UpperCase(wanted)) != std::string::npos;
}

PathParts SplitPath(std::string_view path)
{
    const std::size_t separator = path.find_last_of(Separators);
    const std::size_t start = separator != path.npos ? separator + 1 : HasDrive(path) ? 2 : 0;
    const std::string_view file = path.substr(start);
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    return {std::string(path.substr(0, start)), std::string(file.substr(0, dot)),
            std::string(file.substr(dot))};
}

std::string ExpandPath(std::string_view path)
{
    std::string full = ToText(Locate(path));
    if ((path.empty() || IsSeparator(path.back())) && full.back() != '\\')
        full += '\\';
    return full;
}

std::optional<std::string> HostPath(std::string_view path)
{
    // The host would stop reading at a NUL, which makes it another file's name.
    if (path.find('\0') != path.npos)
        return std::nullopt;
    const Location location = Locate(path);
    auto hostPath = DriveRoot(location.Drive);
    if (!hostPath)
        return std::nullopt;
    for (const std::string& name : location.Names) {
        if (hostPath->back() != '/')
            *hostPath += '/';
        *hostPath += HostSpelling(*hostPath, name);
    }
    return hostPath;
}

std::string CurrentDirectory()
{
    return ToText(Locate("."));
}

Error ChangeDirectory(std::string_view path)
{
    if (!CanEnter(path))
        return Error::PathNotFound;
    Location location = Locate(path);
    Current().Drive = location.Drive;
    Current().OfDrive[location.Drive] = std::move(location.Names);
    return Error::None;
}

void ResetCurrentDirectory()
{
    currentDirectories.reset();
}

} // namespace dos
