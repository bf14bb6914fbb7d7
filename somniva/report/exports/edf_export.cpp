/*
 * Describes the traces on the screen in the header of a new EDF file; no samples are written here.
 * The windows' traces become signal headers, and their number decides how long a data record can
 * be. Only when both checks have passed is the old file erased and the new one created. Failing to
 * erase it or to write the headers is a run-time error; the other failures only show a message.
 */
#include "somniva/report/exports/edf_export.h"

#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "somniva/display/traces/event_trace.h"
#include "somniva/display/windows/signal_window.h"
#include "somniva/recording/edf_file.h"
#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"
#include "somniva/toolkit/message_box.h"

namespace somniva {
namespace {

using TExportList = std::vector<TEdfSignalHeader>;

const std::string ExportFileName = "TEST.XPT";
constexpr int SamplesPerSecond = 100;
constexpr int MaxRecordBytes = 65520;
constexpr int ExportDurations[] = {1, 5, 10, 30, 60, 1800, 3600};

std::string KindPrefix(TEventKind kind)
{
    switch (kind) {
    case ekStages: return "HYP: ";
    case ekApneas: return "APNEA: ";
    case ekLimbMovements: return "PMLS: ";
    case ekAnnotations: return "ANNOT: ";
    default: return "";
    }
}

// The cast picks out event traces, whose label is built from their kind and scorer. For other
// traces the user's label counts only while loUserLabel is set.
std::string LabelOf(const TTrace& trace)
{
    if (const auto* events = dynamic_cast<const TEventTrace*>(&trace))
        return KindPrefix(events->EventKind()) + ScorerOfLabel(events->EventLabel);
    return trace.HasOptions(loUserLabel) ? trace.UserLabel : trace.Name;
}

// The writer cuts each field to its width.
TEdfSignalHeader SignalHeaderOf(const TTrace& trace)
{
    const auto whole = [&](double value, const char* uncalibrated) {
        return trace.Calibrated ? RealToStr(value, 0, 0) : uncalibrated;
    };
    return {.SignalLabel = LabelOf(trace),
            .PhysicalDimension = trace.Calibrated ? trace.SignalUnit : "?",
            .PhysicalMinimum = whole(trace.PhysMin, "-1"),
            .PhysicalMaximum = whole(trace.PhysMax, "1"),
            .DigitalMinimum = whole(trace.DigMin, "-32768"),
            .DigitalMaximum = whole(trace.DigMax, "32767")};
}

TExportList CollectExportSignals(std::span<const TSignalWindow* const> windows)
{
    TExportList signals;
    for (const TSignalWindow* window : windows) {
        for (const auto& trace : window->TraceList())
            signals.push_back(SignalHeaderOf(*trace));
    }
    return signals;
}

// The longest that fits; 0 when not even a second does.
int RecordDuration(int signalCount)
{
    // A sample takes two bytes, so ten signals need 2000 bytes a second: 30 seconds make 60000
    // bytes and fit, 60 make 120000 and do not. The list must stay in rising order, because the
    // last duration that fits wins. The 64-bit product keeps a large number of signals from
    // overflowing.
    int longest = 0;
    for (const int seconds : ExportDurations) {
        if (std::int64_t{seconds} * SamplesPerSecond * 2 * signalCount <= MaxRecordBytes)
            longest = seconds;
    }
    return longest;
}

void EraseOldExport()
{
    if (!FileExists(ExportFileName))
        return;
    if (const dos::Error error = dos::DeleteFile(ExportFileName); error != dos::Error::None)
        dos::RunError(error);
}

// Takes the signals by value, since their sample count is filled in here; at 30 seconds it is
// "3000". Once a write has failed, the remaining headers are skipped and the answer is false.
bool WriteHeaders(TEdfFile& file, TExportList signals, int duration, const TDateTime& start,
                  const std::string& patientId)
{
    bool written = file.WriteHeader({.PatientId = patientId,
                                     .RecordingId = "SOMNIVA screen export",
                                     .StartDateText = MakeShortDateStr(start.GetDateText()),
                                     .StartTimeText = start.GetTimeText(),
                                     .Reserved = file.Header().Reserved,
                                     .RecordDurationText = IntToStr(duration)});
    int number = 0;
    for (TEdfSignalHeader& signal : signals) {
        signal.SamplesText = IntToStr(duration * SamplesPerSecond);
        written = written && file.WriteItemHeader(++number, signal);
    }
    return written;
}

} // namespace

void ExportScreenAsEdf(std::span<const TSignalWindow* const> windows,
                       const TSignalWindow* activeWindow, const std::string& patientId)
{
    const TExportList signals = CollectExportSignals(windows);
    const int count = static_cast<int>(signals.size());
    if (count == 0)
        return ShowMessage(" Error ", "No signals selected");
    const int duration = RecordDuration(count);
    if (duration == 0)
        return ShowMessage(" Error ", "SampleFreq too high");

    EraseOldExport();
    const auto file = TEdfFile::Create(ExportFileName, count);
    if (!file)
        return ShowMessage(" Error ", "Memory allocation error");
    // A count above 0 means that there is at least one window, so front() exists.
    const TSignalWindow& timing = activeWindow ? *activeWindow : *windows.front();
    if (!WriteHeaders(*file, signals, duration, timing.DateTimeAt(timing.StartSeconds), patientId))
        dos::RunError(dos::Error::DiskWrite);
    if (file->RecordBuffer().empty())
        ShowMessage(" Error ", "Diskbuffer memory allocation error");
}

} // namespace somniva
