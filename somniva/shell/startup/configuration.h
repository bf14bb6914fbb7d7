// The settings that are read at start; docs/file-formats.md describes their files.
#pragma once

#include "somniva/report/printing/printer_settings.h"

#include <string>

namespace somniva {

// A directory that is not empty ends in a separator.
struct TConfiguration {
    int GDriver = 0, GMode = 0;
    std::string MANPath;   // of the event files
    std::string MANBackup; // empty: no backup copy
    std::string AUTOPath;  // of the automatic analyses
    std::string BMPPath;   // empty: the current directory
    std::string PassWFile;
    int NrPARFiles = 0;
    TPrinterSettings Printer;
    std::string DataBasePath; // empty: no report tables
};

extern TConfiguration Config;

inline constexpr std::string_view ProgramSection = "SOMNIVA";
inline constexpr std::string_view DirectoriesSection = "directories";
std::string DefaultPasswordFileName();

// Holds the first-run set-up when there is no configuration file, and sets PasswordFileName. The
// graphics drivers must be registered. An invalid value is fatal.
TConfiguration ReadConfiguration();

} // namespace somniva
