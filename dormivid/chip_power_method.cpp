/*
 * Holds the register steps that put particular chips into each power state, and picks a method for
 * a detected chip. The choice goes from the chips with a routine of their own, through the
 * exceptions to the generic method, to that method's usual states. Families and chipsets are
 * compared as list positions, so the numbers here depend on the order of the lists in
 * families.cpp.
 */
#include "dormivid/chip_power_method.h"

namespace dormivid {
namespace {

using enum SuperVGAFamily;
using enum PowerStep::Action;

constexpr ChipRegister Port(Word port)
{
    return {ChipRegister::Plain, port};
}

constexpr ChipRegister Indexed(Word port, Byte index)
{
    return {ChipRegister::Indexed, port, index};
}

// After the mask come the values for Standby, Suspend and Off. Here Off sets both bits of 0x0C,
// and On clears them, because a state without a value of its own gets 0.
const auto AtiMach64Power = Assemble({{SetField, Port(0x1EEC), 0x0C, 0x04, 0x08, 0x0C}});

const auto AtiMach32Power = Assemble({{WriteStateWord, Port(0x62EE), 0, 0x4000, 0x8000, 0xC000}});

const auto CirrusPower =
    Assemble({{SetField, Indexed(GraphicsPort, 0x0E), 0x06, 0x02, 0x04, 0x06}});

// Bit 0 of sequencer register 5 is set only while the CRT register changes; the last step puts
// back the byte that the first one read, so the two belong together.
const auto NcrPower = Assemble({
    {KeepAndSet, Indexed(SequencerPort, 0x05), 0x01},
    {SetField, Indexed(CrtPort, 0x34), 0x0F, 0x01, 0x04, 0x05},
    {WriteKept, Indexed(SequencerPort, 0x05)},
});

const auto TsengW32pPower = Assemble({
    {Write, Port(0x3BF), 0x03},
    {Write, Port(0x3D8), 0xA0},
    {SetField, Indexed(CrtPort, 0x34), 0x21, 0x01, 0x20, 0x21},
    {Write, Port(0x3D8), 0x29},
    {Write, Port(0x3BF), 0x01},
});

const auto AvancePower = Assemble({{SetField, Port(0x3CD), 0x03, 1, 2, 3}});

const auto ChipsTechPower = Assemble({{SetField, Indexed(0x3D6, 0x73), 0x0F, 0x02, 0x08, 0x0A}});

const auto TridentPower = Assemble({{SetField, Indexed(CrtPort, 0x2A), 0x18, 0x08, 0x10, 0x18}});

const auto ArkPower = Assemble({{SetField, Indexed(SequencerPort, 0x1C), 0x03, 1, 2, 3}});

const auto AliPower = Assemble({
    {Write, Indexed(CrtPort, 0xFF), 0x01},
    {SetField, Indexed(CrtPort, 0x85), 0x33, 0x11, 0x21, 0x31},
});

// The value 0x06 in sequencer register 8 unlocks S3's extended sequencer registers, among them
// 0x0D, and the closing 0 locks them again. The field step has to stay between the two.
const auto S3Power = Assemble({
    {Write, Indexed(SequencerPort, 0x08), 0x06},
    {SetField, Indexed(SequencerPort, 0x0D), 0xF0, 0x10, 0x40, 0x50},
    {Write, Indexed(SequencerPort, 0x08), 0x00},
});

const auto ViperPower =
    Assemble({{SetField, {ChipRegister::BehindPortBase, 0x300}, 0x03, 1, 2, 3}});

// The first row that fits wins.
const struct {
    SuperVGAFamily Family;
    // The lowest chipset index that the row fits. Index 10 of ATI fits both ATI rows, so the one
    // with the higher limit must stand first.
    int FromChipset;
    const ChipPowerRoutine& Routine;
    // Such a row is passed over without a port base, since its register's address is counted from
    // there.
    bool NeedsPortBase = false;
} Routines[] = {
    {ATI, 10, AtiMach64Power},
    {ATI, 6, AtiMach32Power},
    {Cirrus, 12, CirrusPower},
    {NCR, 4, NcrPower},
    {Tseng, 10, TsengW32pPower},
    {Avance, 2, AvancePower},
    {ChipsTech, 10, ChipsTechPower},
    {Trident, 12, TridentPower},
    {ARK, 0, ArkPower},
    {ALi, 1, AliPower},
    {S3, 16, S3Power},
    {Viper, 2, ViperPower, true},
};

constexpr PowerStateMask AllStates =
    MaskOf(PowerState::Standby) | MaskOf(PowerState::Suspend) | MaskOf(PowerState::Off);

// Chips on which the generic method can do less, or more, than usual.
constexpr struct {
    SuperVGAChip Chip;
    PowerStateMask States;
} GenericExceptions[] = {
    {{WesternDigital, 11}, MaskOf(PowerState::Suspend)}, // WD90C33
    {{Cirrus, 10}, MaskOf(PowerState::Suspend)},         // CL-GD5426
    {{Tseng, 1}, AllStates},                             // ET4000
};

} // namespace

// An unknown chipset, -1, is below every FromChipset and equals no exception, so it ends at the
// generic method with the usual states.
ChipPowerMethod SelectChipPowerMethod(SuperVGAChip chip, Word portBase)
{
    for (const auto& row : Routines) {
        if (row.Family == chip.Family && chip.Chipset >= row.FromChipset &&
            (!row.NeedsPortBase || portBase != NoPortBase))
            return {row.Routine, AllStates, portBase};
    }
    // Here the chipset must match exactly. Cirrus 10 misses the limit of 12 above and gets Suspend
    // alone; Cirrus 11 matches nothing and gets Suspend and Off.
    for (const auto& row : GenericExceptions) {
        if (row.Chip.Family == chip.Family && row.Chip.Chipset == chip.Chipset)
            return {{}, row.States, portBase};
    }
    return {.PortBase = portBase};
}

} // namespace dormivid
