// Where and how SOMNIVA prints. The configuration gives the first values and the set-up dialogs
// change them for the rest of the run.
#pragma once

#include <string>

namespace somniva {

enum TPrinterType { ptPcl = 1, ptEpson = 2, ptPrescribe = 3 };
enum TPrinterOrientation { poPortrait = 1, poLandscape = 2 };
inline constexpr int FilePort = 5; // behind LPT1 to LPT4
inline constexpr int MaxCopies = 99;

// The numbers are as configured, so they need not be any of the above.
struct TPrinterSettings {
    int PrnType = ptPcl;
    int PrnPort = 1;
    int PrnOrient = poPortrait;
    int NrCopies = 1;
    std::string Prn1Setting, Prn2Setting, Prn3Setting; // sent ahead of a job, by printer type
};

} // namespace somniva
