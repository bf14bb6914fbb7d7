// The records of the three report tables, column by column. docs/file-formats.md lists them.
#pragma once

#include "somniva/report/statistics/apnea_stats.h"
#include "somniva/report/statistics/limb_movement_stats.h"
#include "somniva/report/tables/table_record.h"

#include <vector>

namespace somniva {

void AddHypnogramRecord(std::vector<TTableRecord>& records, const TReportInfo& info,
                        const TSleepTimes& times);
void AddApneaRecord(std::vector<TTableRecord>& records, const TReportInfo& info,
                    const TApneaStats& stats);
void AddLimbMovementRecord(std::vector<TTableRecord>& records, const TReportInfo& info,
                           const TLimbMovementStats& stats);

} // namespace somniva
