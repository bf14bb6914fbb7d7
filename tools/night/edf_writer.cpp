/*
 * Turns a described recording into an EDF file: first the header as text, then the samples record
 * by record, with the signals in turn inside each record. Samples collect in one buffer that is
 * written out when it is large enough. The file goes through a FileReplacement, so the new
 * contents take effect with Commit at the end.
 */
#include "tools/night/edf_writer.h"

#include "platform/dos/file_replacement.h"
#include "somniva/recording/edf_header.h"
#include "somniva/support/numbers.h"
#include "somniva/support/texts.h"

#include <algorithm>
#include <cmath>

namespace night {
namespace {

using namespace somniva;

// A threshold of 524288 samples, or 1 MiB at two bytes each. It is tested after whole records, so
// a write can be larger.
constexpr std::size_t SamplesPerWrite = 1 << 19;

std::string NumberText(double value)
{
    // Number fields in an EDF header are eight characters wide.
    return Trim(RealToShortStr(value, 8));
}

// Turns 23:00:00 into 23.00.00, the form EDF asks for. The text must have at least six characters.
std::string Dotted(std::string dateOrTime)
{
    dateOrTime[2] = dateOrTime[5] = '.';
    return dateOrTime;
}

std::string HeaderOf(const Recording& recording)
{
    std::vector<TEdfSignalHeader> signals;
    for (const Signal& signal : recording.Signals) {
        signals.push_back({.SignalLabel = signal.Label,
                           .Transducer = signal.Transducer,
                           .PhysicalDimension = signal.Dimension,
                           .PhysicalMinimum = NumberText(signal.PhysicalMinimum),
                           .PhysicalMaximum = NumberText(signal.PhysicalMaximum),
                           .DigitalMinimum = IntToStr(signal.DigitalMinimum),
                           .DigitalMaximum = IntToStr(signal.DigitalMaximum),
                           .SamplesText = IntToStr(signal.SamplesPerRecord)});
    }
    const int count = static_cast<int>(signals.size());
    // One header block is for the recording and one for each signal, so two signals take three
    // blocks. The record count is written before any sample, so the loop in WriteRecording has to
    // produce just that many.
    const TEdfMainHeader main = {.Version = "0",
                                 .PatientId = recording.PatientId,
                                 .RecordingId = recording.RecordingId,
                                 .StartDateText =
                                     Dotted(MakeShortDateStr(recording.Start.GetDateText())),
                                 .StartTimeText = Dotted(recording.Start.GetTimeText()),
                                 .HeaderBytesText = IntToStr((count + 1) * EdfHeaderBlockBytes),
                                 .RecordCountText = IntToStr(recording.Records),
                                 .RecordDurationText = NumberText(recording.RecordSeconds),
                                 .SignalCountText = IntToStr(count)};
    return EncodeMainHeader(main) + EncodeSignalHeaders(signals);
}

void AppendSamples(const Signal& signal, std::int64_t record, std::vector<std::int16_t>& samples)
{
    // At 100 samples a record, record 2 covers samples 200 to 299.
    const std::int64_t first = record * signal.SamplesPerRecord;
    for (std::int64_t n = first; n < first + signal.SamplesPerRecord; ++n) {
        const double value = signal.Sample ? signal.Sample(n) : 0;
        // Limiting comes before rounding, so 3000 becomes 2047 and not a number outside the
        // digital range.
        const double inRange =
            std::min<double>(std::max<double>(value, signal.DigitalMinimum), signal.DigitalMaximum);
        // The cast drops the fraction, so half a step away from zero is added first: 2.5 gives 3
        // and -2.5 gives -3.
        samples.push_back(static_cast<std::int16_t>(inRange + std::copysign(0.5, inRange)));
    }
}

} // namespace

bool WriteRecording(const std::string& path, const Recording& recording)
{
    dos::FileReplacement file(path);
    file.Write(HeaderOf(recording));
    std::vector<std::int16_t> samples;
    for (int record = 0; record < recording.Records && file.Status() == dos::Error::None;
         ++record) {
        for (const Signal& signal : recording.Signals)
            AppendSamples(signal, record, samples);
        if (samples.size() >= SamplesPerWrite) {
            file.Write(EncodeSamples(samples));
            samples.clear();
        }
    }
    // Writes what is left below the threshold, which may be nothing.
    file.Write(EncodeSamples(samples));
    return file.Commit() == dos::Error::None;
}

} // namespace night
