// SOMNIVA's console. Its text goes to the text screen or, while the screen shows graphics, to a
// text frame on it. Cells are counted from 1 and texts are code page 437. The keys of the text
// screen, and what happens when they run out, are in "platform/console/terminal_keys.h".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace somniva {

class TTextFrame;

inline constexpr int MaxTextFrames = 16;

// A text file on a frame, or on the text screen while no text goes to frames.
class TFrameFile {
public:
    void Write(std::string_view text) const;
    void WriteLine(std::string_view text = {}) const;
    // Without its line end.
    std::string ReadLine() const;

    int Frame = 0; // 0 is the text screen
};

extern TFrameFile Output, Input;
extern TTextFrame* CurrentFrame;

// The rectangle is in pixels and the answer is the frame's number.
int NewTextFrame(int x1, int y1, int x2, int y2, std::int32_t options = 0,
                 std::string_view title = {});
// 0 goes back to the text screen.
void SelectTextFrame(int number);
void AssignFrame(int number, TFrameFile& file);

// Switching it on also takes over the current frame's attribute.
void SetFrameOutput(bool on);
bool FrameOutput();

// The terminal has no windows: there the cursor goes below the earlier messages, which stay.
void ScrWindow(int x1, int y1, int x2, int y2);
void ScrGotoXY(int x, int y);
int ScrWhereX();
int ScrWhereY();
// The cells of a row.
int ScrWidth();
void ScrClrScr();
void ScrClrEol();
// Colours from 16 up blink.
void ScrTextColor(int colour);
void ScrTextBackground(int colour);
void ScrDelay(int milliseconds);
void ScrTextMode(int mode);
void ToggleReverseVideo();
bool IsMonochrome();

// The scan lines of the text screen's cursor.
struct TCursorLines {
    std::uint8_t Start, End;
    bool operator==(const TCursorLines&) const = default;
};
void SetCursorShape(TCursorLines shape);
TCursorLines GetCursorShape();

void Bell();

// Waits for a key and answers its character. A special key gives 0, and its scan code at the next
// call.
char ReadKeyBlinking();

// Leaves its clean-up on the exit chain.
void InitTextScreen();

} // namespace somniva
