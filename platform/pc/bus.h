// What a program can do with a machine, whether that runs in its own process or in a resident one.
#pragma once

#include "platform/pc/registers.h"

#include <span>

namespace pc {

class Bus {
public:
    virtual ~Bus() = default;

    virtual void Read(FarPtr address, std::span<Byte> bytes) const = 0;
    virtual void Write(FarPtr address, std::span<const Byte> bytes) = 0;
    // Gives a block of conventional memory back. False when no block starts there.
    virtual bool Free(Word segment) = 0;
    virtual void Interrupt(Byte number, Registers& registers) = 0;
    // `size` is 1, 2 or 4 bytes. A port that nobody answers reads as all ones.
    virtual Dword In(Word port, int size) = 0;
    virtual void Out(Word port, int size, Dword value) = 0;

    // Little-endian, of 1, 2 or 4 bytes.
    Dword ReadNumber(FarPtr address, int size) const;
    void WriteNumber(FarPtr address, int size, Dword value);

    Byte ReadByte(FarPtr address) const;
    Word ReadWord(FarPtr address) const;
    Dword ReadDword(FarPtr address) const;
    FarPtr ReadPointer(FarPtr address) const;
    void WriteByte(FarPtr address, Byte value);
    void WriteWord(FarPtr address, Word value);
    void WriteDword(FarPtr address, Dword value);
    void WritePointer(FarPtr address, FarPtr value);

    // A vector that nobody has set is null.
    FarPtr GetVector(Byte number) const;
    void SetVector(Byte number, FarPtr address);
};

} // namespace pc
