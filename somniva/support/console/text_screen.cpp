/*
 * Sends console text either to a text frame on the graphics screen or to the platform's console,
 * and reads keys with a blinking cursor. The Scr functions and TFrameFile::Write get their target
 * from InUse, which answers a frame only while FrameOutput is on; without one they call the
 * console. The Scr functions work on CurrentFrame, while a TFrameFile writes to the frame of its
 * own number. The current attribute lives in `state` and reaches a frame when InUse hands it out.
 * InitTextScreen resets all this and puts the same reset on the exit chain.
 */
#include "somniva/support/console/text_screen.h"

#include "platform/console/console.h"
#include "platform/dos/program.h"
#include "platform/graphics/screen.h"
#include "platform/input/event_reader.h"
#include "platform/pc/machine.h"
#include "somniva/support/console/text_frame.h"
#include "somniva/support/program_error.h"
#include "somniva/support/screen/graphics_mode.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace somniva {

TFrameFile Output, Input;
TTextFrame* CurrentFrame = nullptr;

namespace {

constexpr host::Milliseconds BlinkHalfPeriod{250};
constexpr std::size_t MaxInputLine = 126;
constexpr int MonochromeVideoMode = 7;
constexpr int Blink = 0x80;

// The default values are also what ResetTextScreen goes back to.
struct ScreenState {
    std::array<std::unique_ptr<TTextFrame>, MaxTextFrames> TextFrames;
    bool FrameOutput = false;
    bool Monochrome = false;
    std::uint8_t Attr = console::NormalAttr;
    // Holds a value only while reverse video is on.
    std::optional<std::uint8_t> AttrBeforeReverse;
    TCursorLines CursorShape{6, 7};
    std::optional<char> PendingScanCode;
} state;

// The frame with the current attribute in force; null while text goes to the text screen.
TTextFrame* InUse(TTextFrame* frame)
{
    // Callers take null as the order to use the console, so they need not look at FrameOutput
    // themselves.
    if (!state.FrameOutput || !frame)
        return nullptr;
    frame->Attr = state.Attr;
    return frame;
}

TTextFrame* FrameNumbered(int number)
{
    // Number 1 is slot 0. An empty slot gives null like number 0, and a number beyond
    // MaxTextFrames makes at() throw.
    return number == 0 ? nullptr : state.TextFrames.at(number - 1).get();
}

void SetAttr(int attr)
{
    // The console gets the attribute even while frames are in use, so both targets agree after a
    // switch.
    state.Attr = static_cast<std::uint8_t>(attr);
    console::SetTextAttr(state.Attr);
}

std::uint8_t Reversed(std::uint8_t attr)
{
    if (state.Monochrome)
        return (attr & 0x77) == 0x70 ? 0x07 : 0x70;
    // Swaps the two colours and keeps the blink bit, but drops the text's intensity: 0x1E becomes
    // 0x61, and reversing that gives 0x16. ToggleReverseVideo therefore saves the old attribute
    // instead of reversing twice.
    return (attr & Blink) | (attr & 7) << 4 | (attr >> 4 & 7);
}

input::KeyWord WaitForKeyBlinking()
{
    const TTextFrame* frame = InUse(CurrentFrame);
    const host::Milliseconds start = host::TheClock().Elapsed();
    bool shown = false;
    for (;;) {
        const input::TInputEvent key = input::GetKeyEvent();
        const bool arrived = key.What == input::evKeyDown;
        const host::Milliseconds waited = host::TheClock().Elapsed() - start;
        // Off in the first quarter of a second, on in the second, and so on. An arrived key always
        // means off, so no cursor is left on the screen when the function returns.
        const bool wanted = !arrived && waited / BlinkHalfPeriod % 2 == 1;
        // ToggleCursor inverts pixels, so it may be called only when the wanted state differs from
        // the shown one.
        if (frame && std::exchange(shown, wanted) != wanted)
            frame->ToggleCursor();
        if (arrived)
            return key.KeyCode;
        // Sleeps just until the next change: after 600 ms, 250 - 100 = 150 ms.
        input::WaitForEvent(BlinkHalfPeriod - waited % BlinkHalfPeriod);
    }
}

void ResetTextScreen()
{
    // Must precede the reset of `state`, which would forget the shape now in force.
    if (state.CursorShape != ScreenState().CursorShape)
        SetCursorShape(ScreenState().CursorShape);
    state = {};
    SetAttr(state.Attr);
    // The frames were destroyed with the old state, and this pointer must not outlive them.
    CurrentFrame = nullptr;
    Output = Input = {};
}

} // namespace

void TFrameFile::Write(std::string_view text) const
{
    if (TTextFrame* frame = InUse(FrameNumbered(Frame)))
        frame->WriteChars(text);
    else
        console::Write(text);
}

void TFrameFile::WriteLine(std::string_view text) const
{
    Write(std::string(text) + "\r\n");
}

std::string TFrameFile::ReadLine() const
{
    std::string line;
    for (char ch; (ch = ReadKeyBlinking()) != '\r';) {
        // A special key comes as 0 and a scan code. The second call drops the scan code, which
        // would otherwise be taken for a character: Left has 0x4B, a K.
        if (ch == '\0') {
            ReadKeyBlinking();
        } else if (ch == '\b' && !line.empty()) {
            line.pop_back();
            Write("\b");
        } else if (static_cast<unsigned char>(ch) >= ' ' && line.size() < MaxInputLine) {
            line += ch;
            Write({&ch, 1});
        }
    }
    WriteLine();
    return line;
}

int NewTextFrame(int x1, int y1, int x2, int y2, std::int32_t options, std::string_view title)
{
    // Takes the first free slot and answers its index plus one, as 0 means the text screen. The
    // new frame is not selected.
    const auto slot = std::find(state.TextFrames.begin(), state.TextFrames.end(), nullptr);
    if (slot == state.TextFrames.end())
        FatalError("Too many Textframes created, maximum: " + std::to_string(MaxTextFrames));
    *slot =
        std::make_unique<TTextFrame>(graphics::Rect{x1, y1, x2, y2}, options, title, state.Attr);
    return static_cast<int>(slot - state.TextFrames.begin()) + 1;
}

void SelectTextFrame(int number)
{
    // The frame being left keeps its colours, including those set since its last output.
    if (CurrentFrame)
        CurrentFrame->Attr = state.Attr;
    if (number != 0) {
        // Only when coming from the text screen, and before the border is drawn. The number must
        // belong to an existing frame, as DrawBorder is called without a check.
        if (!state.FrameOutput)
            ChangeGraphicsMode(graphics::GetGraphMode());
        CurrentFrame = FrameNumbered(number);
        CurrentFrame->DrawBorder();
    }
    // After CurrentFrame has been set, because this takes over its attribute.
    SetFrameOutput(number != 0);
    AssignFrame(number, Output);
    AssignFrame(number, Input);
}

void AssignFrame(int number, TFrameFile& file)
{
    file.Frame = number;
}

void SetFrameOutput(bool on)
{
    state.FrameOutput = on;
    if (on && CurrentFrame)
        SetAttr(CurrentFrame->Attr);
}

bool FrameOutput()
{
    return state.FrameOutput;
}

void ScrWindow(int x1, int y1, int x2, int y2)
{
    if (TTextFrame* frame = InUse(CurrentFrame)) {
        frame->SetWindow({x1, y1, x2, y2});
        // The new window's top left cell becomes the cursor's place; after a refused rectangle the
        // position is clamped to the whole grid.
        frame->GotoXY(x1, y1);
    } else {
        console::GotoFreeRow();
    }
}

void ScrGotoXY(int x, int y)
{
    if (TTextFrame* frame = InUse(CurrentFrame))
        frame->GotoXY(x, y);
    else
        console::GotoXY(x, y);
}

int ScrWhereX()
{
    const TTextFrame* frame = InUse(CurrentFrame);
    return frame ? frame->Cursor().X : console::WhereX();
}

int ScrWhereY()
{
    const TTextFrame* frame = InUse(CurrentFrame);
    return frame ? frame->Cursor().Y : console::WhereY();
}

int ScrWidth()
{
    const TTextFrame* frame = InUse(CurrentFrame);
    return frame ? frame->Cols() : console::Width();
}

void ScrClrScr()
{
    if (TTextFrame* frame = InUse(CurrentFrame))
        frame->ClrScr();
    else
        console::ClrScr();
}

void ScrClrEol()
{
    if (TTextFrame* frame = InUse(CurrentFrame))
        frame->ClrEol();
    else
        console::ClrEol();
}

void ScrTextColor(int colour)
{
    // Colour 30 gives text colour 14 with the blink bit. The old top bit is cleared, and in a
    // frame that bit belongs to the background, so a background above 7 has to be set after the
    // text colour.
    SetAttr((state.Attr & 0x70) | (colour & 0x0F) | (colour >= 16 ? Blink : 0));
}

void ScrTextBackground(int colour)
{
    // On the text screen the top bit would mean blinking, so only eight backgrounds are left
    // there: colour 9 gives 0x90 in a frame but 0x10 on the text screen. Either way an earlier
    // blink bit is lost.
    SetAttr((state.Attr & 0x0F) | (state.FrameOutput ? colour : colour & 7) << 4);
}

void ScrDelay(int milliseconds)
{
    host::TheClock().Sleep(host::Milliseconds(milliseconds));
}

void ScrTextMode(int mode)
{
    pc::TheMachine().WriteByte(pc::VideoModeAddress, static_cast<pc::Byte>(mode));
    SetFrameOutput(false);
    SetAttr(console::NormalAttr);
    console::ClrScr();
}

void ToggleReverseVideo()
{
    if (state.AttrBeforeReverse) {
        // Colours set while reverse video was on are dropped here.
        SetAttr(*std::exchange(state.AttrBeforeReverse, std::nullopt));
    } else {
        state.AttrBeforeReverse = state.Attr;
        SetAttr(Reversed(state.Attr));
    }
}

bool IsMonochrome()
{
    return state.Monochrome;
}

void SetCursorShape(TCursorLines shape)
{
    state.CursorShape = shape;
    console::SetLargeCursor(shape.End - shape.Start > 1);
}

TCursorLines GetCursorShape()
{
    return state.CursorShape;
}

void Bell()
{
    using namespace std::chrono_literals;
    static constexpr host::Tone Tones[] = {{3000, 60ms}, {2000, 60ms}, {3000, 60ms}};
    console::Bell(Tones);
}

char ReadKeyBlinking()
{
    // Answered before any waiting, as the second half of a key that has already been read.
    if (state.PendingScanCode)
        return *std::exchange(state.PendingScanCode, std::nullopt);
    const input::KeyWord key = WaitForKeyBlinking();
    // Left is 0x4B00: this call answers 0 and the next one 0x4B.
    if (pc::Low(key) == 0)
        state.PendingScanCode = static_cast<char>(pc::High(key));
    return static_cast<char>(pc::Low(key));
}

void InitTextScreen()
{
    ResetTextScreen();
    // After the reset, which would set the flag back to false.
    state.Monochrome = pc::TheMachine().ReadByte(pc::VideoModeAddress) == MonochromeVideoMode;
    dos::AddExitProc(ResetTextScreen);
}

} // namespace somniva
