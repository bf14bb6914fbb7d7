/*
 * Expands the file's name once, on construction, and corrects the century of a stated start.
 */
#include "somniva/recording/header_file.h"

#include "platform/dos/paths.h"

namespace somniva {

THeaderFile::THeaderFile(const std::string& name) : fileName(dos::ExpandPath(name)) {}

TDateTime THeaderFile::StartDateTime() const
{
    TDateTime start = StatedStart();
    const TDate date = start.Date;
    // Read in 2030, a start in 2085 becomes 1985.
    if (date.Seconds() > CurrentDateTime().Date.Seconds())
        start.Date.SetText(MakeDateStr(date.Day, date.Month, date.Year - 100));
    return start;
}

} // namespace somniva
