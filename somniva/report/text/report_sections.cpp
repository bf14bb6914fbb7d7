/*
 * Writes the sections of the text report, each by a function of its own that puts finished
 * statistics on the given TextWriter. Nothing is kept between the calls, so the caller decides on
 * the order and choice of sections. The sections only format: counts, times and indices arrive
 * ready, and just the percentages are worked out here. Where a statistic is absent or its count is
 * zero, a sentence takes the place of the figures.
 */
#include "somniva/report/text/report_sections.h"

#include "somniva/report/statistics/duration_text.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {
namespace {

constexpr int LineWidth = 78;

constexpr std::string_view Legend[] = {
    " SO     = Sleep Onset. First epoch with stage 2,3,4 or R",
    " TIB    = Time In Bed. Time the patient spend in bed (=report period)",
    " TSP    = Total Sleep Period. From SO till last epoch with stage 2,3,4 or R",
    " TST    = Total Sleep Time. All epochs with stage 2,3,4  or R",
    " SOLAT  = Sleep Onset LATency. Time from Sleep Mark till SO",
    " REMLAT = REM LATency. Time from SOLAT till first stage R",
    " WASO   = Wake After Sleep Onset. All epochs W during TSP",
};

// Indexed by kind, so the order must be that of KindCount; the same holds for the limb movement
// names below.
constexpr std::string_view ApneaKindNames[] = {"O", "C", "Mixed", "Unknown", "Hyp"};
constexpr std::string_view LimbMovementKindNames[] = {"L", "R", "B", "Unknown", "+A", "-A"};
constexpr std::string_view HypnogramStageNames[] = {" W ", " 1 ", " 2 ", "3+4", "REM"};
constexpr std::string_view LimbMovementRowNames[] = {" W ", " 1 ", " 2 ", "SWS",
                                                     " R ", "TST", "TIB"};

std::string Whole(Extended x, int width = 0)
{
    return FormatFixed(x, width, 0);
}

std::string Tenths(Extended x)
{
    return FormatFixed(x, 0, 1);
}

// The seconds count from the start of the recording, not from that of the report period.
std::string MomentText(const TReportInfo& info, std::int64_t seconds)
{
    return SecondsToDateTimeStr(info.RecordingStart.Seconds() + seconds);
}

std::string FromTill(const TReportInfo& info, std::int64_t start, std::int64_t end)
{
    return " from " + MomentText(info, start) + " till " + MomentText(info, end);
}

std::string FromTill(const TReportInfo& info, const THypnogramStats& stats)
{
    // LastEpoch belongs to the period, which therefore ends where the next epoch would begin:
    // epochs 0 to 9 reach up to 10 * EpochSeconds. The braces widen to 64 bits before the
    // multiplication.
    return FromTill(info, std::int64_t{stats.FirstEpoch} * EpochSeconds,
                    std::int64_t{stats.LastEpoch + 1} * EpochSeconds);
}

// As in "8 (75%O 25%Hyp)".
std::string CountByKind(int count, std::span<const int> kindCount,
                        std::span<const std::string_view> names)
{
    // With 6 of 8 of the first kind and 2 of the last, this gathers "75%O 25%Hyp " and the final
    // blank is trimmed. Kinds that did not occur are left out. The callers have returned before
    // this point when the count is zero, so the shares have something to refer to.
    std::string shares;
    for (std::size_t kind = 0; kind < kindCount.size(); ++kind) {
        if (kindCount[kind] > 0)
            shares += (Whole(Percentage(kindCount[kind], count)) + '%').append(names[kind]) + ' ';
    }
    return IntToStr(count) + " (" + TrimRight(shares) + ')';
}

void WriteSleepTotals(dos::TextWriter& out, const TSleepTimes& times)
{
    const std::string timeInBed = "TIB=" + DurationText(times.TIB);
    // Without sleep there is no onset to measure from, so only the time in bed is given.
    if (times.TST == 0) {
        out.WriteLine("No sleep (stage 2,3,4 or R) found. " + timeInBed);
        return;
    }
    out.WriteLine("TST=" + DurationText(times.TST) + " = " +
                  Whole(Percentage(times.TST, times.TSP)) + "% of TSP=" + DurationText(times.TSP) +
                  " and " + Whole(Percentage(times.TST, times.TIB)) + "% of " + timeInBed);
    out.WriteLine("SOLAT=" + DurationText(times.SOLAT) + "     REMLAT=" +
                  DurationText(times.REMLAT) + "     WASO=" + DurationText(times.WASO));
}

void WriteStageTimes(dos::TextWriter& out, const TSleepTimes& times)
{
    out.Write("Stage Ttotal      ");
    out.WriteLine(times.TSP > 0 ? "% of TSP." : "");
    // HypnogramStageNames runs parallel to ReportedStages; a change to one needs the same change
    // in the other.
    for (std::size_t row = 0; row < std::size(ReportedStages); ++row) {
        const TStageIndex stage = ReportedStages[row];
        const std::int64_t time = times.StageTime[stage];
        out.Write(' ' + PadRight(HypnogramStageNames[row], 5) + DurationText(time));
        // The 7 blanks stand in for " = ", three digits and the percent sign, which keeps the
        // shift counts behind them in their column.
        out.Write(times.TSP > 0 ? " = " + Whole(Percentage(time, times.TSP), 3) + '%' : Spaces(7));
        if (IsSleep(stage))
            out.Write(IntToStr(times.ShiftsToW[stage], 20) + " epochs shift to W.");
        out.WriteLine();
    }
}

void WriteStageRows(dos::TextWriter& out, const TLmStageRows& rows)
{
    // The widths below belong to this heading: the columns end at characters 11, 16, 22, 27 and 32
    // in both.
    out.WriteLine("Stage  NrLM    %   LMI  %+A  %-A");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TLmStageRow& row = rows[i];
        out.WriteLine(PadRight(LimbMovementRowNames[i], 6) + IntToStr(row.Count, 5) + "  " +
                      Whole(row.Percent, 3) + "  " + Whole(row.LMI, 4) + ' ' + Whole(row.PlusA, 4) +
                      ' ' + Whole(row.MinusA, 4) + ' ');
    }
}

// Broken behind blanks, with the further lines indented.
void WriteAnnotationText(dos::TextWriter& out, std::string text)
{
    // Leaves 68 characters for the text. The indent matches the time of 8 characters and the two
    // blanks that WriteAnnotationsList puts before the first line.
    constexpr std::size_t Indent = 10, Width = LineWidth - Indent;
    // A carriage return with line feed thus becomes a single blank, and the writer alone decides
    // where lines end.
    std::ranges::replace(text, '\r', ' ');
    std::erase(text, '\n');
    while (text.size() > Width) {
        // Searches back from index 67, so the blank itself still fits on the line. A text without
        // blanks is cut hard: 100 characters give 68 and 32. The length is at least 1 even for a
        // blank at index 0, so the loop always comes to an end.
        const std::size_t blank = text.rfind(' ', Width - 1);
        const std::size_t length = blank == text.npos ? Width : blank + 1;
        out.WriteLine(text.substr(0, length));
        out.Write(Spaces(Indent));
        text.erase(0, length);
    }
    out.WriteLine(text);
}

} // namespace

void WriteReportHead(dos::TextWriter& out, const TReportInfo& info)
{
    out.WriteLine(Spaces(18) + "SLEEP REPORT by SOMNIVA " + CurrentDateTime().GetText());
    out.WriteLine("EDF file(s) " + info.RecordingFiles + " recorded " + MomentText(info, 0) + '-' +
                  MomentText(info, info.RecordingSeconds));
    out.WriteLine("PATIENT INFORMATION:");
    out.WriteLine(info.Patient);
}

void WriteReportLegend(dos::TextWriter& out)
{
    // The two side edges take one character each, which leaves 76 for the text. The edges are
    // single bytes of the DOS code page, not UTF-8.
    constexpr int Inside = LineWidth - 2;
    const std::string edge = RepeatChar('\xCD', Inside);
    out.WriteLine('\xC9' + edge + '\xBB');
    for (const std::string_view line : Legend)
        out.WriteLine('\xBA' + PadRight(line, Inside) + '\xBA');
    out.WriteLine('\xC8' + edge + '\xBC');
    out.WriteLine();
}

void WritePeriodHeading(dos::TextWriter& out, std::string_view title, const TReportInfo& info)
{
    out.Write(title);
    out.WriteLine(FromTill(info, info.PeriodStart, info.PeriodEnd));
    out.WriteLine(RepeatChar('\xC4', LineWidth));
}

void WriteHypnogram(dos::TextWriter& out, const TReportInfo& info,
                    const std::optional<THypnogramStats>& stats, const TSleepTimes& times)
{
    // Without stages the times mean nothing, so they are not looked at.
    if (!stats) {
        out.WriteLine("RKstages NOT calculated!");
        return;
    }
    out.WriteLine("HYPNOGRAM" + FromTill(info, *stats));
    WriteSleepTotals(out, times);
    WriteStageTimes(out, times);
    out.WriteLine(IntToStr(times.Movements) + " movements (" + IntToStr(times.MovementShiftsToW) +
                  " shifts to W).");
}

void WriteSnoregram(dos::TextWriter& out, const TReportInfo& info,
                    const std::optional<THypnogramStats>& stats)
{
    if (!stats) {
        out.WriteLine("Snore statistics NOT calculated!");
        return;
    }
    out.WriteLine("SNOREGRAM" + FromTill(info, *stats));
    // The snoring levels are held in stage slots: wake for none, stage 2 for soft and stage 4 for
    // loud. The shares refer to all epochs of the statistics, so they fall short of 100% when
    // other slots are filled.
    for (const auto& [name, stage] : {std::pair{"No snoring   : ", siWake},
                                      {"Soft snoring : ", siStage2},
                                      {"Loud snoring : ", siStage4}}) {
        const int count = stats->Count[stage];
        out.WriteLine(name + IntToStr(count, 5) + " = " +
                      Whole(Percentage(count, stats->Epochs()), 3) + '%');
    }
}

void WriteApneagram(dos::TextWriter& out, const TApneaStats& stats, const TSleepTimes& times)
{
    out.WriteLine("APNEAGRAM");
    if (stats.Count == 0) {
        out.WriteLine("No apneas found!");
        return;
    }
    out.WriteLine(CountByKind(stats.Count, stats.KindCount, ApneaKindNames) + " apneas, " +
                  Whole(stats.MinDuration) + "s - " + Whole(stats.MaxDuration) + "s (mean " +
                  Whole(stats.MeanDuration) + "s, total " + Whole(stats.TotalDuration) + "s).");
    out.Write("AHI(report period)=" + Tenths(stats.IndexReport) + ", ");
    // The indices over sleep need a sleep period to refer to; the one over the report period is
    // given in any case.
    if (times.TSP > 0)
        out.Write("AHI(TSP)=" + Tenths(stats.IndexTSP) + ", AHI(TST)=" + Tenths(stats.IndexTST) +
                  ", ");
    // An index of zero is left out rather than shown as 0.0.
    if (stats.IndexScore > 0)
        out.Write("AHI(score period)=" + Tenths(stats.IndexScore));
    out.WriteLine();
}

void WritePmlgram(dos::TextWriter& out, const TLimbMovementStats& stats,
                  const std::optional<TPlmIndex>& plmIndex)
{
    out.WriteLine("PMLGRAM");
    if (stats.Count == 0) {
        out.WriteLine("No limb movements found!");
        return;
    }
    out.WriteLine(CountByKind(stats.Count, stats.KindCount, LimbMovementKindNames) +
                  " Limb movements.");
    if (stats.IndexScore > 0)
        out.WriteLine("MI(score period)=" + Tenths(stats.IndexScore));
    // The optional index also decides whether the rows by stage appear.
    if (plmIndex)
        WriteStageRows(out, stats.Rows);
    // Ends the section before the PLMI line as well, even when plmIndex is given.
    if (stats.Sequences == 0)
        return;
    out.WriteLine(IntToStr(stats.Sequences) + " PLM sequence" + (stats.Sequences > 1 ? "s" : "") +
                  " found (" + Whole(stats.SeqPlusAPct) + "%+A " + Whole(stats.SeqMinusAPct) +
                  "%-A Average_LM_period= " + Whole(stats.MeanInterval) + "sec)");
    if (plmIndex)
        out.WriteLine("PLMItst=" + Whole(plmIndex->PlmItst) +
                      "  PLMItst(+A)=" + Whole(plmIndex->PlmItstPlusA));
}

void WriteAnnotationsList(dos::TextWriter& out, const TAnnotationBlock& block,
                          const TReportInfo& info)
{
    const std::int64_t origin = info.RecordingStart.Seconds();
    for (const TAnnotationItem& annotation : block.InRange(info.PeriodStart, info.PeriodEnd)) {
        // Annotation times are seconds from the start of the recording. They are rounded to whole
        // seconds before the origin is added to give the time of day.
        out.Write(SecondsToTimeStr(origin + Round(annotation.Time())) + "  ");
        WriteAnnotationText(out, annotation.GetText());
    }
}

} // namespace somniva
