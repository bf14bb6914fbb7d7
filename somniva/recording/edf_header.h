// The header fields of an EDF file as texts, and the way from and to the file's bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace somniva {

// The main header has this size, and so has each signal's share of the rest.
inline constexpr int EdfHeaderBlockBytes = 256;
inline constexpr int MaxEdfSignals = 254;
inline constexpr int MaxEdfRecordSamples = 32767;

// In both headers a field that was read has exactly its width in the file, padded with blanks; a
// field that is written is padded or cut to it.
struct TEdfMainHeader {
    std::string Version, PatientId, RecordingId, StartDateText, StartTimeText, HeaderBytesText,
        Reserved, RecordCountText, RecordDurationText, SignalCountText;
};

// Only SamplesText is known to be a number.
struct TEdfSignalHeader {
    std::string SignalLabel, Transducer, PhysicalDimension, PhysicalMinimum, PhysicalMaximum,
        DigitalMinimum, DigitalMaximum, Prefiltering, SamplesText, SignalReserved;
};

std::string EncodeMainHeader(const TEdfMainHeader& header);
TEdfMainHeader DecodeMainHeader(std::string_view bytes);

// The file holds these column by column: all labels, then all transducers, and so on.
std::string EncodeSignalHeaders(const std::vector<TEdfSignalHeader>& signals);
std::vector<TEdfSignalHeader> DecodeSignalHeaders(std::string_view bytes);

// A sample is stored low byte first, whatever the host does.
std::string EncodeSamples(std::span<const std::int16_t> samples);
// Turns samples that hold their stored bytes into their values.
void DecodeSamples(std::span<std::int16_t> samples);

} // namespace somniva
