/*
 * Turns EDF headers and samples into the bytes of the file and back. A table for each kind of
 * header lists its fields with their widths, and one pair of templates walks a table in either
 * direction, so writing and reading cannot disagree on the layout. The main header passes through
 * them as a list of one. What a field says is not checked here; its text is only fitted to its
 * width.
 */
#include "somniva/recording/edf_header.h"

#include "somniva/support/texts.h"

#include <bit>

namespace somniva {
namespace {

template <class Header>
struct Field {
    std::string Header::*Text;
    int Width;
};

// The order is that of the file, and the widths add up to 256, the size of a header block. A
// changed width would move the fields after it.
constexpr Field<TEdfMainHeader> MainFields[] = {
    {&TEdfMainHeader::Version, 8},
    {&TEdfMainHeader::PatientId, 80},
    {&TEdfMainHeader::RecordingId, 80},
    {&TEdfMainHeader::StartDateText, 8},
    {&TEdfMainHeader::StartTimeText, 8},
    {&TEdfMainHeader::HeaderBytesText, 8},
    {&TEdfMainHeader::Reserved, 44},
    {&TEdfMainHeader::RecordCountText, 8},
    {&TEdfMainHeader::RecordDurationText, 8},
    {&TEdfMainHeader::SignalCountText, 4},
};

// These widths add up to 256 too, so DecodeSignalHeaders can tell the number of signals from the
// size alone.
constexpr Field<TEdfSignalHeader> SignalFields[] = {
    {&TEdfSignalHeader::SignalLabel, 16},      {&TEdfSignalHeader::Transducer, 80},
    {&TEdfSignalHeader::PhysicalDimension, 8}, {&TEdfSignalHeader::PhysicalMinimum, 8},
    {&TEdfSignalHeader::PhysicalMaximum, 8},   {&TEdfSignalHeader::DigitalMinimum, 8},
    {&TEdfSignalHeader::DigitalMaximum, 8},    {&TEdfSignalHeader::Prefiltering, 80},
    {&TEdfSignalHeader::SamplesText, 8},       {&TEdfSignalHeader::SignalReserved, 32},
};

template <class Header>
std::string EncodeColumns(std::span<const Field<Header>> fields, std::span<const Header> headers)
{
    std::string bytes;
    for (const auto& field : fields) {
        // With two signals the labels fill bytes 0 to 31, and the transducers begin at byte 32.
        for (const Header& header : headers)
            bytes += FitToWidth(header.*field.Text, field.Width);
    }
    return bytes;
}

template <class Header>
void DecodeColumns(std::span<const Field<Header>> fields, std::string_view bytes,
                   std::span<Header> headers)
{
    std::size_t offset = 0;
    for (const auto& field : fields) {
        for (Header& header : headers) {
            header.*field.Text = FitToWidth(Slice(bytes, offset, field.Width), field.Width);
            offset += field.Width;
        }
    }
}

} // namespace

std::string EncodeMainHeader(const TEdfMainHeader& header)
{
    return EncodeColumns<TEdfMainHeader>(MainFields, {&header, 1});
}

TEdfMainHeader DecodeMainHeader(std::string_view bytes)
{
    TEdfMainHeader header;
    DecodeColumns<TEdfMainHeader>(MainFields, bytes, {&header, 1});
    return header;
}

std::string EncodeSignalHeaders(const std::vector<TEdfSignalHeader>& signals)
{
    return EncodeColumns<TEdfSignalHeader>(SignalFields, signals);
}

std::vector<TEdfSignalHeader> DecodeSignalHeaders(std::string_view bytes)
{
    std::vector<TEdfSignalHeader> signals(bytes.size() / EdfHeaderBlockBytes);
    DecodeColumns<TEdfSignalHeader>(SignalFields, bytes, signals);
    return signals;
}

std::string EncodeSamples(std::span<const std::int16_t> samples)
{
    std::string bytes(2 * samples.size(), '\0');
    char* next = bytes.data();
    // The sample -2 is 0xFFFE and becomes the bytes FE FF.
    for (const std::int16_t sample : samples) {
        *next++ = static_cast<char>(sample & 0xFF);
        *next++ = static_cast<char>(sample >> 8);
    }
    return bytes;
}

void DecodeSamples(std::span<std::int16_t> samples)
{
    // On a little-endian host the bytes already are the values. On a big-endian one the stored
    // bytes 01 02 read as 0x0102 and are swapped to 0x0201.
    if constexpr (std::endian::native == std::endian::big) {
        for (std::int16_t& sample : samples)
            sample = static_cast<std::int16_t>(std::rotl(static_cast<std::uint16_t>(sample), 8));
    }
}

} // namespace somniva
