// Real-mode addresses, and the processor's registers as a handler sees them.
#pragma once

#include <compare>
#include <cstdint>

namespace pc {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Dword = std::uint32_t;

constexpr Byte Low(Word word)
{
    return static_cast<Byte>(word);
}

constexpr Byte High(Word word)
{
    return static_cast<Byte>(word >> 8);
}

constexpr Word MakeWord(Byte high, Byte low)
{
    return static_cast<Word>(high << 8 | low);
}

constexpr Word LowWord(Dword dword)
{
    return static_cast<Word>(dword);
}

constexpr Word HighWord(Dword dword)
{
    return static_cast<Word>(dword >> 16);
}

constexpr Dword MakeDword(Word high, Word low)
{
    return Dword{high} << 16 | low;
}

// Every bit of a value of 1, 2 or 4 bytes.
constexpr Dword AllOnes(int size)
{
    return 0xFFFFFFFFu >> (32 - 8 * size);
}

struct FarPtr {
    Word Segment = 0;
    Word Offset = 0;

    constexpr Dword Linear() const { return Dword{Segment} * 16 + Offset; }
    constexpr bool IsNull() const { return Segment == 0 && Offset == 0; }
    // Wraps within the segment.
    constexpr FarPtr operator+(int bytes) const
    {
        return {Segment, static_cast<Word>(Offset + bytes)};
    }
    auto operator<=>(const FarPtr&) const = default;
};

inline constexpr Word CarryFlag = 0x0001;
inline constexpr Word ZeroFlag = 0x0040;

struct Registers {
    Word AX = 0, BX = 0, CX = 0, DX = 0, BP = 0, SI = 0, DI = 0, DS = 0, ES = 0, Flags = 0;

    constexpr Byte AH() const { return High(AX); }
    constexpr Byte AL() const { return Low(AX); }
    constexpr Byte BH() const { return High(BX); }
    constexpr Byte BL() const { return Low(BX); }
    constexpr void SetAH(Byte value) { AX = MakeWord(value, AL()); }
    constexpr void SetAL(Byte value) { AX = MakeWord(AH(), value); }
    constexpr void SetBH(Byte value) { BX = MakeWord(value, BL()); }
    constexpr void SetBL(Byte value) { BX = MakeWord(BH(), value); }

    constexpr bool Flag(Word flag) const { return (Flags & flag) != 0; }
    constexpr void SetFlag(Word flag, bool on) { Flags = on ? Flags | flag : Flags & ~flag; }
    bool operator==(const Registers&) const = default;
};

} // namespace pc
