/*
 * Registers graphics drivers and a font with the graphics library and asks the adapter which modes
 * it can show. Failed registrations end in FatalError. The detection functions query the VESA BIOS
 * through real-mode interrupts and match its mode list against the tables here.
 * InitGraphicsDrivers comes first, because it supplies the BIOS device and clears earlier
 * registrations.
 */
#include "somniva/support/screen/graphics_drivers.h"

#include "platform/graphics/screen.h"
#include "platform/pc/dpmi.h"
#include "platform/pc/vbe_bios.h"
#include "somniva/support/program_error.h"
#include "somniva/support/real_mode.h"

namespace somniva {

int Vesa16DriverNo = 0;
int Mach32DriverNo = 0;
int Svga256DriverNo = 0;

namespace {

// Pairs a VESA mode number with the driver's own mode number and the video memory it needs, in
// blocks of 64 KB.
struct TVbeMode {
    pc::Word Number;
    int DriverMode;
    int MemoryBlocks;
};

constexpr TVbeMode Vesa16Modes[] = {{0x102, 0, 4}, {0x104, 1, 8}, {0x106, 2, 16}};
constexpr TVbeMode Svga256Modes[] = {
    {0x100, 1, 4}, {0x101, 2, 8}, {0x103, 3, 8}, {0x105, 4, 16}, {0x107, 6, 32}};

// Ends a list whose end mark is missing.
constexpr std::size_t MaxListedModes = 1024;

[[noreturn]] void RegisterDriverError(const std::string& label)
{
    FatalError(label + ": " + graphics::GraphErrorMsg(graphics::GraphResult()));
}

void Check(int result, const std::string& label)
{
    if (result < 0)
        RegisterDriverError(label);
}

void InstallDriver(const std::string& name, int& number)
{
    // A number other than 0 marks a driver as installed; InitGraphicsDrivers sets the numbers back
    // to 0 when it resets the library.
    if (number != 0)
        FatalError(name + " driver already installed");
    number = graphics::InstallUserDriver(name);
    Check(number, name);
    Check(graphics::RegisterDriver(name), name);
}

// Takes the registers by value, so the caller learns only whether the call succeeded. Data comes
// back through the memory block that the registers point to.
bool CallVbe(TDosRegisters registers)
{
    RealModeInterrupt(pc::VideoServices, registers);
    return registers.AX == pc::vbe::Success;
}

// The BIOS hands out real-mode segments, which need a selector before protected-mode code can read
// through them.
pc::FarPtr Mapped(pc::FarPtr realPtr)
{
    return pc::dpmi::Resolve(SegmentToSelector(realPtr.Segment), realPtr.Offset);
}

int BestMode(std::span<const TVbeMode> candidates)
{
    // Without a VESA BIOS the mode list is empty, and the result stays grError.
    const TVbeInfo info = GetVbeInfo().value_or(TVbeInfo{});
    int best = graphics::grError;
    for (const TVbeMode& mode : candidates) {
        // A mode must be listed and also fit the memory. With 8 blocks, an adapter that lists
        // 0x102, 0x104 and 0x106 gets driver mode 1 from the first table, as 0x106 needs 16.
        if (std::ranges::count(info.Modes, mode.Number) && info.MemoryBlocks >= mode.MemoryBlocks)
            best = std::max(best, mode.DriverMode);
    }
    return best;
}

bool Holds(pc::FarPtr address, std::string_view text)
{
    return pc::TheMachine().ReadText(address, text.size()) == text;
}

} // namespace

void InitGraphicsDrivers()
{
    pc::TheMachine().Device<pc::VbeBios>();
    graphics::ResetDrivers();
    Vesa16DriverNo = Mach32DriverNo = Svga256DriverNo = 0;
}

void RegisterEgaVgaDriver()
{
    Check(graphics::RegisterDriver("EGAVGA"), "EGAVGA");
}

void RegisterHercMonoDriver()
{
    Check(graphics::RegisterDriver("HERC"), "HercMono");
}

void InstallVesa16Driver()
{
    InstallDriver("VESA16", Vesa16DriverNo);
}

void InstallMach32Driver()
{
    InstallDriver("MACH32", Mach32DriverNo);
}

void InstallSvga256Driver()
{
    InstallDriver("SVGA256", Svga256DriverNo);
}

void RegisterSmallFont()
{
    Check(graphics::RegisterFont("LITT"), "Small");
}

std::optional<TVbeInfo> GetVbeInfo()
{
    // Asking for the current mode first shows whether a VESA BIOS answers at all, before any
    // memory is allocated.
    if (!CallVbe({.AX = pc::vbe::GetMode}))
        return std::nullopt;
    const TDosMemory memory(pc::vbe::InfoSize);
    const pc::FarPtr block = memory.Address();
    if (block.IsNull() ||
        !CallVbe({.AX = pc::vbe::GetInfo, .DI = block.Offset, .ES = block.Segment}))
        return std::nullopt;

    // The list may lie inside the block, so it is copied before the block is freed.
    const pc::Machine& machine = pc::TheMachine();
    TVbeInfo info{.MemoryBlocks = machine.ReadWord(block + pc::vbe::MemoryOffset)};
    // The list is a row of 16-bit mode numbers, hence the step of 2 bytes.
    for (pc::FarPtr entry = Mapped(machine.ReadPointer(block + pc::vbe::ModeListOffset));
         machine.ReadWord(entry) != pc::vbe::EndOfModes && info.Modes.size() < MaxListedModes;
         entry = entry + 2) {
        info.Modes.push_back(machine.ReadWord(entry));
    }
    return info;
}

int DetectVesa16Mode()
{
    return BestMode(Vesa16Modes);
}

int DetectSvga256Mode()
{
    return BestMode(Svga256Modes);
}

bool IsMach32()
{
    constexpr pc::Word romAddressPort = 0x52EE;
    const pc::Dword place = pc::TheMachine().In(romAddressPort, 1) & 0x7F;
    // The low seven bits of the port select the ROM segment in steps of 128 paragraphs, or 2 KB: a
    // value of 2 gives 0xC100. The highest, 0x7F, gives 0xFF80 and still fits a word.
    const pc::FarPtr rom = Mapped({static_cast<pc::Word>(0xC000 + place * 128), 0});
    return Holds(rom + 0x31, "761295520") && Holds(rom + 0x40, "31") &&
           (Holds(rom + 0x43, "a") || Holds(rom + 0x43, "c"));
}

} // namespace somniva
