// The modelled PC: real-mode memory with the vector table, I/O ports, the tick count and DOS's
// memory blocks. It runs no x86 code: a handler is a C++ function registered at a far address.
// A new machine has only its timer; each program plugs in the devices and services it calls.
#pragma once

#include "platform/host/clock.h"
#include "platform/pc/bus.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace pc {

inline constexpr Byte TimerInterrupt = 0x08;
inline constexpr FarPtr VideoModeAddress{0x40, 0x49};
inline constexpr FarPtr TickCountAddress{0x40, 0x6C};
inline constexpr Dword TicksPerDay = 0x1800B0;

// The ticks from one reading of the count to a later one, also across its reset at midnight.
constexpr Dword TicksBetween(Dword earlier, Dword later)
{
    return later >= earlier ? later - earlier : later + TicksPerDay - earlier;
}

// Something on the I/O bus. `size` is the width of the access: 1, 2 or 4 bytes.
class PortDevice {
public:
    virtual ~PortDevice() = default;

    // Empty, or false, when the port is not this device's.
    virtual std::optional<Dword> In(Word port, int size) = 0;
    virtual bool Out(Word port, int size, Dword value) = 0;
};

class Machine final : public Bus {
public:
    using Handler = std::function<void(Registers&)>;
    // Answers false to pass the call on to the handler that was there before.
    using Service = std::function<bool(Registers&)>;

    Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    void Read(FarPtr address, std::span<Byte> bytes) const override;
    void Write(FarPtr address, std::span<const Byte> bytes) override;
    std::string ReadText(FarPtr address, std::size_t length) const;
    void WriteText(FarPtr address, std::string_view text);

    // Conventional memory. The answer is the block's segment.
    std::optional<Word> Allocate(Word paragraphs);
    // Also forgets the handlers inside the block.
    bool Free(Word segment) override;
    // Gives back what lies behind the first `paragraphs` of the block.
    void Shrink(Word segment, Word paragraphs);
    // In paragraphs; 0 when no block starts there.
    Word BlockSize(Word segment) const;

    void SetHandler(FarPtr address, Handler handler);
    // Registers the handler at the next free address of the ROM.
    FarPtr AddHandler(Handler handler);
    // Calling an address without a handler changes nothing.
    void Call(FarPtr address, Registers& registers);

    void Interrupt(Byte number, Registers& registers) override;
    // Puts a BIOS service or a driver in front of the vector's present handler.
    void AddService(Byte number, Service service);

    // The device plugged in last is asked first.
    void Plug(std::shared_ptr<PortDevice> device);
    Dword In(Word port, int size) override;
    void Out(Word port, int size, Dword value) override;

    // The machine's one keyboard, mouse driver or the like, which is installed at the first call.
    template <class T>
    T& Device()
    {
        std::shared_ptr<void>& device = installed[typeid(T)];
        if (!device)
            device = std::make_shared<T>(*this);
        return *static_cast<T*>(device.get());
    }

    // Brings the count at 0040:006Ch up to date with the clock, as interrupt 08h does.
    Dword Ticks();

private:
    std::vector<Byte> memory;
    std::map<Word, Word> blocks;                        // segment -> paragraphs
    std::map<Dword, std::shared_ptr<Handler>> handlers; // by linear address
    std::vector<std::shared_ptr<PortDevice>> devices;
    std::map<std::type_index, std::shared_ptr<void>> installed;
    FarPtr nextRomAddress;
    host::Milliseconds midnight; // on the clock's elapsed scale
};

Machine& TheMachine();

// Switches the machine off: the next TheMachine() is a new one.
void ResetMachine();

} // namespace pc
