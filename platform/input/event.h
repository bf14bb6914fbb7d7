// The record in which keys, mouse actions and commands travel, and the names of its codes.
#pragma once

#include <cstdint>

namespace input {

// The scan code in the high byte, the character (0 for special keys) in the low byte.
using KeyWord = std::uint16_t;

// A namespace of its own, so that a program can take all these names into its own at once.
inline namespace codes {

inline constexpr std::uint16_t evNothing = 0, evMouseDown = 1, evMouseUp = 2, evMouseMove = 4,
                               evMouseAuto = 8, evKeyDown = 16, evCommand = 256;
inline constexpr std::uint16_t evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto;

inline constexpr std::uint8_t mbLeftButton = 1, mbRightButton = 2;

// clang-format off
inline constexpr KeyWord
    kbEsc = 0x011B, kbEnter = 0x1C0D, kbTab = 0x0F09, kbShiftTab = 0x0F00, kbSpace = 0x3920,
    kbBack = 0x0E08, kbAltBack = 0x0E00, kbGrayPlus = 0x4E2B, kbGrayMinus = 0x4A2D,

    kbHome  = 0x4700, kbCtrlHome  = 0x7700,
    kbEnd   = 0x4F00, kbCtrlEnd   = 0x7500,
    kbPgUp  = 0x4900, kbCtrlPgUp  = 0x8400,
    kbPgDn  = 0x5100, kbCtrlPgDn  = 0x7600,
    kbLeft  = 0x4B00, kbCtrlLeft  = 0x7300, kbAltLeft  = 0x9B00,
    kbRight = 0x4D00, kbCtrlRight = 0x7400, kbAltRight = 0x9D00,
    kbUp    = 0x4800, kbCtrlUp    = 0x8DE0,
    kbDown  = 0x5000, kbCtrlDown  = 0x91E0,
    kbDel   = 0x5300, kbCtrlDel   = 0x93E0,
    kbIns   = 0x5200,

    kbF1  = 0x3B00, kbShiftF1  = 0x5400, kbCtrlF1  = 0x5E00, kbAltF1  = 0x6800,
    kbF2  = 0x3C00, kbShiftF2  = 0x5500, kbCtrlF2  = 0x5F00, kbAltF2  = 0x6900,
    kbF3  = 0x3D00, kbShiftF3  = 0x5600, kbCtrlF3  = 0x6000, kbAltF3  = 0x6A00,
    kbF4  = 0x3E00, kbShiftF4  = 0x5700, kbCtrlF4  = 0x6100, kbAltF4  = 0x6B00,
    kbF5  = 0x3F00, kbShiftF5  = 0x5800, kbCtrlF5  = 0x6200, kbAltF5  = 0x6C00,
    kbF6  = 0x4000, kbShiftF6  = 0x5900, kbCtrlF6  = 0x6300, kbAltF6  = 0x6D00,
    kbF7  = 0x4100, kbShiftF7  = 0x5A00, kbCtrlF7  = 0x6400, kbAltF7  = 0x6E00,
    kbF8  = 0x4200, kbShiftF8  = 0x5B00, kbCtrlF8  = 0x6500, kbAltF8  = 0x6F00,
    kbF9  = 0x4300, kbShiftF9  = 0x5C00, kbCtrlF9  = 0x6600, kbAltF9  = 0x7000,
    kbF10 = 0x4400, kbShiftF10 = 0x5D00, kbCtrlF10 = 0x6700, kbAltF10 = 0x7100,

    kbAltA = 0x1E00, kbAltB = 0x3000, kbAltC = 0x2E00, kbAltD = 0x2000, kbAltE = 0x1200,
    kbAltF = 0x2100, kbAltG = 0x2200, kbAltH = 0x2300, kbAltI = 0x1700, kbAltJ = 0x2400,
    kbAltK = 0x2500, kbAltL = 0x2600, kbAltM = 0x3200, kbAltN = 0x3100, kbAltO = 0x1800,
    kbAltP = 0x1900, kbAltQ = 0x1000, kbAltR = 0x1300, kbAltS = 0x1F00, kbAltT = 0x1400,
    kbAltU = 0x1600, kbAltV = 0x2F00, kbAltW = 0x1100, kbAltX = 0x2D00, kbAltY = 0x1500,
    kbAltZ = 0x2C00;
// clang-format on

} // namespace codes

struct TInputEvent {
    std::uint16_t What = evNothing; // also once the event has been consumed
    // Mouse events. The buttons are those that are down after the event.
    std::uint8_t Buttons = 0;
    bool Double = false;
    int X = 0, Y = 0;
    KeyWord KeyCode = 0;
    std::uint16_t Command = 0;

    char CharCode() const { return static_cast<char>(KeyCode & 0xFF); }
    bool IsKey(KeyWord key) const { return What == evKeyDown && KeyCode == key; }
    bool IsPress(std::uint8_t button) const { return What == evMouseDown && (Buttons & button); }
    bool operator==(const TInputEvent&) const = default;
};

} // namespace input
