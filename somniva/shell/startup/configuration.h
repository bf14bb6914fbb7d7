// The settings that are read at start; docs/file-formats.md describes their files.
#pragma once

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
    int PrnType = 1, PrnPort = 1, PrnOrient = 1, NrCopies = 1;
    std::string DataBasePath; // empty: no report tables
    std::string Prn1Setting, Prn2Setting, Prn3Setting;
};

extern TConfiguration Config;

// Holds the first-run set-up when there is no configuration file, and sets PasswordFileName. The
// graphics drivers must be registered. An invalid value is fatal.
TConfiguration ReadConfiguration();

} // namespace somniva
