// A modelled card at work: its registers on the I/O bus, and the monitor that its sync signals
// drive.
#pragma once

#include "platform/host/real_display.h"
#include "platform/pc/machine.h"
#include "platform/pc/video/card_model.h"

namespace pc {

class VideoCard final : public PortDevice {
public:
    // Puts the card into the machine, in the 80-column text mode, with its ROM, its BIOS and its
    // PCI slot. The machine owns it.
    static VideoCard& Install(Machine& machine, const CardModel& model);
    explicit VideoCard(const CardModel& model);

    std::optional<Dword> In(Word port, int size) override;
    bool Out(Word port, int size, Dword value) override;

    // Standby without horizontal sync pulses, Suspend without vertical ones, Off without both.
    host::MonitorState Monitor() const;
    // What a register holds, whether it is locked or not; 0 for one that the card lacks.
    Byte Peek(RegisterAddress address) const;

private:
    struct Register {
        RegisterModel Model;
        Byte Value = 0;
        int WritesBack = 0; // of the unchanged value, in a row
    };

    void Add(const RegisterModel& model);
    std::optional<RegisterAddress> Decode(Word port) const;
    bool IsUnlocked(const Register& reg) const;
    Byte ReadPort(Word port) const;
    void WritePort(Word port, Byte value);
    bool HasHorizontalSync() const;
    bool HasVerticalSync() const;
    bool PowerFieldHolds(Byte PowerField::*bits) const;

    std::map<RegisterAddress, Register> registers;
    std::optional<PowerField> power;
};

} // namespace pc
