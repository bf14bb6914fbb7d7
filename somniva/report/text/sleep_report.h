// The sleep report of one recording, as a function of its scorings. Nothing here prints or stores.
#pragma once

#include "somniva/report/statistics/report_info.h"
#include "somniva/report/tables/table_record.h"
#include "somniva/report/text/score_blocks.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace somniva {

struct TSleepReport {
    std::string Text;                  // code page 437, with CR LF
    std::vector<TTableRecord> Records; // one for each section with results
};

// Each is asked at most once, and only when there are such markers.
struct TMarkerQuestions {
    std::function<bool()> UseMarkers;
    std::function<bool()> ContinueWithoutMarkers; // when they are not synchronised
};

// Over the period in `info`. Empty when the user would rather put the markers right first.
std::optional<TSleepReport> MakeSleepReport(TScoreBlocks blocks, const TReportInfo& info,
                                            const TMarkerQuestions& ask);

} // namespace somniva
