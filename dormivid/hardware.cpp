/*
 * Gives the probes and power routines their ways of reaching the card: indexed registers, masked
 * changes, tests for writable bits, the search for a PCI device and BIOS calls. The register
 * helpers build on one another, and masked changes all go through Merge. Indexed access and the
 * PCI search leave their selection in the hardware between two port accesses, so the order of
 * these accesses matters.
 */
#include "dormivid/hardware.h"

namespace dormivid {
namespace {

constexpr Word PciAddressPort = 0xCF8, PciForwardPort = 0xCFA, PciDataPort = 0xCFC;
constexpr int PciBuses = 256;
constexpr Word MemoryBaseRegister = 0x10, PortBaseRegister = 0x14;

Byte Merge(Byte old, Byte mask, Byte value)
{
    // Bits of `value` outside the mask are dropped: 0xA5 with mask 0x0C and value 0x08 becomes
    // 0xA9.
    return (old & ~mask) | (value & mask);
}

// Tells whether all bits of the mask can be written. Both directions are tried, since a bit that
// is stuck at 0 or at 1 would pass one of them. The old value is put back before the verdict.
bool CanClearAndSet(auto read, auto write, Byte mask)
{
    const Byte old = read();
    write(old & ~mask);
    const Byte cleared = read() & mask;
    write(old | mask);
    const Byte set = read() & mask;
    write(old);
    return cleared == 0 && set == mask;
}

std::optional<PciDevice> SearchByMechanism1(const Hardware& hardware, Word vendor, Word device)
{
    constexpr int Slots = 22;
    const auto read = [&hardware](Dword address) {
        hardware.OutPortDword(PciAddressPort, address);
        return hardware.InPortDword(PciDataPort);
    };
    for (int bus = 0; bus < PciBuses; ++bus) {
        for (int slot = 0; slot < Slots; ++slot) {
            // Bit 31 switches configuration access on, the bus starts at bit 16 and the slot at
            // bit 11: bus 1, slot 2 gives 0x80011000.
            const Dword address = 0x80000000 + bus * 0x10000 + slot * 0x800;
            hardware.OutPortDword(PciAddressPort, address);
            // The address port reads back what was written if this mechanism exists. If not, the
            // search ends at the first slot.
            if (hardware.InPortDword(PciAddressPort) != address)
                return std::nullopt;
            // The first register holds the device in its high word and the vendor in its low word.
            if (hardware.InPortDword(PciDataPort) == pc::MakeDword(device, vendor))
                return PciDevice{read(address + MemoryBaseRegister),
                                 pc::LowWord(read(address + PortBaseRegister))};
        }
    }
    return std::nullopt;
}

std::optional<PciDevice> SearchByMechanism2(const Hardware& hardware, Word vendor, Word device)
{
    constexpr int Slots = 16;
    constexpr Byte SpaceOn = 0x10;
    for (int bus = 0; bus < PciBuses; ++bus) {
        // This maps the configuration space of the chosen bus into the ports from 0xC000, 0x100
        // for each slot, so slot 3 starts at 0xC300. It stays mapped until FindPciDevice writes 0.
        hardware.OutPortByte(PciAddressPort, SpaceOn);
        hardware.OutPortByte(PciForwardPort, bus);
        for (int slot = 0; slot < Slots; ++slot) {
            const Word port = 0xC000 + slot * 0x100;
            if (hardware.InPortWord(port) == vendor && hardware.InPortWord(port + 2) == device)
                return PciDevice{hardware.InPortDword(port + MemoryBaseRegister),
                                 hardware.InPortWord(port + PortBaseRegister)};
        }
    }
    return std::nullopt;
}

} // namespace

Byte Hardware::ReadIndexed(Word port, Byte index) const
{
    // The attribute controller takes index and data by turns on one port; this resets the turn.
    if (port == pc::AttributePort)
        InPortByte(pc::InputStatusPort);
    OutPortByte(port, index);
    return InPortByte(port + 1);
}

void Hardware::WriteIndexed(Word port, Byte index, Byte value) const
{
    OutPortByte(port, index);
    OutPortByte(port + 1, value);
}

void Hardware::ModifyIndexed(Word port, Byte index, Byte mask, Byte value) const
{
    // The read is an argument and so is finished before WriteIndexed selects the index again and
    // writes.
    WriteIndexed(port, index, Merge(ReadIndexed(port, index), mask, value));
}

void Hardware::SetIndexedBits(Word port, Byte index, Byte bits) const
{
    ModifyIndexed(port, index, bits, bits);
}

void Hardware::ClearIndexedBits(Word port, Byte index, Byte bits) const
{
    ModifyIndexed(port, index, bits, 0);
}

void Hardware::ModifyPort(Word port, Byte mask, Byte value) const
{
    OutPortByte(port, Merge(InPortByte(port), mask, value));
}

bool Hardware::TestIndexedBits(Word port, Byte index, Byte mask) const
{
    return CanClearAndSet([&] { return ReadIndexed(port, index); },
                          [&](Byte value) { WriteIndexed(port, index, value); }, mask);
}

bool Hardware::TestPortBits(Word port, Byte mask) const
{
    return CanClearAndSet([&] { return InPortByte(port); },
                          [&](Byte value) { OutPortByte(port, value); }, mask);
}

std::optional<PciDevice> Hardware::FindPciDevice(Word vendor, Word device) const
{
    auto found = SearchByMechanism1(*this, vendor, device);
    // Switches configuration access off again, found or not, before the second mechanism uses the
    // same port in its own way.
    OutPortDword(PciAddressPort, 0);
    if (!found) {
        found = SearchByMechanism2(*this, vendor, device);
        OutPortByte(PciAddressPort, 0);
    }
    return found;
}

pc::Registers Hardware::CallInterrupt(Byte number, pc::Registers registers) const
{
    // The call works on this function's own copy of the registers, which then goes back as the
    // answer.
    bus.Interrupt(number, registers);
    return registers;
}

} // namespace dormivid
