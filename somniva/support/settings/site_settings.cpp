/*
 * Settles the file names that are kept as globals: one by whether the shared configuration file
 * exists, two from the site settings file. All three are empty until InitSiteSettings has run.
 */
#include "somniva/support/settings/site_settings.h"

#include "platform/dos/program.h"
#include "somniva/support/disk.h"
#include "somniva/support/settings/ini_file.h"

namespace somniva {

std::string ConfigFileName;
std::string PasswordFileName;
std::string PsgProjectFileName;

std::string SiteIniRead(std::string_view section, std::string_view key, std::string_view fallback)
{
    return IniReadString(SiteSettingsFileName, section, key, fallback);
}

void InitSiteSettings()
{
    ConfigFileName = FileExists(SharedConfigFileName) ? SharedConfigFileName
                                                      : ChangeExt(dos::ProgramPath(), ".CFG");
    // A missing settings file or key leaves the name empty and does not stop the start-up.
    PasswordFileName = SiteIniRead("TIW", "PASSWORDFILE", "");
    PsgProjectFileName = SiteIniRead("TIW", "PSGPROJECTFILE", "");
}

} // namespace somniva
