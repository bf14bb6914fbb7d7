#include "platform/pc/machine.h"

#include <ranges>

namespace pc {
namespace {

constexpr Dword MemorySize = 0x110000; // FFFF:FFFFh lies behind the first megabyte
constexpr Word FirstFreeSegment = 0x0800;
constexpr Word VideoSegment = 0xA000;
constexpr Word RomSegment = 0xF000;
constexpr Byte TextMode = 3;
constexpr host::Milliseconds Day = std::chrono::hours(24);

std::unique_ptr<Machine> theMachine;

host::Milliseconds TimeOfDay()
{
    const host::LocalTime now = host::TheClock().Now();
    return host::Milliseconds(((now.Hour * 60 + now.Minute) * 60 + now.Second) * 1000 +
                              now.Millisecond);
}

} // namespace

Machine::Machine()
    : memory(MemorySize), nextRomAddress{RomSegment, 0},
      midnight(host::TheClock().Elapsed() - TimeOfDay())
{
    WriteByte(VideoModeAddress, TextMode);
    SetVector(TimerInterrupt, AddHandler([this](Registers&) { Ticks(); }));
    Ticks();
}

void Machine::Read(FarPtr address, std::span<Byte> bytes) const
{
    for (int i = 0; i < std::ssize(bytes); ++i)
        bytes[i] = memory[(address + i).Linear()];
}

std::string Machine::ReadText(FarPtr address, std::size_t length) const
{
    std::vector<Byte> bytes(length);
    Read(address, bytes);
    return {bytes.begin(), bytes.end()};
}

void Machine::Write(FarPtr address, std::span<const Byte> bytes)
{
    for (int i = 0; i < std::ssize(bytes); ++i)
        memory[(address + i).Linear()] = bytes[i];
}

void Machine::WriteText(FarPtr address, std::string_view text)
{
    Write(address, std::vector<Byte>(text.begin(), text.end()));
}

std::optional<Word> Machine::Allocate(Word paragraphs)
{
    int segment = FirstFreeSegment;
    for (const auto& [start, length] : blocks) {
        if (start - segment >= paragraphs)
            break;
        segment = start + length;
    }
    if (paragraphs == 0 || segment + paragraphs > VideoSegment)
        return std::nullopt;
    return blocks.emplace(segment, paragraphs).first->first;
}

bool Machine::Free(Word segment)
{
    const auto block = blocks.find(segment);
    if (block == blocks.end())
        return false;
    handlers.erase(handlers.lower_bound(segment * 16),
                   handlers.lower_bound((segment + block->second) * 16));
    blocks.erase(block);
    return true;
}

void Machine::Shrink(Word segment, Word paragraphs)
{
    if (paragraphs > 0 && paragraphs < BlockSize(segment))
        blocks[segment] = paragraphs;
}

Word Machine::BlockSize(Word segment) const
{
    const auto block = blocks.find(segment);
    return block == blocks.end() ? 0 : block->second;
}

void Machine::SetHandler(FarPtr address, Handler handler)
{
    handlers[address.Linear()] = std::make_shared<Handler>(std::move(handler));
}

FarPtr Machine::AddHandler(Handler handler)
{
    nextRomAddress = nextRomAddress + 1;
    SetHandler(nextRomAddress, std::move(handler));
    return nextRomAddress;
}

void Machine::Call(FarPtr address, Registers& registers)
{
    const auto found = handlers.find(address.Linear());
    if (found == handlers.end())
        return;
    // Held on to, because the handler may free the block that it lies in.
    const auto handler = found->second;
    (*handler)(registers);
}

void Machine::Interrupt(Byte number, Registers& registers)
{
    Call(GetVector(number), registers);
}

void Machine::AddService(Byte number, Service service)
{
    const FarPtr previous = GetVector(number);
    SetVector(number, AddHandler([this, previous, service](Registers& registers) {
                  if (!service(registers))
                      Call(previous, registers);
              }));
}

void Machine::Plug(std::shared_ptr<PortDevice> device)
{
    devices.push_back(std::move(device));
}

Dword Machine::In(Word port, int size)
{
    for (const auto& device : devices | std::views::reverse) {
        if (const auto value = device->In(port, size))
            return *value & AllOnes(size);
    }
    return AllOnes(size);
}

void Machine::Out(Word port, int size, Dword value)
{
    for (const auto& device : devices | std::views::reverse) {
        if (device->Out(port, size, value))
            return;
    }
}

Dword Machine::Ticks()
{
    // Counted on the steady clock, so that setting the host's time does not look like idleness.
    const host::Milliseconds sinceMidnight = (host::TheClock().Elapsed() - midnight) % Day;
    const auto ticks = static_cast<Dword>(sinceMidnight * TicksPerDay / Day);
    WriteDword(TickCountAddress, ticks);
    return ticks;
}

Machine& TheMachine()
{
    if (!theMachine)
        theMachine = std::make_unique<Machine>();
    return *theMachine;
}

void ResetMachine()
{
    theMachine.reset();
}

} // namespace pc
