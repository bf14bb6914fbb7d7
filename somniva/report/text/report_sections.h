// The pieces of the sleep report as text in code page 437.
#pragma once

#include "platform/dos/text_file.h"
#include "somniva/report/statistics/apnea_stats.h"
#include "somniva/report/statistics/hypnogram_stats.h"
#include "somniva/report/statistics/limb_movement_stats.h"

#include <optional>
#include <string_view>

namespace somniva {

void WriteReportHead(dos::TextWriter& out, const TReportInfo& info);
void WriteReportLegend(dos::TextWriter& out);
// The title with the period's start and end, above a rule.
void WritePeriodHeading(dos::TextWriter& out, std::string_view title, const TReportInfo& info);

void WriteHypnogram(dos::TextWriter& out, const TReportInfo& info,
                    const std::optional<THypnogramStats>& stats, const TSleepTimes& times);
void WriteSnoregram(dos::TextWriter& out, const TReportInfo& info,
                    const std::optional<THypnogramStats>& stats);
void WriteApneagram(dos::TextWriter& out, const TApneaStats& stats, const TSleepTimes& times);
// `plmIndex` is empty when there are no stages to relate the movements to.
void WritePmlgram(dos::TextWriter& out, const TLimbMovementStats& stats,
                  const std::optional<TPlmIndex>& plmIndex);
void WriteAnnotationsList(dos::TextWriter& out, const TAnnotationBlock& block,
                          const TReportInfo& info);

} // namespace somniva
