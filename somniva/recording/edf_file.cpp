/*
 * Reads and writes one EDF file through a stream, with the decoded header and the samples of one
 * record in memory. ReadHeader decodes the header, and CheckFormat then judges it and works out
 * the sample offsets, the buffer's size and the number of records. ReadRecord fills the buffer
 * from which Samples cuts out one signal, and WriteRecord sends the same buffer to the file.
 * Header changes go through StoreHeader, which reads the header back and checks it again, so that
 * the members follow what the file says.
 */
#include "somniva/recording/edf_file.h"

#include "somniva/support/disk.h"
#include "somniva/support/numbers.h"
#include "somniva/support/program_error.h"
#include "somniva/support/texts.h"

#include <algorithm>
#include <limits>

namespace somniva {
namespace {

constexpr std::int32_t LongMax = std::numeric_limits<std::int32_t>::max();
// What eight characters can say without an exponent.
constexpr Extended ShortestRecord = 0.99e-7L;
constexpr Extended LongestRecord = 1e8L;

bool IsNumber(std::string_view text, int value)
{
    return IsLongInt(text) && StrToExtended(text) == value;
}

bool IsRecordDuration(std::string_view text)
{
    // The shortest such text, .0000001, is 1e-7, and the lower bound lies a little under it to
    // leave room for rounding. The longest, 99999999, is still below the upper one.
    return IsExtended(text) && StrToExtended(text) >= ShortestRecord &&
           StrToExtended(text) < LongestRecord;
}

bool IsSignalCount(int count)
{
    return count >= 1 && count <= MaxEdfSignals;
}

bool HasStart(const TEdfMainHeader& header)
{
    return IsShortDateStr(header.StartDateText) && IsTimeStr(header.StartTimeText);
}

// But for the start, which is checked apart.
bool IsSoundApartFromStart(const TEdfMainHeader& header, int headerBytes)
{
    return IsNumber(header.Version, 0) && IsNumber(header.HeaderBytesText, headerBytes) &&
           IsRecordDuration(header.RecordDurationText);
}

bool IsSound(const TEdfMainHeader& header, int headerBytes)
{
    return IsSoundApartFromStart(header, headerBytes) && HasStart(header);
}

// Empty when a signal's number of samples is none.
std::vector<int> SampleOffsets(const std::vector<TEdfSignalHeader>& signals)
{
    // Running totals, one more than there are signals: 200, 100 and 50 samples give 0, 200, 300,
    // 350. The last is the size of a record. A good result holds at least the 0, so an empty one
    // can only mean a bad count.
    std::vector<int> offsets{0};
    for (const TEdfSignalHeader& signal : signals) {
        if (!IsInteger(signal.SamplesText) || StrToInt(signal.SamplesText) < 0)
            return {};
        offsets.push_back(offsets.back() + StrToInt(signal.SamplesText));
    }
    return offsets;
}

TEdfSignalHeader BlankSignal()
{
    return DecodeSignalHeaders(Spaces(EdfHeaderBlockBytes)).front();
}

} // namespace

TEdfFile::TEdfFile(const std::string& name, std::unique_ptr<dos::Stream> file)
    : THeaderFile(name), stream(std::move(file))
{
}

std::unique_ptr<TEdfFile> TEdfFile::Open(const std::string& name, std::string* complaint)
{
    auto stream = FileExists(name) ? dos::FileStream::Open(name, host::OpenMode::Read) : nullptr;
    if (!stream)
        return nullptr;
    std::unique_ptr<TEdfFile> file(new TEdfFile(name, std::move(stream)));
    // CheckFormat judges what ReadHeader has decoded, so the order matters. The complaint is set
    // only for a sound header that goes beyond the limits; for other failures it stays untouched.
    return file->ReadHeader() && file->CheckFormat(complaint) ? std::move(file) : nullptr;
}

bool TEdfFile::LacksOnlyAStart(const std::string& name)
{
    auto stream = FileExists(name) ? dos::FileStream::Open(name, host::OpenMode::Read) : nullptr;
    if (!stream)
        return false;
    TEdfFile file(name, std::move(stream));
    // CheckFormat would refuse a file without a start, so its tests of the header are made one by
    // one. The limits on size and length are not looked at.
    return file.ReadHeader() && !SampleOffsets(file.signals).empty() &&
           IsSoundApartFromStart(file.header, file.GetHeaderBytes()) && !HasStart(file.header);
}

std::unique_ptr<TEdfFile> TEdfFile::Create(const std::string& name, int signalCount)
{
    if (!IsSignalCount(signalCount))
        return nullptr;
    auto stream = dos::FileStream::Open(name, host::OpenMode::CreateNew);
    if (!stream)
        return nullptr;
    std::unique_ptr<TEdfFile> file(new TEdfFile(name, std::move(stream)));
    file->signals.resize(signalCount);
    const bool written = file->WriteHeader({.PatientId = "Patient Data",
                                            .RecordingId = "Recording Data",
                                            .StartDateText = "01/01/01",
                                            .StartTimeText = "00:00:00",
                                            .Reserved = "Reserved",
                                            .RecordDurationText = "1"});
    return written ? std::move(file) : nullptr;
}

TEdfFile::~TEdfFile()
{
    // A header that is behind does no harm here: readers count the records themselves.
    if (recordsWritten)
        (void)WriteHeader(header);
}

Extended TEdfFile::TotalSeconds() const
{
    return Round(recordDuration * recordCount);
}

TDateTime TEdfFile::StatedStart() const
{
    if (!IsShortDateStr(header.StartDateText))
        return {};
    // Field by field, because any separator is allowed here.
    const auto field = [&](int at) { return StrToInt(Slice(header.StartDateText, at, 2)); };
    return TDateTime::Parse(MakeDateStr(field(0), field(3), field(6)), header.StartTimeText)
        .value_or(TDateTime{});
}

std::optional<TEdfSignalHeader> TEdfFile::ReadItemHeader(int signal) const
{
    if (signal < 0 || signal > GetCount())
        return std::nullopt;
    return signal == 0 ? BlankSignal() : signals[signal - 1];
}

Extended TEdfFile::GetRecordDuration() const
{
    RequireCompleteHeader();
    return recordDuration;
}

bool TEdfFile::ReadRecord(std::int32_t record)
{
    RequireCompleteHeader();
    if (record == -1)
        return true;
    if (record < 0 || record >= recordCount)
        return false;
    // One bad spot on the disk must not hide the rest of the night.
    stream->Reset();
    stream->Seek(RecordOffset(record));
    stream->Read(as_writable_bytes(RecordBuffer()));
    DecodeSamples(recordBuffer);
    // A failed read may have overwritten part of the buffer, so it no longer counts as the former
    // record either.
    currentRecord = stream->Ok() ? record : -1;
    return stream->Ok();
}

std::span<const std::int16_t> TEdfFile::Samples(int signal) const
{
    // Signals count from 1. Until the header is sound there are no offsets, and the result is
    // empty. The span looks into recordBuffer, so the next ReadRecord changes what it shows.
    if (signal < 1 || signal >= std::ssize(sampleOffsets))
        return {};
    return {recordBuffer.begin() + sampleOffsets[signal - 1],
            recordBuffer.begin() + sampleOffsets[signal]};
}

bool TEdfFile::WriteHeader(TEdfMainHeader fields)
{
    fields.Version = "0";
    fields.HeaderBytesText = IntToStr(GetHeaderBytes(), 8);
    fields.RecordCountText = RecordBytes() > 0 ? IntToStr(recordCount, 8) : "0";
    fields.SignalCountText = IntToStr(GetCount(), 4);
    return StoreHeader(EncodeMainHeader(fields) + EncodeSignalHeaders(signals));
}

bool TEdfFile::WriteItemHeader(int signal, const TEdfSignalHeader& fields)
{
    if (signal < 1 || signal > GetCount())
        return false;
    std::vector<TEdfSignalHeader> changed = signals;
    changed[signal - 1] = fields;
    return StoreHeader(EncodeMainHeader(header) + EncodeSignalHeaders(changed));
}

bool TEdfFile::WriteRecord(std::int32_t record)
{
    RequireCompleteHeader();
    // A record equal to the count is appended, and a higher one would leave a gap: with 10
    // records, 0 to 10 are accepted, and 10 makes it 11.
    if (record < 0 || record > recordCount)
        return false;
    stream->Reset();
    stream->Seek(RecordOffset(record));
    stream->WriteText(EncodeSamples(recordBuffer));
    if (FlushHandle(*stream) != 0)
        return false;
    recordCount = std::max(recordCount, record + 1);
    currentRecord = record;
    // Makes the destructor write the header once more with the new count, as this method leaves
    // the header alone.
    recordsWritten = true;
    return true;
}

bool TEdfFile::ReadHeader()
{
    stream->Seek(0);
    header = DecodeMainHeader(stream->ReadText(EdfHeaderBlockBytes));
    const int count = IsWord(header.SignalCountText) ? StrToWord(header.SignalCountText) : 0;
    if (!IsSignalCount(count))
        return false;
    signals = DecodeSignalHeaders(stream->ReadText(count * EdfHeaderBlockBytes));
    return stream->Ok();
}

// Completes the header when it is sound.
bool TEdfFile::CheckFormat(std::string* complaint)
{
    // Cleared first and filled last, so a header that fails on the way leaves no offsets and
    // Samples gives nothing.
    sampleOffsets.clear();
    std::vector<int> offsets = SampleOffsets(signals);
    if (offsets.empty() || !IsSound(header, GetHeaderBytes()))
        return false;
    const auto beyondLimits = [&](const char* text) {
        if (complaint)
            *complaint = text;
        return false;
    };
    if (offsets.back() > MaxEdfRecordSamples)
        return beyondLimits("EDF format OK, but RECORDSIZE > 64kB");

    recordBuffer.resize(offsets.back());
    recordDuration = StrToExtended(header.RecordDurationText);
    // Goes by the file's size and drops a last record that was cut short: 3500 bytes with a header
    // of 768 and records of 1000 give 2.
    const std::int64_t records =
        RecordBytes() > 0 ? (stream->Size() - GetHeaderBytes()) / RecordBytes() : 0;
    if (records >= LongMax || records * recordDuration >= LongMax)
        return beyondLimits("EDF format OK, but the recording is too long");
    recordCount = static_cast<std::int32_t>(records);
    sampleOffsets = std::move(offsets);
    return true;
}

bool TEdfFile::StoreHeader(std::string_view bytes)
{
    stream->Reset();
    stream->Seek(0);
    stream->WriteText(bytes);
    if (!stream->Ok() || !ReadHeader())
        return false;
    // The verdict is not passed on: a header may be stored while it is still incomplete, as when
    // its signals are filled in one after another.
    CheckFormat();
    return true;
}

void TEdfFile::RequireCompleteHeader() const
{
    if (!HeaderComplete())
        FatalError("File and/or signal information not complete!");
}

std::int64_t TEdfFile::RecordOffset(std::int32_t record) const
{
    // Multiplied in 64 bits, because 100000 records of 30000 bytes already go beyond 32.
    return GetHeaderBytes() + std::int64_t{record} * RecordBytes();
}

} // namespace somniva
