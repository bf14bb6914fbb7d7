/*
 * Carries out the tests that the probes share: lock registers, texts in the video BIOS and PCI
 * boards. The ROM readers go through VideoBiosSegment, which searches once and remembers the
 * segment. Board searches leave their port base in the card for later use.
 */
#include "dormivid/probes/card.h"

#include <algorithm>

namespace dormivid {
namespace {

Word FindVideoBios(const Hardware& hardware)
{
    // Steps of 800h paragraphs are 32 KB. The last step reaches F800h, which still fits a Word, so
    // the loop ends.
    constexpr Word First = 0xC000, Last = 0xF000, Step = 0x800;
    for (Word segment = First; segment <= Last; segment += Step) {
        if (hardware.ReadRealWord({segment, 0}) == 0xAA55 &&
            hardware.ReadRealWord({segment, 2}) >= 0x30)
            return segment;
    }
    return First;
}

} // namespace

int ChipsetFor(int code, std::initializer_list<ChipsetCode> known, int otherwise)
{
    // The first entry with the code wins.
    const auto found = std::ranges::find(known, code, &ChipsetCode::Code);
    return found == known.end() ? otherwise : found->Chipset;
}

bool Card::OpensWithKey(const LockTest& test) const
{
    const auto isWritable = [&](LockTest::Setting setting, Byte bits) {
        ModifyIndexed(test.Port, test.Lock, setting.Mask, setting.Value);
        return TestIndexedBits(test.Port, test.Register, bits);
    };
    const Byte lock = ReadIndexed(test.Port, test.Lock);
    // Closed is tried first, so that success leaves the lock open. A register that is writable
    // while closed fails at once.
    if (!isWritable(test.Closed, test.Bits) && isWritable(test.Open, test.BitsWhenOpen))
        return true;
    WriteIndexed(test.Port, test.Lock, lock);
    return false;
}

Word Card::VideoBiosSegment()
{
    if (!biosSegment)
        biosSegment = FindVideoBios(*this);
    return *biosSegment;
}

bool Card::RomHolds(Word offset, std::string_view text)
{
    // `offset` moves on with each character, and the first difference ends the reading.
    return std::ranges::all_of(text, [&](char ch) { return RomByte(offset++) == ch; });
}

pc::Registers Card::CallVideoBios(const pc::Registers& registers) const
{
    return CallInterrupt(pc::VideoServices, registers);
}

bool Card::FindBoard(Word vendor, Word device)
{
    const auto board = FindPciDevice(vendor, device);
    // A failed search leaves the port base of an earlier board in place.
    if (board)
        portBase = board->PortBase;
    return board.has_value();
}

std::optional<int> Card::PciChipsetOf(std::initializer_list<PciChipset> boards)
{
    // The order matters when several of the boards are present.
    for (const PciChipset& board : boards) {
        if (FindBoard(board.Vendor, board.Device))
            return board.Chipset;
    }
    return std::nullopt;
}

} // namespace dormivid
