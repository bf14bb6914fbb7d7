// The ports of every VGA. An index port is followed by its data port.
#pragma once

#include "platform/pc/registers.h"

namespace pc {

inline constexpr Word AttributePort = 0x3C0;
inline constexpr Word MiscOutputWritePort = 0x3C2;
inline constexpr Word SequencerPort = 0x3C4;
inline constexpr Word MiscOutputReadPort = 0x3CC;
inline constexpr Word GraphicsPort = 0x3CE;
inline constexpr Word CrtPort = 0x3D4;
inline constexpr Word InputStatusPort = 0x3DA;

} // namespace pc
