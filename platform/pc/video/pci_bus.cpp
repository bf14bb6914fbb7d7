/*
 * Answers port accesses to the configuration space of a single PCI board. MakePciBus picks one of
 * two port devices; each keeps what was last written to its address ports and turns a later read
 * into a bus, slot, function and offset for ReadConfiguration. Configuration registers can only be
 * read: writes to them are not accepted.
 */
#include "platform/pc/video/pci_bus.h"

namespace pc {
namespace {

constexpr Word AddressPort = 0xCF8, ForwardPort = 0xCFA, DataPort = 0xCFC;

// From the byte at `offset` up to the end of its doubleword; an empty slot reads as all ones.
Dword ReadConfiguration(const PciBoard& board, int bus, int slot, int function, int offset)
{
    if (bus != board.Bus || slot != board.Slot || function != 0)
        return AllOnes(4);
    const auto doubleword = [&]() -> Dword {
        switch (offset & ~3) {
        case 0x00: return MakeDword(board.Device, board.Vendor);
        case 0x10: return board.MemoryBase;
        case 0x14: return board.PortBase;
        default: return 0;
        }
    };
    // Shifting brings the addressed byte to the bottom: for vendor 5333h and device 8811h, offset
    // 2 gives 8811h.
    return doubleword() >> 8 * (offset & 3);
}

// An address register and a data register.
class Mechanism1 final : public PortDevice {
public:
    explicit Mechanism1(const PciBoard& board) : board(board) {}

    std::optional<Dword> In(Word port, int size) override
    {
        if (port == AddressPort && size == 4)
            return address;
        // Until bit 31 of the address is set, the data ports stay unclaimed.
        if ((port & ~3) != DataPort || (address & Enabled) == 0)
            return std::nullopt;
        // The port's low two bits choose the byte within the doubleword. After 80001000h, port
        // CFEh reads offset 2 of slot 2 on bus 0.
        return ReadConfiguration(board, address >> 16 & 0xFF, address >> 11 & 0x1F,
                                 address >> 8 & 0x07, (address & 0xFC) | (port & 3));
    }

    bool Out(Word port, int size, Dword value) override
    {
        if (port != AddressPort || size != 4)
            return false;
        address = value;
        return true;
    }

private:
    static constexpr Dword Enabled = 0x80000000;

    PciBoard board;
    Dword address = 0;
};

// While it is switched on, the configuration space lies at the ports C000h to CFFFh.
class Mechanism2 final : public PortDevice {
public:
    explicit Mechanism2(const PciBoard& board) : board(board) {}

    std::optional<Dword> In(Word port, int size) override
    {
        if (port == AddressPort && size == 1)
            return enable;
        if ((port & 0xF000) != 0xC000 || (enable & 0xF0) == 0)
            return std::nullopt;
        // The port itself carries slot and offset: C502h is offset 2 of slot 5. The function comes
        // from bits 1 to 3 of the enable byte, the bus from the forward port.
        return ReadConfiguration(board, bus, High(port) & 0x0F, enable >> 1 & 0x07, Low(port));
    }

    bool Out(Word port, int size, Dword value) override
    {
        if ((port != AddressPort && port != ForwardPort) || size != 1)
            return false;
        (port == AddressPort ? enable : bus) = static_cast<Byte>(value);
        return true;
    }

private:
    PciBoard board;
    Byte enable = 0, bus = 0;
};

} // namespace

std::shared_ptr<PortDevice> MakePciBus(const PciBoard& board)
{
    if (board.Mechanism == 1)
        return std::make_shared<Mechanism1>(board);
    // A mechanism number other than 1 ends up here.
    return std::make_shared<Mechanism2>(board);
}

} // namespace pc
