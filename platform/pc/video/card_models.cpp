/*
 * Builds a table of video cards as plain data and finds an entry by its name. Small makers shape
 * single registers as fixed, writable or locked behind the values of other registers. The card
 * functions combine these with ROM texts, BIOS answers, a PCI identity and the bits that stop the
 * sync signals, and related cards extend a common base. The models only describe: VideoCard
 * applies the masks, keys and latches when a program reads or writes a port.
 */
#include "platform/pc/video/card_model.h"

#include <algorithm>
#include <cctype>

namespace pc {
namespace {

using namespace std::string_view_literals;

// With no writable bits a write is accepted but changes nothing, so the register reads as its
// start value for good.
RegisterModel Fixed(RegisterAddress address, Byte value)
{
    return {.Address = address, .Start = value, .Writable = 0};
}

// Bits outside the writable mask keep their start value: with mask 20h and start 01h, writing FFh
// gives 21h.
RegisterModel Free(RegisterAddress address, Byte writable = 0xFF, Byte start = 0)
{
    return {.Address = address, .Start = start, .Writable = writable};
}

// The keys block writes only. A locked register can still be read, unless its model also sets
// HiddenWhileLocked.
RegisterModel Locked(RegisterAddress address, std::vector<RegisterKey> keys, Byte writable = 0xFF,
                     Byte start = 0)
{
    return {.Address = address, .Start = start, .Writable = writable, .Keys = std::move(keys)};
}

// The name and the chip code are kept as views, so they must outlive the model; string literals
// do.
CardModel Ati(std::string_view name, std::string_view chipCode)
{
    return {.Name = name, .Rom = {{0x31, "761295520"}, {0x40, "31"}, {0x43, chipCode}}};
}

CardModel AtiMach32()
{
    CardModel card = Ati("ati-mach32", "a");
    // Neighbouring byte ports form one 16-bit register: a word read at FAEEh gives 2177h.
    card.Registers = {Fixed(Port(0xFAEE), 0x77), Fixed(Port(0xFAEF), 0x21), Free(Port(0x62EE)),
                      Free(Port(0x62EF))};
    // The power bits lie in the high byte of the word at 62EEh, so writing 4000h there stops the
    // horizontal sync alone.
    card.Power = {Port(0x62EF), 0x40, 0x80};
    return card;
}

CardModel AtiMach64()
{
    CardModel card = Ati("ati-mach64", "c");
    card.Registers = {Free(Port(0x1EEC), 0xFF, 0x41)};
    card.Power = {Port(0x1EEC), 0x04, 0x08};
    card.Pci = {0x1002, 0x4758};
    return card;
}

CardModel Ahead()
{
    // GR 0Fh keeps bit 0 set and takes only bit 5. Writing 20h reads back as 21h, and the key's
    // mask of 20h ignores the extra bit.
    return {.Name = "ahead-v5000b",
            .Registers = {Free(GR(0x0F), 0x20, 0x01), Locked(GR(0x0C), {{GR(0x0F), 0x20, 0x20}})}};
}

constexpr RegisterAddress XR(Byte index)
{
    return {0x3D6, index};
}

// Shows its identification only in set-up mode.
CardModel Chips82c452()
{
    // Two locks in a chain: bit 4 of 46E8h opens ports 103h and 104h, and bit 7 of 103h then
    // reveals XR 00h. The start value 0Eh has bit 4 clear, so 104h reads FFh at first. XR 00h
    // looks at 103h alone and stays visible after 46E8h goes back to 0Eh.
    return {.Name = "chips-82c452",
            .Registers = {Free(Port(0x46E8), 0xFF, 0x0E),
                          Locked(Port(0x103), {{Port(0x46E8), 0x10, 0x10}}),
                          {.Address = Port(0x104),
                           .Start = 0xA5,
                           .Writable = 0,
                           .Keys = {{Port(0x46E8), 0x10, 0x10}},
                           .HiddenWhileLocked = true},
                          {.Address = XR(0x00),
                           .Start = 0x14,
                           .Writable = 0,
                           .Keys = {{Port(0x103), 0x80, 0x80}},
                           .HiddenWhileLocked = true}}};
}

CardModel Chips65545()
{
    return {.Name = "chips-65545",
            .Registers = {Fixed(XR(0x00), 0xD8), Free(XR(0x73), 0xFF, 0x80)},
            .Power = PowerField{XR(0x73), 0x02, 0x08},
            .Bios = {{.Function = 0x5F00, .AX = 0x005F}}};
}

CardModel Everex()
{
    return {.Name = "everex-ev673", .Bios = {{.Function = 0x7000, .AX = 0x0070, .DX = 0x6731}}};
}

CardModel Genoa()
{
    // The first text begins with a zero byte. Without the sv suffix its length would be counted up
    // to that zero and the text would be empty.
    return {.Name = "genoa-gvga",
            .Rom = {{0x37, "\x00\x01"sv}, {0x100, "\x77\x11\x99\x66"}},
            .RomSegment = 0xE000};
}

// The top bits of its index port tell the version.
CardModel Oak077()
{
    // Only the low five bits of the index port are writable, and only they select a register.
    // Writing 0Dh makes the port read ADh, yet the data port reaches register 0Dh.
    return {.Name = "oak-077", .Registers = {Free(Port(0x3DE), 0x1F, 0xA0), Free({0x3DE, 0x0D})}};
}

CardModel Oak087()
{
    // The index port is not listed here, so VideoCard adds one with all eight bits writable; index
    // 23h would not fit into the five bits of the model above.
    return {.Name = "oak-087", .Registers = {Free({0x3DE, 0x0D}), Free({0x3DE, 0x23}, 0x1F)}};
}

// The id needs at least two characters, as its first two become register values: "31" puts 33h
// into CR 36h and 31h into CR 37h.
CardModel WesternDigital(std::string_view name, std::string_view id)
{
    // Bits 6 and 3 must be set and bit 4 clear: 48h opens the lock, FFh does not.
    const RegisterKey sequencerKey{SR(0x06), 0x58, 0x48};
    return {.Name = name,
            .Registers = {Free(GR(0x0F)), Locked(GR(0x09), {{GR(0x0F), 0x07, 0x05}}, 0x7F),
                          Free(CR(0x29)), Locked(CR(0x2B), {{CR(0x29), 0x8F, 0x85}}),
                          Free(SR(0x06)), Locked(SR(0x07), {sequencerKey}),
                          Locked(SR(0x10), {sequencerKey}), Locked(SR(0x14), {sequencerKey}),
                          Fixed(CR(0x36), id[0]), Fixed(CR(0x37), id[1])}};
}

// Bit 1 of SR 0Eh is stored inverted. Writing back the start value 40h leaves 42h, so code that
// restores a saved value must flip that bit first.
CardModel Trident(std::string_view name, Byte chipId)
{
    return {.Name = name,
            .Registers = {Fixed(SR(0x0B), chipId),
                          {.Address = SR(0x0E), .Start = 0x40, .InvertedOnWrite = 0x02}}};
}

CardModel Trident9440()
{
    CardModel card = Trident("trident-9440", 0xE3);
    card.Registers.push_back(Free(CR(0x2A), 0xFF, 0x40));
    // The start value 40h has neither power bit set, so both sync signals run until a program
    // changes CR 2Ah.
    card.Power = {CR(0x2A), 0x08, 0x10};
    return card;
}

// An accelerator beside a Trident 8800.
CardModel IitAgx()
{
    CardModel card = Trident("iit-agx016", 0x02);
    // Register 71h sits behind index port 216Ah and opens while the low three bits of 2160h equal
    // 4. They start as 1, so it is locked at first.
    card.Registers.insert(card.Registers.end(),
                          {Free(Port(0x2168), 0x0F), Free(Port(0x2160), 0xFF, 0x01),
                           Locked({0x216A, 0x71}, {{Port(0x2160), 0x07, 0x04}}, 0x0F)});
    return card;
}

CardModel Video7()
{
    // An identification register: no bit is writable, and it reads FFh until SR 06h holds 1.
    const auto id = [](Byte index, Byte value) -> RegisterModel {
        return {SR(index), value, 0, {{SR(0x06), 0x01, 0x01}}, true};
    };
    // SR 06h never shows the password. Writing EAh stores 01h, which fits the key above, and
    // another value stores 00h and locks again.
    return {.Name = "video7-ht209",
            .Registers = {{.Address = SR(0x06), .Latch = PasswordLatch{0xEA, 0x01, 0x00}},
                          id(0x8E, 0x51),
                          id(0x8F, 0x71)},
            .Bios = {{.Function = 0x6F00, .BX = 0x5637}}};
}

// Both conditions must hold at once. The start values that TsengEt4000 gives these ports fail
// both: 01h lacks bit 1 and 29h lacks bit 7. Writing 03h to 3BFh and A0h to 3D8h opens the lock.
const std::vector<RegisterKey>& TsengKey()
{
    static const std::vector<RegisterKey> key{{Port(0x3BF), 0x03, 0x03}, {Port(0x3D8), 0xA0, 0xA0}};
    return key;
}

CardModel TsengEt4000()
{
    return {.Name = "tseng-et4000",
            .Registers = {Free(Port(0x3BF), 0xFF, 0x01), Free(Port(0x3D8), 0xFF, 0x29),
                          Locked(Port(0x3CD), TsengKey()), Locked(CR(0x33), TsengKey(), 0x0F)}};
}

// Copies the base model and extends it, so the locks and start values of the ET4000 hold here as
// well. The name must be replaced, or a search for it would find only the base card.
CardModel TsengW32p()
{
    CardModel card = TsengEt4000();
    card.Name = "tseng-w32p";
    card.Registers.insert(card.Registers.end(),
                          {Locked(Port(0x3CB), TsengKey(), 0x33), Fixed({0x217A, 0xEC}, 0x70),
                           Locked(CR(0x34), TsengKey(), 0xFF, 0x08)});
    card.Power = {CR(0x34), 0x01, 0x20};
    return card;
}

CardModel Ncr()
{
    // SR 05h starts at 0, so CR 34h and its power bits cannot be changed until bit 0 is set there.
    const RegisterKey key{SR(0x05), 0x01, 0x01};
    return {.Name = "ncr-77c32",
            .Registers = {Free(SR(0x05), 0x07), Fixed(SR(0x08), 0x30), Locked(SR(0x18), {key}),
                          Locked(CR(0x34), {key}, 0xFF, 0x20)},
            .Power = PowerField{CR(0x34), 0x01, 0x04}};
}

CardModel S3(std::string_view name, Byte chipId)
{
    // The mask CCh leaves four bits of CR 38h out of the comparison: 48h opens CR 35h, and so does
    // 7Bh.
    return {.Name = name,
            .Registers = {Free(CR(0x38)), Locked(CR(0x35), {{CR(0x38), 0xCC, 0x48}}),
                          Fixed(CR(0x30), chipId), Fixed(CR(0x36), 0x01)}};
}

// Carries the default card's name, so it has to keep a power field. Once SR 08h holds 06h, writing
// 11h to SR 0Dh stops the horizontal sync, 41h the vertical and 51h both.
CardModel S3Trio64()
{
    CardModel card = S3(DefaultCardName, 0xE1);
    card.Registers.insert(card.Registers.end(),
                          {Fixed(CR(0x2E), 0x11), Free(SR(0x08)),
                           Locked(SR(0x0D), {{SR(0x08), 0x0F, 0x06}}, 0xFF, 0x01)});
    card.Power = {SR(0x0D), 0x10, 0x40};
    card.Pci = {0x5333, 0x8811};
    return card;
}

CardModel Avance()
{
    // The top two bits of CR 1Ah stay at 10 whatever is written: FFh reads back as BFh.
    return {.Name = "avance-2302",
            .Registers = {Free(CR(0x1A), 0x3F, 0x80), Locked(CR(0x19), {{CR(0x1A), 0x10, 0x10}}),
                          Free(Port(0x3CD), 0xFF, 0x10)},
            .Power = PowerField{Port(0x3CD), 0x01, 0x02},
            .Pci = PciBoard{.Vendor = 0x1005, .Device = 0x2302, .Mechanism = 2, .Slot = 5}};
}

CardModel Mxic()
{
    return {.Name = "mxic-86010",
            .Registers = {Free(SR(0xA7)), Locked(SR(0xC5), {{SR(0xA7), 0xFF, 0x87}}),
                          Fixed(SR(0x26), 0x00)}};
}

CardModel Primus()
{
    // 3D6h and 3D7h are two plain ports here, not an index and its data: VideoCard looks for a
    // plain port before it tries the index port below.
    return {.Name = "primus-p2000",
            .Registers = {Free(GR(0x3D), 0x3F), Free(Port(0x3D6), 0x1F), Free(Port(0x3D7), 0x1F)}};
}

CardModel RealTek()
{
    return {.Name = "realtek-3106",
            .Registers = {Free(CR(0x1F), 0x03), Fixed(CR(0x1A), 0x80), Free(Port(0x3D6), 0x0F),
                          Free(Port(0x3D7), 0x0F)}};
}

// The latch in Cirrus stores 12h for the password and 0Fh for another value, so comparing all
// eight bits tells open from closed.
constexpr RegisterKey CirrusKey{SR(0x06), 0xFF, 0x12};

// Its BIOS leaves it unlocked.
CardModel Cirrus(std::string_view name, Byte chipId)
{
    return {.Name = name,
            .Registers = {
                {.Address = SR(0x06), .Start = 0x12, .Latch = PasswordLatch{0x12, 0x12, 0x0F}},
                Locked(SR(0x1E), {CirrusKey}, 0x3F),
                Locked(GR(0x09), {CirrusKey}),
                Fixed(CR(0x27), chipId)}};
}

CardModel Cirrus5434()
{
    CardModel card = Cirrus("cirrus-5434", 0xA8);
    card.Registers.push_back(Locked(GR(0x0E), {CirrusKey}, 0xFF, 0x20));
    // Locking the card again leaves the sync signals as they are, since the power bits are read
    // from the stored value without regard to keys.
    card.Power = {GR(0x0E), 0x02, 0x04};
    card.Pci = {0x1013, 0x00A8};
    return card;
}

CardModel CirrusLcd()
{
    return {.Name = "cirrus-6420",
            .Registers = {{.Address = GR(0x0A), .Latch = PasswordLatch{0xEC, 0x01, 0x00}},
                          Fixed(GR(0xAA), 0x70)}};
}

CardModel Compaq()
{
    return {.Name = "compaq-qvision1280",
            .Registers = {Free(GR(0x0F)), Locked(GR(0x45), {{GR(0x0F), 0x0F, 0x05}}),
                          Fixed(GR(0x0C), 0x30)},
            .Pci = PciBoard{.Vendor = 0x0E11, .Device = 0x3032, .Bus = 1, .Slot = 11}};
}

// Open while bit 5 of SR 11h is clear. That bit is guarded: from 60h, writing 40h directly leaves
// 60h, but writing 60h twice and then 40h clears it.
constexpr RegisterKey GuardedKey{SR(0x11), 0x20, 0x00};

CardModel Weitek()
{
    return {.Name = "weitek-5186",
            .Registers = {{.Address = SR(0x11), .Start = 0x60, .Guarded = 0x20},
                          Locked(SR(0x12), {GuardedKey}),
                          Locked(Port(0x3CD), {GuardedKey}),
                          Fixed(SR(0x07), 0x20)}};
}

CardModel Sierra()
{
    return {.Name = "sierra-falcon64",
            .Registers = {{.Address = SR(0x11), .Start = 0x20, .Guarded = 0x20},
                          Locked(SR(0x15), {GuardedKey})}};
}

// An accelerator beside a Weitek 5186.
CardModel Viper(std::string_view name, Word boardCode)
{
    CardModel card = Weitek();
    card.Name = name;
    card.Rom = {{0x37, "VIPER VLB"}};
    card.Bios = {{.Function = 0x1DAA, .BX = boardCode, .SI = 0x0200, .DI = 0x0001}};
    return card;
}

CardModel ViperPci()
{
    CardModel card = Viper("viper-pci", 0x2000);
    // E300h is PortBase plus 300h. The two numbers are independent in the model, so a change of
    // the base needs a change here and in the power field.
    card.Registers.push_back(Free(Port(0xE300), 0xFF, 0x40));
    card.Power = {Port(0xE300), 0x01, 0x02};
    card.Pci = {.Vendor = 0x100E, .Device = 0x9001, .Mechanism = 2, .PortBase = 0xE000};
    return card;
}

CardModel Umc()
{
    const RegisterKey key{Port(0x3BF), 0xFF, 0xAC};
    return {.Name = "umc-85c418",
            .Registers = {Free(Port(0x3BF)), Locked(SR(0x06), {key}), Locked(CR(0x35), {key})}};
}

CardModel Hualon()
{
    return {.Name = "hualon-86304", .Registers = {Free(SR(0xED)), Free(SR(0xEE))}};
}

// Its BIOS leaves it unlocked.
CardModel Ark()
{
    // Bit 0 is set from the start, so the registers are open until a program clears it.
    const RegisterKey key{SR(0x1D), 0x01, 0x01};
    return {.Name = "ark-2000pv",
            .Registers = {Free(SR(0x1D), 0xFF, 0x01), Locked(SR(0x15), {key}, 0x1F),
                          Locked(SR(0x1C), {key}, 0xFF, 0x08), Fixed(CR(0x50), 0x98)},
            .Power = PowerField{SR(0x1C), 0x01, 0x02}};
}

CardModel Ali()
{
    return {.Name = "ali-cat64",
            .Registers = {Free(GR(0xFF)), Locked(GR(0x10), {{GR(0xFF), 0x07, 0x07}}, 0x9F),
                          Free(CR(0xFF)), Locked(CR(0x85), {{CR(0xFF), 0x01, 0x01}}, 0xFF, 0x84)},
            .Power = PowerField{CR(0x85), 0x11, 0x21}};
}

CardModel Matrox()
{
    return {
        .Name = "matrox-atlas", .Registers = {Free({0x3DE, 0x09}, 0x0F)}, .Rom = {{0x78, "_VB"}}};
}

} // namespace

// The table is built on the first call and never changes, so the span and pointers into it stay
// valid while the program runs. The "ega" entry differs from "vga" only in its name and display
// code; VideoCard gives it the same registers.
std::span<const CardModel> CardModels()
{
    static const std::vector<CardModel> models{
        Ahead(),
        Ali(),
        Ark(),
        Ati("ati-28800", "5"),
        AtiMach32(),
        AtiMach64(),
        Avance(),
        Chips82c452(),
        Chips65545(),
        Cirrus("cirrus-5426", 0x90),
        Cirrus5434(),
        CirrusLcd(),
        Compaq(),
        {.Name = "ega", .DisplayCode = 4},
        Everex(),
        Genoa(),
        Hualon(),
        IitAgx(),
        Matrox(),
        Mxic(),
        Ncr(),
        Oak077(),
        Oak087(),
        Primus(),
        RealTek(),
        S3("s3-805", 0xA2),
        S3Trio64(),
        Sierra(),
        Trident("trident-8800", 0x02),
        Trident9440(),
        TsengEt4000(),
        TsengW32p(),
        Umc(),
        {.Name = "vga"},
        Video7(),
        ViperPci(),
        Viper("viper-vlb", 0x0000),
        WesternDigital("wd-90c31", "31"),
        WesternDigital("wd-90c33", "33"),
        Weitek(),
    };
    return models;
}

const CardModel* FindCardModel(std::string_view name)
{
    // Taking the character as unsigned matters: std::tolower is undefined for negative values
    // other than EOF, which a plain char above 7Fh may become.
    const auto lower = [](unsigned char ch) { return std::tolower(ch); };
    for (const CardModel& model : CardModels()) {
        // Names of different lengths never match, so a prefix such as "s3" finds nothing.
        if (std::ranges::equal(model.Name, name, {}, lower, lower))
            return &model;
    }
    return nullptr;
}

} // namespace pc
