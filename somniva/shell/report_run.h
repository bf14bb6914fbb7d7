// The run with /REPORT, which prints the report of the whole recording without a user.
#pragma once

namespace somniva {

enum class TReportOutcome {
    Reported,  // and its results are in the tables
    Failed,    // the reason is on standard error
    NotScored, // there is no event file, but there is a user who can start one
};

TReportOutcome RunReport();

} // namespace somniva
