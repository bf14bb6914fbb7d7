/*
 * Builds numbers, far pointers and interrupt vectors on the bus's plain byte Read and Write.
 * Everything goes through ReadNumber and WriteNumber, which put the lowest byte first in memory.
 */
#include "platform/pc/bus.h"

#include <array>

namespace pc {
namespace {

FarPtr VectorAddress(Byte number)
{
    // Each vector takes four bytes from address 0 on, so vector 0x21 lies at 0000:0084.
    return {0, static_cast<Word>(number * 4)};
}

} // namespace

// In one access, so that a machine in another process never holds half a vector.
Dword Bus::ReadNumber(FarPtr address, int size) const
{
    // The size is at most 4. Bytes beyond it stay 0, so a word read from 34 12 gives 0x00001234.
    std::array<Byte, 4> bytes{};
    Read(address, std::span(bytes).first(size));
    return MakeDword(MakeWord(bytes[3], bytes[2]), MakeWord(bytes[1], bytes[0]));
}

void Bus::WriteNumber(FarPtr address, int size, Dword value)
{
    const std::array bytes{Low(value), High(value), Low(value >> 16), High(value >> 16)};
    Write(address, std::span(bytes).first(size));
}

Byte Bus::ReadByte(FarPtr address) const
{
    return static_cast<Byte>(ReadNumber(address, 1));
}

Word Bus::ReadWord(FarPtr address) const
{
    return static_cast<Word>(ReadNumber(address, 2));
}

Dword Bus::ReadDword(FarPtr address) const
{
    return ReadNumber(address, 4);
}

FarPtr Bus::ReadPointer(FarPtr address) const
{
    const Dword value = ReadDword(address);
    return {.Segment = HighWord(value), .Offset = LowWord(value)};
}

void Bus::WriteByte(FarPtr address, Byte value)
{
    WriteNumber(address, 1, value);
}

void Bus::WriteWord(FarPtr address, Word value)
{
    WriteNumber(address, 2, value);
}

void Bus::WriteDword(FarPtr address, Dword value)
{
    WriteNumber(address, 4, value);
}

void Bus::WritePointer(FarPtr address, FarPtr value)
{
    // The offset comes first in memory: F000:1234 is stored as 34 12 00 F0.
    WriteDword(address, MakeDword(value.Segment, value.Offset));
}

FarPtr Bus::GetVector(Byte number) const
{
    return ReadPointer(VectorAddress(number));
}

void Bus::SetVector(Byte number, FarPtr address)
{
    WritePointer(VectorAddress(number), address);
}

} // namespace pc
