/*
 * Appends one row of threshold statistics for the active trace to a text file named after the
 * event file. The trace must be a TEdfTrace with its reference lines on; if its statistics are
 * incomplete, it is drawn again to complete them. The row pairs column names with values, and its
 * header line and data line go to AppendToFile together. A short notice ends a successful export.
 */
#include "somniva/report/exports/threshold_export.h"

#include "platform/dos/code_page.h"
#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "somniva/display/traces/edf_trace.h"
#include "somniva/display/windows/signal_window.h"
#include "somniva/report/tables/table_record.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

constexpr int NoticeMilliseconds = 1500;

// A sum of signals is followed by their numbers, as in "(3,-4)".
std::string SignalName(const TEdfTrace& trace)
{
    if (trace.GetComponents().size() < 2)
        return trace.Name;
    std::string numbers;
    for (const int component : trace.GetComponents())
        numbers += (numbers.empty() ? '(' : ',') + IntToStr(component);
    return trace.Name + numbers + ')';
}

std::string Number(Extended x)
{
    return Trim(RealToStr(static_cast<double>(x), 18, 3));
}

TTextRow ThresholdRow(const TSignalWindow& window, const TEdfTrace& trace)
{
    const TDateTime start = window.DateTimeAt(window.StartSeconds);
    const TDateTime end = window.DateTimeAt(window.EndSeconds);
    const TThresholdStats& stats = trace.Stats;
    // Held as Extended, so that the divisions below keep their fraction: 250 samples at 100 a
    // second give 2.5 seconds.
    const Extended frequency = trace.SampleFrequency;

    TTextRow row;
    row.Add("FileName", dos::FromUtf8(UpperCase(dos::ExpandPath(window.Name))));
    row.Add("StartDate", start.GetDateText());
    row.Add("StartTime", start.GetTimeText());
    row.Add("EndDate", end.GetDateText());
    row.Add("EndTime", end.GetTimeText());
    row.Add("SignalName", SignalName(trace));
    row.Add("THlow", trace.LowerText);
    row.Add("THhigh", trace.UpperText);
    row.Add("AreaLow", Number(stats.AreaBelow));
    row.Add("AreaMid", Number(stats.AreaBetween));
    row.Add("AreaHigh", Number(stats.AreaAbove));
    // An area is signal value times seconds, hence a unit such as "uV*s".
    row.Add("AreaDim", Trim(trace.UnitText) + "*s");
    row.Add("TimeLow", Number(stats.CountBelow / frequency));
    row.Add("TimeMid", Number(stats.CountBetween / frequency));
    row.Add("TimeHigh", Number(stats.CountAbove / frequency));
    return row;
}

} // namespace

void ExportThresholdStats(TSignalWindow* activeWindow, const std::string& manFileName)
{
    // No window, no active trace and a trace of another type all end up as a null pointer here.
    auto* trace = activeWindow ? dynamic_cast<TEdfTrace*>(activeWindow->ActiveTrace) : nullptr;
    if (!trace)
        return;
    if (!trace->HasOptions(loRefLines)) {
        ShowMessage(" Info ", "Currently active signal has no reference lines./n"
                              "Please activate reference lines and set thresholds./n/n");
        return;
    }
    // Drawing is what completes the statistics. The samples are dropped and the filters reset
    // first, so that the redraw does not build on what an earlier one left.
    if (!trace->Stats.Complete) {
        const HiddenMouse hidden;
        trace->DiscardSamples();
        trace->ResetFilters();
        trace->DrawData();
    }
    // If the redraw did not complete them either, no row is written, as partial sums would pass
    // for those of the whole page.
    if (!trace->Stats.Complete)
        return;

    const std::string name = ChangeExt(manFileName, ".TH");
    const TTextRow row = ThresholdRow(*activeWindow, *trace);
    const dos::Error error = dos::AppendToFile(name, row.DataLine(), row.HeaderLine());
    if (error != dos::Error::None)
        dos::RunError(error);
    ShowTimedMessage(" Info ",
                     "/cThreshold statistics exported to/n/n/c" +
                         Verbatim(dos::FromUtf8(UpperCase(name))),
                     NoticeMilliseconds);
}

} // namespace somniva
