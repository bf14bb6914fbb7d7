/*
 * Turns a list of scorings into the text of a sleep report and the table records that go with it.
 * The blocks are sorted once, and the same sorted list is then written for the whole period or, if
 * the user wants the markers used, for one marked period after another. Each period gets a new
 * writer, so no hypnogram or sleep times carry over into the next one, while text and records
 * collect in one shared writer and list. The annotations are listed once, at the end, over the
 * whole period.
 */
#include "somniva/report/text/sleep_report.h"

#include "somniva/report/tables/result_records.h"
#include "somniva/report/text/period_markers.h"
#include "somniva/report/text/report_sections.h"
#include "somniva/support/texts.h"

namespace somniva {
namespace {

// The first among the blocks. A snore scoring is none: its 2 and 4 are not sleep.
const TStageBlock* FindHypnogram(TScoreBlocks blocks)
{
    for (const TEventBlock* block : blocks) {
        const auto* stages = block->As<TStageBlock>();
        if (stages && !IsSnoreScoring(*stages))
            return stages;
    }
    return nullptr;
}

// The sections of one period, of blocks in the order of SortScoreBlocks. Apneas and limb movements
// are related to the hypnogram written last, which is their scorer's own where there is one, else
// to the first one that follows.
class TPeriodWriter {
public:
    TPeriodWriter(dos::TextWriter& out, std::vector<TTableRecord>& records, TReportInfo info)
        : out(out), records(records), info(std::move(info))
    {
    }

    // Relies on the sorted order: a scorer's blocks lie together, so a change of name is enough to
    // start a new heading.
    void WriteReportPeriod(TScoreBlocks blocks)
    {
        WritePeriodHeading(out, "Report period", info);
        std::string currentName;
        for (std::size_t at = 0; at < blocks.size(); ++at) {
            const TEventBlock* block = blocks[at];
            // MakeSleepReport lists the annotations itself after the last period.
            if (block->GetTypeCode() == ekAnnotations)
                continue;
            // Case is ignored here as it is in the sorting, so blocks of "Smith" and "SMITH" lie
            // together and share one heading.
            if (!EqualIgnoringCase(block->GetName(), currentName)) {
                currentName = block->GetName();
                info.Scorer = ScorerOfLabel(currentName);
                out.WriteLine("Report by user " + currentName);
            }
            // As long as no hypnogram has been met, none lies before this block, so the search may
            // start behind it. With apneas of A followed by stages and apneas of B, the apneas of
            // A are related to the stages of B.
            if (!lastStage &&
                (block->GetTypeCode() == ekApneas || block->GetTypeCode() == ekLimbMovements))
                LookAheadStageBlock(FindHypnogram(blocks.subspan(at + 1)));
            if (const auto* stages = block->As<TStageBlock>())
                AddStages(*stages);
            else if (const auto* apneas = block->As<TApneaBlock>())
                AddApneas(*apneas);
            else if (const auto* movements = block->As<TLimbMovementBlock>())
                AddLimbMovements(*movements);
        }
        out.WriteLine();
    }

private:
    // Writes nothing. The hypnogram gets its section when the loop reaches it, and its statistics
    // are computed again then.
    void LookAheadStageBlock(const TStageBlock* block)
    {
        if (block)
            UseHypnogram(*block);
    }

    // Makes the block the one that later apneas and limb movements are related to. That holds
    // without statistics too: the times are then cleared, so that those of an earlier hypnogram do
    // not stay beside the new lastStage.
    std::optional<THypnogramStats> UseHypnogram(const TStageBlock& block)
    {
        const auto stats = ComputeHypnogramStats(block, info);
        lastStage = &block;
        times = stats ? ComputeSleepTimes(*stats) : TSleepTimes{};
        return stats;
    }

    void AddStages(const TStageBlock& block)
    {
        // Passes UseHypnogram by, since soft and loud snoring would otherwise count as sleep for
        // the sections that follow.
        if (IsSnoreScoring(block)) {
            WriteSnoregram(out, info, ComputeHypnogramStats(block, info));
            return;
        }
        const auto stats = UseHypnogram(block);
        WriteHypnogram(out, info, stats, times);
        // The section is written in any case, the record only when there are results. Apneas and
        // limb movements do the same by their count.
        if (stats)
            AddHypnogramRecord(records, info, times);
    }

    void AddApneas(const TApneaBlock& block)
    {
        const TApneaStats stats = ComputeApneaStats(block, info, times);
        WriteApneagram(out, stats, times);
        if (stats.Count > 0)
            AddApneaRecord(records, info, stats);
    }

    void AddLimbMovements(const TLimbMovementBlock& block)
    {
        const TLimbMovementStats stats = ComputeLimbMovementStats(block, info, lastStage, times);
        std::optional<TPlmIndex> plmIndex;
        // The index dereferences the stage block, so without one plmIndex stays empty.
        if (lastStage)
            plmIndex = ComputePlmIndexTst(block, info, *lastStage, times);
        WritePmlgram(out, stats, plmIndex);
        if (stats.Count > 0)
            AddLimbMovementRecord(records, info, stats);
    }

    dos::TextWriter& out;
    std::vector<TTableRecord>& records;
    // A copy of its own, because Scorer is overwritten at each new heading.
    TReportInfo info;
    // Not owned: it points at one of the caller's blocks, or is null before the first hypnogram.
    const TStageBlock* lastStage = nullptr;
    TSleepTimes times; // of lastStage
};

// Each round searches what is left of the whole period and keeps the stretch found. The result may
// be empty, and the report then has no period sections.
std::vector<TReportInfo> MarkedPeriods(const TAnnotationBlock& annotations,
                                       const TReportInfo& whole)
{
    std::vector<TReportInfo> periods;
    for (TReportInfo period = whole;;) {
        NextMarkedPeriod(annotations, period.PeriodStart, period.PeriodEnd);
        if (period.PeriodStart >= whole.PeriodEnd)
            return periods;
        periods.push_back(period);
        if (period.PeriodEnd == whole.PeriodEnd)
            return periods;
        // Both ends belong to a period: after one from 100 to 299 the search goes on at 300.
        period.PeriodStart = period.PeriodEnd + 1;
        period.PeriodEnd = whole.PeriodEnd;
    }
}

} // namespace

std::optional<TSleepReport> MakeSleepReport(TScoreBlocks blocks, const TReportInfo& info,
                                            const TMarkerQuestions& ask)
{
    const TAnnotationBlock* annotations = FindAnnotationBlock(blocks);
    const TPeriodMarkers markers =
        annotations ? CheckPeriodMarkers(*annotations, info.PeriodStart, info.PeriodEnd)
                    : TPeriodMarkers::None;
    // Refusing ends the report before any text is made. Agreeing leaves useMarkers false, so the
    // whole period is reported as one.
    if (markers == TPeriodMarkers::NotSynchronised && !ask.ContinueWithoutMarkers())
        return std::nullopt;
    // True only with an annotation block, since markers is None without one. The dereference in
    // the loop below depends on this.
    const bool useMarkers = markers == TPeriodMarkers::Usable && ask.UseMarkers();

    dos::TextWriter out;
    std::vector<TTableRecord> records;
    WriteReportHead(out, info);
    WriteReportLegend(out);
    const auto sorted = SortScoreBlocks(blocks);
    for (const TReportInfo& period :
         useMarkers ? MarkedPeriods(*annotations, info) : std::vector{info})
        TPeriodWriter(out, records, period).WriteReportPeriod(sorted);
    if (annotations) {
        WritePeriodHeading(out, "Annotations report", info);
        WriteAnnotationsList(out, *annotations, info);
    }
    return TSleepReport{out.Text(), std::move(records)};
}

} // namespace somniva
