// A two-button mouse and its driver on interrupt 33h. The driver owns the pointer's position; it
// draws no cursor.
#pragma once

#include "platform/pc/machine.h"

namespace pc {

inline constexpr Byte MouseServices = 0x33;
// In this video mode the driver counts in pixels.
inline constexpr Byte Vga640x480 = 0x12;

// The values of AX.
namespace mouse {
inline constexpr Word Reset = 0x00, ShowCursor = 0x01, HideCursor = 0x02, GetPosition = 0x03,
                      SetPosition = 0x04, SetRangeX = 0x07, SetRangeY = 0x08, SetHandler = 0x0C,
                      SwapHandler = 0x14, GetStateSize = 0x15, SaveState = 0x16,
                      RestoreState = 0x17, SoftwareReset = 0x21;

// The bits of a handler's mask, and of AX when it is called.
inline constexpr Word Moved = 0x01, LeftDown = 0x02, LeftUp = 0x04, RightDown = 0x08,
                      RightUp = 0x10, AllEvents = 0xFFFF;
} // namespace mouse

class MouseDriver {
public:
    // Use machine.Device<MouseDriver>().
    explicit MouseDriver(Machine& owner);

    // What the user does. The event handler is called when something changes.
    void Move(int x, int y);
    void SetButtons(Word down);

    int X() const { return state.X; }
    int Y() const { return state.Y; }

    // Told when a program, not the user, has moved the pointer.
    std::function<void(int x, int y)> OnPlaced;

private:
    struct State {
        int X = 0, Y = 0;
        int MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
        Word Mask = 0;
        FarPtr Handler;
    };

    bool Serve(Registers& registers);
    void Reset();
    bool SetPosition(int x, int y);
    void Place(int x, int y);
    void Describe(Registers& registers) const;
    void Report(Word events);
    void Save(FarPtr buffer);
    void Restore(FarPtr buffer);

    Machine& machine;
    State state;
    Word buttons = 0;
};

} // namespace pc
