// The site-wide settings file, whose sections serve several programs, and the file names that are
// settled at start-up.
#pragma once

#include <string>
#include <string_view>

namespace somniva {

inline const std::string SiteSettingsFileName = "L:\\APPLIC\\PROGRAMS.INI";
inline const std::string SharedConfigFileName = "C:\\PROGRAM.CFG";

extern std::string ConfigFileName;
extern std::string PasswordFileName;
extern std::string PsgProjectFileName;

std::string SiteIniRead(std::string_view section, std::string_view key, std::string_view fallback);

void InitSiteSettings();

} // namespace somniva
