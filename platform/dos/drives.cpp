/*
 * Finds the host directory for a drive letter, which must be a capital. The host drive is fixed, a
 * setting comes next, and only C has a default, which is furnished with a few directories and
 * files when it does not exist.
 */
#include "platform/dos/drives.h"

#include "platform/host/file_system.h"
#include "platform/host/process.h"

#include <filesystem>
#include <fstream>

namespace dos {
namespace {

std::optional<std::string> DataHome()
{
    if (const auto dataHome = host::GetSetting("XDG_DATA_HOME"))
        return dataHome;
    if (const auto home = host::GetSetting("HOME"))
        return *home + "/.local/share";
    return std::nullopt;
}

// All that the programs offer as defaults. A failure shows later, as a missing file.
void FurnishDrive(const std::filesystem::path& root)
{
    static constexpr const char* Directories[] = {"SOMNIVA/MAN", "SOMNIVA/BAK", "WINDOWS/SYSTEM"};
    static constexpr struct {
        const char* Name;
        const char* Text;
    } Files[] = {
        {"AUTOEXEC.BAT", "PATH C:\\WINDOWS\r\n"},
        {"WINDOWS/WIN.COM", ""},
        {"WINDOWS/WIN.INI", "[windows]\r\n"},
        {"WINDOWS/SYSTEM.INI", "[boot]\r\n"},
    };

    // Passing an error code keeps create_directories from throwing.
    std::error_code ignored;
    for (const char* directory : Directories)
        std::filesystem::create_directories(root / directory, ignored);
    // The directories must exist by now, as ofstream makes none. Binary mode writes the line ends
    // as they stand.
    for (const auto& file : Files)
        std::ofstream(root / file.Name, std::ios::binary) << file.Text;
}

std::optional<std::string> DefaultDriveC()
{
    const auto dataHome = DataHome();
    if (!dataHome)
        return std::nullopt;
    const std::string root = *dataHome + "/somniva/drive_c";
    // Only a missing root is furnished, so a file that the user deletes or changes later is not
    // put back.
    if (!host::StatusOf(root))
        FurnishDrive(root);
    return host::RealPath(root);
}

} // namespace

std::optional<std::string> DriveRoot(char letter)
{
    if (letter == HostDrive)
        return "/";
    // A setting is final, for C as well: if its path cannot be resolved, the default is not tried.
    if (const auto setting = host::GetSetting(std::string("DOS_DRIVE_") + letter))
        return host::RealPath(*setting);
    return letter == 'C' ? DefaultDriveC() : std::nullopt;
}

} // namespace dos
