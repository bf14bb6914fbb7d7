#include "platform/dos/windows_directory.h"

#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/program.h"

#include <sstream>

namespace dos {

std::string FindWindowsDir()
{
    std::istringstream path(GetEnv("PATH").value_or(""));
    for (std::string directory; std::getline(path, directory, ';');) {
        host::File file;
        if (directory.empty() ||
            OpenFile(file, directory + "\\win.com", host::OpenMode::Read) != Error::None)
            continue;
        // The host may have another directory whose name differs only in case.
        const std::string upper = UpperCase(directory);
        return SameFile(upper, directory) ? upper : directory;
    }
    return {};
}

} // namespace dos
