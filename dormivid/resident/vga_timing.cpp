/*
 * Puts the monitor to sleep and wakes it by loading whole sets of VGA registers. StoreTimingTables
 * must fill the resident image first, because a switch takes its tables from there. When the state
 * leaves On, the live registers are saved into the image, and the return to On loads them back.
 */
#include "dormivid/resident/vga_timing.h"

namespace dormivid {
namespace {

namespace data = ResidentData;

// After the first two bytes a table holds pairs for the CRT: row i has its index at 2 + 2 * i and
// its value one byte further on.
constexpr std::size_t MiscOutput = 0, ClockingMode = 1, FirstPair = 2;

// The 80-column text timing but for the starts of the two retraces.
constexpr struct {
    // Standby and Off start the horizontal retrace at 0xFF, beyond the total of 0x5F, so that
    // signal stops. Suspend keeps 0x55 there and moves the vertical start instead, which takes
    // registers 0x07 and 0x10 together.
    Byte Index, Standby, Suspend, Off;
} CrtValues[TimingRegisters] = {
    {0x00, 0x5F, 0x5F, 0x5F}, {0x01, 0x4F, 0x4F, 0x4F},
    {0x02, 0x50, 0x50, 0x50}, {0x03, 0x82, 0x82, 0x82},
    {0x04, 0xFF, 0x55, 0xFF}, // horizontal retrace start
    {0x05, 0x81, 0x81, 0x81}, {0x06, 0xBF, 0xBF, 0xBF},
    {0x07, 0x1F, 0x9E, 0x9E},                           // the high bits of the vertical values
    {0x09, 0x47, 0x47, 0x47}, {0x10, 0x9C, 0xFF, 0xFF}, // vertical retrace start
    {0x11, 0x8E, 0x8E, 0x8E}, {0x12, 0x8F, 0x8F, 0x8F},
    {0x15, 0x96, 0x96, 0x96}, {0x16, 0xB9, 0xB9, 0xB9},
};

VgaTimingTable BuiltInTable(auto column)
{
    VgaTimingTable table{0x27, ScreenOffBit};
    for (std::size_t i = 0; i < TimingRegisters; ++i) {
        table[FirstPair + 2 * i] = CrtValues[i].Index;
        table[FirstPair + 2 * i + 1] = column(CrtValues[i]);
    }
    return table;
}

void LoadVgaTiming(const Hardware& hardware, const VgaTimingTable& table)
{
    constexpr Byte ResetRegister = 0x00, SynchronousReset = 0x01, Running = 0x03;
    constexpr Byte ProtectRegister = 0x11, ProtectBit = 0x80;

    // The clock may change only while the sequencer stands still.
    hardware.WriteIndexed(SequencerPort, ResetRegister, SynchronousReset);
    hardware.OutPortByte(pc::MiscOutputWritePort, table[MiscOutput]);
    hardware.WriteIndexed(SequencerPort, ResetRegister, Running);
    hardware.WriteIndexed(SequencerPort, ClockingModeRegister, table[ClockingMode]);
    // A set protect bit blocks writes to CRT registers 0x00 to 0x07. The tables must list those
    // before 0x11, whose built-in value 0x8E sets the bit again.
    hardware.ClearIndexedBits(CrtPort, ProtectRegister, ProtectBit);
    for (std::size_t i = FirstPair; i < table.size(); i += 2)
        hardware.WriteIndexed(CrtPort, table[i], table[i + 1]);
}

void SaveVgaTiming(const Hardware& hardware, const ResidentImage& image)
{
    VgaTimingTable table{hardware.InPortByte(pc::MiscOutputReadPort),
                         hardware.ReadIndexed(SequencerPort, ClockingModeRegister)};
    const auto indices = image.Get(data::CrtIndexList);
    for (std::size_t i = 0; i < indices.size(); i += 2) {
        table[FirstPair + i] = indices[i];
        table[FirstPair + i + 1] = hardware.ReadIndexed(CrtPort, indices[i]);
    }
    image.Set(data::SavedTiming, table);
}

Field<VgaTimingTable> TableOf(PowerState state)
{
    switch (state) {
    case PowerState::Standby: return data::StandbyTiming;
    case PowerState::Suspend: return data::SuspendTiming;
    default: return data::OffTiming;
    }
}

} // namespace

void StoreTimingTables(const ResidentImage& image)
{
    // An index stands twice in the list, as in 00 00 01 01, and SaveVgaTiming steps over the
    // second one.
    std::array<Byte, 2 * TimingRegisters> indices;
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = CrtValues[i / 2].Index;
    image.Set(data::CrtIndexList, indices);
    image.Set(data::StandbyTiming, BuiltInTable([](auto row) { return row.Standby; }));
    image.Set(data::SuspendTiming, BuiltInTable([](auto row) { return row.Suspend; }));
    image.Set(data::OffTiming, BuiltInTable([](auto row) { return row.Off; }));
}

void VgaSyncPowerState(const Hardware& hardware, const ResidentImage& image, PowerState state)
{
    const bool wasOn = PowerState(image.Get(data::VbePmState)) == PowerState::On;
    if (state == PowerState::On) {
        if (!wasOn)
            LoadVgaTiming(hardware, image.Get(data::SavedTiming));
        return;
    }
    // Between two saving states nothing is saved, or a sleeping timing would replace the one to
    // return to.
    if (wasOn)
        SaveVgaTiming(hardware, image);
    // A saving state is entered by way of the off table, so Standby loads two tables in turn.
    LoadVgaTiming(hardware, image.Get(data::OffTiming));
    LoadVgaTiming(hardware, image.Get(TableOf(state)));
}

} // namespace dormivid
