/*
 * Plays a modelled video card on the I/O bus. Install writes the ROM and hooks the BIOS calls,
 * then plugs in the PCI bus, if there is one, and the card. Port accesses go through Decode to a
 * register in one sorted map, where keys, latches and masks decide what is read or stored. Monitor
 * works out the state of the display from the stored values alone, so it follows whatever the
 * program wrote last.
 */
#include "platform/pc/video/video_card.h"

#include "platform/pc/vbe_bios.h"
#include "platform/pc/video/pci_bus.h"

#include <algorithm>

namespace pc {
namespace {

constexpr Byte TextMiscOutput = 0x67;
constexpr Byte TextSequencer[] = {0x03, 0x00, 0x03, 0x00, 0x02};
constexpr Byte TextGraphics[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x00, 0xFF};
constexpr Byte TextCrt[] = {0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00,
                            0x4F, 0x0D, 0x0E, 0x00, 0x00, 0x00, 0x00, 0x9C, 0x8E,
                            0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF};

constexpr RegisterAddress Reset = SR(0x00), HorizontalTotal = CR(0x00),
                          HorizontalRetraceStart = CR(0x04), VerticalTotal = CR(0x06),
                          Overflow = CR(0x07), VerticalRetraceStart = CR(0x10);
constexpr Byte Running = 0x03;
// Guards the CRT controller's registers up to the overflow register.
constexpr RegisterKey TimingKey{CR(0x11), 0x80, 0x00};

constexpr Byte RomHeader[] = {0x55, 0xAA, 0x40}; // 40h blocks of 512 bytes
constexpr Word ReadDisplayCombination = 0x1A00;

void InstallRom(Machine& machine, const CardModel& model)
{
    // The header goes in first, so a text of the model that overlaps it would win.
    machine.Write({model.RomSegment, 0}, RomHeader);
    for (const RomText& text : model.Rom) {
        machine.Write({model.RomSegment, text.Offset},
                      std::vector<Byte>(text.Bytes.begin(), text.Bytes.end()));
    }
}

void InstallBios(Machine& machine, const CardModel& model)
{
    std::vector<BiosAnswer> answers = model.Bios;
    // Appended last, so an answer of the model's own to the same function would be found first.
    answers.push_back({.Function = ReadDisplayCombination, .AX = 0x001A, .BX = model.DisplayCode});
    // The handler holds its own copy of the answers and does not depend on the model's lifetime.
    machine.AddService(VideoServices, [answers](Registers& registers) {
        const auto answer = std::ranges::find(answers, registers.AX, &BiosAnswer::Function);
        if (answer == answers.end())
            return false;
        registers.AX = answer->AX.value_or(registers.AX);
        registers.BX = answer->BX.value_or(registers.BX);
        registers.DX = answer->DX.value_or(registers.DX);
        registers.SI = answer->SI.value_or(registers.SI);
        registers.DI = answer->DI.value_or(registers.DI);
        return true;
    });
}

} // namespace

VideoCard& VideoCard::Install(Machine& machine, const CardModel& model)
{
    InstallRom(machine, model);
    InstallBios(machine, model);
    if (model.Pci)
        machine.Plug(MakePciBus(*model.Pci));
    const auto card = std::make_shared<VideoCard>(model);
    machine.Plug(card);
    return *card;
}

// The order matters: text-mode values come first and the model's registers after them, so a model
// can replace a standard register.
VideoCard::VideoCard(const CardModel& model) : power(model.Power)
{
    Add({Port(MiscOutputWritePort), TextMiscOutput});
    for (Byte i = 0; i < std::size(TextSequencer); ++i)
        Add({SR(i), TextSequencer[i]});
    for (Byte i = 0; i < std::size(TextGraphics); ++i)
        Add({GR(i), TextGraphics[i]});
    for (Byte i = 0; i < std::size(TextCrt); ++i) {
        RegisterModel reg{CR(i), TextCrt[i]};
        // CR 11h starts as 8Eh with bit 7 set, so CR 00h to 07h are locked at first. Writing 0Eh
        // to it opens them.
        if (reg.Address <= Overflow)
            reg.Keys = {TimingKey};
        Add(reg);
    }
    for (const RegisterModel& reg : model.Registers)
        Add(reg);
}

void VideoCard::Add(const RegisterModel& model)
{
    registers[model.Address] = {model, model.Start};
    const RegisterAddress indexPort = Port(model.Address.Port);
    // Adds a plain index port only where none exists, which keeps one that a model defined itself,
    // with its mask and start value.
    registers.try_emplace(indexPort, Register{{indexPort}});
}

// Finds the register behind a port, or nothing if the card does not own the port. The result may
// name an index that has no register; the callers handle that.
std::optional<RegisterAddress> VideoCard::Decode(Word port) const
{
    if (port == MiscOutputReadPort)
        return Port(MiscOutputWritePort);
    if (registers.contains(Port(port)))
        return Port(port);

    // An index port is followed in the map by the registers behind it.
    const auto indexPort = registers.find(Port(port - 1));
    if (indexPort == registers.end())
        return std::nullopt;
    // An address without an index sorts before those with one, so the next entry shows whether
    // this is an index port at all. After a plain port such as 3BFh comes a different port, and
    // 3C0h stays unclaimed.
    const auto behind = std::next(indexPort);
    if (behind == registers.end() || behind->first.Port != indexPort->first.Port)
        return std::nullopt;
    const Register& index = indexPort->second;
    return RegisterAddress{behind->first.Port, index.Value & index.Model.Writable};
}

bool VideoCard::IsUnlocked(const Register& reg) const
{
    // A register without keys counts as unlocked. Keys are compared with stored values, even if
    // the key's own register is locked or hidden.
    return std::ranges::all_of(reg.Model.Keys, [this](const RegisterKey& key) {
        return (Peek(key.Address) & key.Mask) == key.Value;
    });
}

Byte VideoCard::Peek(RegisterAddress address) const
{
    const auto found = registers.find(address);
    return found == registers.end() ? 0 : found->second.Value;
}

Byte VideoCard::ReadPort(Word port) const
{
    constexpr Byte Floating = 0xFF;
    const auto address = Decode(port);
    if (!address)
        return Floating;
    const auto found = registers.find(*address);
    // An index without a register reads as 0, unlike an unclaimed port or a hidden register, which
    // give FFh.
    if (found == registers.end())
        return 0;
    const Register& reg = found->second;
    return reg.Model.HiddenWhileLocked && !IsUnlocked(reg) ? Floating : reg.Value;
}

void VideoCard::WritePort(Word port, Byte value)
{
    const auto address = Decode(port);
    const auto found = address ? registers.find(*address) : registers.end();
    if (found == registers.end() || port == MiscOutputReadPort || !IsUnlocked(found->second))
        return;
    Register& reg = found->second;
    const RegisterModel& model = reg.Model;
    if (model.Latch) {
        reg.Value = value == model.Latch->Password ? model.Latch->Open : model.Latch->Closed;
        return;
    }
    // Takes the guarded bits before the counter changes: the write that clears them differs from
    // the stored value and so resets the counter itself.
    const Byte stuck = reg.WritesBack >= 2 ? 0 : reg.Value & model.Guarded;
    // Must come before the new value is stored, as it compares with the old one. A different value
    // in between starts the count again.
    reg.WritesBack = value == reg.Value ? std::min(reg.WritesBack + 1, 2) : 0;
    const Byte written = (value ^ model.InvertedOnWrite) | stuck;
    reg.Value = (reg.Value & ~model.Writable) | (written & model.Writable);
}

// A wider access reaches one port after the other, from the low byte on.
std::optional<Dword> VideoCard::In(Word port, int size)
{
    // The first port alone decides whether the card answers; later bytes that it does not own read
    // as FFh.
    if (!Decode(port))
        return std::nullopt;
    Dword value = 0;
    for (int i = 0; i < size; ++i)
        value |= Dword{ReadPort(port + i)} << 8 * i;
    return value;
}

bool VideoCard::Out(Word port, int size, Dword value)
{
    if (!Decode(port))
        return false;
    // Going up from the low byte lets one word write select and fill a register: 0E11h to 3D4h
    // sets index 11h, then stores 0Eh there.
    for (int i = 0; i < size; ++i)
        WritePort(port + i, static_cast<Byte>(value >> 8 * i));
    return true;
}

bool VideoCard::PowerFieldHolds(Byte PowerField::*bits) const
{
    // A mask of 0 would always hold and stop its signal, so a power field needs at least one bit
    // for both signals.
    return power && (Peek(power->Address) & *power.*bits) == *power.*bits;
}

// A retrace that starts beyond the total is never reached, so it gives no pulse.
bool VideoCard::HasHorizontalSync() const
{
    // The register holds the total less 5. In text mode the retrace starts at 85, below 95 + 5 =
    // 100, so there are pulses.
    return Peek(HorizontalRetraceStart) < Peek(HorizontalTotal) + 5 &&
           !PowerFieldHolds(&PowerField::StopsHorizontal);
}

bool VideoCard::HasVerticalSync() const
{
    // Joins a ten-bit line number from a low byte and two overflow bits. In text mode the retrace
    // starts at 19Ch = 412 and the total is 1BFh + 2 = 449, so pulses occur.
    const auto lines = [this](RegisterAddress low, int eighthBit, int ninthBit) {
        const int overflow = Peek(Overflow);
        return Peek(low) | (overflow >> eighthBit & 1) << 8 | (overflow >> ninthBit & 1) << 9;
    };
    return lines(VerticalRetraceStart, 2, 7) < lines(VerticalTotal, 0, 5) + 2 &&
           !PowerFieldHolds(&PowerField::StopsVertical);
}

host::MonitorState VideoCard::Monitor() const
{
    using enum host::MonitorState;
    // With either of the two reset bits clear the sequencer stands still, and the monitor counts
    // as off whatever the timing says.
    if ((Peek(Reset) & Running) != Running)
        return Off;
    if (HasHorizontalSync())
        return HasVerticalSync() ? On : Suspend;
    return HasVerticalSync() ? Standby : Off;
}

} // namespace pc
