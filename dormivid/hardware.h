// The saver's only way to the hardware: ports, indexed registers, PCI, memory and the BIOS.
#pragma once

#include "platform/pc/bus.h"
#include "platform/pc/vbe_power.h"
#include "platform/pc/video/vga_ports.h"

#include <optional>

namespace dormivid {

using pc::Byte, pc::Word, pc::Dword;
using pc::PowerState, pc::PowerStateMask;
using pc::SequencerPort, pc::GraphicsPort, pc::CrtPort;

struct PciDevice {
    Dword MemoryBase; // configuration register 10h
    Word PortBase;    // the low word of register 14h
};

class Hardware {
public:
    explicit Hardware(pc::Bus& bus) : bus(bus) {}

    Byte InPortByte(Word port) const { return static_cast<Byte>(bus.In(port, 1)); }
    Word InPortWord(Word port) const { return static_cast<Word>(bus.In(port, 2)); }
    Dword InPortDword(Word port) const { return bus.In(port, 4); }
    void OutPortByte(Word port, Byte value) const { bus.Out(port, 1, value); }
    void OutPortWord(Word port, Word value) const { bus.Out(port, 2, value); }
    void OutPortDword(Word port, Dword value) const { bus.Out(port, 4, value); }

    // `port` is the index port.
    Byte ReadIndexed(Word port, Byte index) const;
    void WriteIndexed(Word port, Byte index, Byte value) const;
    void ModifyIndexed(Word port, Byte index, Byte mask, Byte value) const;
    void SetIndexedBits(Word port, Byte index, Byte bits) const;
    void ClearIndexedBits(Word port, Byte index, Byte bits) const;
    void ModifyPort(Word port, Byte mask, Byte value) const;

    // True when all the masked bits can be cleared and set. The register keeps its value.
    bool TestIndexedBits(Word port, Byte index, Byte mask) const;
    bool TestPortBits(Word port, Byte mask) const;

    // Tries configuration mechanism 1, then mechanism 2.
    std::optional<PciDevice> FindPciDevice(Word vendor, Word device) const;

    Byte ReadRealByte(pc::FarPtr address) const { return bus.ReadByte(address); }
    Word ReadRealWord(pc::FarPtr address) const { return bus.ReadWord(address); }

    // The answer is the registers afterwards, the segment registers among them.
    pc::Registers CallInterrupt(Byte number, pc::Registers registers) const;

private:
    pc::Bus& bus;
};

} // namespace dormivid
