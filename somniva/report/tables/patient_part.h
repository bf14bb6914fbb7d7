// The fields with which a record of every report table begins.
#pragma once

#include "somniva/report/statistics/report_info.h"

#include <string>
#include <string_view>

namespace somniva {

struct TPatient {
    std::string PatNr = "0000004";
    std::string Name = "No patient info available";
    char Sex = 'M';
    std::string BirthDate = "01.01.1900";
};

// The text reads: anything, the 7-digit patient number, the name, M, F or V, the birth date. What
// cannot be made out keeps its default.
TPatient ParsePatientText(std::string_view text);

// Every text has the width of its column.
struct TPatientPart {
    static constexpr int Size = 92;

    TPatient Patient;
    std::string FileName, StrtDate, StrtTime;
    std::int32_t Duration = 0;
    std::string Scorer;
};

TPatientPart FillPatientPart(const TReportInfo& info);

} // namespace somniva
